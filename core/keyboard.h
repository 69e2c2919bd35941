// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <array>
#include <optional>

// The one-octave keyboard of the identification layout: 22 hit areas, each naming one spelled
// tonic. Rectangles are in the main window's content coordinates.
namespace velkora {

inline constexpr int kKeyIndexCount = 34; // key indices 0..33; 12 of them have no hit area

struct KeyboardKey {
    int index;    // position in the main window's key array
    QRect hit;    // where the key catches clicks
    int tonic;    // index into the tonic name table
    QRect marker; // where the pressed-key marker stands while the key is held
};

// In layering order: a later entry lies over an earlier one where they overlap (the black-key
// halves over the white keys, the upper parts over the lower ones).
inline constexpr std::array<KeyboardKey, 22> kKeyboard{{
    {10, {61, 217, 19, 35}, 12, {61, 218, 17, 32}},
    {28, {141, 217, 18, 35}, 13, {140, 218, 17, 32}},
    {13, {81, 191, 20, 61}, 7, {81, 218, 17, 32}},
    {31, {160, 191, 17, 61}, 8, {159, 218, 17, 32}},
    {5, {42, 166, 18, 86}, 10, {41, 218, 17, 32}},
    {11, {61, 166, 19, 50}, 0, {69, 165, 9, 50}},
    {15, {81, 166, 20, 24}, 19, {81, 165, 11, 24}},
    {18, {102, 166, 19, 86}, 9, {101, 218, 17, 32}},
    {23, {122, 166, 18, 86}, 11, {121, 218, 17, 32}},
    {29, {141, 166, 18, 50}, 1, {148, 165, 9, 50}},
    {0, {24, 166, 17, 86}, 8, {22, 218, 17, 32}},
    {33, {160, 166, 17, 24}, 20, {159, 165, 17, 24}},
    {4, {36, 167, 10, 24}, 15, {35, 165, 9, 25}},
    {9, {57, 167, 10, 24}, 17, {57, 165, 9, 25}},
    {17, {95, 167, 10, 24}, 14, {95, 165, 9, 25}},
    {22, {116, 167, 10, 24}, 16, {116, 165, 9, 25}},
    {27, {137, 167, 10, 24}, 18, {136, 165, 9, 25}},
    {3, {36, 192, 10, 25}, 3, {35, 191, 9, 24}},
    {8, {57, 192, 10, 25}, 5, {57, 191, 9, 24}},
    {16, {95, 192, 10, 25}, 2, {95, 191, 9, 24}},
    {21, {116, 192, 10, 25}, 4, {116, 191, 9, 24}},
    {26, {137, 192, 10, 25}, 6, {136, 191, 9, 24}},
}};

// The marker's left edge for a key index that names nothing.
inline constexpr int kNoKeyMarkerLeft = 172;

// The key with this index, or nothing for an index without a hit area.
constexpr std::optional<KeyboardKey> keyboardKey(int index)
{
    for (const KeyboardKey &k : kKeyboard)
        if (k.index == index)
            return k;
    return std::nullopt;
}

} // namespace velkora
