// SPDX-License-Identifier: MIT
// The game's draws from the item sets (Due for Review, My Weak Signatures, Custom), and All
// Signatures untouched by them.
#include "base/module1.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "support/testsupport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace velkora;
using velkora::test::mode;
using velkora::test::question;
using velkora::test::ScopedNoYield;
using velkora::test::ScopedRnd;
using velkora::test::scriptWriting;

namespace {
// Position of a question and mode in the outlook and in the custom selection, which share the same
// indexing.
std::size_t at(int question, int mode)
{
    return static_cast<std::size_t>(PoolItem{question, mode}.index());
}
} // namespace

// Checks where the game gets its questions once a signature set is chosen. Each test fills the
// outlook or the ticked items, selects the set through the practice aids, and then starts the game
// with scripted random numbers. How many numbers were consumed, and how often the outlook was
// asked for, shows which path the draw took.
class TestGameItemSets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void allSignaturesDrawsAsBeforeAndAsksNoHistory_data();
    void allSignaturesDrawsAsBeforeAndAsksNoHistory();
    void dueForReviewAsksTheDueItemFromOneNumber();
    void customWritingAsksTheTickedItemOnTheDrawnStaff();
    void customWithNothingThatFitsAtStartSaysSoAndWaitsForReset();
    void customWithNothingThatFitsLaterEndsTheGameAndSaysSo();

private:
    void useSet(SignatureSet set);
    std::unique_ptr<Game> g;
    int m_outlookAsked = 0;
    bool m_askedWriting = false;
    PracticeOutlook m_outlook{};
};

void TestGameItemSets::init()
{
    Module1::reset();
    Module1::gbClefbutton[0] = true;
    Module1::gbClefbutton[1] = true;
    Module1::gbScaleButton[5] = true;
    g = std::make_unique<Game>();
    m_outlookAsked = 0;
    m_outlook = {};
    // The lambda reads m_outlook when the game asks, so a test can still fill it after init. It
    // also notes how often it was asked and whether for a writing game.
    g->setOutlookSource([this](bool writing) {
        ++m_outlookAsked;
        m_askedWriting = writing;
        return m_outlook;
    });
}

void TestGameItemSets::cleanup()
{
    g.reset();
    Module1::reset();
}

void TestGameItemSets::useSet(SignatureSet set)
{
    PracticeAids aids;
    aids.signatures = set;
    g->setPracticeAids(aids);
}

// Question 3 in minor is made both due and ticked as a bait. With All Signatures selected neither
// may have an influence.
void TestGameItemSets::allSignaturesDrawsAsBeforeAndAsksNoHistory_data()
{
    QTest::addColumn<int>("gameNum");
    QTest::newRow("identification") << 0;
    QTest::newRow("writing") << 3;
}

void TestGameItemSets::allSignaturesDrawsAsBeforeAndAsksNoHistory()
{
    QFETCH(int, gameNum);
    Module1::gGameNum = gameNum;
    m_outlook[at(3, 5)].due = true;
    CustomSelection ticked;
    ticked.set(at(3, 5));
    g->setCustomSelection(ticked);
    useSet(SignatureSet::All);
    ScopedNoYield noYield;
    ScopedRnd rnd;
    if (gameNum == 0)
        rnd.push({mode(5), question(40), question(21)}); // 40: a clef switched off
    else
        scriptWriting(rnd, {3, 19, 5, 21}, 1, 5);
    // The length is taken before the start, so the later comparison proves that the whole script
    // was used. In identification that includes the refused 40, after which the question is drawn
    // again.
    const std::size_t script = rnd.remaining();
    g->ButtonPlay_Action();
    QCOMPARE(m_outlookAsked, 0);
    QCOMPARE(rnd.consumed(), static_cast<int>(script));
    if (gameNum == 0) {
        QCOMPARE(g->keypic()[0], 21);
    } else {
        QCOMPARE(g->keypic(), (std::array<int, 4>{3, 19, 5, 21}));
        QCOMPARE(g->SavedFour(), 1);
    }
}

// Of the three due items just question 20 in minor fits the enabled clefs and mode, so whatever
// number is drawn leads to it.
void TestGameItemSets::dueForReviewAsksTheDueItemFromOneNumber()
{
    m_outlook[at(20, 5)] = {true, true, 0.85, 0.0, 0.0};
    m_outlook[at(50, 5)] = {true, true, 0.5, 0.0, 0.0}; // alto: not enabled
    m_outlook[at(21, 4)] = {true, true, 0.5, 0.0, 0.0}; // Mixolydian: not enabled
    useSet(SignatureSet::DueForReview);
    ScopedRnd rnd{0.7};
    QSignalSpy asked(g.get(), &Game::questionAsked);
    g->ButtonPlay_Action();
    QCOMPARE(asked.count(), 1);
    // One number picks question and mode together; there is no separate draw of the mode.
    QCOMPARE(rnd.consumed(), 1);
    QCOMPARE(m_outlookAsked, 1);
    QVERIFY(!m_askedWriting);
    QCOMPARE(g->keypic()[0], 20);
    QCOMPARE(g->label(), QStringLiteral("Minor:"));
    // The mode comes with the item, so label and offset have to be set from it as well.
    QCOMPARE(g->ScaleOffset(), modeOffset(5));
}

void TestGameItemSets::customWritingAsksTheTickedItemOnTheDrawnStaff()
{
    Module1::gGameNum = 3;
    CustomSelection ticked;
    ticked.set(at(5, 5)); // treble, two flats, minor: G minor
    g->setCustomSelection(ticked);
    useSet(SignatureSet::Custom);
    ScopedNoYield noYield;
    // The item, the target staff 2, then staves 0 (bass two flats again, then treble one
    // flats), 1 and 3.
    ScopedRnd rnd{0.5,         ScopedRnd::forIndex(2, 4), question(20), question(6), question(22),
                  question(14)};
    g->ButtonPlay_Action();
    QCOMPARE(rnd.consumed(), 6);
    QCOMPARE(m_outlookAsked, 1);
    QVERIFY(m_askedWriting);
    // Staff 2 holds the ticked question 5. The drawn 20 is refused for staff 0 because 20 - 15 =
    // 5, the same signature in the bass clef, which would make two staves right.
    QCOMPARE(g->keypic(), (std::array<int, 4>{6, 22, 5, 14}));
    QCOMPARE(g->SavedFour(), 2);
    QCOMPARE(g->label(), QStringLiteral("G Minor:"));
    QCOMPARE(noYield.count(), 1);
}

// Question 60 is 4 * 15 + 0, in clef 4, while clefs 0 and 1 are enabled. The item is ruled out
// before a random number is used. The message takes the place of the start alert, and stopping the
// game clears it.
void TestGameItemSets::customWithNothingThatFitsAtStartSaysSoAndWaitsForReset()
{
    CustomSelection ticked;
    ticked.set(at(60, 5)); // the tenor clef, which is off
    g->setCustomSelection(ticked);
    useSet(SignatureSet::Custom);
    QSignalSpy alert(g.get(), &Game::startAlertRequested);
    QSignalSpy asked(g.get(), &Game::questionAsked);
    QSignalSpy ending(g.get(), &Game::endingWithNothingToDraw);
    ScopedRnd rnd{0.5};
    g->ButtonPlay_Action();
    // As when nothing at all is enabled: running, no question, Reset brings it back.
    QVERIFY(g->playing());
    QVERIFY(!g->judging());
    QCOMPARE(asked.count(), 0);
    QCOMPARE(alert.count(), 0);
    QCOMPARE(ending.count(), 0);
    QCOMPARE(rnd.consumed(), 0);
    QCOMPARE(g->label(), Game::nothingThatFitsText());
    QCOMPARE(g->label(),
             QStringLiteral("None of the ticked signatures is in an enabled clef and mode."));
    g->ButtonStop_Action();
    QVERIFY(g->label().isEmpty());
}

void TestGameItemSets::customWithNothingThatFitsLaterEndsTheGameAndSaysSo()
{
    CustomSelection ticked;
    ticked.set(at(21, 5)); // one flat in the bass clef, minor: D minor
    g->setCustomSelection(ticked);
    useSet(SignatureSet::Custom);
    ScopedRnd rnd{0.5};
    g->ButtonPlay_Action();
    QCOMPARE(g->keypic()[0], 21);
    QSignalSpy alert(g.get(), &Game::startAlertRequested);
    QSignalSpy ending(g.get(), &Game::endingWithNothingToDraw);
    // The sole ticked item loses its clef while its question is still open. The answer is judged
    // and recorded first; the draw that follows finds nothing and ends the game.
    Module1::gbClefbutton[1] = false;
    g->checkselection(5); // right
    QVERIFY(!g->playing());
    QCOMPARE(g->series().Counter1, 1);
    QCOMPARE(ending.count(), 1);
    QCOMPARE(alert.count(), 0);
    // The message outlives the end of the game, unlike a plain stop, which leaves the label empty.
    QCOMPARE(g->label(), Game::nothingThatFitsText());
}

QTEST_GUILESS_MAIN(TestGameItemSets)
#include "tst_gameitemsets.moc"
