// SPDX-License-Identifier: MIT
#include "history/mastery.h"
#include "history/scheduler.h"

#include <QTest>

using namespace velkora;

namespace {

// Builds short practice histories by hand, gives the same records to ProgressStats and to
// Scheduler, and checks the map that masteryOf() makes of the two for one clef, and the count from
// dueTodayCount(). Both sources must hold the records before the map is asked for: answer counts
// come from the first, recall and due times from the second. Expected recall and due times are
// read back from the scheduler instead of being written down as numbers.
constexpr qint64 kDay = kMillisecondsPerDay;
// Noon on some day, as UTC milliseconds; the tests' days are UTC days.
constexpr qint64 kStart = 1'773'144'000'000;

PracticeRecord answer(qint64 at, PracticeItem item, bool right, int attempt = 1, qint64 ms = 2500)
{
    PracticeRecord r;
    r.utcMilliseconds = at;
    r.item = item;
    r.right = right;
    r.attempt = attempt;
    r.milliseconds = ms;
    return r;
}

// Cells lie row by row. An identification item sits in the row of its mode and the column of its
// signature, while writing has the one row kWritingRow. Nothing is range-checked here: a column of
// kMapColumns or more would land in the next row.
int cellOf(int row, int column)
{
    return row * kMapColumns + column;
}

} // namespace

class TestMastery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void identificationCellsFollowTheirItems()
    {
        // Bass (clef 1), two sharps (signature 9), Lydian (mode 3).
        const PracticeItem item{15 + 9, 3, Task::Identification};
        const std::vector<PracticeRecord> h{answer(kStart, item, true),
                                            answer(kStart + 2 * kDay, item, true)};
        ProgressStats stats(QTimeZone::utc());
        stats.add(h);
        Scheduler scheduler;
        scheduler.replay(h);
        const qint64 now = kStart + 3 * kDay;
        // kStart is a noon, so now is one too, and now + kDay / 2 is the midnight that ends the
        // current UTC day.
        const MasteryCells cells = masteryOf(1, stats, scheduler, now, now + kDay / 2);
        const MasteryCellState &c = cells[static_cast<std::size_t>(cellOf(3, 9))];
        QCOMPARE(c.figures.answers, 2);
        QVERIFY(c.reviewed);
        QCOMPARE(c.recall, scheduler.item(item).retrievabilityAt(now));
        QCOMPARE(c.nextReviewUtcMs, scheduler.item(item).dueMs);
        QCOMPARE(c.dueToday, scheduler.item(item).dueMs < now + kDay / 2);
        // Its neighbours and the other clefs know nothing of it.
        QVERIFY(!cells[static_cast<std::size_t>(cellOf(3, 8))].reviewed);
        QCOMPARE(cells[static_cast<std::size_t>(cellOf(kWritingRow, 9))].figures.answers, 0);
        const MasteryCells treble = masteryOf(0, stats, scheduler, now, now + kDay / 2);
        QCOMPARE(treble[static_cast<std::size_t>(cellOf(3, 9))].figures.answers, 0);
    }

    void writingRowJoinsTheModes()
    {
        // Treble, no accidentals, written in major (reviewed long ago) and in Dorian (lately).
        const PracticeItem major{7, 0, Task::Writing};
        const PracticeItem dorian{7, 1, Task::Writing};
        const std::vector<PracticeRecord> h{answer(kStart, major, true),
                                            answer(kStart + 20 * kDay, dorian, false),
                                            answer(kStart + 20 * kDay + 3000, dorian, true, 2)};
        ProgressStats stats(QTimeZone::utc());
        stats.add(h);
        Scheduler scheduler;
        scheduler.replay(h);
        const qint64 now = kStart + 21 * kDay;
        const MasteryCells cells = masteryOf(0, stats, scheduler, now, now + kDay / 2);
        const MasteryCellState &w = cells[static_cast<std::size_t>(cellOf(kWritingRow, 7))];
        QCOMPARE(w.figures.answers, 3);
        QCOMPARE(w.figures.firstTries, 2);
        QCOMPARE(w.figures.rightFirstTries, 1);
        QVERIFY(w.reviewed);
        const double a = scheduler.item(major).retrievabilityAt(now);
        // Dorian was right only at the second try: not known yet, recall 0.
        QCOMPARE(w.recall, a / 2);
        QCOMPARE(w.nextReviewUtcMs,
                 std::min(scheduler.item(major).dueMs, scheduler.item(dorian).dueMs));
        // The major's first review is three weeks old: due; so the row's cell is.
        QVERIFY(scheduler.item(major).dueMs < now);
        QVERIFY(w.dueToday);
        // Identification of the same signature is its own row.
        QCOMPARE(cells[static_cast<std::size_t>(cellOf(0, 7))].figures.answers, 0);
    }

    // Just after a review the model's recall is whole, a miss too; a key is known only once it
    // was recalled at a first try.
    void recallCountsOnlyKeysOnceRecalled_data()
    {
        QTest::addColumn<QList<int>>("answers"); // per answer: 1 right, 0 wrong, 2 right at try 2
        QTest::addColumn<bool>("known");
        QTest::newRow("one miss") << QList<int>{0} << false;
        QTest::newRow("misses, right at the second try") << QList<int>{0, 2, 0, 2} << false;
        QTest::newRow("right") << QList<int>{1} << true;
        QTest::newRow("a miss, then right") << QList<int>{0, 2, 1} << true;
        QTest::newRow("right, then a miss") << QList<int>{1, 0} << true;
    }
    void recallCountsOnlyKeysOnceRecalled()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, known);
        const PracticeItem item{3, 0, Task::Identification};
        std::vector<PracticeRecord> h;
        qint64 at = kStart;
        for (int a : answers) {
            // A second try follows its miss at once; first tries are hours apart.
            at += a == 2 ? 5000 : kDay / 4;
            h.push_back(answer(at, item, a != 0, a == 2 ? 2 : 1));
        }
        ProgressStats stats(QTimeZone::utc());
        stats.add(h);
        Scheduler scheduler;
        scheduler.replay(h);
        // Minutes after the last answer, when the curve is still near whole for every key.
        const qint64 now = at + 60'000;
        const MasteryCells cells = masteryOf(0, stats, scheduler, now, now + kDay / 2);
        const MasteryCellState &c = cells[static_cast<std::size_t>(cellOf(0, 3))];
        QVERIFY(c.reviewed);
        if (known)
            QCOMPARE(c.recall, scheduler.item(item).retrievabilityAt(now));
        else
            QCOMPARE(c.recall, 0.0);
        QVERIFY(scheduler.item(item).retrievabilityAt(now) > 0.95);
    }

    void dueTodayCountsEveryClefAndTask_data()
    {
        QTest::addColumn<qint64>("endOfToday");
        QTest::addColumn<int>("due");
        // Three items, each answered right once on the first day.
        QTest::newRow("right after") << kStart + 1 << 0;
        QTest::newRow("months later: all three") << kStart + 300 * kDay << 3;
    }
    void dueTodayCountsEveryClefAndTask()
    {
        QFETCH(qint64, endOfToday);
        QFETCH(int, due);
        // Questions 0, 74 and 30 are clef 0, clef 4 and clef 2, so the count has to cross clefs as
        // well as both tasks.
        const std::vector<PracticeRecord> h{answer(kStart, {0, 0, Task::Identification}, true),
                                            answer(kStart, {74, 6, Task::Identification}, true),
                                            answer(kStart, {30, 2, Task::Writing}, true),
                                            // A retry alone is no review: this item is never due.
                                            answer(kStart, {31, 2, Task::Writing}, true, 2)};
        Scheduler scheduler;
        scheduler.replay(h);
        QCOMPARE(dueTodayCount(scheduler, endOfToday), due);
    }

    // Clefs run from 0 to 4, so 5 is the first number past them. Its questions would start at 75,
    // beyond the last one, 74.
    void clefOutsideTheFiveGivesAnEmptyMap()
    {
        ProgressStats stats;
        Scheduler scheduler;
        const MasteryCells cells = masteryOf(5, stats, scheduler, kStart, kStart);
        for (const MasteryCellState &c : cells)
            QVERIFY(!c.reviewed && c.figures.answers == 0);
    }
};

QTEST_GUILESS_MAIN(TestMastery)
#include "tst_mastery.moc"
