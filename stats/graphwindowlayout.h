// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <array>

// Geometry of the Stats window's option bar and read-out controls, in content pixels: each
// number has its one place here. The graphs' own places are in stats/readout.h.
namespace velkora::graphwindowlayout {

inline constexpr QColor kOptionsBar{0x58, 0x58, 0x58};
inline constexpr int kOptionsBarCorner = 16;
inline constexpr QRect kRoundRectangle1{42, 557, 634, 52};
inline constexpr QRect kResetButton{589, 573, 76, 20};
inline constexpr int kTextPixels = 12;

// The option buttons stand in one row, their captions in the row under them.
inline constexpr int kButtonTop = 566;
inline constexpr QSize kButtonSize{20, 20};

struct CheckRow {
    const char *name;
    int left;
    bool on;
};
inline constexpr CheckRow kCheckTicks{"CheckTicks", 269, false};
inline constexpr CheckRow kCheckColor{"CheckColor", 325, true};
inline constexpr CheckRow kCheckStraight{"CheckStraight", 437, false};
inline constexpr CheckRow kCheckShadow{"CheckShadow", 381, true};
inline constexpr CheckRow kCheckMouse{"CheckMouse", 493, true};

// The five grid-size buttons, 32 pixels apart; the second is chosen at the start.
inline constexpr int kRadioCount = 5;
inline constexpr int kRadioLeft = 88;
inline constexpr int kRadioPitch = 32;
inline constexpr int kFirstChosenRadio = 1;

// The separators between the grid-size buttons: Line1 to Line4, 32 pixels apart.
inline constexpr int kLineLeft = 112;
inline constexpr int kLineTop = 568;
inline constexpr int kLineBottom = 598;

// StaticGridSize 0 to 10. The words are translation sources (context "velkora::GraphWindow"); the
// numbers take the language's decimal separator.
struct CaptionRow {
    const char *text;
    QRect geometry;
};
inline constexpr std::array<CaptionRow, 11> kCaptions{{
    {"10", {88, 584, 17, 20}},
    {"20", {120, 584, 17, 20}},
    {"33.3", {148, 584, 25, 20}},
    //: Caption of the grid-size choices, on two lines of 35 pixels.
    {QT_TRANSLATE_NOOP("velkora::GraphWindow", "Grid\nSize:"), {58, 555, 35, 47}},
    {"50", {184, 584, 17, 20}},
    //: The option captions sit under their check boxes, 35 to 49 pixels wide.
    {QT_TRANSLATE_NOOP("velkora::GraphWindow", "Ticks"), {262, 584, 35, 20}},
    {QT_TRANSLATE_NOOP("velkora::GraphWindow", "Color"), {318, 584, 35, 20}},
    {QT_TRANSLATE_NOOP("velkora::GraphWindow", "Straight"), {424, 584, 49, 20}},
    {QT_TRANSLATE_NOOP("velkora::GraphWindow", "Shadow"), {368, 584, 49, 20}},
    //: Shows the exact numbers of the entry under the mouse.
    {QT_TRANSLATE_NOOP("velkora::GraphWindow", "Mouse #s"), {480, 584, 49, 20}},
    //: No grid; under a radio button, 17 pixels.
    {QT_TRANSLATE_NOOP("velkora::GraphWindow", "Off"), {216, 584, 17, 20}},
}};

inline constexpr QRect kGroupBox5{49, 563, 194, 41};
inline constexpr QRect kGroupBox7{42, 557, 634, 52};

// The read-out's texts and marker; they move with the pointer.
inline constexpr QRect kValueText{0, 0, 100, 20};
inline constexpr QRect kStaticnumber{0, 0, 17, 10};
inline constexpr int kNumberPixels = 9;
inline constexpr QSize kOval1{7, 7};

} // namespace velkora::graphwindowlayout
