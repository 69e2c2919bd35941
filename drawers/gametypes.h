// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <array>

// The six game types, by the game-type slider's position (Module1::gGameNum).
namespace velkora::gametypes {

inline constexpr int kCount = 6;

// Translation sources of the settings drawer (context "Settings").
inline constexpr std::array<const char *, kCount> kNames{
    QT_TRANSLATE_NOOP("Settings", "Normal Identification"),
    QT_TRANSLATE_NOOP("Settings", "Flashed Identification"),
    QT_TRANSLATE_NOOP("Settings", "30-Second Identification"),
    QT_TRANSLATE_NOOP("Settings", "Normal Writing"),
    QT_TRANSLATE_NOOP("Settings", "Flashed Writing"),
    QT_TRANSLATE_NOOP("Settings", "30-Second Writing")};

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
