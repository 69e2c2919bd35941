// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The six game types, by the game-type slider's position (Module1::gGameNum).
namespace velkora {

inline constexpr int kGameTypeCount = 6;

// Translation sources of the settings drawer (context "velkora::Settings").
inline constexpr std::array<const char *, kGameTypeCount> kGameTypeNames{
    QT_TRANSLATE_NOOP("velkora::Settings", "Normal Identification"),
    QT_TRANSLATE_NOOP("velkora::Settings", "Flashed Identification"),
    QT_TRANSLATE_NOOP("velkora::Settings", "30-Second Identification"),
    QT_TRANSLATE_NOOP("velkora::Settings", "Normal Writing"),
    QT_TRANSLATE_NOOP("velkora::Settings", "Flashed Writing"),
    QT_TRANSLATE_NOOP("velkora::Settings", "30-Second Writing")};

// A game type's name as a screen reader says it: in full where the drawer's label is shortened
// to fit. In the user's language; empty outside 0..5.
QString spokenGameTypeName(int gameNum);

// Types 3 to 5 ask the writing task on four staves; 0 to 2 one staff over the keyboard.
constexpr bool isWritingGame(int gameNum)
{
    return gameNum >= 3 && gameNum <= 5;
}
constexpr bool isFlashedGame(int gameNum)
{
    return gameNum == 1 || gameNum == 4;
}
// The two timed types count down and show the bar.
constexpr bool isTimedGame(int gameNum)
{
    return gameNum == 2 || gameNum == 5;
}

} // namespace velkora
