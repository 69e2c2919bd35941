// SPDX-License-Identifier: MIT
#include "history/scheduler.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace velkora {

// Turns kept answers into each item's memory state and recent form. Scheduler::add counts every
// answer with a valid index; a first try is also graded by correctness and speed, passed to the
// fsrs model with the days since the last review, and entered in the recent windows. replay()
// clears and feeds add() in time order, and the ItemSchedule methods read the result without
// changing it.
fsrs::Grade gradeOf(bool right, qint64 milliseconds, Task task)
{
    if (!right)
        return fsrs::Grade::Again;
    const GradeThresholds &t = gradeThresholds(task);
    if (milliseconds <= t.easyAtMostMs)
        return fsrs::Grade::Easy;
    if (milliseconds > t.hardOverMs)
        return fsrs::Grade::Hard;
    return fsrs::Grade::Good;
}

double ItemSchedule::retrievabilityAt(qint64 nowMs) const
{
    if (!reviewed())
        return 0.0;
    const double days = static_cast<double>(nowMs - lastReviewMs) / kMillisecondsPerDay;
    return fsrs::retrievability(days, memory.stability);
}

double ItemSchedule::recentErrorShare() const
{
    if (recentCount == 0)
        return 0.0;
    return static_cast<double>(std::popcount(recentWrongBits)) / recentCount;
}

qint64 ItemSchedule::recentMedianRightMs() const
{
    if (recentRightCount == 0)
        return 0;
    // A copy, since nth_element reorders it and the ring's slot order decides which time is
    // overwritten next. The ring fills from slot 0, so the first recentRightCount slots are the
    // used ones.
    std::array<qint64, kRecentTries> times = recentRightMs;
    const auto end = times.begin() + recentRightCount;
    const auto mid = times.begin() + recentRightCount / 2;
    std::nth_element(times.begin(), mid, end);
    if (recentRightCount % 2 == 1)
        return *mid;
    const qint64 upper = *mid;
    const qint64 lower = *std::max_element(times.begin(), mid);
    return (lower + upper) / 2;
}

void Scheduler::clear()
{
    m_items.fill(ItemSchedule{});
    m_recordCount = 0;
}

void Scheduler::replay(std::span<const PracticeRecord> records)
{
    clear();
    const auto earlier = [](const PracticeRecord &a, const PracticeRecord &b) {
        return a.utcMilliseconds < b.utcMilliseconds;
    };
    // Order matters because add() moves a late-coming older answer up to the last review. Records
    // already in order are replayed without a copy.
    if (std::is_sorted(records.begin(), records.end(), earlier)) {
        for (const PracticeRecord &r : records)
            add(r);
        return;
    }
    std::vector<PracticeRecord> sorted(records.begin(), records.end());
    std::stable_sort(sorted.begin(), sorted.end(), earlier);
    for (const PracticeRecord &r : sorted)
        add(r);
}

void Scheduler::add(const PracticeRecord &record)
{
    const int index = record.item.index();
    if (index < 0 || index >= PracticeItem::kCount)
        return;
    ++m_recordCount;
    ItemSchedule &s = m_items[static_cast<std::size_t>(index)];
    ++s.answers;
    s.lastSeenMs = std::max(s.lastSeenMs, record.utcMilliseconds);
    if (!isReview(record))
        return;

    const fsrs::Grade grade = gradeOf(record.right, record.milliseconds, record.item.task);
    // Keeps the elapsed days from going negative and lastReviewMs from moving back.
    const qint64 at = std::max(record.utcMilliseconds, s.lastReviewMs);
    if (!s.reviewed()) {
        s.memory = fsrs::firstReview(grade);
    } else {
        const double days = static_cast<double>(at - s.lastReviewMs) / kMillisecondsPerDay;
        s.memory = fsrs::nextReview(s.memory, days, grade);
    }
    // Raised only after the branch above, as reviewed() tests this count.
    ++s.reviews;
    if (!record.right)
        ++s.lapses;
    s.lastReviewMs = at;
    s.dueMs =
        at + static_cast<qint64>(fsrs::intervalDays(s.memory.stability) * kMillisecondsPerDay);

    constexpr quint32 window = (1u << kRecentTries) - 1u;
    // Right, wrong, wrong gives 0, 1, then 3; the mask drops the try that is shifted past the
    // tenth bit.
    s.recentWrongBits = ((s.recentWrongBits << 1) | (record.right ? 0u : 1u)) & window;
    s.recentCount = std::min(s.recentCount + 1, kRecentTries);
    if (record.right) {
        // Once ten times are stored, this slot holds the oldest.
        s.recentRightMs[static_cast<std::size_t>(s.recentRightNext)] = record.milliseconds;
        s.recentRightNext = (s.recentRightNext + 1) % kRecentTries;
        s.recentRightCount = std::min(s.recentRightCount + 1, kRecentTries);
    }
}

} // namespace velkora
