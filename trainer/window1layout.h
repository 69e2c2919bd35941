// SPDX-License-Identifier: MIT
#pragma once

#include "core/game.h"
#include "resources/picturetable.h"

#include <QColor>
#include <QRect>

// Geometry of the main window's content area, in pixels: each number has its one place here.
namespace velkora::window1layout {

inline constexpr int kHeight = 300;
inline constexpr int kIdentificationWidth = 196;
inline constexpr int kWritingWidth = 358;
inline constexpr int kWritingDrawerOffset = 162; // the bottom drawer keeps the left column's width

inline constexpr QRect kImageWell2{17, 39, 162, 31};
inline constexpr QRect kButtonPlay{36, 7, 60, 20};
inline constexpr QRect kButtonStop{102, 7, 60, 20};
inline constexpr QRect kRoundRectangle3{19, 76, 158, 82};
inline constexpr QRect kStaffCanvas0{36, 77, 124, 81};
inline constexpr QRect kRoundRectangle5{19, 164, 158, 82};
inline constexpr QRect kKeyboardCanvas{17, 162, 162, 91};
inline constexpr QRect kStaffCanvas1{36, 165, 124, 81};
inline constexpr QRect kRoundRectangle2{24, 415, 7, 24};
inline constexpr QRect kXxText0{23, 87, 149, 66};
inline constexpr QRect kStaticText3{17, 43, 162, 26};
// A note name being typed, at the right end of the question's frame.
inline constexpr QRect kTypedNote{139, 43, 36, 26};
inline constexpr int kTypedNotePixels = 14;
inline constexpr QRect kCSquareMultiButton0{36, 272, 60, 20};
inline constexpr QRect kCSquareMultiButton1{102, 272, 60, 20};
inline constexpr QRect kProgressBar1{36, 74, 124, 5};
inline constexpr QRect kRoundRectangle1{184, 76, 158, 82};
inline constexpr QRect kStaffCanvas2{201, 77, 124, 81};
inline constexpr QRect kRoundRectangle4{184, 164, 158, 82};
inline constexpr QRect kStaffCanvas3{201, 165, 124, 81};
inline constexpr QRect kGroupBox4Identification{17, 162, 162, 91};
inline constexpr QRect kGroupBox4Writing{17, 162, 162, 86};
inline constexpr QRect kGroupBox1{182, 74, 162, 86};
inline constexpr QRect kGroupIntSel{17, 74, 162, 86};
inline constexpr QRect kGroupBox3{182, 162, 162, 86};
inline constexpr QRect kXxText2{188, 87, 149, 66};
inline constexpr QRect kXxText3{188, 175, 149, 66};
inline constexpr QRect kXxText1{23, 175, 149, 66};
// The pressed key's name, under the "XX" over staff 0 (a practice aid).
inline constexpr QRect kPressedKeyName{19, 139, 158, 17};
inline constexpr int kPressedKeyNamePixels = 12;
inline constexpr int kLabelWidthIdentification = 162; // ImageWell2 and StaticText3
inline constexpr int kLabelWidthWriting = 328;

// What differs between the two tasks' layouts: identification (one staff over the keyboard)
// and writing (four staves).
struct TaskLayout {
    int width;
    int drawerOffset;
    int labelWidth;     // ImageWell2 and StaticText3
    QRect staffCanvas1; // the keyboard, or the second staff
    int staffCanvas1Picture;
    QRect groupBox4;
    bool keys;       // the key hit areas
    bool fourStaves; // staves 1 to 3 with their frames and boxes
    int flashPeriod; // ms
};

inline constexpr QColor kBackground{190, 192, 188};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kMarker{104, 169, 234};
inline constexpr QColor kXx{255, 2, 0};
inline constexpr QColor kQuestionLabel{255, 0, 0};
inline constexpr int kShapeCorner = 10;
inline constexpr int kMarkerCorner = 4;

// The bar shows the game's countdown; the flash period follows the layout.
inline constexpr int kProgressMaximum = Game::kCountdownFull;
inline constexpr int kFlashIdentification = Game::kFlashIdentification;
inline constexpr int kFlashWriting = Game::kFlashWriting;

inline constexpr TaskLayout kIdentificationLayout{
    .width = kIdentificationWidth,
    .drawerOffset = 0,
    .labelWidth = kLabelWidthIdentification,
    .staffCanvas1 = kKeyboardCanvas,
    .staffCanvas1Picture = pictures::kKeyboard3f,
    .groupBox4 = kGroupBox4Identification,
    .keys = true,
    .fourStaves = false,
    .flashPeriod = kFlashIdentification,
};
inline constexpr TaskLayout kWritingLayout{
    .width = kWritingWidth,
    .drawerOffset = kWritingDrawerOffset,
    .labelWidth = kLabelWidthWriting,
    .staffCanvas1 = kStaffCanvas1,
    .staffCanvas1Picture = pictures::kK000,
    .groupBox4 = kGroupBox4Writing,
    .keys = false,
    .fourStaves = true,
    .flashPeriod = kFlashWriting,
};

} // namespace velkora::window1layout
