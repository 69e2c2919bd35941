// SPDX-License-Identifier: MIT
#pragma once

#include "history/practiceoutlook.h"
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
    // For the draws: the items of one task as the scheduler sees them at nowMs.
    PracticeOutlook outlook(bool writing, qint64 nowMs) const;

Q_SIGNALS:
    void changed();

private:
    void replay();

    QPointer<const PracticeHistory> m_history;
    Scheduler m_scheduler;
};

} // namespace velkora
