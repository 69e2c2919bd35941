// SPDX-License-Identifier: MIT
#pragma once

#include "core/practicepool.h"
#include "history/scheduler.h"

// What the scheduler tells the draws about every item of one task at nowMs.
namespace velkora {

// 0 when the recent right answers' median time is at most the easy time, 1 from the hard time
// on, in a straight line between.
double slownessOf(const ItemSchedule &s, Task task);

PracticeOutlook outlookOf(const Scheduler &scheduler, Task task, qint64 nowMs);

} // namespace velkora
