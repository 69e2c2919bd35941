// SPDX-License-Identifier: MIT
#pragma once

#include "history/fsrs.h"
#include "history/practicerecord.h"

#include <QtGlobal>

#include <array>
#include <span>

// What the history knows of each item now: its memory, when it was last seen, when it is due,
// and how it went lately. Built by replaying the kept answers in time order, then kept up to
// date one answer at a time.
namespace velkora {

// The grade of a first try. The time runs from the drawing of the question to the judgement and
// so includes reading the staff and moving the mouse (about a second). Identification is one
// staff and one key: a student who knows the signature by sight is right within 2 s; past 6 s
// they are counting accidentals and working the key out, a recall that cost an effort. Writing
// means reading the label and scanning four staves, which adds about a second to each end.
struct GradeThresholds {
    qint64 easyAtMostMs;
    qint64 hardOverMs;
};
inline constexpr GradeThresholds kIdentificationThresholds{2000, 6000};
inline constexpr GradeThresholds kWritingThresholds{3000, 8000};

constexpr const GradeThresholds &gradeThresholds(Task task)
{
    return task == Task::Writing ? kWritingThresholds : kIdentificationThresholds;
}

// Wrong: Again; right within the easy time: Easy; right after the hard time: Hard; else Good.
fsrs::Grade gradeOf(bool right, qint64 milliseconds, Task task);

// Only a first try is a review. A retry follows a red mark that has told the student the answer
// was wrong, and in writing games the wrong staff stays shut, so it measures elimination and
// searching, not memory; it also comes seconds after the miss, which the model would read as a
// second review with no forgetting in between.
constexpr bool isReview(const PracticeRecord &r)
{
    return r.attempt <= 1;
}

inline constexpr qint64 kMillisecondsPerDay = 86'400'000;
// The recent first tries an item's error share and right-answer time are taken from.
inline constexpr int kRecentTries = 10;

struct ItemSchedule {
    fsrs::MemoryState memory; // stability 0 until the first review
    int reviews = 0;          // first tries
    int lapses = 0;           // first tries answered wrongly
    int answers = 0;          // every answer, retries included
    qint64 lastReviewMs = 0;  // UTC milliseconds of the last first try
    qint64 lastSeenMs = 0;    // UTC milliseconds of the last answer of any attempt
    qint64 dueMs = 0;         // when the predicted recall falls to the target retention

    // The last kRecentTries first tries, newest in the lowest bit: 1 for wrong.
    quint32 recentWrongBits = 0;
    int recentCount = 0;
    // Times of the recent right first tries, a ring of kRecentTries.
    std::array<qint64, kRecentTries> recentRightMs{};
    int recentRightCount = 0;
    int recentRightNext = 0;

    bool reviewed() const { return reviews > 0; }
    // Predicted recall at nowMs; 0 for an item never reviewed.
    double retrievabilityAt(qint64 nowMs) const;
    bool dueAt(qint64 nowMs) const { return reviewed() && nowMs >= dueMs; }
    // The share of the recent first tries answered wrongly; 0 when there are none.
    double recentErrorShare() const;
    // The median time of the recent right first tries; 0 when there are none.
    qint64 recentMedianRightMs() const;
};

class Scheduler {
public:
    Scheduler() = default;

    // Forgets everything and replays the records, in time order (equal times keep their order).
    void replay(std::span<const PracticeRecord> records);
    // One more answer; one older than the item's last review counts as given at that review.
    void add(const PracticeRecord &record);
    void clear();

    const ItemSchedule &item(PracticeItem item) const
    {
        return m_items[static_cast<std::size_t>(item.index())];
    }
    const std::array<ItemSchedule, PracticeItem::kCount> &items() const { return m_items; }
    double retrievability(PracticeItem item, qint64 nowMs) const
    {
        return this->item(item).retrievabilityAt(nowMs);
    }
    // Answers replayed or added.
    qint64 recordCount() const { return m_recordCount; }

private:
    std::array<ItemSchedule, PracticeItem::kCount> m_items{};
    qint64 m_recordCount = 0;
};

} // namespace velkora
