// SPDX-License-Identifier: MIT
#pragma once

#include "controls/menuclient.h"
#include "controls/roundrectangle.h"
#include "core/answerlog.h"
#include "core/judgedanswer.h"
#include "core/practiceaids.h"
#include "core/series.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"

#include <QMainWindow>
#include <QRegion>
#include <QtGlobal>

#include <array>

class QGroupBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velkora {

class KeyboardLabels;
class PracticeMenu;
class Window1Overlay;
class Settings;
class Settings2;
class cSquareMultiButton2;
class FocusGroup;

namespace window1layout {
struct TaskLayout;
}

// The trainer's main window. Its content area (content()) is 196 (identification) or 358
// (writing) by 300 pixels; every control geometry is in content() coordinates. Controls carry
// their names as object names ("StaffCanvas2", "key13"). It knows none of the windows around
// it: it announces what changed with signals, and app/ connects the drawers and the Stats
// window to them.
class Window1 : public QMainWindow, public velkora::MenuClient {
    Q_OBJECT
public:
    explicit Window1(QWidget *parent = nullptr);
    ~Window1() override;

    // The help tag of ButtonPlay while mouse tips are on.
    static constexpr char kButtonPlayHelpTag[] = QT_TRANSLATE_NOOP(
        "velkora::Window1",
        "Starts a new game. The space bar also starts a game, and resets a running one.");

    // The opening steps' defaults; app/ then adds the drawers, which choose game type 0.
    void Open();

    QWidget *content() const { return m_content; }
    int Width() const;

    // Controls, in creation order.
    QFrame *ImageWell2 = nullptr;
    QPushButton *ButtonPlay = nullptr;
    QPushButton *ButtonStop = nullptr;
    RoundRectangle *RoundRectangle3 = nullptr;
    std::array<Canvas *, 4> StaffCanvas{};
    std::array<KeyHitArea *, 34> key{}; // nullptr where an index has no hit area
    RoundRectangle *RoundRectangle5 = nullptr;
    RoundRectangle *RoundRectangle2 = nullptr; // the pressed-key marker
    std::array<QLabel *, 4> xxText{};
    QLabel *StaticText3 = nullptr; // the question label
    std::array<QTimer *, 4> buzzer{};
    QTimer *TimerMinutes = nullptr;
    velkora::cSquareMultiButton2 *cSquareMultiButton0 = nullptr; // opens and closes Drawer
    velkora::cSquareMultiButton2 *cSquareMultiButton1 = nullptr; // opens and closes Drawer2
    QTimer *Flasher = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QTimer *MinTimer = nullptr;
    RoundRectangle *RoundRectangle1 = nullptr;
    RoundRectangle *RoundRectangle4 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupIntSel = nullptr;
    QGroupBox *GroupBox3 = nullptr;

    // Question state.
    std::array<int, 4> keypic{};
    qint64 TestStart = 0; // TotalSeconds of the last draw
    int ScaleOffset = 0;
    int PickedMode = 0;
    int SavedFour = 0;

    // Game and input state.
    bool playing = false;
    int selection = 0;
    int tempscore = 0;
    bool mButtDn = false;
    bool mousein = false;
    bool HltOn = false;
    int SavedIndex = 0;
    std::array<bool, 4> MistakeStaff{};
    std::array<int, 4> buzzercount{};

    // The statistics series of the current run, and the running time.
    velkora::Series series;
    int MinutesRun = 0;
    // True while the Stats window is open; app/ keeps it as it opens and closes that window.
    bool StatsOpen = false;

    // The two drawers, created by app/ and live for the whole run. The window itself never
    // reaches into them.
    Settings *Drawer = nullptr;
    Settings2 *Drawer2 = nullptr;

    // The one way to change the game type (the settings drawer's slider calls it): resets the
    // game, ends a drag, switches the layout, then announces gameTypeChanged.
    void setGameType(int gameNum);
    // Layout switch.
    void IdentificationSetup();
    void WritingSetup();

    // Mouse tips: Module1::gBoxMouseVal is written here only.
    bool mouseTips() const;
    void setMouseTips(bool on);

    // Start and Reset (also reached by ButtonPlay->click() and ButtonStop->click()).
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
    QString PickText2(int i) const;
    void DispRnd(int i);
    // The marker's left edge for key index k; sets its top, width and height.
    int DrawGDot(int k);

    // Answers.
    bool key_MouseDown(int k, QPoint pos);
    void key_MouseUp(int k, QPoint pos);
    void checkselection(int k);
    bool StaffCanvas_MouseDown(int i, QPoint pos);
    void StaffCanvas_MouseDrag(int i, QPoint pos);
    void StaffCanvas_MouseEnter(int i);
    void StaffCanvas_MouseExit(int i);
    void StaffCanvas_MouseUp(int i, QPoint pos);
    void buzzeroff(int i);
    void GetScore();

    // What the window surface shows (painted by the overlay): the highlighted staff, or -1.
    int highlightedStaff() const { return m_highlightStaff; }
    // True while a drawn question is on screen and waits for its answer.
    bool questionShown() const { return m_questionShown; }

    // MenuClient: every Help command.
    velkora::MenuCommands answeredCommands() const override;

    // Both drawers start open, so both drawer buttons start pressed.
    void pressDrawerButtons();

    // Keyboard play: the keys (one Tab stop, the arrows move in pitch order) and the writing
    // staves (one Tab stop, the arrows move in the two-by-two grid).
    velkora::FocusGroup *keyboardFocus() const { return m_keyFocus; }
    velkora::FocusGroup *staffFocus() const { return m_staffFocus; }
    // The focused key or staff as the overlay marks it: its index, or -1.
    int focusMarkedKey() const;
    int focusMarkedStaff() const;
    // The key indices in pitch order (C, C sharp, D flat, D ... B sharp, C), and the staves in
    // reading order (top left, top right, bottom left, bottom right).
    static const std::array<int, 22> &keysInPitchOrder();
    static constexpr std::array<int, 4> kStavesInReadingOrder{0, 2, 1, 3};
    // The labels that name, for assistive technology, the tonic over a wrongly chosen staff.
    std::array<QLabel *, 4> tonicText{};
    // A note name typed in an identification game ("F#"), shown in the question's frame until
    // Return answers with it; empty when none is being typed.
    QLabel *typedNote = nullptr;
    QString typedName() const { return m_typed; }
    // The key a typed name answers with (the first of the two Cs), or -1 for none.
    static int keyForName(const QString &name);

    // The practice aids, off at start. The Practice menu's items call these; each keeps its
    // item's check mark.
    PracticeMenu *practiceMenu() const { return m_practiceMenu; }
    const velkora::PracticeAids &practiceAids() const { return m_aids; }
    void setKeysLabelled(bool on);
    void setPressedKeyNamed(bool on);
    void setAnswerShownAfterMisses(bool on);
    void setSignatureSet(velkora::SignatureSet set);
    void setSummaryAfterTimedGame(bool on);
    // The answers of the current series by question, for the practice windows.
    const velkora::AnswerLog &answerLog() const { return m_answerLog; }
    // Wrong answers to the question now asked.
    int missesOnQuestion() const { return m_missesOnQuestion; }
    // The right key or staff is marked (the third miss with its aid on).
    bool answerMarked() const;
    // The name of the wrongly pressed key, shown with the "XX" while its aid is on.
    QLabel *PressedKeyName = nullptr;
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

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void createControls();
    void createDrawerButtons();
    void applyLayout(const velkora::window1layout::TaskLayout &layout);
    void setContentWidth(int width);
    void setStaffBlank(int i);
    void blankQuestionStaves();
    void setStaffMistaken(int i, bool mistaken);
    void redrawWindow();
    void drawHighlight(int i);
    void updateSurface(const QRect &area);
    void nextQuestion();
    QString drawIdentificationQuestion();
    QString drawWritingQuestion();
    void showDrawnStaves();
    void beginAnswer();
    void endAnswer();
    bool anythingToDraw() const;
    void endGameWithNothingToDraw();
    void createKeyboardPlay();
    void nameForAssistiveTechnology(bool writing);
    void questionChanged();
    void wrongAnswer();
    void spaceBar(QKeyEvent *e);
    bool typeNote(QKeyEvent *e);
    void setTyped(const QString &typed);
    void updateTonicTexts();
    void createPracticeAids();
    void hidePressedKeyName();
    void updateAnswerMark();

    QWidget *m_frame = nullptr;
    QWidget *m_content = nullptr;
    Window1Overlay *m_overlay = nullptr;
    int m_highlightStaff = -1;
    bool m_questionShown = false;
    // While a question is drawn the staves are only noted; they are shown together once the
    // draw is complete, so the draw's yields paint nothing half-drawn.
    bool m_drawing = false;
    std::array<bool, 4> m_drawnStaves{};
    // While an answer is handled, what it changes on the window surface is collected and the
    // answer is announced only after the outcome has been painted.
    bool m_answering = false;
    QRegion m_heldSurface;
    int m_heldAnswer = 0;
    velkora::JudgedAnswer m_heldJudged;
    qint64 m_drawnAtMs = 0; // SteadyMilliseconds of the last draw
    int m_judgedKey = -1;   // the key whose answer is being judged
    bool m_opened = false;
    velkora::FocusGroup *m_keyFocus = nullptr;
    velkora::FocusGroup *m_staffFocus = nullptr;
    QString m_typed;
    int m_typedKeyHeld = -1; // the key a typed name pressed with Return, until Return comes up

    velkora::PracticeAids m_aids;
    PracticeMenu *m_practiceMenu = nullptr;
    KeyboardLabels *m_keyboardLabels = nullptr;
    velkora::AnswerLog m_answerLog;
    int m_askedMode = 0;
    int m_missesOnQuestion = 0;

    friend class Window1Overlay;
};

} // namespace velkora
