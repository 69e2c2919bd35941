// SPDX-License-Identifier: MIT
#include "history/fsrs.h"

#include <algorithm>
#include <cmath>

namespace velkora::fsrs {

namespace {
// A short name for the weights, so that the formulas below read like the usual notation of the
// algorithm; the indices count from 0.
constexpr const std::array<double, 17> &w = kDefaultWeights;

constexpr int g(Grade grade)
{
    return static_cast<int>(grade);
}

// Every difficulty computed here passes through this, which keeps 11 - d in stabilityAfterRecall
// at 1 or more.
double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

// Good is the middle, as its term is zero: it gives 5.1618, Easy gives 3.932 and Again 7.6214.
double initialDifficulty(Grade grade)
{
    return clampDifficulty(w[4] - (g(grade) - 3) * w[5]);
}

// From difficulty 5, Again steps up to 6.795, and mixing in 3.1% of 5.1618 gives about 6.74.
double nextDifficulty(double d, Grade grade)
{
    // The step of the grade, pulled back a little toward the difficulty of a first Good.
    const double stepped = d - w[6] * (g(grade) - 3);
    return clampDifficulty(w[7] * initialDifficulty(Grade::Good) + (1.0 - w[7]) * stepped);
}

// The result is s times one plus a gain that cannot be negative, so a recall never lowers the
// stability. The gain shrinks as d, s or r grows, and at r = 1 it is zero. With d = 5, s = 1 and r
// = 0.9, Good gives about 4.44 days, Hard about 1.78 and Easy about 10.9.
double stabilityAfterRecall(double d, double s, double r, Grade grade)
{
    const double hard = grade == Grade::Hard ? w[15] : 1.0;
    const double easy = grade == Grade::Easy ? w[16] : 1.0;
    return s * (std::exp(w[8]) * (11.0 - d) * std::pow(s, -w[9]) *
                    (std::exp(w[10] * (1.0 - r)) - 1.0) * hard * easy +
                1.0);
}

// With d = 5, s = 10 and r = 0.9 the stability drops from 10 days to about 2.56.
double stabilityAfterLapse(double d, double s, double r)
{
    const double f = w[11] * std::pow(d, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) *
                     std::exp(w[14] * (1.0 - r));
    // Forgetting never makes a memory steadier than it was.
    return std::min(f, s);
}
} // namespace

double retrievability(double elapsedDays, double stability)
{
    const double s = std::max(stability, kMinStability);
    return std::pow(1.0 + kFactor * std::max(elapsedDays, 0.0) / s, kDecay);
}

// The inverse of retrievability(): at retention 0.9 the bracket equals kFactor and the interval is
// the stability itself, and at 0.8 a stability of 10 gives about 24 days. Retention must be above
// 0 and at most 1.
double intervalDays(double stability, double retention)
{
    return stability / kFactor * (std::pow(retention, 1.0 / kDecay) - 1.0);
}

MemoryState firstReview(Grade grade)
{
    // Grades start at 1 and the array at 0, so Again takes w[0] and Easy takes w[3]; these four
    // weights are the first stabilities in days.
    return {std::max(w[static_cast<std::size_t>(g(grade) - 1)], kMinStability),
            initialDifficulty(grade)};
}

// The recall is worked out from the old memory, before either value changes, and both new values
// use the old difficulty. The floor is applied on the way in and again on the way out, so a
// stability of 0 is accepted and never returned.
MemoryState nextReview(MemoryState memory, double elapsedDays, Grade grade)
{
    const double s = std::max(memory.stability, kMinStability);
    const double r = retrievability(elapsedDays, s);
    const double next = grade == Grade::Again
                            ? stabilityAfterLapse(memory.difficulty, s, r)
                            : stabilityAfterRecall(memory.difficulty, s, r, grade);
    return {std::max(next, kMinStability), nextDifficulty(memory.difficulty, grade)};
}

} // namespace velkora::fsrs
