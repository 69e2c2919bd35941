// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"
#include "controls/roundrectangle.h"
#include "core/answerlog.h"
#include "core/game.h"
#include "core/judgedanswer.h"
#include "core/practiceaids.h"
#include "core/series.h"
#include "trainer/canvas.h"
#include "trainer/keyboardplay.h"
#include "trainer/keyhitarea.h"
#include "trainer/typednames.h"
#include "trainer/window1controls.h"

#include <QMainWindow>
#include <QRegion>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velkora {

class KeyboardLabels;
class Notice;
class PracticeMenu;
class Window1Overlay;
class Settings;
class Settings2;
class cSquareMultiButton2;
class FocusGroup;

namespace window1layout {
struct TaskLayout;
}

// The trainer's main window: it shows the game (velkora::Game, which holds what is asked, the
// judging, the scoring and the timers) and hands it the user's answers. Its content area
// (content()) is 196 (identification) or 358 (writing) by 300 pixels; every control geometry is in
// content() coordinates. Controls carry their names as object names ("StaffCanvas2", "key13"). It
// knows none of the windows around it: it announces what changed with signals, and app/ connects
// the drawers and the Stats window to them.
class Window1 : public QMainWindow, public velkora::MenuClient {
    Q_OBJECT
public:
    explicit Window1(QWidget *parent = nullptr);

    // The help tag of ButtonPlay while mouse tips are on.
    static constexpr char kButtonPlayHelpTag[] = QT_TRANSLATE_NOOP(
        "velkora::Window1",
        "Starts a new game. The space bar also starts a game, and resets a running one.");

    // The opening steps' defaults; app/ then adds the drawers, which choose game type 0.
    void Open();

    QWidget *content() const { return m_content; }
    int Width() const;

    // The game the window shows: its state, draws, judging, scoring and timers.
    velkora::Game *game() const { return m_game; }

    // Controls, by name.
    QFrame *ImageWell2() const { return m_ui.ImageWell2; }
    QPushButton *ButtonPlay() const { return m_ui.ButtonPlay; }
    QPushButton *ButtonStop() const { return m_ui.ButtonStop; }
    RoundRectangle *RoundRectangle3() const { return m_ui.RoundRectangle3; }
    const std::array<Canvas *, 4> &StaffCanvas() const { return m_ui.StaffCanvas; }
    const std::array<KeyHitArea *, 34> &key() const { return m_ui.key; }
    RoundRectangle *RoundRectangle5() const { return m_ui.RoundRectangle5; }
    RoundRectangle *RoundRectangle2() const { return m_ui.RoundRectangle2; }
    const std::array<QLabel *, 4> &xxText() const { return m_ui.xxText; }
    QLabel *StaticText3() const { return m_ui.StaticText3; }
    velkora::cSquareMultiButton2 *cSquareMultiButton0() const { return m_ui.cSquareMultiButton0; }
    velkora::cSquareMultiButton2 *cSquareMultiButton1() const { return m_ui.cSquareMultiButton1; }
    QProgressBar *ProgressBar1() const { return m_ui.ProgressBar1; }
    RoundRectangle *RoundRectangle1() const { return m_ui.RoundRectangle1; }
    RoundRectangle *RoundRectangle4() const { return m_ui.RoundRectangle4; }
    QGroupBox *GroupBox4() const { return m_ui.GroupBox4; }
    QGroupBox *GroupBox1() const { return m_ui.GroupBox1; }
    QGroupBox *GroupIntSel() const { return m_ui.GroupIntSel; }
    QGroupBox *GroupBox3() const { return m_ui.GroupBox3; }
    // The game's timers.
    const std::array<QTimer *, 4> &buzzer() const;
    QTimer *TimerMinutes() const;
    QTimer *Flasher() const;
    QTimer *MinTimer() const;

    // The game's properties, read from the game.
    const std::array<int, 4> &keypic() const;
    qint64 TestStart() const;
    int ScaleOffset() const;
    int PickedMode() const;
    int SavedFour() const;
    bool playing() const;
    int selection() const;
    int tempscore() const;
    int SavedIndex() const;
    const std::array<bool, 4> &MistakeStaff() const;
    const std::array<int, 4> &buzzercount() const;
    // The statistics series of the current run, and the running time.
    velkora::Series &series();
    int MinutesRun() const;

    // The writing staves' drag: the button went down on a staff, the pointer is inside it, the
    // highlight is drawn.
    bool mButtDn() const { return m_mButtDn; }
    bool mousein() const { return m_mousein; }
    bool HltOn() const { return m_hltOn; }

    // True while the Stats window is open; app/ keeps it as it opens and closes that window.
    bool StatsOpen() const { return m_statsOpen; }
    void setStatsOpen(bool open) { m_statsOpen = open; }

    // The two drawers, created by app/ and live for the whole run. The window itself never
    // reaches into them.
    Settings *Drawer() const { return m_drawer; }
    Settings2 *Drawer2() const { return m_drawer2; }
    void setDrawers(Settings *drawer, Settings2 *drawer2);

    // The one way to change the game type (the settings drawer's slider calls it): resets the
    // game, ends a drag, switches the layout, then announces gameTypeChanged.
    void setGameType(int gameNum);
    // Layout switch.
    void IdentificationSetup();
    void WritingSetup();

    // Mouse tips: Module1::gBoxMouseVal is written here only.
    bool mouseTips() const;
    void setMouseTips(bool on);

    // Start and Reset (also reached by ButtonPlay()->click() and ButtonStop()->click()).
    void ButtonPlay_Action() { m_game->ButtonPlay_Action(); }
    void ButtonStop_Action() { m_game->ButtonStop_Action(); }

    // The game's timer actions.
    void Flasher_Action() { m_game->Flasher_Action(); }
    void MinTimer_Action() { m_game->MinTimer_Action(); }
    void buzzer_Action(int i) { m_game->buzzer_Action(i); }
    void TimerMinutes_Action() { m_game->TimerMinutes_Action(); }

    // The game's draws. PickRnd returns false, and draws nothing, when no clef is enabled.
    bool PickRnd(int i) { return m_game->PickRnd(i); }
    int PickDifferent() const { return m_game->PickDifferent(); }
    // The question label for the target staff; empty when no mode is enabled.
    QString PickText(int i) { return m_game->PickText(i); }
    QString PickText2(int i) const { return m_game->PickText2(i); }
    void DispRnd(int i) { m_game->DispRnd(i); }
    // The marker's left edge for key index k; sets its top, width and height.
    int DrawGDot(int k);

    // Answers.
    bool key_MouseDown(int k, QPoint pos);
    void key_MouseUp(int k, QPoint pos);
    void checkselection(int k) { m_game->checkselection(k); }
    bool StaffCanvas_MouseDown(int i, QPoint pos);
    void StaffCanvas_MouseDrag(int i, QPoint pos);
    void StaffCanvas_MouseEnter(int i);
    void StaffCanvas_MouseExit(int i);
    void StaffCanvas_MouseUp(int i, QPoint pos);
    void buzzeroff(int i) { m_game->buzzeroff(i); }
    void GetScore() { m_game->GetScore(); }

    // What the window surface shows (painted by the overlay): the highlighted staff, or -1.
    int highlightedStaff() const { return m_highlightStaff; }
    // True while a drawn question is on screen and waits for its answer.
    bool questionShown() const { return m_game->questionShown(); }

    // MenuClient: every Help command.
    velkora::MenuCommands answeredCommands() const override;

    // Both drawers start open, so both drawer buttons start pressed.
    void pressDrawerButtons();

    // Keyboard play: the keys (one Tab stop, the arrows move in pitch order) and the writing
    // staves (one Tab stop, the arrows move in the two-by-two grid).
    velkora::FocusGroup *keyboardFocus() const { return m_keyboardPlay->keyboardFocus(); }
    velkora::FocusGroup *staffFocus() const { return m_keyboardPlay->staffFocus(); }
    // The focused key or staff as the overlay marks it: its index, or -1.
    int focusMarkedKey() const { return m_keyboardPlay->focusMarkedKey(); }
    int focusMarkedStaff() const { return m_keyboardPlay->focusMarkedStaff(); }
    // The key indices in pitch order (C, C sharp, D flat, D ... B sharp, C), and the staves in
    // reading order (top left, top right, bottom left, bottom right).
    static const std::array<int, 22> &keysInPitchOrder()
    {
        return KeyboardPlay::keysInPitchOrder();
    }
    static constexpr std::array<int, 4> kStavesInReadingOrder = KeyboardPlay::kStavesInReadingOrder;
    // The labels that name, for assistive technology, the tonic over a wrongly chosen staff.
    const std::array<QLabel *, 4> &tonicText() const { return m_ui.tonicText; }
    // A note name typed in an identification game ("F#"), shown in the question's frame until
    // Return answers with it; empty when none is being typed.
    QLabel *typedNote() const { return m_ui.typedNote; }
    QString typedName() const { return m_typedNames->typed(); }
    // The key a typed name answers with (the first of the two Cs), or -1 for none.
    static int keyForName(const QString &name) { return TypedNames::keyForName(name); }

    // The practice aids, off at start. The Practice menu's items call these; each keeps its
    // item's check mark.
    PracticeMenu *practiceMenu() const { return m_practiceMenu; }
    const velkora::PracticeAids &practiceAids() const { return m_game->practiceAids(); }
    void setKeysLabelled(bool on);
    void setPressedKeyNamed(bool on);
    void setAnswerShownAfterMisses(bool on);
    void setSignatureSet(velkora::SignatureSet set);
    void setSummaryAfterTimedGame(bool on);
    // The answers of the current series by question, for the practice windows.
    const velkora::AnswerLog &answerLog() const { return m_game->answerLog(); }
    // Wrong answers to the question now asked.
    int missesOnQuestion() const { return m_game->missesOnQuestion(); }
    // The right key or staff is marked (the third miss with its aid on).
    bool answerMarked() const { return m_game->answerMarked(); }
    // The name of the wrongly pressed key, shown with the "XX" while its aid is on.
    QLabel *PressedKeyName() const { return m_ui.PressedKeyName; }
    // What screen readers say unprompted (velkora::Notice).
    Notice *notice() const { return m_notice; }
    KeyboardLabels *keyboardLabels() const { return m_keyboardLabels; }

Q_SIGNALS:
    // GetScore recorded an answer; number counts the answers of the series from 1.
    void answerRecorded(int number);
    // The same answer with what a kept history needs; announced with answerRecorded.
    void answerJudged(const velkora::JudgedAnswer &answer);
    // Start emptied the series; Reset (or a change of game type) ended the game.
    void gameStarted();
    void gameReset();
    // The running time went up by a minute (Module1::StaticMinutesVar).
    void runningTimeChanged();
    void gameTypeChanged(int gameNum);
    void mouseTipsChanged(bool on);
    // The offset the bottom drawer keeps from the window's right edge.
    void drawerOffsetChanged(int offset);
    // The alert Start shows when nothing can be asked (modal: it returns when the alert is
    // closed).
    void startAlertRequested();
    // The Practice menu's requests: a 30-second game ran out with its summary aid on, and the
    // Missed Signatures command.
    void timedGameSummaryRequested(const velkora::GameSummary &summary);
    void missedSignaturesRequested();
    // Signatures ▸ Custom…: the ticks are asked for; the set stays as it is until they come.
    void customSignaturesRequested();

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void createControls();
    void createDrawerButtons();
    void applyLayout(const velkora::window1layout::TaskLayout &layout);
    void setContentWidth(int width);
    void connectGame();
    void gameStarted_();
    void gameReset_();
    void showStaff(int i);
    void setStaffBlank(int i);
    void refuseStaff(int i);
    void showMistake(int i);
    void wrongMarkFlashed(int i, bool shown);
    void wrongMarkEnded(int i);
    void redrawWindow();
    void drawHighlight(int i);
    void updateSurface(const QRect &area);
    void beginAnswer();
    void endAnswer();
    void questionChanged();
    void wrongAnswer(int key);
    void tellWrongAnswer(int key);
    // What changes only for assistive technology (descriptions, notices, the tonic texts) waits
    // while an answer is handled, and is told once the outcome's frame has gone out.
    void afterOutcome(std::function<void()> told);
    // What screen readers are told: the question on screen, the key staff shows in the mode
    // asked, and the figures of a timed game that ran out.
    QString spokenQuestion() const;
    QString spokenKey(int staff) const;
    void announceTimedResult();
    void spaceBar(QKeyEvent *e);
    void updateTonicTexts();
    void createPracticeAids();
    void hidePressedKeyName();
    void updateAnswerMark();
    void setAids(const std::function<void(velkora::PracticeAids &)> &change);

    // The controls' signals reach the window through this receiver. It goes first as the window
    // is destroyed, so what the controls report as they lose the focus and the pointer then
    // reaches nothing.
    QObject m_controlsReceiver;
    velkora::Game *m_game = nullptr;
    velkora::Window1Controls m_ui;
    QWidget *m_frame = nullptr;
    QWidget *m_content = nullptr;
    Window1Overlay *m_overlay = nullptr;
    Settings *m_drawer = nullptr;
    Settings2 *m_drawer2 = nullptr;
    bool m_statsOpen = false;
    bool m_mButtDn = false;
    bool m_mousein = false;
    bool m_hltOn = false;
    int m_highlightStaff = -1;
    // While an answer is handled the window's paint pass waits, so that its outcome reaches the
    // screen in one pass at the end, and the answer is announced only after that.
    bool m_answering = false;
    bool m_passHeld = false;
    // The pass that shows an answer's outcome is running: the X server is let take its frame.
    bool m_outcomePass = false;
    // What the running paint pass has painted under the overlay, in the window's coordinates.
    bool m_inPass = false;
    QRegion m_paintedSurface;
    int m_heldAnswer = 0;
    std::vector<std::function<void()>> m_heldTelling;
    bool m_tonicTextsHeld = false;
    velkora::JudgedAnswer m_heldJudged;
    bool m_opened = false;
    bool m_gameRunning = false;
    KeyboardPlay *m_keyboardPlay = nullptr;
    TypedNames *m_typedNames = nullptr;

    PracticeMenu *m_practiceMenu = nullptr;
    KeyboardLabels *m_keyboardLabels = nullptr;
    // What screen readers say unprompted: questions, wrong answers, a timed game's end.
    Notice *m_notice = nullptr;

    friend class Window1Overlay;
};

} // namespace velkora
