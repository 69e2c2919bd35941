// SPDX-License-Identifier: MIT
#include "history/practiceoutlook.h"

#include <algorithm>

namespace velkora {

// Condenses an item's schedule into the figures of one outlook slot for a single task. outlookOf
// asks the scheduler once per pool index, and slownessOf places the median right time between that
// task's two thresholds.
double slownessOf(const ItemSchedule &s, Task task)
{
    if (s.recentRightCount == 0)
        return 0.0;
    const GradeThresholds &t = gradeThresholds(task);
    const double span = static_cast<double>(t.hardOverMs - t.easyAtMostMs);
    // An identification median of 3000 ms gives (3000 - 2000) / 4000 = 0.25.
    return std::clamp(static_cast<double>(s.recentMedianRightMs() - t.easyAtMostMs) / span, 0.0,
                      1.0);
}

PracticeOutlook outlookOf(const Scheduler &scheduler, Task task, qint64 nowMs)
{
    PracticeOutlook out{};
    for (int i = 0; i < kPoolItemCount; ++i) {
        const PoolItem p = PoolItem::fromIndex(i);
        const ItemSchedule &s = scheduler.item({p.question, p.mode, task});
        ItemOutlook &o = out[static_cast<std::size_t>(i)];
        o.seen = s.reviewed();
        o.due = s.dueAt(nowMs);
        o.recall = s.retrievabilityAt(nowMs);
        o.errorShare = s.recentErrorShare();
        o.slowness = slownessOf(s, task);
    }
    return out;
}

} // namespace velkora
