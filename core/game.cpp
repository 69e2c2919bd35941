// SPDX-License-Identifier: MIT
#include "core/game.h"

#include "base/clock.h"
#include "base/module1.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "core/signatureset.h"

#include <QTimer>

#include <algorithm>

namespace velkora {

// Runs a series of questions from Start to Reset. ButtonPlay_Action() clears the last series and
// asks a question; checkselection() or checkstaff() judges the reply, GetScore() records it, and
// then either nextQuestion() or wrongAnswer() follows. Timers drive the rest: the countdown, the
// blanking of flashed questions, the wrong marks and the running minutes. Drawn questions live in
// m_keypic, one per staff, with staff 0 serving the identification games. The game type, clefs and
// modes are read from Module1 at each use, so a change during a game takes effect at the next
// step.
Game::Game(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("game"));
    m_draw = [](const std::array<bool, 6> &clefs, SignatureSet signatures) {
        return velkora::drawQuestion(clefs, signatures);
    };

    auto makeBuzzer = [this](int i) {
        auto *t = new QTimer(this);
        t->setObjectName(QStringLiteral("buzzer%1").arg(i));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(kBuzzerPeriod);
        // The index is captured by value because the parameter is gone by the time the timer
        // fires.
        connect(t, &QTimer::timeout, this, [this, i] { buzzer_Action(i); });
        m_buzzer[static_cast<std::size_t>(i)] = t;
    };
    makeBuzzer(0);

    m_timerMinutes = new QTimer(this);
    m_timerMinutes->setObjectName(QStringLiteral("TimerMinutes"));
    m_timerMinutes->setTimerType(Qt::PreciseTimer);
    m_timerMinutes->setInterval(kMinutesPeriod);
    connect(m_timerMinutes, &QTimer::timeout, this, &Game::TimerMinutes_Action);
    m_timerMinutes->start();

    m_flasher = new QTimer(this);
    m_flasher->setObjectName(QStringLiteral("Flasher"));
    m_flasher->setSingleShot(true);
    m_flasher->setTimerType(Qt::PreciseTimer);
    m_flasher->setInterval(kFlashIdentification);
    connect(m_flasher, &QTimer::timeout, this, &Game::Flasher_Action);

    m_minTimer = new QTimer(this);
    m_minTimer->setObjectName(QStringLiteral("MinTimer"));
    m_minTimer->setTimerType(Qt::PreciseTimer);
    m_minTimer->setInterval(kCountdownPeriod);
    connect(m_minTimer, &QTimer::timeout, this, &Game::MinTimer_Action);

    for (int i = 1; i < 4; ++i)
        makeBuzzer(i);
}

// Replaces the default draw set in the constructor. PickRnd() calls it for each staff, and an
// empty result makes PickRnd() return false.
void Game::setQuestionDraw(QuestionDraw draw)
{
    m_draw = std::move(draw);
}

void Game::setCountdown(int value)
{
    m_countdown = value;
    Q_EMIT countdownChanged(value);
}

void Game::setLabel(const QString &label)
{
    m_label = label;
    Q_EMIT labelChanged(label);
}

bool Game::answerMarked() const
{
    return m_playing && m_questionShown && velkora::answerMarked(m_aids, m_missesOnQuestion);
}

void Game::ButtonPlay_Action()
{
    setLabel(QString());
    m_series.Counter1 = 0;
    m_answerLog.clear();
    m_missesOnQuestion = 0;
    Module1::StaticScoreVal = QStringLiteral("---");
    Module1::StaticTestTimeVar.clear();
    Module1::StaticAvScoreVar.clear();
    Module1::StaticAvTimeVar.clear();
    Module1::PushStatsVar = false;
    Q_EMIT gameStarted();
    m_playing = true;
    m_questionShown = false;
    Q_EMIT stavesEnabled();

    // Running, but with no question: Reset brings the game back to idle.
    if (!anythingToDraw()) {
        Q_EMIT startAlertRequested();
        return;
    }

    if (velkora::isTimedGame(Module1::gGameNum)) {
        setCountdown(kCountdownFull);
        m_minTimer->start();
    }
    nextQuestion();
}

void Game::ButtonStop_Action()
{
    // Asked before the fields below are cleared: once m_playing is false, answerMarked() is false
    // too and the change would go unannounced.
    if (answerMarked())
        Q_EMIT answerMarkChanged();
    m_playing = false;
    m_questionShown = false;
    m_missesOnQuestion = 0;
    for (int i = 0; i < 4; ++i)
        setStaffMistaken(i, false);
    setLabel(QString());
    blankQuestionStaves();
    m_minTimer->stop();
    // A flash still pending from the game just ended must not blank the next one.
    m_flasher->stop();
    Q_EMIT gameReset();
}

bool Game::anythingToDraw() const
{
    return velkora::anyClefEnabled(Module1::gbClefbutton) &&
           velkora::anyModeEnabled(Module1::gbScaleButton);
}

void Game::nextQuestion()
{
    // The user may have switched off the last clef or mode during the game.
    if (!anythingToDraw()) {
        Q_EMIT endingWithNothingToDraw();
        ButtonStop_Action();
        Q_EMIT startAlertRequested();
        return;
    }
    if (answerMarked())
        Q_EMIT answerMarkChanged();
    m_missesOnQuestion = 0;
    // While this is set, DispRnd() only notes the staves, so those that are redrawn do not appear
    // one after another.
    m_drawing = true;
    m_drawnStaves.fill(false);
    const QString label = velkora::isWritingGame(Module1::gGameNum) ? drawWritingQuestion()
                                                                    : drawIdentificationQuestion();
    m_drawing = false;
    // A timer reached through the draw loops' yield may have reset the game meanwhile.
    if (!m_playing) {
        setLabel(QString());
        blankQuestionStaves();
        return;
    }
    showDrawnStaves();
    setLabel(label);
    m_questionShown = true;
    Q_EMIT questionAsked();
}

QString Game::drawIdentificationQuestion()
{
    // The label is drawn first, as the random order of a game has it.
    const QString label = PickText(0);
    // The mode chosen by PickText() stays in m_scaleOffset, and the signature drawn here is later
    // judged against it.
    PickRnd(0);
    return label;
}

QString Game::drawWritingQuestion()
{
    // The four-staff draw redraws the repeats, yielding to the event loop between tries; only
    // the four staves it ends with are shown.
    velkora::drawFourStaves(m_keypic, [this](int i) { return PickRnd(i); });
    // The target is chosen after all four staves are final, since PickText() builds the label from
    // the signature the target staff holds.
    const int target = velkora::drawTarget();
    return PickText(target);
}

void Game::showDrawnStaves()
{
    for (int i = 0; i < 4; ++i)
        if (m_drawnStaves[static_cast<std::size_t>(i)])
            Q_EMIT staffShown(i);
    m_drawnStaves.fill(false);
}

void Game::blankQuestionStaves()
{
    if (velkora::isWritingGame(Module1::gGameNum)) {
        for (int i = 0; i < 4; ++i)
            Q_EMIT staffBlanked(i);
    } else {
        Q_EMIT staffBlanked(0);
    }
}

// The game type is tested again on firing because it may have changed since the timer was started.
void Game::Flasher_Action()
{
    if (!velkora::isFlashedGame(Module1::gGameNum))
        return;
    blankQuestionStaves();
}

void Game::MinTimer_Action()
{
    // A tick that comes after the game ended finds nothing to count down.
    if (!m_playing)
        return;
    // Zero stays on display for a full tick: the tick at 1 sets 0, and the next one ends the game.
    if (m_countdown == 0) {
        ButtonStop_Action();
        m_minTimer->stop();
        if (m_aids.summaryAfterTimedGame)
            Q_EMIT timedGameSummaryRequested(
                m_answerLog.summary(Module1::gGameNum, kTimedGameSeconds));
        return;
    }
    setCountdown(m_countdown - 1);
}

void Game::TimerMinutes_Action()
{
    ++m_minutesRun;
    Q_EMIT minutesRunChanged(m_minutesRun);
}

// Restarts both answer clocks, so with redrawn staves the time runs from the last draw. Showing a
// question again after a wrong mark goes through DispRnd() alone and leaves the clocks running.
// When nothing can be drawn, m_keypic keeps its old value.
bool Game::PickRnd(int i)
{
    m_testStart = velkora::TotalSeconds();
    m_drawnAtMs = velkora::SteadyMilliseconds();
    const auto n = m_draw(Module1::gbClefbutton, m_aids.signatures);
    if (!n)
        return false;
    m_keypic[static_cast<std::size_t>(i)] = *n;
    DispRnd(i);
    return true;
}

int Game::PickDifferent() const
{
    return velkora::PickDifferent(m_keypic);
}

QString Game::PickText(int i)
{
    // This is the staff that checkstaff() accepts as right; it is stored even when no mode can be
    // drawn.
    m_savedFour = i;
    const auto mode = velkora::drawMode(Module1::gbScaleButton);
    if (!mode)
        return {};
    m_askedMode = *mode;
    m_scaleOffset = velkora::modeOffset(*mode);
    const bool writing = velkora::isWritingGame(Module1::gGameNum);
    if (writing)
        m_pickedMode = m_scaleOffset;
    return velkora::questionLabel(writing, *mode,
                                  velkora::Question{m_keypic[static_cast<std::size_t>(i)]});
}

// Names the tonic that staff i would have in the mode last asked in a writing game. Example:
// signature 7 (no accidentals) with the Dorian offset -2 gives index 7 + 2 + 1 = 10, "D".
QString Game::PickText2(int i) const
{
    return velkora::tonicNameForOffset(velkora::Question{m_keypic[static_cast<std::size_t>(i)]},
                                       m_pickedMode);
}

void Game::DispRnd(int i)
{
    if (m_drawing)
        m_drawnStaves[static_cast<std::size_t>(i)] = true;
    else
        Q_EMIT staffShown(i);
    // Starting a running timer begins its interval again, so the blanking is timed from the last
    // staff handled.
    if (velkora::isFlashedGame(Module1::gGameNum))
        m_flasher->start();
}

// A key number without keyboard information counts as a wrong answer. The key is stored first
// because GetScore() and wrongAnswer() read it.
void Game::checkselection(int k)
{
    m_judgedKey = k;
    const auto info = velkora::keyboardKey(k);
    const velkora::Question q{m_keypic[0]};
    if (info && velkora::isRightIdentification(info->tonic, q, m_scaleOffset)) {
        m_tempscore = 100;
        // Recording must come before nextQuestion(), which replaces the signature, mode, label and
        // start time that GetScore() uses.
        GetScore();
        nextQuestion();
    } else {
        m_tempscore = 0;
        GetScore();
        wrongAnswer(0, false);
    }
}

void Game::checkstaff(int i)
{
    m_savedIndex = i;
    if (i == m_savedFour) {
        m_tempscore = 100;
        for (int s = 0; s < 4; ++s)
            setStaffMistaken(s, false);
        Q_EMIT stavesEnabled();
        GetScore();
        // Wrong marks still flashing are moved to their last tick, so the next timeout ends them
        // instead of carrying on into the new question.
        m_buzzercount.fill(kBuzzerLastTick);
        nextQuestion();
    } else {
        m_tempscore = 0;
        GetScore();
        wrongAnswer(m_savedIndex, true);
    }
}

void Game::wrongAnswer(int staff, bool writing)
{
    buzzeroff(staff);
    // Counted after GetScore() has run, which is why that method adds 1 to get the number of the
    // current attempt.
    ++m_missesOnQuestion;
    if (answerMarked())
        Q_EMIT answerMarkChanged();
    if (writing)
        setStaffMistaken(staff, true);
    // In writing games no key was pressed, and -1 says so.
    Q_EMIT answeredWrong(writing ? -1 : m_judgedKey);
}

void Game::setStaffMistaken(int i, bool mistaken)
{
    const auto at = static_cast<std::size_t>(i);
    // A marked staff shows its own tonic and takes no clicks until a right answer or Start.
    if (mistaken)
        Q_EMIT staffRefused(i);
    if (m_mistakeStaff[at] == mistaken)
        return;
    m_mistakeStaff[at] = mistaken;
    Q_EMIT mistakeChanged(i);
}

// A second mistake on the same staff starts its flashing over from the first tick.
void Game::buzzeroff(int i)
{
    const auto at = static_cast<std::size_t>(i);
    Q_EMIT wrongMarkStarted(i);
    m_buzzercount[at] = 0;
    m_buzzer[at]->start(kBuzzerPeriod);
}

// Each tick below kBuzzerLastTick sends one flash, with false on even counts and true on odd ones;
// the tick that finds the limit reached ends the mark and brings the question back.
void Game::buzzer_Action(int i)
{
    const auto at = static_cast<std::size_t>(i);
    const int n = m_buzzercount[at];
    if (n >= kBuzzerLastTick) {
        m_buzzer[at]->stop();
        m_buzzercount[at] = 0;
        Q_EMIT wrongMarkEnded(i);
        // Only a question still waiting for its answer comes back: after Reset or a change of
        // game type the staves stay blank.
        if (!m_questionShown)
            return;
        if (velkora::isWritingGame(Module1::gGameNum)) {
            for (int s = 0; s < 4; ++s)
                DispRnd(s);
        } else {
            DispRnd(0);
        }
        return;
    }
    Q_EMIT wrongMarkFlashed(i, n % 2 == 1);
    m_buzzercount[at] = n + 1;
}

void Game::GetScore()
{
    const qint64 now = velkora::TotalSeconds();
    // A clock set back must not give a negative answer time.
    const qint64 seconds = std::max<qint64>(0, now - m_testStart);
    // Percentages round exact halves away from zero (62.5 -> 63).
    const velkora::Series::Entry e = m_series.record(m_tempscore, seconds, m_label);
    // Writing games log the signature of the target staff, not of the staff clicked;
    // identification games use staff 0.
    const int asked = velkora::isWritingGame(Module1::gGameNum) ? m_savedFour : 0;
    m_answerLog.add({velkora::Question{m_keypic[static_cast<std::size_t>(asked)]}, m_askedMode,
                     m_tempscore == 100, seconds});
    Module1::StaticScoreVal = velkora::percentText(e.score);
    Module1::StaticAvScoreVar = velkora::percentText(e.averageScore);
    if (e.seconds)
        Module1::StaticTestTimeVar = velkora::FormatSec(*e.seconds);
    if (e.meanSeconds)
        Module1::StaticAvTimeVar = velkora::FormatSec(static_cast<qint64>(*e.meanSeconds));
    Module1::PushStatsVar = true;
    const velkora::Question askedQuestion{m_keypic[static_cast<std::size_t>(asked)]};
    velkora::JudgedAnswer judged;
    judged.question = askedQuestion;
    judged.mode = m_askedMode;
    judged.gameNum = Module1::gGameNum;
    judged.right = m_tempscore == 100;
    judged.attempt = m_missesOnQuestion + 1;
    // Measured on the steady clock, separately from the whole seconds above, which come from
    // TotalSeconds().
    judged.milliseconds = std::max<qint64>(0, velkora::SteadyMilliseconds() - m_drawnAtMs);
    judged.utcMilliseconds = velkora::UtcMilliseconds();
    if (velkora::isWritingGame(Module1::gGameNum)) {
        // The reply is expressed as the tonic of the clicked staff in the asked mode. Example:
        // signature 9 (two sharps) in Dorian gives 9 + 2 + 1 = 12, "E".
        const velkora::Question chosen{m_keypic[static_cast<std::size_t>(m_savedIndex)]};
        judged.chosenQuestion = chosen.n;
        judged.givenTonic = velkora::tonicIndex(chosen, m_askedMode);
    } else if (const auto info = velkora::keyboardKey(m_judgedKey)) {
        judged.givenTonic = info->tonic;
    }
    Q_EMIT answerRecorded(e.index + 1);
    Q_EMIT answerJudged(judged);
}

} // namespace velkora
