// SPDX-License-Identifier: MIT
#include "history/historyscheduler.h"
#include "history/historystore.h"
#include "history/practicehistory.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velkora;

namespace {
// Checks that a HistoryScheduler keeps up with the PracticeHistory it follows: a loaded answer, a
// newly recorded one and a forget must show in one item's review count, and without a history no
// item is seen or due. The history reports through signals, so the test waits for them or polls.
// Answer times are whole days after a fixed start, which keeps the results apart from the real
// clock.
constexpr qint64 kStart = 1'700'000'000'000;
const PracticeItem kItem{31, 3, Task::Writing};

PracticeRecord answer(int day, bool right)
{
    PracticeRecord r;
    r.utcMilliseconds = kStart + day * kMillisecondsPerDay;
    r.item = kItem;
    r.right = right;
    r.milliseconds = 5000;
    return r;
}
} // namespace

class TestHistoryScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsWhatTheHistoryLoadsAddsAndForgets();
    void withoutHistoryEveryItemIsNew();
};

void TestHistoryScheduler::followsWhatTheHistoryLoadsAddsAndForgets()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    {
        HistoryStore store(file);
        QCOMPARE(store.open().problem, HistoryProblem::None);
        QCOMPARE(store.append(answer(0, true)), HistoryProblem::None);
    }
    PracticeHistory history(file);
    HistoryScheduler s;
    s.follow(&history);
    QSignalSpy changed(&s, &HistoryScheduler::changed);
    QSignalSpy loaded(&history, &PracticeHistory::loaded);
    // The scheduler and both spies are connected before this call, so nothing the load reports can
    // pass unseen.
    history.open();
    QVERIFY(loaded.wait(20000));
    QCOMPARE(s.scheduler().item(kItem).reviews, 1);

    history.record(answer(4, false));
    history.waitForWrites();
    QTRY_COMPARE(s.scheduler().item(kItem).reviews, 2);
    QCOMPARE(s.scheduler().item(kItem).lapses, 1);
    // Both answers were for writing: two days after the wrong one the item is due there, while the
    // outlook asked for with false has not seen it.
    const PracticeOutlook o = s.outlook(true, kStart + 6 * kMillisecondsPerDay);
    QVERIFY(o[static_cast<std::size_t>(PoolItem{31, 3}.index())].due);
    QVERIFY(!s.outlook(false, kStart)[static_cast<std::size_t>(PoolItem{31, 3}.index())].seen);

    QSignalSpy forgotten(&history, &PracticeHistory::forgotten);
    history.forget();
    QVERIFY(forgotten.wait(20000));
    QCOMPARE(s.scheduler().item(kItem).reviews, 0);
    QVERIFY(changed.count() >= 3);
}

void TestHistoryScheduler::withoutHistoryEveryItemIsNew()
{
    HistoryScheduler s;
    s.follow(nullptr);
    for (const ItemOutlook &o : s.outlook(false, kStart))
        QVERIFY(!o.seen && !o.due);
}

QTEST_GUILESS_MAIN(TestHistoryScheduler)
#include "tst_historyscheduler.moc"
