// SPDX-License-Identifier: MIT
#pragma once

#include "drawers/drawerwindow.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace velkora {
class AutoButton;
}

// The statistics drawer on the main window's right edge: the latest figures of play, copied
// from Module1 at every refresh, and the button that opens the statistics window.
class Settings2 : public velkora::DrawerWindow {
    Q_OBJECT
public:
    static constexpr QSize kContentSize{182, 214};

    explicit Settings2(QWidget *parent);
    ~Settings2() override;

    QWidget *RoundRectangle4 = nullptr;
    QWidget *RoundRectangle1 = nullptr;
    QFrame *ImageWell1 = nullptr;
    QLabel *StaticScore = nullptr;
    QLabel *StaticText13 = nullptr;
    QGroupBox *GroupBox9 = nullptr;
    QLabel *StaticTestTime = nullptr;
    QGroupBox *GroupAvScore = nullptr;
    QLabel *StaticText14 = nullptr;
    QGroupBox *GroupAvTime = nullptr;
    QLabel *StaticText15 = nullptr;
    QGroupBox *GroupTestTime = nullptr;
    QLabel *StaticAvScore = nullptr;
    QLabel *StaticText41 = nullptr;
    QLabel *StaticAvTime = nullptr;
    velkora::AutoButton *PushStats = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticMinutes = nullptr;

    // Copies the figures from Module1 into the labels.
    void getvars();

    void PushStats_open();
    void PushStats_Action();

protected:
    // The window's own opening and closing (not the drawer sliding out or in).
    void Open();
    void Close();
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closed = false;
};
