// SPDX-License-Identifier: MIT
#pragma once

#include "core/answerlog.h"
#include "core/judgedanswer.h"
#include "core/practiceaids.h"
#include "core/practicepool.h"
#include "core/series.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class QTimer;

namespace velkora {

// The trainer's game without its window: what is asked, how an answer is judged and scored,
// the series, the answer log and the game's timers. The choices it plays with are Module1's
// (gGameNum, gbClefbutton, gbScaleButton). It announces what the window must show; the window
// shows it and hands it the user's answers. The timers run on the event loop like any QTimer,
// and a test drives them without a widget.
class Game : public QObject {
    Q_OBJECT
public:
    // Timer periods in milliseconds, and the countdown of a timed game in its ticks.
    static constexpr int kBuzzerPeriod = 150;
    static constexpr int kMinutesPeriod = 60000;
    static constexpr int kFlashIdentification = 1000;
    static constexpr int kFlashWriting = 3000;
    static constexpr int kCountdownPeriod = 100;
    static constexpr int kCountdownFull = 300; // tenths of a second of a timed game
    static constexpr int kBuzzerLastTick = 5;  // the tick that ends the "XX" flashing, at 900 ms
    static constexpr int kTimedGameSeconds = kCountdownFull * kCountdownPeriod / 1000;

    explicit Game(QObject *parent = nullptr);

    // Start and Reset.
    void ButtonPlay_Action();
    void ButtonStop_Action();

    // Timer actions.
    void Flasher_Action();
    void MinTimer_Action();
    void buzzer_Action(int i);
    void TimerMinutes_Action();

    // Drawing questions. PickRnd returns false, and draws nothing, when no clef is enabled.
    bool PickRnd(int i);
    int PickDifferent() const;
    // The question label for the target staff; empty when no mode is enabled.
    QString PickText(int i);
    // The tonic of staff i in the writing mode.
    QString PickText2(int i) const;
    void DispRnd(int i);

    // Where questions come from: given the enabled clefs and the signature set, a question
    // number, or nothing when no clef is enabled. The default is drawQuestion; a practice
    // scheduler may put its own draw here.
    using QuestionDraw = std::function<std::optional<int>(const std::array<bool, 6> &clefs,
                                                          SignatureSet signatures)>;
    void setQuestionDraw(QuestionDraw draw);

    // What the practice history knows of the items of a task (writing or not) now, for the sets
    // drawn from it (Due for Review, My Weak Signatures). Without one every item is new.
    using OutlookSource = std::function<PracticeOutlook(bool writing)>;
    void setOutlookSource(OutlookSource source) { m_outlook = std::move(source); }
    // The items the Custom set draws from.
    const CustomSelection &customSelection() const { return m_custom; }
    void setCustomSelection(const CustomSelection &ticked) { m_custom = ticked; }
    // What the question area says when no ticked item is enabled: at Start (the game runs
    // without a question until Reset) or at a later draw (the game ends; the text stays until
    // the next Start).
    static QString nothingThatFitsText();

    // Answers. A key press only notes the key; the release is judged with checkselection.
    void keyPressed(int k) { m_selection = k; }
    void checkselection(int k);
    // The staff released on in a writing game.
    void checkstaff(int i);
    void buzzeroff(int i);
    void GetScore();

    // True while the game runs and the question on screen waits for its answer.
    bool judging() const { return m_playing && m_questionShown; }
    bool questionShown() const { return m_questionShown; }
    // Wrong answers to the question now asked.
    int missesOnQuestion() const { return m_missesOnQuestion; }
    // The right key or staff is marked (the third miss with its aid on).
    bool answerMarked() const;
    // The key whose answer was judged last, or -1.
    int judgedKey() const { return m_judgedKey; }
    // The question label as shown; an answer records it. The layout switch empties it.
    QString label() const { return m_label; }
    void setLabel(const QString &label);
    // The countdown of a timed game in tenths of a second, 0 to kCountdownFull.
    int countdown() const { return m_countdown; }
    void setCountdown(int value);

    // The game's properties.
    const std::array<int, 4> &keypic() const { return m_keypic; }
    qint64 TestStart() const { return m_testStart; }
    void setTestStart(qint64 seconds) { m_testStart = seconds; }
    int ScaleOffset() const { return m_scaleOffset; }
    int PickedMode() const { return m_pickedMode; }
    // The mode the question on screen asks, 0 to 6.
    int askedMode() const { return m_askedMode; }
    int SavedFour() const { return m_savedFour; }
    bool playing() const { return m_playing; }
    int selection() const { return m_selection; }
    int tempscore() const { return m_tempscore; }
    void setTempscore(int score) { m_tempscore = score; }
    int SavedIndex() const { return m_savedIndex; }
    const std::array<bool, 4> &MistakeStaff() const { return m_mistakeStaff; }
    const std::array<int, 4> &buzzercount() const { return m_buzzercount; }
    void setBuzzercount(int i, int ticks) { m_buzzercount[static_cast<std::size_t>(i)] = ticks; }
    int MinutesRun() const { return m_minutesRun; }
    // The statistics series of the run; the Stats window's demonstration data writes it too.
    Series &series() { return m_series; }
    const Series &series() const { return m_series; }
    const AnswerLog &answerLog() const { return m_answerLog; }

    const PracticeAids &practiceAids() const { return m_aids; }
    void setPracticeAids(const PracticeAids &aids) { m_aids = aids; }

    // The timers.
    QTimer *Flasher() const { return m_flasher; }
    QTimer *MinTimer() const { return m_minTimer; }
    QTimer *TimerMinutes() const { return m_timerMinutes; }
    const std::array<QTimer *, 4> &buzzer() const { return m_buzzer; }

Q_SIGNALS:
    // Start emptied the series; Reset ended the game.
    void gameStarted();
    void gameReset();
    // A game ends because nothing can be drawn: Reset follows, then startAlertRequested.
    void endingWithNothingToDraw();
    // Start or a draw found no clef or no mode enabled.
    void startAlertRequested();
    // Staff i shows its question (keypic), or the blank staff.
    void staffShown(int i);
    void staffBlanked(int i);
    // All four staves take clicks again (Start, a right writing answer).
    void stavesEnabled();
    // Staff i was chosen wrongly: it takes no more clicks for this question.
    void staffRefused(int i);
    // MistakeStaff of staff i changed.
    void mistakeChanged(int i);
    void labelChanged(const QString &label);
    // A drawn question is on screen, its label set.
    void questionAsked();
    // A wrong answer was judged and its mark started; key is the key pressed, -1 in writing.
    void answeredWrong(int key);
    // The right answer's mark may have come or gone.
    void answerMarkChanged();
    // The "XX" over staff i: started, shown or hidden by a tick, ended.
    void wrongMarkStarted(int i);
    void wrongMarkFlashed(int i, bool shown);
    void wrongMarkEnded(int i);
    void countdownChanged(int value);
    void minutesRunChanged(int minutes);
    // GetScore recorded an answer; number counts the answers of the series from 1.
    void answerRecorded(int number);
    // The same answer with what a kept history needs; announced right after answerRecorded.
    void answerJudged(const velkora::JudgedAnswer &answer);
    // A 30-second game ran out with its summary aid on.
    void timedGameSummaryRequested(const velkora::GameSummary &summary);

private:
    bool anythingToDraw() const;
    void nextQuestion();
    QString drawIdentificationQuestion();
    QString drawWritingQuestion();
    // Due for Review, My Weak Signatures and Custom draw an item (question and mode) in one
    // number; in writing games the target staff, then the other staves. Empty when nothing fits.
    QString drawItemQuestion(bool writing);
    // The label that asks staff i in the mode.
    QString askMode(int i, int mode);
    void endWithNothingThatFits();
    // The answer's time runs from here: the drawing of a question.
    void startAnswerClock();
    void showDrawnStaves();
    void blankQuestionStaves();
    void setStaffMistaken(int i, bool mistaken);
    void wrongAnswer(int staff, bool writing);

    QTimer *m_flasher = nullptr;
    QTimer *m_minTimer = nullptr;
    QTimer *m_timerMinutes = nullptr;
    std::array<QTimer *, 4> m_buzzer{};
    QuestionDraw m_draw;
    OutlookSource m_outlook;
    CustomSelection m_custom;
    bool m_nothingFits = false;
    bool m_starting = false; // Start is drawing the game's first question

    // Question state.
    std::array<int, 4> m_keypic{};
    qint64 m_testStart = 0; // TotalSeconds of the last draw
    qint64 m_drawnAtMs = 0; // SteadyMilliseconds of the last draw
    int m_scaleOffset = 0;
    int m_pickedMode = 0;
    int m_savedFour = 0;
    int m_askedMode = 0;
    QString m_label;
    bool m_questionShown = false;
    // While a question is drawn the staves are only noted; they are shown together once the
    // draw is complete, so the draw's yields show nothing half-drawn.
    bool m_drawing = false;
    std::array<bool, 4> m_drawnStaves{};

    // Game and answer state.
    bool m_playing = false;
    int m_selection = 0;
    int m_tempscore = 0;
    int m_savedIndex = 0;
    int m_judgedKey = -1;
    int m_missesOnQuestion = 0;
    std::array<bool, 4> m_mistakeStaff{};
    std::array<int, 4> m_buzzercount{};
    int m_countdown = kCountdownFull;

    Series m_series;
    AnswerLog m_answerLog;
    int m_minutesRun = 0;
    PracticeAids m_aids;
};

} // namespace velkora
