// SPDX-License-Identifier: MIT
#pragma once

#include "controls/autobutton3.h"
#include "drawers/drawerwindow.h"

#include <QLabel>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QSlider;

namespace velkora {

class cSquareMultiButton;

// One of the five clef buttons: a toggle whose pressed picture is the selected clef.
class clef : public AutoButton3 {
    Q_OBJECT
public:
    clef(int index, QWidget *parent) : AutoButton3(parent), m_index(index) {}
    int Index() const { return m_index; }

private:
    int m_index;
};

// The name of a clef beside its button.
class Text : public QLabel {
    Q_OBJECT
public:
    Text(int index, QWidget *parent) : QLabel(parent), m_index(index) {}
    int Index() const { return m_index; }

private:
    int m_index;
};

// The settings drawer under the main window: the clefs and modes that questions are drawn
// from, the game type and the mouse-tips switch. It writes the clef and mode choices into
// Module1; the game type and mouse tips it asks for with signals, and shows what it is told.
class Settings : public velkora::DrawerWindow {
    Q_OBJECT
public:
    static constexpr QSize kContentSize{183, 280};

    explicit Settings(QWidget *parent);
    ~Settings() override;

    std::array<velkora::clef *, 5> clef{};
    std::array<velkora::Text *, 5> Text{};
    velkora::cSquareMultiButton *scale0 = nullptr;
    velkora::cSquareMultiButton *scale1 = nullptr;
    velkora::cSquareMultiButton *scale2 = nullptr;
    velkora::cSquareMultiButton *scale3 = nullptr;
    velkora::cSquareMultiButton *scale4 = nullptr;
    velkora::cSquareMultiButton *scale5 = nullptr;
    velkora::cSquareMultiButton *scale6 = nullptr;
    QSlider *Slidergame = nullptr;
    QFrame *Separator1 = nullptr;
    QFrame *Separator3 = nullptr;
    QFrame *Separator2 = nullptr;
    QFrame *Separator4 = nullptr;
    QFrame *Separator5 = nullptr;
    QFrame *Separator6 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QLabel *StaticText12 = nullptr;
    // Shows the mouse-tips state; never shown itself. Every change of its value runs
    // BoxMouse_Action.
    QCheckBox *BoxMouse = nullptr;

    // The mode button of mode n (0 to 6).
    velkora::cSquareMultiButton *scale(int n) const { return m_scales.at(std::size_t(n)); }

    void clef_open(int i);
    void clef_Action(int i);
    void scale_Open(int n);
    void scale_Action(int n);
    void Slidergame_ValueChanged();
    void BoxMouse_Action();

    // What the main window announces: the game type and the mouse-tips state now.
    void showGameType(int gameNum);
    void showMouseTips(bool on);

Q_SIGNALS:
    // The user chose a game type or switched mouse tips.
    void gameTypeChosen(int gameNum);
    void mouseTipsChosen(bool on);

private:
    void colourText(int i, bool chosen);

    std::array<velkora::cSquareMultiButton *, 7> m_scales{};
};

} // namespace velkora
