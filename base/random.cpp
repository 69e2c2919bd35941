// SPDX-License-Identifier: MIT
#include "base/random.h"

#include <random>

namespace velkora {

namespace {
struct Generator {
    std::mt19937_64 engine{std::random_device{}()};
    std::function<double()> scripted;
};

Generator &generator()
{
    static Generator g;
    return g;
}
} // namespace

double Rnd()
{
    Generator &g = generator();
    if (g.scripted)
        return g.scripted();
    // The top 53 bits as a fraction: exactly uniform over the doubles k / 2^53, never 1.
    return static_cast<double>(g.engine() >> 11) * 0x1p-53;
}

void seedRnd(quint64 seed)
{
    generator().engine.seed(seed);
}

void setRndSource(std::function<double()> source)
{
    generator().scripted = std::move(source);
}

int RndIndex(int count)
{
    return static_cast<int>(Rnd() * count);
}

} // namespace velkora
