// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace velkora {

class GraphWindow;
class HistoryScheduler;
class PracticeHistory;
class MissedSignaturesWindow;
class ProgressWindow;
class StartupScreen;
class Window1;

// Where the windows meet: app/ creates them, hands each what it shows and connects what one
// announces to the others that follow it. These accessors are for app/, the tests and the
// benchmarks; the windows themselves never reach for one another.

// The one main window, created (controls, opening steps, drawers, connections) and shown at
// the first call.
Window1 *window1();

// The main window's menu bar: the shared Help menu, and its own Practice menu beside it.
void installMainMenus(Window1 *w);

// The splash, created at the first call; as it closes it brings up the main window with its
// menu bar.
StartupScreen *splashScreen();

// The Stats window of the main window's series, created (and so opened) if there is none,
// shown and brought to the front.
GraphWindow *showStatsWindow();

// The Missed Signatures window of the main window's answers, created if there is none, shown
// and brought to the front.
MissedSignaturesWindow *showMissedSignatures();

// The Progress window of the kept history, created if there is none, shown and brought to the
// front.
ProgressWindow *showProgressWindow();

// The scheduler the item sets draw from; it follows the practice history handed to follow().
HistoryScheduler &historyScheduler();
// Signatures ▸ Custom…: the dialog over the main window, with the ticks the game has (or, the
// first time, those remembered); OK makes them the game's and the set Custom.
void showCustomSignatures(Window1 *main);
// The practice history the windows show (none while nothing is kept); the Progress window, if
// open, follows the new one at once.
void setPracticeHistory(PracticeHistory *history);

// The Stats button of the statistics drawer: applies the chords in `held` (the keys held at
// the press, e.g. QGuiApplication::queryKeyboardModifiers()), then shows the window.
void openStatsWindowFromButton(Qt::KeyboardModifiers held);

} // namespace velkora
