// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <array>

// The one-octave keyboard picture, 162 x 91. Every key is placed under the click areas that the
// main window lays over the picture (given there in window coordinates; the keyboard canvas sits
// at 17, 162), so each white key spans exactly the columns of its click areas and the one-pixel
// gaps between them are the dividing lines.
namespace velkora::keyboard {

inline constexpr int kWidth = 162;
inline constexpr int kHeight = 91;
inline constexpr int kKeysTop = 4;      // first row of every key
inline constexpr int kWhiteBottom = 89; // last row of the white keys
// A black key is clicked as its sharp above row 29 and as its flat below it; the row between
// them, and the row above the black keys, belong to the white key under them.
inline constexpr int kBlackTop = 5;
inline constexpr int kSharpBottom = 28;
inline constexpr int kFlatTop = 30;
inline constexpr int kBlackBottom = 54;

// Columns of the white keys C D E F G A B C, first and last inclusive.
inline constexpr std::array<std::array<int, 2>, 8> kWhiteColumns{
    {{7, 23}, {25, 42}, {44, 62}, {64, 83}, {85, 103}, {105, 122}, {124, 141}, {143, 159}}};

// Columns of the black keys C# D# F# G# A#, first and last inclusive.
inline constexpr std::array<std::array<int, 2>, 5> kBlackColumns{
    {{19, 28}, {40, 49}, {78, 87}, {99, 108}, {120, 129}}};

constexpr QRect whiteKey(std::size_t i)
{
    return QRect(QPoint(kWhiteColumns[i][0], kKeysTop), QPoint(kWhiteColumns[i][1], kWhiteBottom));
}

constexpr QRect sharpHalf(std::size_t i)
{
    return QRect(QPoint(kBlackColumns[i][0], kBlackTop), QPoint(kBlackColumns[i][1], kSharpBottom));
}

constexpr QRect flatHalf(std::size_t i)
{
    return QRect(QPoint(kBlackColumns[i][0], kFlatTop), QPoint(kBlackColumns[i][1], kBlackBottom));
}

// The case around the keys: one column left and right of them and one row below.
inline constexpr QRect kKeyBed{QPoint(6, kKeysTop - 1), QPoint(160, kWhiteBottom + 1)};

} // namespace velkora::keyboard
