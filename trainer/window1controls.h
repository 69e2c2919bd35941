// SPDX-License-Identifier: MIT
#pragma once

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace velkora {

class Canvas;
class KeyHitArea;
class RoundRectangle;
class cSquareMultiButton2;

// The main window's controls by their names, in creation order. The window creates them; the
// parts that show the game (the surface, keyboard play, the practice aids) reach them here.
struct Window1Controls {
    QFrame *ImageWell2 = nullptr;
    QPushButton *ButtonPlay = nullptr;
    QPushButton *ButtonStop = nullptr;
    RoundRectangle *RoundRectangle3 = nullptr;
    std::array<Canvas *, 4> StaffCanvas{};
    std::array<KeyHitArea *, 34> key{}; // nullptr where an index has no hit area
    RoundRectangle *RoundRectangle5 = nullptr;
    RoundRectangle *RoundRectangle2 = nullptr; // the pressed-key marker
    std::array<QLabel *, 4> xxText{};
    QLabel *StaticText3 = nullptr;                      // the question label
    cSquareMultiButton2 *cSquareMultiButton0 = nullptr; // opens and closes Drawer
    cSquareMultiButton2 *cSquareMultiButton1 = nullptr; // opens and closes Drawer2
    QProgressBar *ProgressBar1 = nullptr;
    RoundRectangle *RoundRectangle1 = nullptr;
    RoundRectangle *RoundRectangle4 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupIntSel = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    // The name of the wrongly pressed key, shown with the "XX" while its aid is on.
    QLabel *PressedKeyName = nullptr;
    // The labels that name, for assistive technology, the tonic over a wrongly chosen staff.
    std::array<QLabel *, 4> tonicText{};
    // A note name typed in an identification game ("F#"), shown in the question's frame.
    QLabel *typedNote = nullptr;
};

} // namespace velkora
