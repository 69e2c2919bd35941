// SPDX-License-Identifier: MIT
#include "history/mastery.h"

#include "core/catalogue.h"
#include "history/scheduler.h"

#include <algorithm>
#include <limits>

namespace velkora {

namespace {

MasteryCellState stateOf(const ItemSchedule &s, qint64 nowMs, qint64 endOfTodayMs)
{
    MasteryCellState cell;
    cell.reviewed = s.reviewed();
    if (cell.reviewed) {
        // The forgetting curve starts whole after every review, a miss too: a key never once
        // recalled at a first try is not known yet, whatever the curve says of the next hours.
        cell.recall = s.lapses < s.reviews ? s.retrievabilityAt(nowMs) : 0.0;
        cell.nextReviewUtcMs = s.dueMs;
        cell.dueToday = s.dueMs < endOfTodayMs;
    }
    return cell;
}

} // namespace

MasteryCells masteryOf(int clef, ProgressStats &stats, const Scheduler &scheduler, qint64 nowMs,
                       qint64 endOfTodayMs)
{
    MasteryCells cells{};
    // A clef out of range gives a map of blank cells, none of them reviewed.
    if (clef < 0 || clef >= kClefCount)
        return cells;
    for (int column = 0; column < kMapColumns; ++column) {
        const int question = clef * kSignatureCount + column;
        for (int mode = 0; mode < kModeCount; ++mode) {
            const PracticeItem item{question, mode, Task::Identification};
            // Row by row: mode 2, column 4 is cell 2 * 15 + 4 = 34.
            MasteryCellState &cell = cells[static_cast<std::size_t>(mode * kMapColumns + column)];
            cell = stateOf(scheduler.item(item), nowMs, endOfTodayMs);
            // Must follow the assignment above, which replaces the whole cell, figures included.
            cell.figures = stats.item(item);
        }
        // The writing task of the signature, over the modes it was asked in.
        MasteryCellState &writing =
            cells[static_cast<std::size_t>(kWritingRow * kMapColumns + column)];
        writing.figures = stats.writing(question);
        double recallSum = 0;
        int reviewed = 0;
        qint64 next = std::numeric_limits<qint64>::max();
        for (int mode = 0; mode < kModeCount; ++mode) {
            const MasteryCellState one =
                stateOf(scheduler.item({question, mode, Task::Writing}), nowMs, endOfTodayMs);
            // An unreviewed mode has recall 0 and next review -1; counting it would pull down the
            // mean and win the minimum.
            if (!one.reviewed)
                continue;
            ++reviewed;
            recallSum += one.recall;
            next = std::min(next, one.nextReviewUtcMs);
            writing.dueToday = writing.dueToday || one.dueToday;
        }
        if (reviewed > 0) {
            writing.reviewed = true;
            // Recalls of 0.9 and 0.5 with five modes unreviewed give 0.7. With none reviewed the
            // cell keeps its -1, and the starting maximum of next never gets out.
            writing.recall = recallSum / reviewed;
            writing.nextReviewUtcMs = next;
        }
    }
    return cells;
}

int dueTodayCount(const Scheduler &scheduler, qint64 endOfTodayMs)
{
    const auto &items = scheduler.items();
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [endOfTodayMs](const ItemSchedule &s) {
            return s.reviewed() && s.dueMs < endOfTodayMs;
        }));
}

} // namespace velkora
