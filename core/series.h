// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace velkora {

// The statistics series of the current run. A time is stored as 600 minus its seconds, so that
// larger is faster; 800 means "no time" (a wrong answer, or no right answer yet).
struct Series {
    static constexpr int kHighestIndex = 1000; // fixed bounds of every array
    static constexpr int kLastWritten = 990;   // after this index the series wraps to 0
    static constexpr double kNoTime = 800.0;
    static constexpr double kTimeBase = 600.0;

    int Counter1 = 0; // entries 0 .. Counter1 - 1 belong to the current series
    std::array<double, kHighestIndex + 1> Scores{};
    std::array<double, kHighestIndex + 1> AverageScores{};
    std::array<double, kHighestIndex + 1> TimeTo100s{};
    std::array<double, kHighestIndex + 1> Average100s{};
    std::array<QString, kHighestIndex + 1> Answers{};

    // What one recorded answer produced, for the texts the drawer shows.
    struct Entry {
        int index = 0;
        double score = 0;
        double averageScore = 0;
        std::optional<qint64> seconds;     // set for a right answer
        std::optional<double> meanSeconds; // set while any right answer has a time below 600
    };

    // Records an answer (tempscore 100 or 0) at index Counter1, recomputes the averages over
    // entries 0 .. index, and advances Counter1 (wrapping after index 990).
    Entry record(int tempscore, qint64 seconds, const QString &label);
};

// Whole number, exact halves away from zero (62.5 -> 63, 0.5 -> 1).
qint64 roundToWhole(double v);

// Shortest decimal text with at most seven significant digits, like the "%.7g" of C:
// 1.5, 2, 1.666667, 10.08333.
QString decimalText(double v);

// The number with the decimal separator of the user's language in place of the point.
QString withDecimalSeparator(QString number);

// "59 sec." below a minute, else the minutes cut (not rounded) to three characters:
// 90 -> "1.5 min.", 100 -> "1.6 min.", 605 -> "10. min.".
QString FormatSec(qint64 seconds);

// Whether a unit after this figure takes the singular in the user's language: only 1 in English
// and German, every figure below 2 in French.
bool saidInSingular(double figure);
// A time as a screen reader says it, its unit in full: "1 second", "4.5 seconds", below a minute
// to a tenth of a second, then in minutes to a tenth: "1.5 minutes".
QString spokenTime(double seconds);
// A time as FormatSec writes it, as a screen reader says it ("1.5 min." -> "1.5 minutes"); any
// other text as it is.
QString spokenFormatSec(const QString &written);

// "67%": a percentage rounded to a whole number.
QString percentText(double v);

} // namespace velkora
