// SPDX-License-Identifier: MIT
#include "core/series.h"

#include <QTest>

using namespace velkora;

// Checks how a run of answers is stored and averaged, and how times and percentages are turned
// into text. The tests of Series start from a fresh object, feed it through record() and compare
// both its arrays and the entry that record() returns. The text tests are table-driven: Qt Test
// calls the function ending in _data, then runs its partner once per row. QFETCH finds a column by
// name, so names and types must agree with the addColumn calls.
class TestSeries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatSec_data();
    void formatSec();
    void spokenTimeSaysItsUnitInFull_data();
    void spokenTimeSaysItsUnitInFull();
    void writtenTimesAreSpokenInFull_data();
    void writtenTimesAreSpokenInFull();
    void rightWrongRight();
    void firstAnswerWrongHasNoTime();
    void zeroSecondAnswerIsLeftOutOfTheTimeAverage();
    void seventyFiveSeconds();
    void wrapsAfterIndex990();
    void percentRoundsHalvesAwayFromZero_data();
    void percentRoundsHalvesAwayFromZero();
};

void TestSeries::formatSec_data()
{
    QTest::addColumn<qint64>("s");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0 sec.";
    QTest::newRow("5") << qint64(5) << "5 sec.";
    QTest::newRow("59") << qint64(59) << "59 sec.";
    QTest::newRow("60") << qint64(60) << "1 min.";
    QTest::newRow("75") << qint64(75) << "1.2 min.";
    QTest::newRow("90") << qint64(90) << "1.5 min.";
    // 100 / 60 is 1.666..., so cutting gives 1.6 where rounding would give 1.7.
    QTest::newRow("100 cut not rounded") << qint64(100) << "1.6 min.";
    QTest::newRow("600") << qint64(600) << "10 min.";
    // 605 / 60 is 10.08...; the expected number is its first three characters, which leaves a bare
    // decimal point.
    QTest::newRow("605") << qint64(605) << "10. min.";
    QTest::newRow("610") << qint64(610) << "10. min.";
    QTest::newRow("840") << qint64(840) << "14 min.";
}

void TestSeries::formatSec()
{
    QFETCH(qint64, s);
    QFETCH(QString, text);
    QCOMPARE(FormatSec(s), text);
}

void TestSeries::spokenTimeSaysItsUnitInFull_data()
{
    QTest::addColumn<double>("s");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0 seconds";
    QTest::newRow("1") << 1.0 << "1 second";
    // Singular or plural is decided after rounding to one decimal: 0.96 becomes 1.0 and so takes
    // "second".
    QTest::newRow("0.96 rounds to one") << 0.96 << "1 second";
    QTest::newRow("1.75") << 1.75 << "1.8 seconds";
    QTest::newRow("4") << 4.0 << "4 seconds";
    QTest::newRow("59.9") << 59.9 << "59.9 seconds";
    // The unit is also chosen after rounding: 59.96 becomes 60.0, which must not be spoken as "60
    // seconds".
    QTest::newRow("59.96 is a minute") << 59.96 << "1 minute";
    QTest::newRow("90") << 90.0 << "1.5 minutes";
    QTest::newRow("100") << 100.0 << "1.7 minutes";
    QTest::newRow("600") << 600.0 << "10 minutes";
}

void TestSeries::spokenTimeSaysItsUnitInFull()
{
    QFETCH(double, s);
    QFETCH(QString, text);
    QCOMPARE(spokenTime(s), text);
}

void TestSeries::writtenTimesAreSpokenInFull_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("seconds") << FormatSec(4) << "4 seconds";
    QTest::newRow("minutes") << FormatSec(90) << "1.5 minutes";
    // The input here is "10. min.", so the dangling point has to go before the unit is spoken.
    QTest::newRow("ten minutes, cut") << FormatSec(605) << "10 minutes";
    QTest::newRow("no time") << ""
                             << "";
    // Text that is not a written time must come back unchanged, as must the empty string above.
    QTest::newRow("another text") << "---%"
                                  << "---%";
}

void TestSeries::writtenTimesAreSpokenInFull()
{
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(spokenFormatSec(written), spoken);
}

void TestSeries::rightWrongRight()
{
    Series s;
    s.record(100, 4, "Major:");
    s.record(0, 9, "Dorian:");
    const auto e = s.record(100, 2, "Minor:");
    QCOMPARE(s.Counter1, 3);
    QCOMPARE(s.Scores[0], 100.0);
    QCOMPARE(s.Scores[1], 0.0);
    QCOMPARE(s.Scores[2], 100.0);
    QCOMPARE(s.AverageScores[1], 50.0);
    QCOMPARE(s.AverageScores[2], 200.0 / 3);
    QCOMPARE(percentText(e.averageScore), QStringLiteral("67%"));
    // A wrong answer is stored as 800 whatever its seconds, a right one as 600 minus its seconds:
    // 9 seconds wrong gives 800, 2 seconds right gives 598.
    QCOMPARE(s.TimeTo100s[1], 800.0);
    QCOMPARE(s.TimeTo100s[2], 598.0);
    // The mean skips the wrong answer's 800: (596 + 598) / 2 = 597, which reads back as 600 - 597
    // = 3 seconds.
    QCOMPARE(s.Average100s[2], 597.0);
    QCOMPARE(*e.meanSeconds, 3.0);
    QCOMPARE(s.Answers[1], QStringLiteral("Dorian:"));
}

void TestSeries::firstAnswerWrongHasNoTime()
{
    Series s;
    const auto e = s.record(0, 3, "Major:");
    QCOMPARE(s.TimeTo100s[0], 800.0);
    // With no right answer to average, the mean takes the same 800 marker, and both optional times
    // stay unset.
    QCOMPARE(s.Average100s[0], 800.0);
    QVERIFY(!e.seconds);
    QVERIFY(!e.meanSeconds);
}

void TestSeries::zeroSecondAnswerIsLeftOutOfTheTimeAverage()
{
    Series s;
    const auto e = s.record(100, 0, "Major:");
    QCOMPARE(s.TimeTo100s[0], 600.0);
    // An answer in 0 seconds has a time of its own, 600, but does not count towards the mean,
    // which therefore stays at 800.
    QCOMPARE(s.Average100s[0], 800.0);
    QCOMPARE(*e.seconds, qint64(0));
    QVERIFY(!e.meanSeconds);
    QCOMPARE(s.AverageScores[0], 100.0);
}

void TestSeries::seventyFiveSeconds()
{
    Series s;
    const auto e = s.record(100, 75, "Major:");
    QCOMPARE(s.TimeTo100s[0], 525.0);
    QCOMPARE(FormatSec(*e.seconds), QStringLiteral("1.2 min."));
}

void TestSeries::wrapsAfterIndex990()
{
    Series s;
    // Setting the counter directly avoids recording 989 answers first; the next two calls fill
    // indexes 989 and 990, the last one.
    s.Counter1 = 989;
    s.record(100, 1, "a");
    QCOMPARE(s.Counter1, 990);
    s.record(100, 1, "b");
    QCOMPARE(s.Counter1, 0);
    QCOMPARE(s.Answers[990], QStringLiteral("b"));
    const auto e = s.record(0, 1, "c");
    QCOMPARE(e.index, 0);
    // After the wrap the average starts afresh at index 0: the two scores of 100 at the end of the
    // arrays must not lift it above 0.
    QCOMPARE(s.AverageScores[0], 0.0);
    QCOMPARE(s.Counter1, 1);
}

void TestSeries::percentRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0%";
    // 62.5 and 56.5 both lie above an even number, so rounding halves to even would give 62% and
    // 56% and fail here.
    QTest::newRow("62.5") << 62.5 << "63%";
    QTest::newRow("56.5") << 56.5 << "57%";
    QTest::newRow("66.67") << 200.0 / 3 << "67%";
    QTest::newRow("100") << 100.0 << "100%";
}

void TestSeries::percentRoundsHalvesAwayFromZero()
{
    QFETCH(double, v);
    QFETCH(QString, text);
    QCOMPARE(percentText(v), text);
}

QTEST_GUILESS_MAIN(TestSeries)
#include "tst_series.moc"
