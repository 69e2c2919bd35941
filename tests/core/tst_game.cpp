// SPDX-License-Identifier: MIT
// The game without a window: started, answered, timed and scored as the main window plays it.
#include "base/clock.h"
#include "base/module1.h"
#include "core/catalogue.h"
#include "core/game.h"
#include "support/testsupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velkora;
using velkora::test::fireTimer;
using velkora::test::mode;
using velkora::test::question;
using velkora::test::ScopedClock;
using velkora::test::ScopedNoYield;
using velkora::test::ScopedRnd;
using velkora::test::scriptWriting;

// Drives a Game through the calls the window would make and watches its signals, its series and
// the texts in Module1. Random draws, time and timer ticks are scripted, so a test decides which
// question comes and how long an answer takes. A right answer draws the next question within the
// same call, so the next script has to be pushed before the answer is given. The settings are
// static state shared by the tests, which is why they are reset around each one.
class TestGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startDrawsAQuestionAndShowsItsStaff();
    void startWithNothingEnabledAsksForTheAlert();
    void wrongKeyIsRecordedAndKeepsTheQuestionUntilTheRightOne();
    void wrongMarkFlashesSixTicksThenShowsTheQuestionAgain();
    void wrongStaffIsRefusedUntilTheRightOneClearsEveryMark();
    void answerJudgedCarriesTheTryAndTheAnswerGiven();
    void flashBlanksTheQuestionOnlyInFlashedGames_data();
    void flashBlanksTheQuestionOnlyInFlashedGames();
    void timedGameEndsWhenItsCountdownRunsOut_data();
    void timedGameEndsWhenItsCountdownRunsOut();
    void resetEndsTheGameAndKeepsTheSeries();
    void drawComesFromTheQuestionDraw();
    void getScoreRecordsEachAnswer_data();
    void getScoreRecordsEachAnswer();
    void getScoreWrapsAfterIndex990();
    void clockSetBackCountsAsZeroSeconds();
    void runningTimeCountsMinutes();

private:
    std::unique_ptr<Game> g;
};

// Treble and bass are enabled, and minor as the single mode. The tests rely on this: questions 0
// to 29 fit the enabled clefs, and mode(5) is the draw that fits the mode.
void TestGame::init()
{
    Module1::reset();
    Module1::gbClefbutton[0] = true;
    Module1::gbClefbutton[1] = true;
    Module1::gbScaleButton[5] = true;
    g = std::make_unique<Game>();
}

// The game is destroyed before the shared state is reset, so no live game sees the settings change
// under it.
void TestGame::cleanup()
{
    g.reset();
    Module1::reset();
}

void TestGame::startDrawsAQuestionAndShowsItsStaff()
{
    QSignalSpy shown(g.get(), &Game::staffShown);
    QSignalSpy asked(g.get(), &Game::questionAsked);
    QSignalSpy started(g.get(), &Game::gameStarted);
    // The mode is drawn before the question, so the script has to list them in that order.
    ScopedRnd rnd{mode(5), question(21)};
    g->ButtonPlay_Action();
    QVERIFY(g->playing());
    QVERIFY(g->judging());
    QCOMPARE(started.count(), 1);
    QCOMPARE(g->keypic()[0], 21);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toInt(), 0);
    QCOMPARE(asked.count(), 1);
    QVERIFY(!g->label().isEmpty());
    // Asking a question adds nothing to the series; an entry comes with an answer.
    QCOMPARE(g->series().Counter1, 0);
    QVERIFY(!g->Flasher()->isActive());
    QVERIFY(!g->MinTimer()->isActive());
}

// The clefs stay enabled here; having no mode is enough to leave nothing to ask. The game still
// counts as playing, but it judges nothing.
void TestGame::startWithNothingEnabledAsksForTheAlert()
{
    Module1::gbScaleButton.fill(false);
    QSignalSpy alert(g.get(), &Game::startAlertRequested);
    QSignalSpy asked(g.get(), &Game::questionAsked);
    g->ButtonPlay_Action();
    QCOMPARE(alert.count(), 1);
    QVERIFY(g->playing());
    QVERIFY(!g->judging());
    QCOMPARE(asked.count(), 0);
}

void TestGame::wrongKeyIsRecordedAndKeepsTheQuestionUntilTheRightOne()
{
    QSignalSpy recorded(g.get(), &Game::answerRecorded);
    QSignalSpy wrong(g.get(), &Game::answeredWrong);
    ScopedClock clock;
    // One flat in the bass clef asked as minor: the tonic is D (key 5); C sharp (key 4) is wrong.
    ScopedRnd rnd{mode(5), question(21)};
    g->ButtonPlay_Action();
    const QString label = g->label();
    g->checkselection(4);
    QCOMPARE(g->tempscore(), 0);
    QCOMPARE(recorded.count(), 1);
    // The signal carries the one-based number of the answer, while the series below is indexed
    // from 0.
    QCOMPARE(recorded.first().first().toInt(), 1);
    QCOMPARE(wrong.count(), 1);
    QCOMPARE(wrong.first().first().toInt(), 4);
    QCOMPARE(g->missesOnQuestion(), 1);
    QCOMPARE(g->keypic()[0], 21);
    QCOMPARE(g->label(), label);
    QVERIFY(g->buzzer()[0]->isActive());

    // The right answer below draws the next question at once, so its numbers must be queued first.
    rnd.push({mode(5), question(22)});
    clock.advance(3);
    g->checkselection(5);
    QCOMPARE(g->tempscore(), 100);
    QCOMPARE(recorded.count(), 2);
    QCOMPARE(g->series().Scores[0], 0.0);
    QCOMPARE(g->series().Scores[1], 100.0);
    // The right answer's time counts from the question's first showing.
    QCOMPARE(g->series().TimeTo100s[1], 597.0);
    QCOMPARE(g->series().Answers[1], label);
    QCOMPARE(g->keypic()[0], 22);
    // The count of misses belongs to one question and starts again with the next, whereas the
    // answer log keeps both answers.
    QCOMPARE(g->missesOnQuestion(), 0);
    QCOMPARE(g->answerLog().answers().size(), std::size_t{2});
}

void TestGame::wrongMarkFlashesSixTicksThenShowsTheQuestionAgain()
{
    QSignalSpy flashed(g.get(), &Game::wrongMarkFlashed);
    QSignalSpy ended(g.get(), &Game::wrongMarkEnded);
    QSignalSpy shown(g.get(), &Game::staffShown);
    ScopedRnd rnd{mode(5), question(21)};
    g->ButtonPlay_Action();
    g->checkselection(4);
    // Drops the showing made at the start, so that the count below covers the redisplay after the
    // flashing alone.
    shown.clear();
    QList<bool> marks;
    for (int tick = 0; tick < 6; ++tick)
        QVERIFY(fireTimer(g->buzzer()[0]));
    // The second signal argument tells whether the mark is visible.
    for (const QList<QVariant> &f : flashed)
        marks << f.at(1).toBool();
    // Five ticks toggle the mark, starting by hiding it, and the sixth ends the flashing. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(marks, (QList<bool>{false, true, false, true, false}));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!g->buzzer()[0]->isActive());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(g->keypic()[0], 21);
}

void TestGame::wrongStaffIsRefusedUntilTheRightOneClearsEveryMark()
{
    Module1::gGameNum = 3;
    ScopedNoYield noYield;
    ScopedRnd rnd;
    // Puts questions 3, 19, 5 and 21 on staves 0 to 3, with staff 2 as the one to find, in mode 5.
    // The wanted question is therefore 5.
    scriptWriting(rnd, {3, 19, 5, 21}, 2, 5);
    QSignalSpy refused(g.get(), &Game::staffRefused);
    QSignalSpy enabled(g.get(), &Game::stavesEnabled);
    QSignalSpy shown(g.get(), &Game::staffShown);
    g->ButtonPlay_Action();
    QCOMPARE(g->keypic(), (std::array<int, 4>{3, 19, 5, 21}));
    QCOMPARE(g->SavedFour(), 2);
    QCOMPARE(shown.count(), 4);

    g->checkstaff(1);
    QCOMPARE(g->tempscore(), 0);
    QCOMPARE(g->SavedIndex(), 1);
    QCOMPARE(g->MistakeStaff(), (std::array<bool, 4>{false, true, false, false}));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toInt(), 1);
    // Each staff has its own flashing timer, so a miss on staff 1 leaves that of staff 0 alone.
    QVERIFY(g->buzzer()[1]->isActive());
    QVERIFY(!g->buzzer()[0]->isActive());

    // Forgets the signals sent so far, so that one emission can be tied to the right answer. The
    // script for the next question also has to be ready before that answer.
    enabled.clear();
    scriptWriting(rnd, {4, 20, 6, 22}, 0, 5);
    g->checkstaff(2);
    QCOMPARE(g->tempscore(), 100);
    // An empty initializer gives four false values: the mark on staff 1 is gone.
    QCOMPARE(g->MistakeStaff(), (std::array<bool, 4>{}));
    QCOMPARE(enabled.count(), 1);
    // The flashing still running ends at its next tick.
    QCOMPARE(g->buzzercount()[1], Game::kBuzzerLastTick);
    QCOMPARE(g->keypic(), (std::array<int, 4>{4, 20, 6, 22}));
    QCOMPARE(g->series().Counter1, 2);
}

// Follows one question through a wrong and a right try. The steady clock gives the time taken, and
// the UTC clock gives the moment of the answer; they are set apart so that a mix-up of the two
// would show.
void TestGame::answerJudgedCarriesTheTryAndTheAnswerGiven()
{
    Module1::gGameNum = 3;
    // Starting from 100 rather than 0 makes sure that a difference is reported and not the raw
    // reading.
    qint64 steady = 100;
    setSteadyMillisecondsSource([&] { return steady; });
    setUtcMillisecondsSource([] { return qint64{1'700'000'000'000}; });
    std::vector<JudgedAnswer> heard;
    connect(g.get(), &Game::answerJudged, this, [&](const JudgedAnswer &a) { heard.push_back(a); });
    ScopedNoYield noYield;
    ScopedRnd rnd;
    scriptWriting(rnd, {3, 19, 5, 21}, 2, 5);
    g->ButtonPlay_Action();
    steady += 400;
    g->checkstaff(0);
    steady += 600;
    scriptWriting(rnd, {4, 20, 6, 22}, 0, 5);
    g->checkstaff(2);
    // The steady source refers to a local variable and must be replaced before the function
    // returns. A failing QCOMPARE returns early, so this comes ahead of the comparisons.
    setSteadyMillisecondsSource({});
    setUtcMillisecondsSource({});

    QCOMPARE(heard.size(), std::size_t{2});
    QCOMPARE(heard[0].question.n, 5);
    QCOMPARE(heard[0].mode, 5);
    QCOMPARE(heard[0].gameNum, 3);
    // Staff 0 held question 3, while question 5 was asked. The given tonic is that of the chosen
    // staff: four flats in minor, which is F.
    QCOMPARE(heard[0].chosenQuestion, 3);
    QCOMPARE(heard[0].givenTonic, tonicIndex(Question{3}, 5));
    QVERIFY(!heard[0].right);
    QCOMPARE(heard[0].attempt, 1);
    QCOMPARE(heard[0].milliseconds, qint64{400});
    QCOMPARE(heard[0].utcMilliseconds, qint64{1'700'000'000'000});
    QVERIFY(heard[1].right);
    QCOMPARE(heard[1].attempt, 2);
    QCOMPARE(heard[1].chosenQuestion, 5);
    // The time runs from the showing of the question, not from the last try: 400 + 600 = 1000.
    QCOMPARE(heard[1].milliseconds, qint64{1000});
}

// Game numbers 1 and 4 are the flashed ones. Identification blanks its single staff, writing
// blanks four.
void TestGame::flashBlanksTheQuestionOnlyInFlashedGames_data()
{
    QTest::addColumn<int>("gameNum");
    QTest::addColumn<bool>("flashed");
    QTest::addColumn<int>("blanked");
    QTest::newRow("normal identification") << 0 << false << 0;
    QTest::newRow("flashed identification") << 1 << true << 1;
    QTest::newRow("normal writing") << 3 << false << 0;
    QTest::newRow("flashed writing") << 4 << true << 4;
}

void TestGame::flashBlanksTheQuestionOnlyInFlashedGames()
{
    QFETCH(int, gameNum);
    QFETCH(bool, flashed);
    QFETCH(int, blanked);
    Module1::gGameNum = gameNum;
    ScopedNoYield noYield;
    ScopedRnd rnd;
    // The two kinds of game draw differently: writing needs four staves and a target,
    // identification just a mode and a question.
    if (gameNum >= 3)
        scriptWriting(rnd, {3, 19, 5, 21}, 2, 5);
    else
        rnd.push({mode(5), question(21)});
    g->ButtonPlay_Action();
    QCOMPARE(g->Flasher()->isActive(), flashed);
    QSignalSpy blanks(g.get(), &Game::staffBlanked);
    // The result is not checked because in the unflashed rows the timer is not running, and those
    // rows expect no blanking.
    fireTimer(g->Flasher());
    QCOMPARE(blanks.count(), blanked);
    // The question stays; only the staves went blank.
    QVERIFY(g->judging());
}

void TestGame::timedGameEndsWhenItsCountdownRunsOut_data()
{
    QTest::addColumn<bool>("summaryAid");
    QTest::newRow("without the summary") << false;
    QTest::newRow("with the summary") << true;
}

void TestGame::timedGameEndsWhenItsCountdownRunsOut()
{
    QFETCH(bool, summaryAid);
    Module1::gGameNum = 2;
    PracticeAids aids;
    aids.summaryAfterTimedGame = summaryAid;
    g->setPracticeAids(aids);
    QSignalSpy summaries(g.get(), &Game::timedGameSummaryRequested);
    QSignalSpy resets(g.get(), &Game::gameReset);
    ScopedRnd rnd{mode(5), question(21)};
    // A value left over from before, which the start must replace with the full countdown.
    g->setCountdown(12);
    g->ButtonPlay_Action();
    QCOMPARE(g->countdown(), Game::kCountdownFull);
    QVERIFY(g->MinTimer()->isActive());
    for (int tick = 0; tick < Game::kCountdownFull; ++tick)
        QVERIFY(fireTimer(g->MinTimer()));
    // Reaching 0 does not end the game yet. It ends on the following tick, so the timer fires one
    // time more than the full count.
    QCOMPARE(g->countdown(), 0);
    QVERIFY(g->playing());
    QVERIFY(fireTimer(g->MinTimer()));
    QVERIFY(!g->playing());
    QVERIFY(!g->MinTimer()->isActive());
    QCOMPARE(resets.count(), 1);
    // The game ends and resets the same way in both rows; the aid decides only whether a summary
    // is requested.
    QCOMPARE(summaries.count(), summaryAid ? 1 : 0);
}

void TestGame::resetEndsTheGameAndKeepsTheSeries()
{
    Module1::gGameNum = 4;
    ScopedNoYield noYield;
    ScopedRnd rnd;
    scriptWriting(rnd, {3, 19, 5, 21}, 2, 5);
    g->ButtonPlay_Action();
    g->checkstaff(0);
    // The spies start after the wrong answer, so they count what the reset itself sends.
    QSignalSpy blanks(g.get(), &Game::staffBlanked);
    QSignalSpy mistakes(g.get(), &Game::mistakeChanged);
    g->ButtonStop_Action();
    QVERIFY(!g->playing());
    QVERIFY(!g->judging());
    QVERIFY(g->label().isEmpty());
    QCOMPARE(blanks.count(), 4);
    // The four marks are cleared with one signal, not one for each staff.
    QCOMPARE(mistakes.count(), 1);
    QCOMPARE(g->MistakeStaff(), (std::array<bool, 4>{}));
    QVERIFY(!g->Flasher()->isActive());
    // The answer given before the reset stays in the series, and the staves' questions are kept
    // even though the staves were blanked.
    QCOMPARE(g->series().Counter1, 1);
    QCOMPARE(g->keypic(), (std::array<int, 4>{3, 19, 5, 21}));
}

void TestGame::drawComesFromTheQuestionDraw()
{
    // Starts at a value other than the expected one, so the test fails if the draw is not called.
    SignatureSet seen = SignatureSet::All;
    g->setQuestionDraw([&](const std::array<bool, 6> &, SignatureSet set) {
        seen = set;
        // Question 40 is in a clef that is not enabled. The game takes it as it is, so fitting the
        // question to the settings is the work of the draw function.
        return std::optional<int>{40};
    });
    PracticeAids aids;
    aids.signatures = SignatureSet::FlatsOnly;
    g->setPracticeAids(aids);
    ScopedRnd rnd{mode(5)};
    g->ButtonPlay_Action();
    QCOMPARE(g->keypic()[0], 40);
    QCOMPARE(seen, SignatureSet::FlatsOnly);
}

// The last column is 600 less the mean seconds of the right answers, or 800 when there is no such
// mean. In the first row the right answers took 4 and 2 seconds, mean 3, so 597; the 9 seconds of
// the wrong one are left out. Its scores average 200 / 3, shown as 67%.
void TestGame::getScoreRecordsEachAnswer_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<int>>("seconds");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("averageTime");
    QTest::addColumn<double>("lastAverage100");
    QTest::newRow("right wrong right") << QList<int>{100, 0, 100} << QList<int>{4, 9, 2} << "100%"
                                       << "67%"
                                       << "2 sec."
                                       << "3 sec." << 597.0;
    QTest::newRow("first answer wrong") << QList<int>{0} << QList<int>{5} << "0%"
                                        << "0%"
                                        << ""
                                        << "" << 800.0;
    QTest::newRow("75 seconds") << QList<int>{100} << QList<int>{75} << "100%"
                                << "100%"
                                << "1.2 min."
                                << "1.2 min." << 525.0;
    QTest::newRow("0 seconds leaves the time average out")
        << QList<int>{100} << QList<int>{0} << "100%"
        << "100%"
        << "0 sec."
        << "" << 800.0;
    // The mean stays at 61 seconds, so 600 - 61 = 539, and the wrong answer's 3 seconds change
    // neither time text.
    QTest::newRow("wrong after a right keeps the times")
        << QList<int>{100, 0} << QList<int>{61, 3} << "0%"
        << "50%"
        << "1.0 min."
        << "1.0 min." << 539.0;
}

void TestGame::getScoreRecordsEachAnswer()
{
    QFETCH(QList<int>, scores);
    QFETCH(QList<int>, seconds);
    QFETCH(QString, score);
    QFETCH(QString, average);
    QFETCH(QString, time);
    QFETCH(QString, averageTime);
    QFETCH(double, lastAverage100);
    ScopedClock clock;
    g->setLabel(QStringLiteral("Dorian:"));
    for (int i = 0; i < scores.size(); ++i) {
        // GetScore measures from the test start to the present clock time, so the start is set
        // before the clock moves and the score before the call.
        g->setTestStart(clock.now());
        clock.advance(seconds[i]);
        g->setTempscore(scores[i]);
        g->GetScore();
    }
    const auto last = static_cast<std::size_t>(scores.size() - 1);
    QCOMPARE(g->series().Counter1, int(scores.size()));
    QCOMPARE(Module1::StaticScoreVal, score);
    QCOMPARE(Module1::StaticAvScoreVar, average);
    QCOMPARE(Module1::StaticTestTimeVar, time);
    QCOMPARE(Module1::StaticAvTimeVar, averageTime);
    QCOMPARE(g->series().Average100s[last], lastAverage100);
    QCOMPARE(g->series().Answers[last], QStringLiteral("Dorian:"));
    QVERIFY(Module1::PushStatsVar);
}

// Index 990 is the last one used before the counter returns to 0. The answer number in the signal
// does not wrap with it: it is still 991.
void TestGame::getScoreWrapsAfterIndex990()
{
    ScopedClock clock;
    QSignalSpy recorded(g.get(), &Game::answerRecorded);
    g->series().Counter1 = 990;
    g->setTestStart(clock.now());
    g->setTempscore(100);
    g->GetScore();
    QCOMPARE(g->series().Scores[990], 100.0);
    QCOMPARE(g->series().Counter1, 0);
    QCOMPARE(recorded.last().first().toInt(), 991);
    g->setTempscore(0);
    g->GetScore();
    QCOMPARE(g->series().Counter1, 1);
    // The average begins anew after the wrap. Had the 100 before it been included, this would be
    // 50.
    QCOMPARE(g->series().AverageScores[0], 0.0);
    QCOMPARE(Module1::StaticAvScoreVar, QStringLiteral("0%"));
}

void TestGame::clockSetBackCountsAsZeroSeconds()
{
    ScopedClock clock;
    g->setTestStart(clock.now());
    // A plain difference would be -30 seconds and store 630; held at zero, the stored value is
    // 600.
    clock.advance(-30);
    g->setTempscore(100);
    g->GetScore();
    QCOMPARE(g->series().TimeTo100s[0], 600.0);
    QCOMPARE(Module1::StaticTestTimeVar, QStringLiteral("0 sec."));
}

void TestGame::runningTimeCountsMinutes()
{
    // This timer runs from construction and needs no started game. Each tick adds one minute.
    QVERIFY(g->TimerMinutes()->isActive());
    QSignalSpy minutes(g.get(), &Game::minutesRunChanged);
    QVERIFY(fireTimer(g->TimerMinutes()));
    QVERIFY(fireTimer(g->TimerMinutes()));
    QCOMPARE(g->MinutesRun(), 2);
    QCOMPARE(minutes.last().first().toInt(), 2);
}

QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
