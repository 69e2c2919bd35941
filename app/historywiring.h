// SPDX-License-Identifier: MIT
#pragma once

namespace velkora {

class PracticeHistory;
class ProgressSettings;
class Window1;

// The practice history's place in the program: the settings and the history live for the
// run, made at their first use (after the splash's frame, with the main window).

// The user's progress settings, read at the first call.
ProgressSettings *progressSettings();

// The practice history, opened at the first call; null while Keep My Progress is off and no
// history file exists (so a first start writes nothing). Its problems show in an alert.
PracticeHistory *practiceHistory();

// Keeps the main window's answers while Keep My Progress is on, and answers the Practice
// menu's history items.
void connectProgress(Window1 *w);

} // namespace velkora
