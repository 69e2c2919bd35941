// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>

// Geometry and looks of the statistics drawer's content, in pixels: each number has its one
// place here.
namespace velkora::settings2layout {

// A rounded rectangle drawn under the texts.
struct ShapeRow {
    QRect geometry;
    QColor fill;
    QColor border;
};
inline constexpr ShapeRow kRoundRectangle4{{22, 43, 155, 26}, {238, 238, 238}, {234, 234, 234}};
inline constexpr ShapeRow kRoundRectangle1{{20, 170, 157, 28}, {143, 143, 143}, {143, 143, 143}};
inline constexpr int kShapeBorderWidth = 1;
inline constexpr int kShapeCorner = 16;

inline constexpr QRect kImageWell1{17, 4, 163, 33};

// A text: its place and its font, "Lucida Grande" unless it is the system font.
struct TextRow {
    QRect geometry;
    int pixelSize;
    bool bold = false;
    bool systemFont = false;
};
inline constexpr TextRow kStaticScore{{118, 12, 55, 20}, 16, true};
inline constexpr TextRow kStaticText13{{70, 12, 58, 20}, 16};
inline constexpr TextRow kStaticTestTime{{117, 45, 88, 21}, 12};
inline constexpr TextRow kStaticText14{{24, 109, 93, 21}, 12};
inline constexpr TextRow kStaticText15{{27, 77, 90, 21}, 12};
inline constexpr TextRow kStaticAvScore{{117, 77, 66, 21}, 12};
inline constexpr TextRow kStaticText41{{30, 45, 90, 21}, 12};
inline constexpr TextRow kStaticAvTime{{117, 109, 88, 21}, 12};
inline constexpr TextRow kStaticText4{{42, 144, 120, 14}, 12, false, true};
inline constexpr TextRow kStaticMinutes{{23, 173, 150, 21}, 12};

inline constexpr QRect kGroupBox9{12, 0, 170, 206};
inline constexpr int kGroupBox9Pixels = 12;
inline constexpr QRect kGroupAvScore{20, 74, 157, 28};
inline constexpr QRect kGroupAvTime{20, 106, 157, 28};
inline constexpr QRect kGroupTestTime{20, 42, 157, 28};

inline constexpr QRect kPushStats{20, 138, 157, 28};

inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kMinutesGrey{73, 73, 73};

} // namespace velkora::settings2layout
