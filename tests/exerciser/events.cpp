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
};

const char *kindName(Event::Kind k)
{
    static const char *const names[Event::KindCount] = {
        "click", "right click", "double click", "aimed click",  "right answer",
        "drag",  "key",         "space",        "menu command", "slider",
        "timer", "clock",       "close window",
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

std::vector<Event> makeEvents(quint64 seed, int count)
{
    std::mt19937_64 g(seed);
    int total = 0;
    for (int w : kWeights)
        total += w;
    std::vector<Event> events;
    events.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Event e;
        int r = static_cast<int>(g() % static_cast<quint64>(total));
        int k = 0;
        while (r >= kWeights[k])
            r -= kWeights[k++];
        e.kind = static_cast<Event::Kind>(k);
        e.a = unit(g);
        e.b = unit(g);
        e.c = unit(g);
        e.d = unit(g);
        e.n = static_cast<quint32>(g());
        events.push_back(e);
    }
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
