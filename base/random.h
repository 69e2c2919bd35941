// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <functional>

namespace velkora {

// Uniform in [0, 1). Seeded from entropy at start; every random draw of the program comes
// through here so that tests and the exerciser can script or seed it.
double Rnd();

// Restarts the generator from a fixed seed (reproducible runs).
void seedRnd(quint64 seed);

// Replaces the generator (tests); an empty function restores the seeded generator.
void setRndSource(std::function<double()> source);

// Int(Rnd() * count): a uniform index in [0, count), truncated toward zero.
int RndIndex(int count);

} // namespace velkora
