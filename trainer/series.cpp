// SPDX-License-Identifier: MIT
#include "trainer/series.h"

#include <cmath>

namespace velkora {

// Stores a score and its label in parallel arrays at Counter1, recomputes the running averages
// over entries 0 to that index, and returns the results as an Entry. The free functions below turn
// such numbers into display text.
Series::Entry Series::record(int tempscore, qint64 seconds, const QString &label)
{
    const int k = Counter1;
    const auto at = static_cast<std::size_t>(k);
    Entry e;
    e.index = k;

    Scores[at] = tempscore;
    e.score = Scores[at];
    Answers[at] = label;

    // Plain sums over at most 991 entries: recording is one step, so no other event can slip
    // in between the score and its averages.
    double sum = 0;
    for (int i = 0; i <= k; ++i)
        sum += Scores[static_cast<std::size_t>(i)];
    AverageScores[at] = sum / (k + 1);
    e.averageScore = AverageScores[at];

    if (Scores[at] == 100) {
        TimeTo100s[at] = kTimeBase - static_cast<double>(seconds);
        e.seconds = seconds;
    } else {
        TimeTo100s[at] = kNoTime;
    }

    int j = 0;
    double total = 0;
    for (int i = 0; i <= k; ++i) {
        const double t = TimeTo100s[static_cast<std::size_t>(i)];
        if (t < kTimeBase) {
            ++j;
            total += kTimeBase - t;
        }
    }
    if (j > 0) {
        // Times are stored as kTimeBase minus seconds, so 40 and 60 seconds give total 100, j 2
        // and kTimeBase - 50.
        Average100s[at] = kTimeBase - total / j;
        e.meanSeconds = total / j;
    } else {
        Average100s[at] = kNoTime;
    }

    // After kLastWritten the index returns to 0, and the next averages cover that new entry alone.
    Counter1 = k < kLastWritten ? k + 1 : 0;
    return e;
}

qint64 roundToWhole(double v)
{
    return static_cast<qint64>(std::round(v));
}

QString decimalText(double v)
{
    return QString::number(v, 'g', 7);
}

QString FormatSec(qint64 seconds)
{
    if (seconds < 60)
        return QString::number(seconds) + QStringLiteral(" sec.");
    // The text is cut, not rounded: 100 seconds is 1.666667 and shows as 1.6 min.
    return decimalText(static_cast<double>(seconds) / 60.0).left(3) + QStringLiteral(" min.");
}

QString percentText(double v)
{
    return QString::number(roundToWhole(v)) + QLatin1Char('%');
}

} // namespace velkora
