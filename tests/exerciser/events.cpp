// SPDX-License-Identifier: MIT
#include "exerciser/events.h"

#include <algorithm>

namespace velkora::exerciser {

namespace {

// How often each kind comes, out of the sum.
constexpr int kWeights[Event::KindCount] = {
    /*Click*/ 20,      /*RightClick*/ 2,   /*DoubleClick*/ 3,
    /*AimedClick*/ 16, /*RightAnswer*/ 18,
    /*Drag*/ 7,        /*Key*/ 3,          /*Space*/ 6,
    /*MenuCommand*/ 4, /*Slider*/ 5,
    /*Timer*/ 12,      /*Clock*/ 3,        /*CloseWindow*/ 1,
    /*WrongAnswer*/ 0, /*StartGame*/ 0,    /*ResetGame*/ 0,
};

// The play within a game of the games profile.
constexpr int kPlayWeights[Event::KindCount] = {
    /*Click*/ 1,        /*RightClick*/ 0,    /*DoubleClick*/ 0,
    /*AimedClick*/ 1,   /*RightAnswer*/ 150,
    /*Drag*/ 1,         /*Key*/ 0,           /*Space*/ 0,
    /*MenuCommand*/ 1,  /*Slider*/ 0,
    /*Timer*/ 14,       /*Clock*/ 10,        /*CloseWindow*/ 1,
    /*WrongAnswer*/ 20, /*StartGame*/ 0,     /*ResetGame*/ 0,
};
// Every few games one long enough to wrap the 991-entry series three times over.
constexpr int kLongGameEvery = 4;
constexpr int kLongGameEvents = 4200;

const char *kindName(Event::Kind k)
{
    static const char *const names[Event::KindCount] = {
        "click",        "right click",  "double click", "aimed click", "right answer", "drag",
        "key",          "space",        "menu command", "slider",      "timer",        "clock",
        "close window", "wrong answer", "start game",   "reset game",
    };
    return names[k];
}

} // namespace

double unit(std::mt19937_64 &g)
{
    return static_cast<double>(g() >> 11) * 0x1.0p-53;
}

int pick(double choice, int count)
{
    return std::clamp(static_cast<int>(choice * count), 0, count - 1);
}

QPoint pointIn(const QRect &r, double fx, double fy)
{
    // QTest takes a null point for "the centre", so the corner pixel is never chosen.
    const int x = r.left() + std::max(1, static_cast<int>(fx * r.width()));
    const int y = r.top() + std::max(1, static_cast<int>(fy * r.height()));
    return {std::min(x, r.right()), std::min(y, r.bottom())};
}

namespace {

Event::Kind drawKind(std::mt19937_64 &g, const int (&weights)[Event::KindCount])
{
    int total = 0;
    for (int w : weights)
        total += w;
    int r = static_cast<int>(g() % static_cast<quint64>(total));
    int k = 0;
    while (r >= weights[k])
        r -= weights[k++];
    return static_cast<Event::Kind>(k);
}

Event drawEvent(std::mt19937_64 &g, Event::Kind kind)
{
    Event e;
    e.kind = kind;
    e.a = unit(g);
    e.b = unit(g);
    e.c = unit(g);
    e.d = unit(g);
    e.n = static_cast<quint32>(g());
    return e;
}

} // namespace

Profile profileNamed(const QString &name)
{
    return name == QLatin1String("games") ? Profile::Games : Profile::Random;
}

Profile profileFromEnvironment()
{
    return profileNamed(qEnvironmentVariable("VELKORA_EXERCISER_PROFILE"));
}

std::vector<Event> makeEvents(quint64 seed, int count, Profile profile)
{
    std::mt19937_64 g(seed);
    std::vector<Event> events;
    events.reserve(static_cast<std::size_t>(count));
    if (profile == Profile::Random) {
        for (int i = 0; i < count; ++i) {
            const Event::Kind k = drawKind(g, kWeights);
            events.push_back(drawEvent(g, k));
        }
        return events;
    }
    // The splash first: a click on it brings up the main window.
    events.push_back(drawEvent(g, Event::Click));
    for (int game = 0; static_cast<int>(events.size()) < count; ++game) {
        const bool longGame = game % kLongGameEvery == 1;
        // The long games are identification games, where an answer costs least.
        const int type = longGame ? static_cast<int>(g() % 2) : static_cast<int>(g() % 6);
        Event choose = drawEvent(g, Event::Slider);
        choose.a = 0; // the game-type slider, the only one
        choose.b = (type + 0.5) / 6.0;
        events.push_back(choose);
        events.push_back(drawEvent(g, Event::StartGame));
        const int length = longGame ? kLongGameEvents : 20 + static_cast<int>(g() % 300);
        for (int i = 0; i < length && static_cast<int>(events.size()) < count - 1; ++i) {
            const Event::Kind k = drawKind(g, kPlayWeights);
            events.push_back(drawEvent(g, k));
        }
        events.push_back(drawEvent(g, Event::ResetGame));
    }
    events.resize(static_cast<std::size_t>(count));
    return events;
}

QString describe(const Event &e)
{
    return QStringLiteral("%1 (%2, %3, %4, %5, %6)")
        .arg(QLatin1String(kindName(e.kind)))
        .arg(e.a, 0, 'f', 4)
        .arg(e.b, 0, 'f', 4)
        .arg(e.c, 0, 'f', 4)
        .arg(e.d, 0, 'f', 4)
        .arg(e.n);
}

} // namespace velkora::exerciser
