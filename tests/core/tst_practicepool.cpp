// SPDX-License-Identifier: MIT
#include "base/random.h"
#include "core/practicepool.h"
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
std::size_t at(int question, int mode)
{
    return static_cast<std::size_t>(PoolItem{question, mode}.index());
}
// The items with a weight, in index order, with their weights.
std::vector<std::pair<int, double>> weighted(const PoolWeights &w)
{
    std::vector<std::pair<int, double>> out;
    for (int i = 0; i < kPoolItemCount; ++i)
        if (w[static_cast<std::size_t>(i)] > 0)
            out.emplace_back(i, w[static_cast<std::size_t>(i)]);
    return out;
}
int idx(int question, int mode)
{
    return PoolItem{question, mode}.index();
}
using Weighted = std::vector<std::pair<int, double>>;
} // namespace

Q_DECLARE_METATYPE(velkora::PoolWeights)
Q_DECLARE_METATYPE(std::optional<velkora::PoolItem>)

class TestPracticePool : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawTakesOneNumberOverTheRunningSum_data();
    void drawTakesOneNumberOverTheRunningSum();
    void emptyPoolDrawsNothingAndTakesNoNumber();
    void drawFollowsTheWeights();
    void dueDrawsOnlyTheDueItemsOfTheEnabledClefsAndModes();
    void nothingDueDrawsTheLowestRecall();
    void weakWeighsErrorsAndSlowness();
    void customDrawsTheTickedItemsOfTheEnabledClefsAndModes();
    void onlyItemSetsHaveWeights();
    void stavesAroundKeepTheTargetAndDiffer();
    void stavesAroundStopWhenNothingToDraw();
};

void TestPracticePool::drawTakesOneNumberOverTheRunningSum_data()
{
    QTest::addColumn<double>("rnd");
    QTest::addColumn<std::optional<PoolItem>>("item");
    // Weights 1, 3 and 0.5 (total 4.5) on three items; Rnd * 4.5 against 1, 4 and 4.5.
    QTest::newRow("first") << 0.0 << std::optional<PoolItem>(PoolItem{2, 1});
    QTest::newRow("first edge") << 0.222 << std::optional<PoolItem>(PoolItem{2, 1});
    QTest::newRow("second") << 0.2223 << std::optional<PoolItem>(PoolItem{30, 0});
    QTest::newRow("second edge") << 0.888 << std::optional<PoolItem>(PoolItem{30, 0});
    QTest::newRow("third") << 0.89 << std::optional<PoolItem>(PoolItem{74, 6});
    QTest::newRow("scripted one") << 1.0 << std::optional<PoolItem>(PoolItem{74, 6});
}

void TestPracticePool::drawTakesOneNumberOverTheRunningSum()
{
    QFETCH(double, rnd);
    QFETCH(std::optional<PoolItem>, item);
    PoolWeights w{};
    w[at(2, 1)] = 1;
    w[at(30, 0)] = 3;
    w[at(74, 6)] = 0.5;
    ScopedRnd script{rnd};
    QCOMPARE(drawFromPool(w), item);
    QCOMPARE(script.consumed(), 1);
}

void TestPracticePool::emptyPoolDrawsNothingAndTakesNoNumber()
{
    ScopedRnd script{0.5};
    QCOMPARE(drawFromPool(PoolWeights{}), std::nullopt);
    QCOMPARE(script.consumed(), 0);
}

void TestPracticePool::drawFollowsTheWeights()
{
    PoolWeights w{};
    w[at(0, 0)] = 1;
    w[at(10, 3)] = 2;
    w[at(60, 5)] = 7;
    seedRnd(22);
    std::map<int, int> counts;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++counts[drawFromPool(w)->index()];
    QCOMPARE(counts.size(), std::size_t(3));
    // Within 5% of 10%, 20% and 70%.
    QVERIFY(qAbs(counts[idx(0, 0)] - 10000) < 500);
    QVERIFY(qAbs(counts[idx(10, 3)] - 20000) < 1000);
    QVERIFY(qAbs(counts[idx(60, 5)] - 70000) < 3500);
}

void TestPracticePool::dueDrawsOnlyTheDueItemsOfTheEnabledClefsAndModes()
{
    PracticeOutlook o{};
    for (auto [q, m] : {std::pair{3, 0}, {20, 1}, {20, 2}, {50, 1}, {16, 1}})
        o[at(q, m)] = {true, true, 0.85, 0, 0};
    o[at(4, 1)] = {true, false, 0.1, 0, 0}; // low recall, but not due
    // Treble and bass, Major and Dorian: (20, 2) has Phrygian, (50, 1) the alto clef.
    const PoolWeights w = dueForReviewWeights(o, clefs({0, 1}), modes({0, 1}));
    QCOMPARE(weighted(w), (Weighted{{idx(3, 0), 1.0}, {idx(16, 1), 1.0}, {idx(20, 1), 1.0}}));
}

void TestPracticePool::nothingDueDrawsTheLowestRecall()
{
    // Every enabled item seen and not due; recall falls with the index, so the lowest eight are
    // the last eight enabled ones. The tenor clef's (lower still) is not enabled.
    PracticeOutlook o{};
    for (int i = 0; i < kPoolItemCount; ++i)
        o[static_cast<std::size_t>(i)] = {true, false, 1.0 - i / 1000.0, 0, 0};
    o[at(70, 5)].due = true;
    PoolWeights w = dueForReviewWeights(o, clefs({0}), modes({5}));
    Weighted lowest;
    for (int q = 7; q < 15; ++q)
        lowest.emplace_back(idx(q, 5), 1.0);
    QCOMPARE(weighted(w), lowest);
    // A tie with the eighth lowest comes in with it.
    o[at(0, 5)].recall = o[at(7, 5)].recall;
    w = dueForReviewWeights(o, clefs({0}), modes({5}));
    lowest.insert(lowest.begin(), {idx(0, 5), 1.0});
    QCOMPARE(weighted(w), lowest);
    // Never-seen items have recall 0: a new student draws among all the items not seen yet.
    const PoolWeights fresh = dueForReviewWeights(PracticeOutlook{}, clefs({2}), modes({0, 6}));
    QCOMPARE(weighted(fresh).size(), std::size_t(30));
    // Nothing enabled: nothing to draw.
    const PoolWeights few = dueForReviewWeights(o, clefs({4}), modes({}));
    QVERIFY(weighted(few).empty());
}

void TestPracticePool::weakWeighsErrorsAndSlowness()
{
    PracticeOutlook o{};
    o[at(5, 0)] = {true, false, 0.9, 1.0, 0.0};  // always wrong lately
    o[at(6, 0)] = {true, false, 0.9, 0.0, 1.0};  // right, slowly
    o[at(7, 0)] = {true, false, 0.9, 0.3, 0.4};  // some of both
    o[at(8, 0)] = {true, false, 0.9, 0.0, 0.0};  // right and fast
    o[at(20, 0)] = {true, false, 0.9, 1.0, 1.0}; // bass: not enabled
    const PoolWeights w = weakWeights(o, clefs({0}), modes({0}));
    QCOMPARE(weighted(w).size(), std::size_t(15));
    QCOMPARE(w[at(5, 0)], kWeakFloor + 1.0);
    QCOMPARE(w[at(6, 0)], kWeakFloor + 0.5);
    QCOMPARE(w[at(7, 0)], kWeakFloor + 0.3 + 0.2);
    QCOMPARE(w[at(8, 0)], kWeakFloor);
    QCOMPARE(w[at(0, 0)], kWeakFloor); // never seen
    QCOMPARE(w[at(20, 0)], 0.0);
}

void TestPracticePool::customDrawsTheTickedItemsOfTheEnabledClefsAndModes()
{
    CustomSelection ticked;
    ticked.set(at(1, 3));
    ticked.set(at(40, 3));
    ticked.set(at(40, 4));
    const PoolWeights w = customWeights(ticked, clefs({0, 2}), modes({3}));
    QCOMPARE(weighted(w), (Weighted{{idx(1, 3), 1.0}, {idx(40, 3), 1.0}}));
    // Nothing ticked in the enabled clefs: nothing to draw, at once.
    ScopedRnd script{0.5};
    QCOMPARE(drawFromPool(customWeights(ticked, clefs({1}), modes({3}))), std::nullopt);
    QCOMPARE(script.consumed(), 0);
}

void TestPracticePool::onlyItemSetsHaveWeights()
{
    PracticeOutlook o{};
    o[at(0, 0)].due = true;
    CustomSelection ticked;
    ticked.set(at(0, 0));
    for (int s = 0; s < kSignatureSetCount; ++s) {
        const auto set = static_cast<SignatureSet>(s);
        const PoolWeights w = poolWeights(set, o, ticked, clefs({0}), modes({0}));
        QCOMPARE(weighted(w).empty(), !isPoolSet(set));
    }
}

void TestPracticePool::stavesAroundKeepTheTargetAndDiffer()
{
    // Target staff 2 holds bass D major (question 17, signature 2). Staff 0 draws treble D major
    // (signature 2 again) and then alto B flat (question 51, signature 6); staff 1 draws 51's
    // signature in the tenor clef (66) and then 0; staff 3 draws 74.
    std::array<int, 4> keypic{-1, -1, 17, -1};
    std::vector<int> script{2, 51, 66, 0, 74};
    std::vector<int> picked;
    ScopedNoYield y;
    const bool ok = drawStavesAround(keypic, 2, [&](int i) {
        keypic[static_cast<std::size_t>(i)] = script[picked.size()];
        picked.push_back(i);
        return true;
    });
    QVERIFY(ok);
    QCOMPARE(keypic, (std::array<int, 4>{51, 0, 17, 74}));
    QCOMPARE(picked, (std::vector<int>{0, 0, 1, 1, 3}));
    QCOMPARE(y.count(), 2);
}

void TestPracticePool::stavesAroundStopWhenNothingToDraw()
{
    std::array<int, 4> keypic{7, -1, -1, -1};
    int calls = 0;
    QVERIFY(!drawStavesAround(keypic, 0, [&](int) {
        ++calls;
        return false;
    }));
    QCOMPARE(calls, 1);
}

QTEST_GUILESS_MAIN(TestPracticePool)
#include "tst_practicepool.moc"
