// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>

#include <array>

// Geometry of the settings drawer's content, in pixels: each number has its one place here.
namespace velkora::settingslayout {

// Clef button i and its name beside it, 42 pixels apart; mode button n, 25 pixels apart.
constexpr QRect clefGeometry(int i)
{
    return {3, 65 + 42 * i, 29, 43};
}
constexpr QRect textGeometry(int i)
{
    return {35, 77 + 42 * i, 100, 20};
}
constexpr QRect scaleGeometry(int n)
{
    return {89, 65 + 25 * n, 91, 26};
}
inline constexpr int kTextPixels = 12;

inline constexpr QRect kSlidergame{30, 11, 123, 17};

// The tick marks under the six slider positions, left to right; each stands under the middle
// of the thumb at its position, wherever the style puts the thumb.
inline constexpr std::array<const char *, 6> kSeparators{"Separator1", "Separator3", "Separator2",
                                                         "Separator4", "Separator5", "Separator6"};
inline constexpr int kSeparatorTop = 29;
inline constexpr QSize kSeparatorSize{1, 7};

inline constexpr QRect kGroupBox4{27, 36, 129, 19};
inline constexpr QRect kStaticText12{29, 39, 125, 17};
inline constexpr int kStaticText12Pixels = 10;
inline constexpr QRect kBoxMouse{82, 288, 85, 20};
inline constexpr int kBoxMousePixels = 12;

inline constexpr QColor kChosenText{0, 0, 0};
inline constexpr QColor kUnchosenText{99, 99, 99};

} // namespace velkora::settingslayout
