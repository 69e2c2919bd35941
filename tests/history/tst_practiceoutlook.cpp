// SPDX-License-Identifier: MIT
#include "history/practiceoutlook.h"

#include <QTest>

using namespace velkora;

namespace {
// Feeds hand-made answers to a Scheduler and checks the two things drawn from it: slownessOf() for
// one item, and outlookOf(), which gives a table of all questions and modes for one task at one
// moment. Times are whole days after this start, so an item's due time falls clearly before or
// after the moment asked about. at() turns a question and a mode into the table's index through
// PoolItem, which holds no task, since the outlook is already for one.
constexpr qint64 kStart = 1'700'000'000'000;

PracticeRecord answer(PracticeItem item, int day, bool right, qint64 ms)
{
    PracticeRecord r;
    r.utcMilliseconds = kStart + day * kMillisecondsPerDay;
    r.item = item;
    r.right = right;
    r.milliseconds = ms;
    return r;
}
std::size_t at(int question, int mode)
{
    return static_cast<std::size_t>(PoolItem{question, mode}.index());
}
} // namespace

class TestPracticeOutlook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void slownessRunsFromTheEasyToTheHardTime_data();
    void slownessRunsFromTheEasyToTheHardTime();
    void outlookIsTheSchedulerOfOneTaskNow();
};

void TestPracticeOutlook::slownessRunsFromTheEasyToTheHardTime_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<double>("slowness");
    QTest::newRow("id fast") << 0 << qint64(1500) << 0.0;
    QTest::newRow("id easy edge") << 0 << qint64(2000) << 0.0;
    // Identification runs from 2000 ms to 6000 ms: (4000 - 2000) / 4000 = 0.5. Times outside that
    // range are held at 0 and 1.
    QTest::newRow("id midway") << 0 << qint64(4000) << 0.5;
    QTest::newRow("id hard edge") << 0 << qint64(6000) << 1.0;
    QTest::newRow("id slower") << 0 << qint64(30000) << 1.0;
    // Writing runs from 3000 ms to 8000 ms: (5500 - 3000) / 5000 = 0.5, and 4250 ms gives 0.25.
    QTest::newRow("wr midway") << 1 << qint64(5500) << 0.5;
    QTest::newRow("wr quarter") << 1 << qint64(4250) << 0.25;
}

void TestPracticeOutlook::slownessRunsFromTheEasyToTheHardTime()
{
    QFETCH(int, task);
    QFETCH(qint64, ms);
    QFETCH(double, slowness);
    // The cast relies on Identification being 0 and Writing being 1 in Task, as the rows above
    // assume.
    const PracticeItem item{9, 2, static_cast<Task>(task)};
    Scheduler s;
    QCOMPARE(slownessOf(s.item(item), item.task), 0.0); // no right answer yet
    s.add(answer(item, 0, true, ms));
    s.add(answer(item, 1, false, 100000)); // a wrong answer's time does not count
    QCOMPARE(slownessOf(s.item(item), item.task), slowness);
}

void TestPracticeOutlook::outlookIsTheSchedulerOfOneTaskNow()
{
    Scheduler s;
    const PracticeItem a{12, 4, Task::Writing};
    s.add(answer(a, 0, true, 5000)); // Good: due after 3.7145 days
    s.add(answer({12, 4, Task::Identification}, 0, false, 5000));
    s.add(answer({30, 1, Task::Writing}, 3, false, 5000)); // Again: due after 0.4872 days

    const PracticeOutlook day3 = outlookOf(s, Task::Writing, kStart + 3 * kMillisecondsPerDay);
    QVERIFY(day3[at(12, 4)].seen);
    QVERIFY(!day3[at(12, 4)].due);
    QCOMPARE(day3[at(12, 4)].recall, s.retrievability(a, kStart + 3 * kMillisecondsPerDay));
    QCOMPARE(day3[at(12, 4)].errorShare, 0.0);
    // 5000 ms in writing is (5000 - 3000) / 5000 = 0.4.
    QCOMPARE(day3[at(12, 4)].slowness, 0.4);
    QVERIFY(day3[at(30, 1)].seen);
    // Answered at this very moment, so it is not due until about day 3.49, and its recall is still
    // a full 1.0 although the answer was wrong.
    QVERIFY(!day3[at(30, 1)].due);
    QCOMPARE(day3[at(30, 1)].errorShare, 1.0);
    QCOMPARE(day3[at(30, 1)].recall, 1.0);
    QVERIFY(!day3[at(0, 0)].seen);
    QCOMPARE(day3[at(0, 0)].recall, 0.0);

    const PracticeOutlook day4 = outlookOf(s, Task::Writing, kStart + 4 * kMillisecondsPerDay);
    // Day 4 lies past both due times, about 3.71 and 3.49.
    QVERIFY(day4[at(12, 4)].due);
    QVERIFY(day4[at(30, 1)].due);
    // The identification answer belongs to the other task.
    const PracticeOutlook id = outlookOf(s, Task::Identification, kStart);
    // The right writing answer to the same question and mode must not be mixed in; with it the
    // share would be 0.5.
    QCOMPARE(id[at(12, 4)].errorShare, 1.0);
    QVERIFY(!id[at(30, 1)].seen);
}

QTEST_GUILESS_MAIN(TestPracticeOutlook)
#include "tst_practiceoutlook.moc"
