// SPDX-License-Identifier: MIT
#pragma once

#include "drawers/drawerwindow.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace velkora {

class AutoButton;

// The statistics drawer on the main window's right edge: the latest figures of play, copied
// from Module1 at every refresh, and the button that asks for the statistics window. It is
// refreshed while it is connected to the main window's announcements: until it closes.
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
    // A new answer: number counts the answers of the series.
    void showAnswer(int number);

    void PushStats_open();
    void PushStats_Action();

Q_SIGNALS:
    // The Stats button was pressed with the keys `held` down.
    void statsWindowRequested(Qt::KeyboardModifiers held);
    // The window closed (not the drawer sliding in): it wants no more refreshes.
    void closed();

protected:
    // The window's own opening and closing (not the drawer sliding out or in).
    void Open();
    void Close();
    void closeEvent(QCloseEvent *event) override;

private:
    void nameForAssistiveTechnology();
    void describeStatsButton(int answers);
    bool m_closed = false;
};

} // namespace velkora
