// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

// The question staves: 124 x 81 logical pixels, a staff space of 8, lines one pixel thick.
namespace velkora::staffpicture {

inline constexpr QSize kSize{124, 81};
inline constexpr double kSpace = 8.0;
inline constexpr double kLeft = 3.0;         // where the lines start
inline constexpr double kRight = 121.0;      // where they end
inline constexpr double kBottomLineY = 56.5; // centre of the bottom line (row 56)
inline constexpr double kLineThickness = 1.0;

// Centre of the line or space of a staff step (0 = bottom line).
constexpr double stepY(int step)
{
    return kBottomLineY - step * kSpace / 2;
}

} // namespace velkora::staffpicture
