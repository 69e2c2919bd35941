// SPDX-License-Identifier: MIT
#include "base/random.h"
#include "core/signatureset.h"
#include "support/testsupport.h"

#include <QTest>

#include <map>
#include <vector>

using namespace velkora;
using velkora::test::clefs;
using velkora::test::ScopedNoYield;
using velkora::test::ScopedRnd;

// Each signature set is checked for its members and for how questions are drawn from it. The
// metatype declaration lets SignatureSet values travel through the data tables from addColumn to
// QFETCH. Membership is compared as lists of accidentals, while the draw tests work on question
// numbers, which combine a clef and a signature. Scripted numbers pin down exact picks, and fixed
// seeds make the sequence and distribution checks repeatable.
Q_DECLARE_METATYPE(velkora::SignatureSet)

namespace {

// The signatures of a set by their accidentals, flats negative.
std::vector<int> accidentalsOf(SignatureSet set)
{
    // Questions 0 to 14 are those of clef 0, so a signature index can serve directly as a question
    // number. Signature 0 has seven flats and signature 14 seven sharps, which yields the list in
    // ascending order.
    std::vector<int> out;
    for (int s = 0; s < kSignatureCount; ++s)
        if (inSignatureSet(set, s))
            out.push_back(Question{s}.accidentals());
    return out;
}
} // namespace

class TestSignatureSet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setsHoldTheirSignatures_data();
    void setsHoldTheirSignatures();
    void allDrawsExactlyAsTheUnrestrictedDraw();
    void smallerSetTakesOneNumberAndNeverYields();
    void nothingEnabledDrawsNothing();
    void drawIsUniformOverTheSetAndTheEnabledClefs_data();
    void drawIsUniformOverTheSetAndTheEnabledClefs();
};

void TestSignatureSet::setsHoldTheirSignatures_data()
{
    QTest::addColumn<SignatureSet>("set");
    QTest::addColumn<std::vector<int>>("accidentals");
    QTest::newRow("all") << SignatureSet::All
                         << std::vector<int>{-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("up to 2") << SignatureSet::UpToTwo << std::vector<int>{-2, -1, 0, 1, 2};
    QTest::newRow("up to 4") << SignatureSet::UpToFour
                             << std::vector<int>{-4, -3, -2, -1, 0, 1, 2, 3, 4};
    QTest::newRow("up to 6") << SignatureSet::UpToSix
                             << std::vector<int>{-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("sharps") << SignatureSet::SharpsOnly << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("flats") << SignatureSet::FlatsOnly
                           << std::vector<int>{-7, -6, -5, -4, -3, -2, -1, 0};
}

void TestSignatureSet::setsHoldTheirSignatures()
{
    QFETCH(SignatureSet, set);
    QFETCH(std::vector<int>, accidentals);
    QCOMPARE(accidentalsOf(set), accidentals);
    QCOMPARE(signatureCount(set), static_cast<int>(accidentals.size()));
    // C major belongs to every set, and every set can fill the four staves of a writing game.
    QVERIFY(inSignatureSet(set, 7));
    // The four staves must show different signatures. A staff being redrawn has three others to
    // avoid, so a set of five still leaves it at least two choices.
    QVERIFY(signatureCount(set) >= 5);
    QVERIFY(!signatureSetName(set).isEmpty());
}

void TestSignatureSet::allDrawsExactlyAsTheUnrestrictedDraw()
{
    const ClefSwitches on = clefs({1, 3});
    std::vector<int> plain, all;
    int plainYields = 0;
    {
        // Both runs start from the same seed, so equal questions and equal yield counts mean that
        // the two overloads reject the same tries. An extra random number taken by either one
        // would shift all its later draws.
        seedRnd(2026);
        ScopedNoYield y;
        for (int i = 0; i < 500; ++i)
            plain.push_back(*drawQuestion(on));
        // The count is copied out here because y ends with this block, and the second run needs a
        // counter of its own.
        plainYields = y.count();
    }
    {
        seedRnd(2026);
        ScopedNoYield y;
        for (int i = 0; i < 500; ++i)
            all.push_back(*drawQuestion(on, SignatureSet::All));
        QCOMPARE(y.count(), plainYields);
    }
    QCOMPARE(all, plain);
}

void TestSignatureSet::smallerSetTakesOneNumberAndNeverYields()
{
    // Treble and alto up to two accidentals: 5 + 5 questions, in ascending order.
    const std::vector<int> eligible{5, 6, 7, 8, 9, 50, 51, 52, 53, 54};
    for (int i = 0; i < static_cast<int>(eligible.size()); ++i) {
        // The random number is scaled to the ten eligible questions, not to all questions, so no
        // try can be rejected. With i = 5 the pick is 50: clef 3 times 15 plus signature 5, two
        // flats.
        ScopedRnd rnd{ScopedRnd::forIndex(i, static_cast<int>(eligible.size()))};
        ScopedNoYield y;
        QCOMPARE(drawQuestion(clefs({0, 3}), SignatureSet::UpToTwo),
                 std::optional<int>(eligible[static_cast<std::size_t>(i)]));
        QCOMPARE(rnd.consumed(), 1);
        QCOMPARE(y.count(), 0);
    }
}

void TestSignatureSet::nothingEnabledDrawsNothing()
{
    ScopedRnd rnd;
    ClefSwitches unusedClef{};
    unusedClef[5] = true;
    // The loop includes SignatureSet::All, so the draw with retries and the direct draw must both
    // give up before taking a number.
    for (int s = 0; s < kSignatureSetCount; ++s)
        QCOMPARE(drawQuestion(unusedClef, static_cast<SignatureSet>(s)), std::nullopt);
    QCOMPARE(rnd.consumed(), 0);
}

void TestSignatureSet::drawIsUniformOverTheSetAndTheEnabledClefs_data()
{
    QTest::addColumn<SignatureSet>("set");
    // The cast relies on the sets being numbered from 0 without gaps. Naming the rows after the
    // sets gives a failure the name of its set.
    for (int s = 0; s < kSignatureSetCount; ++s)
        QTest::newRow(qPrintable(signatureSetName(static_cast<SignatureSet>(s))))
            << static_cast<SignatureSet>(s);
}

void TestSignatureSet::drawIsUniformOverTheSetAndTheEnabledClefs()
{
    QFETCH(SignatureSet, set);
    const ClefSwitches on = clefs({0, 2, 4});
    // The number of draws grows with the set, so each question is expected 2000 times: 15
    // questions and 30000 draws for up to two accidentals, 45 and 90000 for all.
    const int questions = 3 * signatureCount(set);
    const int perQuestion = 2000;
    seedRnd(116);
    ScopedNoYield y;
    std::map<int, int> counts;
    for (int i = 0; i < questions * perQuestion; ++i)
        ++counts[*drawQuestion(on, set)];

    // This has to come before the sum, since a question that was never drawn has no entry in the
    // map and would add nothing to chiSquare.
    QCOMPARE(static_cast<int>(counts.size()), questions);
    double chiSquare = 0;
    for (const auto &[n, count] : counts) {
        const Question q{n};
        QVERIFY2(on[static_cast<std::size_t>(q.clefIndex())], qPrintable(QString::number(n)));
        QVERIFY2(inSignatureSet(set, q.signature()), qPrintable(QString::number(n)));
        const double d = count - perQuestion;
        // A question drawn 2100 times adds 100 * 100 / 2000 = 5.
        chiSquare += d * d / perQuestion;
    }
    // Far beyond the 99.9th percentile of chi-square with at most 44 degrees of freedom (78.7):
    // a draw that favours some questions fails, a fair one does not (the seed is fixed).
    QVERIFY2(chiSquare < 80, qPrintable(QString::number(chiSquare)));
}

QTEST_GUILESS_MAIN(TestSignatureSet)
#include "tst_signatureset.moc"
