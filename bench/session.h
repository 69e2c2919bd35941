// SPDX-License-Identifier: MIT
#pragma once

#include "app/app.h"

#include <QString>

class QWidget;

#include <functional>

namespace velkora {
class Window1;
class GraphWindow;
} // namespace velkora

// Drives the real application for the benchmarks: the same start as the program entry, then
// clicks that a user would make.
namespace velkora::bench {

// The application object of the measuring programs: it reports every paint pass of a
// top-level window once the pass (painting and the flush to the screen) is over.
class BenchApp : public App {
public:
    BenchApp(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *e) override;

    std::function<void(QObject *window)> painted;
};

// Starts the program as the entry does and brings up the main window (as the splash's click
// would); the run's draws are seeded so every run asks the same questions.
Window1 *startApp(unsigned long long seed = 1);
// Delivers what is posted, paints included, as the event loop would before the next event.
void settle();
// Chooses a game type on the settings drawer's slider and starts a game.
void startGame(int gameType);
// Presses the right key or staff of the question on screen; returns false when none waits.
bool pressRightAnswer();
// Presses a key or staff of the main window as the user would.
bool press(QWidget *target);
// Releases the press; the release is the answer.
void releaseAnswer();
// Both of the above, then settle().
bool answerRight();
// Opens the Stats window as the statistics drawer's button does.
GraphWindow *openStatsWindow();
// Peak and current resident set, in kilobytes, from /proc/self/status.
long peakRssKb();
long currentRssKb();

} // namespace velkora::bench
