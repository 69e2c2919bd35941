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
        // The second Dorian answer has attempt 2: it adds to the 3 answers but not to the first
        // tries. Of the 2 first tries only the one in major was right.
        QCOMPARE(w.figures.firstTries, 2);
        QCOMPARE(w.figures.rightFirstTries, 1);
        QVERIFY(w.reviewed);
        const double a = scheduler.item(major).retrievabilityAt(now);
        const double b = scheduler.item(dorian).retrievabilityAt(now);
        // The mean is taken over the modes that have been reviewed, here two. Modes never written
        // must not pull it down as zeros.
        QCOMPARE(w.recall, (a + b) / 2);
        QCOMPARE(w.nextReviewUtcMs,
                 std::min(scheduler.item(major).dueMs, scheduler.item(dorian).dueMs));
        // The major's first review is three weeks old: due; so the row's cell is.
        QVERIFY(scheduler.item(major).dueMs < now);
        QVERIFY(w.dueToday);
        // Identification of the same signature is its own row.
        QCOMPARE(cells[static_cast<std::size_t>(cellOf(0, 7))].figures.answers, 0);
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
