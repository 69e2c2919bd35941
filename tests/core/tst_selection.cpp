// SPDX-License-Identifier: MIT
#include "base/random.h"
#include "core/selection.h"
#include "support/testsupport.h"

#include <QTest>

#include <map>
#include <vector>

using namespace velkora;
using velkora::test::clefs;
using velkora::test::modes;
using velkora::test::ScopedNoYield;
using velkora::test::ScopedRnd;

namespace {
// Scripted and seeded random numbers drive the question, mode, target and staff draws, so results
// can be predicted or counted. The helper turns a question number into the random value that makes
// a draw over all questions land on it. Scripted tests queue such values, then compare the result,
// the numbers consumed and, in one case, the yields. Questions are numbered in blocks of 15 per
// clef, so two share a signature when they are equal modulo 15. The uniformity tests seed the
// generator first and compare counts with a tolerance.
double q(int n)
{
    return ScopedRnd::forIndex(n, kQuestionCount);
}
} // namespace

class TestSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void questionDrawSkipsDisabledClefsAndYieldsBetweenTries();
    void modeDrawSkipsDisabledModes();
    void nothingEnabledDrawsNothingAndConsumesNoNumber();
    void pickDifferentReturnsSecondStaffOfFirstEqualPair_data();
    void pickDifferentReturnsSecondStaffOfFirstEqualPair();
    void fourStaffDrawRedrawsRepeatsInPairOrder();
    void fourStaffDrawEndsWhenNothingCanBeDrawn();
    void labels_data();
    void labels();
    void questionDrawIsUniformOverEnabledClefs();
    void modeDrawIsUniformOverEnabledModes();
    void targetIsUniformOverFourStaves();
};

void TestSelection::questionDrawSkipsDisabledClefsAndYieldsBetweenTries()
{
    // Question 20 lies in clef 1 and question 50 in clef 3, so both are rejected; 3 lies in clef 0
    // and is kept. That makes three numbers but two yields, as the successful try does not yield.
    ScopedRnd rnd{q(20), q(50), q(3)};
    ScopedNoYield yields;
    QCOMPARE(drawQuestion(clefs({0})), std::optional<int>(3));
    QCOMPARE(rnd.consumed(), 3);
    QCOMPARE(yields.count(), 2);
}

void TestSelection::modeDrawSkipsDisabledModes()
{
    ScopedRnd rnd{ScopedRnd::forIndex(0, 7), ScopedRnd::forIndex(5, 7), ScopedRnd::forIndex(6, 7)};
    ScopedNoYield yields;
    QCOMPARE(drawMode(modes({6})), std::optional<int>(6));
    QCOMPARE(rnd.consumed(), 3);
}

void TestSelection::nothingEnabledDrawsNothingAndConsumesNoNumber()
{
    // The script is empty because the draws must notice that nothing is enabled before they ask
    // for a number; a loop of retries could not end here.
    ScopedRnd rnd;
    // Index 5 of the clefs and 7, 8 of the modes are never asked, so they do not count.
    ClefSwitches unusedClef{};
    unusedClef[5] = true;
    ScaleSwitches unusedModes{};
    unusedModes[7] = unusedModes[8] = true;
    QCOMPARE(drawQuestion(unusedClef), std::nullopt);
    QCOMPARE(drawMode(unusedModes), std::nullopt);
    QCOMPARE(rnd.consumed(), 0);
}

void TestSelection::pickDifferentReturnsSecondStaffOfFirstEqualPair_data()
{
    QTest::addColumn<QList<int>>("keypic");
    QTest::addColumn<int>("staff");
    // 0 can stand for "all different" because staff 0 is never the second staff of a pair.
    QTest::newRow("all different") << QList<int>{0, 1, 2, 3} << 0;
    // Pairs are compared in the order 0-1, 0-2, 0-3, 1-2, 1-3, 2-3. Here 5 and 20 share signature
    // 5, and 7 and 22 share signature 7; the earlier pair decides, giving 1.
    QTest::newRow("0,1 before 2,3") << QList<int>{5, 20, 7, 22} << 1;
    QTest::newRow("0,2") << QList<int>{5, 6, 35, 7} << 2;
    // 65 modulo 15 is 5, matching staff 0, while 6 and 21 match each other. Pair 0-3 comes before
    // 1-2, so the answer is 3 and not 2.
    QTest::newRow("0,3 before 1,2") << QList<int>{5, 6, 21, 65} << 3;
    QTest::newRow("1,2") << QList<int>{1, 6, 21, 7} << 2;
    QTest::newRow("1,3") << QList<int>{1, 6, 7, 36} << 3;
    QTest::newRow("2,3 across clefs") << QList<int>{1, 2, 9, 69} << 3;
}

void TestSelection::pickDifferentReturnsSecondStaffOfFirstEqualPair()
{
    QFETCH(QList<int>, keypic);
    QFETCH(int, staff);
    QCOMPARE(PickDifferent({keypic[0], keypic[1], keypic[2], keypic[3]}), staff);
}

void TestSelection::fourStaffDrawRedrawsRepeatsInPairOrder()
{
    // Staff 1 repeats staff 0's signature, staff 3 repeats staff 2's.
    ScopedRnd rnd{q(7), q(22), q(3), q(18), q(10), q(4)};
    // The first pass gives 7, 22, 3, 18 with signatures 7, 7, 3, 3. Staff 1 is redrawn as 10,
    // which clears the first pair, and then staff 3 as 4.
    ScopedNoYield yields;
    std::array<int, 4> keypic{};
    std::vector<int> order;
    const auto pick = [&](int i) {
        order.push_back(i);
        keypic[static_cast<std::size_t>(i)] = *drawQuestion(clefs({0, 1}));
        return true;
    };
    QVERIFY(drawFourStaves(keypic, pick));
    QCOMPARE(order, (std::vector<int>{0, 1, 2, 3, 1, 3}));
    QCOMPARE(keypic, (std::array<int, 4>{7, 10, 3, 4}));
    QCOMPARE(rnd.remaining(), std::size_t(0));
}

void TestSelection::fourStaffDrawEndsWhenNothingCanBeDrawn()
{
    ScopedRnd rnd;
    std::array<int, 4> keypic{};
    int calls = 0;
    QVERIFY(!drawFourStaves(keypic, [&](int) {
        ++calls;
        return false;
    }));
    // A single call shows that a failed pick ends the whole draw instead of being retried or
    // passed on to the next staff.
    QCOMPARE(calls, 1);
}

void TestSelection::labels_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("label");
    QTest::newRow("identification") << false << 1 << 22 << "Dorian:";
    QTest::newRow("writing Dorian") << true << 1 << 22 << "D Dorian:";
    // Question 74 has signature 14, seven sharps, whose major key is C#; Locrian starts on its
    // seventh degree, B#.
    QTest::newRow("writing Locrian seven sharps") << true << 6 << 74 << "B# Locrian:";
    QTest::newRow("writing Lydian seven flats") << true << 3 << 0 << "Fb Lydian:";
}

void TestSelection::labels()
{
    QFETCH(bool, writing);
    QFETCH(int, mode);
    QFETCH(int, question);
    QFETCH(QString, label);
    QCOMPARE(questionLabel(writing, mode, Question{question}), label);
}

void TestSelection::questionDrawIsUniformOverEnabledClefs()
{
    seedRnd(20261218);
    ScopedNoYield yields;
    constexpr int draws = 30000;
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[*drawQuestion(clefs({0, 3}))];
    // The map holds just the questions that were drawn, so the loop below could not notice a
    // missing one. Two clefs of 15 questions give 30, each expected 1000 times, give or take 150.
    QCOMPARE(counts.size(), std::size_t(30));
    const double expected = draws / 30.0;
    for (const auto &[n, count] : counts) {
        QVERIFY2(n < 15 || (n >= 45 && n < 60), qPrintable(QString::number(n)));
        QVERIFY2(qAbs(count - expected) < expected * 0.15, qPrintable(QString::number(n)));
    }
}

void TestSelection::modeDrawIsUniformOverEnabledModes()
{
    seedRnd(7);
    ScopedNoYield yields;
    constexpr int draws = 21000;
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[*drawMode(modes({1, 3, 6}))];
    QCOMPARE(counts.size(), std::size_t(3));
    for (const auto &[m, count] : counts) {
        QVERIFY(m == 1 || m == 3 || m == 6);
        QVERIFY2(qAbs(count - draws / 3.0) < draws / 3.0 * 0.05, qPrintable(QString::number(m)));
    }
}

void TestSelection::targetIsUniformOverFourStaves()
{
    seedRnd(11);
    constexpr int draws = 20000;
    std::array<int, 4> counts{};
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(drawTarget())];
    for (int count : counts)
        QVERIFY(qAbs(count - draws / 4.0) < draws / 4.0 * 0.05);
}

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
