// SPDX-License-Identifier: MIT
#pragma once

#include "history/progressstats.h"

#include <array>

namespace velkora {

class Scheduler;

// What one cell of a clef's mastery map holds: the figures of its answers and what the
// scheduler expects of it now.
struct MasteryCellState {
    AnswerFigures figures;
    bool reviewed = false;       // answered at the first try at least once
    double recall = 0.0;         // predicted recall now, 0..1
    qint64 nextReviewUtcMs = -1; // when it falls due; -1: never reviewed
    bool dueToday = false;       // due before the end of today
};

inline constexpr int kMapColumns = 15; // the signatures, seven flats to seven sharps
inline constexpr int kMapRows = 8;     // the seven modes, then the writing task
inline constexpr int kWritingRow = 7;
inline constexpr int kMapCells = kMapColumns * kMapRows;
using MasteryCells = std::array<MasteryCellState, kMapCells>;

// A clef's map, row by row: the identification of each signature in each mode, then the
// writing task of each signature over all its modes (recall their mean, the next review the
// earliest, due when any is). `endOfToday` is the first moment of tomorrow.
MasteryCells masteryOf(int clef, ProgressStats &stats, const Scheduler &scheduler, qint64 nowMs,
                       qint64 endOfTodayMs);

// The items of every clef and task due for review before the end of today.
int dueTodayCount(const Scheduler &scheduler, qint64 endOfTodayMs);

} // namespace velkora
