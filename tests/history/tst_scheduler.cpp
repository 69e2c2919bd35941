// SPDX-License-Identifier: MIT
#include "history/scheduler.h"

#include <QTest>

#include <vector>

using namespace velkora;
using fsrs::Grade;

namespace {
constexpr qint64 kDay = kMillisecondsPerDay;
constexpr qint64 kStart = 1'700'000'000'000; // a day in November 2023, UTC

// An answer on the given day (fractions allowed) after kStart.
PracticeRecord answer(PracticeItem item, double day, bool right, qint64 ms, int attempt = 1)
{
    PracticeRecord r;
    r.utcMilliseconds = kStart + static_cast<qint64>(day * kDay);
    r.item = item;
    r.right = right;
    r.milliseconds = ms;
    r.attempt = attempt;
    return r;
}

struct Expected {
    double stability;
    double difficulty;
    double dueDay;
};

bool near(double a, double b)
{
    return qAbs(a - b) <= 1e-4 * qMax(1.0, qAbs(b));
}
} // namespace

Q_DECLARE_METATYPE(velkora::Task)
Q_DECLARE_METATYPE(velkora::fsrs::Grade)
Q_DECLARE_METATYPE(std::vector<velkora::PracticeRecord>)
Q_DECLARE_METATYPE(std::vector<Expected>)

class TestScheduler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gradeFromOutcomeAndTime_data();
    void gradeFromOutcomeAndTime();
    void curveIsAtTargetRetentionAfterOneStability();
    void datedAnswersGiveStabilitiesAndDueDates_data();
    void datedAnswersGiveStabilitiesAndDueDates();
    void retriesAreNotReviews();
    void replayOrdersByTimeAndEqualsAddingOneByOne();
    void lateRecordCountsAtTheLastReview();
    void dueAndRecallNow();
    void recentErrorShareAndMedianRightTime();
};

void TestScheduler::gradeFromOutcomeAndTime_data()
{
    QTest::addColumn<Task>("task");
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<Grade>("grade");
    const Task id = Task::Identification;
    const Task wr = Task::Writing;
    QTest::newRow("id wrong fast") << id << false << qint64(500) << Grade::Again;
    QTest::newRow("id wrong slow") << id << false << qint64(20000) << Grade::Again;
    QTest::newRow("id easy edge") << id << true << qint64(2000) << Grade::Easy;
    QTest::newRow("id good") << id << true << qint64(2001) << Grade::Good;
    QTest::newRow("id good edge") << id << true << qint64(6000) << Grade::Good;
    QTest::newRow("id hard") << id << true << qint64(6001) << Grade::Hard;
    QTest::newRow("wr easy edge") << wr << true << qint64(3000) << Grade::Easy;
    QTest::newRow("wr good") << wr << true << qint64(3001) << Grade::Good;
    QTest::newRow("wr good edge") << wr << true << qint64(8000) << Grade::Good;
    QTest::newRow("wr hard") << wr << true << qint64(8001) << Grade::Hard;
    QTest::newRow("wr wrong") << wr << false << qint64(100) << Grade::Again;
}

void TestScheduler::gradeFromOutcomeAndTime()
{
    QFETCH(Task, task);
    QFETCH(bool, right);
    QFETCH(qint64, ms);
    QFETCH(Grade, grade);
    QCOMPARE(gradeOf(right, ms, task), grade);
}

void TestScheduler::curveIsAtTargetRetentionAfterOneStability()
{
    for (double s : {0.5, 3.7145, 40.0}) {
        QVERIFY(near(fsrs::retrievability(s, s), 0.9));
        QVERIFY(near(fsrs::intervalDays(s), s));
        QCOMPARE(fsrs::retrievability(0, s), 1.0);
    }
    // (1 + 19/81 * 10/2)^-0.5
    QVERIFY(near(fsrs::retrievability(10, 2), 0.678401));
}

// The expected figures are worked from the published formulas with the default weights w:
// first review S0 = w[G-1], D0 = w4 - (G-3) w5; a later one, t days on, with R = (1 + 19/81
// t/S)^-0.5: recalled S' = S (e^w8 (11-D) S^-w9 (e^(w10 (1-R)) - 1) [w15 if Hard] [w16 if Easy] +
// 1), forgotten S' = min(S, w11 D^-w12 ((S+1)^w13 - 1) e^(w14 (1-R))), both with the D before the
// answer; then D' = w7 w4 + (1-w7) (D - w6 (G-3)) within 1 and 10. At retention 0.9 the next
// review is S days after this one.
void TestScheduler::datedAnswersGiveStabilitiesAndDueDates_data()
{
    QTest::addColumn<std::vector<PracticeRecord>>("records");
    QTest::addColumn<std::vector<Expected>>("expected");
    const PracticeItem a{22, 1, Task::Identification};
    const PracticeItem b{40, 6, Task::Writing};

    // Good; Good 4 days on (R = 0.893500); Again 16 days on (R = 0.893196); Easy a day later
    // (R = 0.965019).
    QTest::newRow("good good again easy")
        << std::vector<PracticeRecord>{answer(a, 0, true, 3000), answer(a, 4, true, 4000),
                                       answer(a, 20, false, 1000), answer(a, 21, true, 1500)}
        << std::vector<Expected>{{3.7145, 5.1618, 3.7145},
                                 {14.808101, 5.1618, 18.808101},
                                 {3.177929, 6.901155, 23.177929},
                                 {9.368144, 5.977557, 30.368144}};
    // Again: S0 = w0, D0 = w4 + 2 w5; then Hard 1 day on (R = 0.821589; 1.5 s over the writing
    // limit); then Good the same moment counts no time, so S stays and D reverts a little.
    QTest::newRow("again hard good")
        << std::vector<PracticeRecord>{answer(b, 0, false, 5000), answer(b, 1, true, 9500),
                                       answer(b, 1, true, 5000)}
        << std::vector<Expected>{{0.4872, 7.6214, 0.4872},
                                 {0.926894, 8.414830, 1.926894},
                                 {0.926894, 8.313986, 1.926894}};
    // Easy first: S0 = w3, D0 = w4 - w5.
    QTest::newRow("easy") << std::vector<PracticeRecord>{answer(b, 2.5, true, 2500)}
                          << std::vector<Expected>{{13.8206, 3.932, 16.3206}};
}

void TestScheduler::datedAnswersGiveStabilitiesAndDueDates()
{
    QFETCH(std::vector<PracticeRecord>, records);
    QFETCH(std::vector<Expected>, expected);
    Scheduler scheduler;
    for (std::size_t i = 0; i < records.size(); ++i) {
        scheduler.add(records[i]);
        const ItemSchedule &s = scheduler.item(records[i].item);
        const Expected &e = expected[i];
        QVERIFY2(near(s.memory.stability, e.stability),
                 qPrintable(
                     QStringLiteral("answer %1: S %2").arg(i).arg(s.memory.stability, 0, 'f', 6)));
        QVERIFY2(near(s.memory.difficulty, e.difficulty),
                 qPrintable(
                     QStringLiteral("answer %1: D %2").arg(i).arg(s.memory.difficulty, 0, 'f', 6)));
        QVERIFY(qAbs(s.dueMs - (kStart + static_cast<qint64>(e.dueDay * kDay))) <= 10'000);
        QCOMPARE(s.reviews, static_cast<int>(i) + 1);
        QCOMPARE(s.lastReviewMs, records[i].utcMilliseconds);
    }
}

void TestScheduler::retriesAreNotReviews()
{
    const PracticeItem a{3, 0, Task::Identification};
    Scheduler with, without;
    const std::vector<PracticeRecord> reviews{answer(a, 0, false, 3000), answer(a, 3, true, 3000)};
    for (const auto &r : reviews)
        without.add(r);
    with.add(reviews[0]);
    with.add(answer(a, 0.0001, false, 6000, 2));
    with.add(answer(a, 0.0002, true, 9000, 3));
    with.add(reviews[1]);
    with.add(answer(a, 3.5, true, 900, 2));
    QCOMPARE(with.item(a).memory, without.item(a).memory);
    QCOMPARE(with.item(a).dueMs, without.item(a).dueMs);
    QCOMPARE(with.item(a).reviews, 2);
    QCOMPARE(with.item(a).lapses, 1);
    QCOMPARE(with.item(a).answers, 5);
    QCOMPARE(with.item(a).recentCount, 2);
    // A retry is still a sighting.
    QCOMPARE(with.item(a).lastSeenMs, kStart + static_cast<qint64>(3.5 * kDay));
    QCOMPARE(with.item(a).lastReviewMs, kStart + 3 * kDay);
}

void TestScheduler::replayOrdersByTimeAndEqualsAddingOneByOne()
{
    std::vector<PracticeRecord> records;
    for (int i = 0; i < 400; ++i) {
        const PracticeItem item = PracticeItem::fromIndex((i * 37) % 50);
        records.push_back(answer(item, i * 0.3, i % 3 != 0, 1000 + (i * 731) % 9000));
    }
    Scheduler oneByOne;
    for (const auto &r : records)
        oneByOne.add(r);
    std::vector<PracticeRecord> shuffled = records;
    std::reverse(shuffled.begin(), shuffled.end());
    Scheduler replayed;
    replayed.add(records.front()); // forgotten by the replay
    replayed.replay(shuffled);
    QCOMPARE(replayed.recordCount(), qint64(400));
    for (int i = 0; i < PracticeItem::kCount; ++i) {
        const auto &x = replayed.items()[static_cast<std::size_t>(i)];
        const auto &y = oneByOne.items()[static_cast<std::size_t>(i)];
        QCOMPARE(x.memory, y.memory);
        QCOMPARE(x.dueMs, y.dueMs);
        QCOMPARE(x.lastSeenMs, y.lastSeenMs);
        QCOMPARE(x.recentWrongBits, y.recentWrongBits);
    }
}

void TestScheduler::lateRecordCountsAtTheLastReview()
{
    // Another instance may write an answer that reaches us after a later one of ours.
    const PracticeItem a{70, 2, Task::Writing};
    Scheduler s;
    s.add(answer(a, 5, true, 5000));
    const auto before = s.item(a).memory;
    s.add(answer(a, 4, true, 5000));
    QCOMPARE(s.item(a).lastReviewMs, kStart + 5 * kDay);
    QCOMPARE(s.item(a).lastSeenMs, kStart + 5 * kDay);
    QCOMPARE(s.item(a).memory.stability, before.stability); // no time passed
    QCOMPARE(s.item(a).reviews, 2);
}

void TestScheduler::dueAndRecallNow()
{
    const PracticeItem a{7, 5, Task::Identification};
    Scheduler s;
    QCOMPARE(s.retrievability(a, kStart), 0.0);
    QVERIFY(!s.item(a).dueAt(kStart + 100 * kDay));
    s.add(answer(a, 0, true, 3000)); // S = 3.7145 days
    QVERIFY(!s.item(a).dueAt(kStart + 3 * kDay));
    QVERIFY(s.item(a).dueAt(kStart + 4 * kDay));
    QVERIFY(near(s.retrievability(a, kStart + static_cast<qint64>(3.7145 * kDay)), 0.9));
    // (1 + 19/81 * 10/3.7145)^-0.5
    QVERIFY(near(s.retrievability(a, kStart + 10 * kDay), 0.782902));
}

void TestScheduler::recentErrorShareAndMedianRightTime()
{
    const PracticeItem a{50, 3, Task::Identification};
    Scheduler s;
    QCOMPARE(s.item(a).recentErrorShare(), 0.0);
    QCOMPARE(s.item(a).recentMedianRightMs(), qint64(0));
    // Twelve first tries, every third wrong; the oldest two fall out of the window of ten.
    for (int i = 0; i < 12; ++i)
        s.add(answer(a, i, i % 3 == 0, 1000 * (i + 1)));
    // Of tries 2 to 11, 3, 6 and 9 are right and the other seven wrong.
    QCOMPARE(s.item(a).recentErrorShare(), 0.7);
    // Right first tries 0, 3, 6, 9 took 1, 4, 7, 10 s: the median is 5.5 s.
    QCOMPARE(s.item(a).recentMedianRightMs(), qint64(5500));
    s.add(answer(a, 13, true, 2000, 2)); // a retry changes neither
    QCOMPARE(s.item(a).recentErrorShare(), 0.7);
}

QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
