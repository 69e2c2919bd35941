// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <functional>

namespace velkora {

// Whole seconds on the wall clock. Every answer time is the difference of two readings,
// so a time is always a whole number of seconds.
qint64 TotalSeconds();

// Replaces the clock (tests); an empty function restores the system clock.
void setTotalSecondsSource(std::function<qint64()> source);

// Milliseconds on a steady clock (never set back), for answer times finer than the series'.
qint64 SteadyMilliseconds();
void setSteadyMillisecondsSource(std::function<qint64()> source);

// Milliseconds since 1970 UTC on the wall clock, to date kept answers.
qint64 UtcMilliseconds();
void setUtcMillisecondsSource(std::function<qint64()> source);

} // namespace velkora
