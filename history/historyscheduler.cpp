// SPDX-License-Identifier: MIT
#include "history/historyscheduler.h"

#include "history/practicehistory.h"

namespace velkora {

// Keeps one schedule in step with a practice history, by full replay or one answer at a time, and
// signals only after the schedule is updated, so receivers read the new state.
HistoryScheduler::HistoryScheduler(QObject *parent) : QObject(parent) {}

void HistoryScheduler::follow(const PracticeHistory *history)
{
    // Without this, following the same history twice would add each new answer twice.
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
    m_history = history;
    if (history) {
        connect(history, &PracticeHistory::loaded, this, &HistoryScheduler::replay);
        connect(history, &PracticeHistory::forgotten, this, &HistoryScheduler::replay);
        connect(history, &PracticeHistory::recordAdded, this, [this](const PracticeRecord &r) {
            m_scheduler.add(r);
            Q_EMIT recordAdded(r);
            Q_EMIT changed();
        });
    }
    // Needed for nullptr too, which empties the schedule; a history still loading is replayed
    // again at loaded().
    replay();
}

void HistoryScheduler::replay()
{
    if (m_history)
        m_scheduler.replay(m_history->records());
    else
        m_scheduler.clear();
    Q_EMIT replayed();
    Q_EMIT changed();
}

PracticeOutlook HistoryScheduler::outlook(bool writing, qint64 nowMs) const
{
    return outlookOf(m_scheduler, writing ? Task::Writing : Task::Identification, nowMs);
}

} // namespace velkora
