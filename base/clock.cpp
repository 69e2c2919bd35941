// SPDX-License-Identifier: MIT
#include "base/clock.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace velkora {

namespace {
// Reads three clocks, wall seconds, steady milliseconds and UTC milliseconds, each through a
// static slot that may hold a replacement function. A reader calls the function in its slot if
// there is one and otherwise asks Qt; a setter overwrites the slot, and the change holds from the
// next reading.
std::function<qint64()> &clockSource()
{
    static std::function<qint64()> source;
    return source;
}

std::function<qint64()> &steadySource()
{
    static std::function<qint64()> source;
    return source;
}

std::function<qint64()> &utcSource()
{
    static std::function<qint64()> source;
    return source;
}
} // namespace

qint64 TotalSeconds()
{
    if (const auto &source = clockSource())
        return source();
    return QDateTime::currentSecsSinceEpoch();
}

void setTotalSecondsSource(std::function<qint64()> source)
{
    clockSource() = std::move(source);
}

qint64 SteadyMilliseconds()
{
    if (const auto &source = steadySource())
        return source();
    // Starts at the first call that finds no replacement, so that call returns about 0 and only
    // differences between readings mean anything.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

void setSteadyMillisecondsSource(std::function<qint64()> source)
{
    steadySource() = std::move(source);
}

qint64 UtcMilliseconds()
{
    if (const auto &source = utcSource())
        return source();
    return QDateTime::currentMSecsSinceEpoch();
}

void setUtcMillisecondsSource(std::function<qint64()> source)
{
    utcSource() = std::move(source);
}

} // namespace velkora
