// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <random>
#include <vector>

namespace velkora::exerciser {

// One pseudo-random user or timer event. Its numbers are fixed when the list is made; what
// they point at (which window, which control, which timer) is decided against the state of
// the application when the event runs, so any sub-list of a run is itself a valid run.
struct Event {
    enum Kind {
        Click,       // left click at a point of a window
        RightClick,  // right click at a point of a window
        DoubleClick, // double click at a point of a window
        AimedClick,  // click inside a visible control of a window
        RightAnswer, // click on the right key or staff, when a question waits
        Drag,        // press, a few moves anywhere, release
        Key,         // a key stroke to the window in front
        Space,       // the space bar to the window in front
        MenuCommand, // one of the shared menu's actions
        Slider,      // a slider moved to a position
        Timer,       // one of the running timers fires
        Clock,       // the wall clock moves on
        CloseWindow, // a window other than the main window is closed
        WrongAnswer, // click on a wrong key or staff, when a question waits
        StartGame,   // a click on Start, when no game runs
        ResetGame,   // a click on Reset, when a game runs
        KindCount
    };
    Kind kind = Click;
    double a = 0, b = 0, c = 0, d = 0; // positions and choices, each in [0, 1)
    quint32 n = 0;                     // a second source of choices
};

// How the events are mixed. Random: any event anywhere. Games: game after game, each of
// chosen type, started, played mostly right (some long enough to wrap the series several
// times) and reset.
enum class Profile { Random, Games };
Profile profileNamed(const QString &name);
// The profile VELKORA_EXERCISER_PROFILE names ("games"), else Random.
Profile profileFromEnvironment();

// The events of a seed, always the same for the same seed, count and profile.
std::vector<Event> makeEvents(quint64 seed, int count, Profile profile = Profile::Random);
QString describe(const Event &e);

// Turning an event's numbers into choices.
double unit(std::mt19937_64 &g);
int pick(double choice, int count);
QPoint pointIn(const QRect &r, double fx, double fy);

} // namespace velkora::exerciser
