// SPDX-License-Identifier: MIT
#pragma once

#include "history/practiceoutlook.h"
#include "history/practicerecord.h"
#include "history/scheduler.h"

#include <QObject>
#include <QPointer>

namespace velkora {

class PracticeHistory;

// The scheduler over the practice history of this run: it replays the history's answers once
// they are loaded, adds each answer the history announces, and starts afresh when the history
// is forgotten. Without a history it knows no answer, and the item sets draw as for a new
// student.
class HistoryScheduler : public QObject {
    Q_OBJECT
public:
    explicit HistoryScheduler(QObject *parent = nullptr);

    // Follows history from now on (nullptr: none), replaying what it has loaded.
    void follow(const PracticeHistory *history);

    const Scheduler &scheduler() const { return m_scheduler; }
    // The history followed, if any.
    const PracticeHistory *history() const { return m_history; }
    // For the draws: the items of one task as the scheduler sees them at nowMs.
    PracticeOutlook outlook(bool writing, qint64 nowMs) const;

Q_SIGNALS:
    // After each of the two below: what the scheduler knows has changed.
    void changed();
    // An answer the history kept, now in the schedule.
    void recordAdded(const velkora::PracticeRecord &record);
    // The schedule was worked out again from the whole history (read, forgotten, another one).
    void replayed();

private:
    void replay();

    QPointer<const PracticeHistory> m_history;
    Scheduler m_scheduler;
};

} // namespace velkora
