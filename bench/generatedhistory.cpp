// SPDX-License-Identifier: MIT
#include "bench/generatedhistory.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velkora::bench {

// Builds the records in two passes: the first draws which days are practised, the second walks
// those days and simulates their answers one by one. Every draw comes from a single generator
// seeded by the caller, so adding, removing or reordering a draw changes all that follows. A day's
// progress from 0 to 1 raises the chance of a right answer and shortens its time.
std::vector<PracticeRecord> generatedHistory(int answers, int days, qint64 endUtcMs, unsigned seed)
{
    constexpr qint64 kDay = 86'400'000;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // Which days are practised: runs of days with gaps of one to a few days between them.
    std::vector<int> practised;
    for (int d = 0; d < days; ++d) {
        // The last day is always in, so for days >= 1 the list is not empty and the division below
        // is defined.
        if (unit(random) < 0.72 || d == days - 1)
            practised.push_back(d);
    }
    const int perDay = std::max(1, answers / static_cast<int>(practised.size()));
    std::vector<PracticeRecord> out;
    out.reserve(static_cast<std::size_t>(answers));
    const qint64 firstDay = (endUtcMs / kDay - days + 1) * kDay;
    for (std::size_t i = 0; i < practised.size() && static_cast<int>(out.size()) < answers; ++i) {
        const int d = practised[i];
        const double progress = static_cast<double>(d) / std::max(1, days - 1);
        // The last practised day takes what rounding left over: 100 answers on 30 days give 3 a
        // day, 87 in all, then 13.
        const int today = i + 1 == practised.size()
                              ? answers - static_cast<int>(out.size())
                              : std::min(perDay, answers - static_cast<int>(out.size()));
        qint64 t =
            firstDay + d * kDay + 17 * 3'600'000 + static_cast<qint64>(unit(random) * 7'200'000);
        int attempt = 1;
        PracticeItem item;
        for (int k = 0; k < today; ++k) {
            if (attempt == 1) {
                // Treble and bass most of the time, the C clefs now and then.
                const double c = unit(random);
                // With the signature this gives a question from 0 to 74, clef * 15 + signature.
                const int clef = c < 0.45  ? 0
                                 : c < 0.8 ? 1
                                           : 2 + static_cast<int>(unit(random) * 3);
                const int signature = static_cast<int>(unit(random) * 15);
                const int mode = unit(random) < 0.5 ? (unit(random) < 0.6 ? 0 : 5)
                                                    : static_cast<int>(unit(random) * 7);
                item = {clef * 15 + signature, mode,
                        unit(random) < 0.3 ? Task::Writing : Task::Identification};
            }
            // Signatures with more accidentals and the rarer modes stay harder.
            const double hardness = std::abs(item.question % 15 - 7) / 7.0 * 0.25 +
                                    (item.mode == 0 || item.mode == 5 ? 0.0 : 0.15);
            // The chance runs from 0.15 (first day, hardness 0.4) to 0.95 (last day, hardness 0).
            const bool right = unit(random) < 0.55 + 0.4 * progress - hardness;
            PracticeRecord r;
            r.item = item;
            // Answers running past the end share its time.
            r.utcMilliseconds = std::min(t, endUtcMs);
            r.gameNum = item.task == Task::Writing ? 3 : 0;
            r.right = right;
            r.attempt = attempt;
            r.milliseconds = static_cast<qint64>(
                (1200 + 5000 * (1.0 - progress) * unit(random) + 4000 * hardness) *
                (0.7 + 0.6 * unit(random)));
            out.push_back(r);
            t += r.milliseconds + 300;
            // A wrong answer keeps the item for another attempt, up to the fourth; then a new one
            // is drawn.
            attempt = right || attempt >= 4 ? 1 : attempt + 1;
        }
    }
    return out;
}

} // namespace velkora::bench
