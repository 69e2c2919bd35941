// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>

// The application-wide state that several windows share. Nothing of it is saved: every run
// starts from reset(). Arrays keep their fixed bounds (highest index + 1 elements).
namespace Module1 {

// Index i true when clef i may be asked (0 treble .. 4 tenor); index 5 is never used.
inline std::array<bool, 6> gbClefbutton{};
// Index i true when mode i may be asked (0 major .. 6 Locrian); indices 7 and 8 are never used.
inline std::array<bool, 9> gbScaleButton{};
// The current game type, 0 to 5.
inline int gGameNum = 0;

// The figures of the last recorded answer, already formatted for the statistics drawer.
inline QString StaticScoreVal;
inline QString StaticAvScoreVar;
inline QString StaticTestTimeVar;
inline QString StaticAvTimeVar;
inline QString StaticMinutesVar;
// True once an answer has been recorded since the last Start.
inline bool PushStatsVar = false;

inline bool gSettingsWindowOpen2 = false;
inline bool gBoxMouseVal = false;
// Where the statistics window opens next.
inline int gGraphLeft = 0;
inline int gGraphTop = 0;
// A mirror of the instructions window being open, for the main window's Instructions command,
// which closes the window when it is set and opens it otherwise. InfoWindow is its one writer
// (true from its creation, false once it is closed or destroyed).
inline bool ginfowindowOpen = false;

// Every global back to the value it has when the program starts.
void reset();

} // namespace Module1
