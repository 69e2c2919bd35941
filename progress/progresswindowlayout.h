// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

// Where the Progress window's parts lie, in content pixels. The content fits an 800 x 600
// screen with the menu bar and a window frame; on a smaller one it scrolls.
namespace velkora::progresslayout {

inline constexpr QSize kContentSize{760, 500};

// The figures along the top, on a dark bar like the Stats window's options.
inline constexpr QRect kTotalsBar{8, 8, 744, 52};
inline constexpr int kTotalsBlocks = 6;
inline constexpr int kValuePixels = 15;
inline constexpr int kCaptionPixels = 10;

// The chart of days at the left: a caption above three graphs.
inline constexpr QRect kChartCaption{30, 66, 390, 16};
inline constexpr QRect kChart{8, 84, 412, 356};
inline constexpr int kGraphCount = 3;
inline constexpr int kGraphTitleWidth = 22; // the upright titles at the chart's left
inline constexpr int kGraphHeight = 116;
inline constexpr int kGraphPitch = 120;

// The mastery map at the right; its parts in map pixels.
inline constexpr QRect kMapCaption{432, 66, 320, 16};
inline constexpr QRect kMap{432, 84, 320, 356};
inline constexpr int kRowLabelWidth = 70;
inline constexpr QPoint kFirstCell{8 + kRowLabelWidth, 22};
inline constexpr QSize kCell{15, 16};
inline constexpr QSize kCellPitch{16, 18};
inline constexpr int kWritingRowGap = 4; // sets the writing task's row apart from the modes
inline constexpr QRect kLegend{8, 176, 304, 30};
inline constexpr QRect kDetails{8, 212, 304, 136};

// The options along the bottom.
inline constexpr QRect kOptionsBar{8, 448, 744, 44};
inline constexpr int kOptionsCorner = 16;
inline constexpr int kOptionPixels = 12;
inline constexpr QRect kCloseButton{668, 460, 76, 20};

// The Stats window's colours.
inline constexpr QColor kDark{0x58, 0x58, 0x58};
inline constexpr QColor kPanel{0xF6, 0xF6, 0xF6};
inline constexpr QColor kGrid{0xD3, 0xD5, 0xC7};
inline constexpr QColor kShadow{0xC3, 0xC7, 0xC7};
inline constexpr QColor kTitle{0x34, 0x34, 0x34};
inline constexpr QColor kBackdropTop{0xE5, 0xE5, 0xE5};
inline constexpr QColor kBackdropBottom{0xD8, 0xD8, 0xD8};

} // namespace velkora::progresslayout
