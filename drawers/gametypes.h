// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The six game types, by the game-type slider's position (Module1::gGameNum).
namespace velkora::gametypes {

inline constexpr int kCount = 6;

inline constexpr std::array<const char16_t *, kCount> kNames{
    u"Normal Identification", u"Flashed Identification", u"30-Second Identification",
    u"Normal Writing",        u"Flashed Writing",        u"30-Second Writing"};

// Types 3 to 5 show four staves; 0 to 2 one staff over the keyboard.
constexpr bool isWriting(int type)
{
    return type >= 3;
}
// The two timed types show the countdown bar.
constexpr bool isTimed(int type)
{
    return type == 2 || type == 5;
}

} // namespace velkora::gametypes
