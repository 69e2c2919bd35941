// SPDX-License-Identifier: MIT
#pragma once

#include "app/menuclient.h"
#include "trainer/canvas.h"
#include "trainer/keyhitarea.h"
#include "trainer/roundrectangle.h"
#include "trainer/series.h"

#include <QMainWindow>
#include <QtGlobal>

#include <array>

class QGroupBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class Window1Overlay;
class Settings;
class Settings2;
namespace velkora {
class cSquareMultiButton2;
}

// The trainer's main window. Its content area (content()) is 196 (identification) or 358
// (writing) by 300 pixels; every control geometry is in content() coordinates. Controls carry
// their names as object names ("StaffCanvas2", "key13").
class Window1 : public QMainWindow, public velkora::MenuClient {
    Q_OBJECT
public:
    explicit Window1(QWidget *parent = nullptr);
    ~Window1() override;

    // The help tag of ButtonPlay while mouse tips are on.
    static constexpr char kButtonPlayHelpTag[] = QT_TRANSLATE_NOOP(
        "Window1",
        "Starts a new game. The space bar also starts a game, and resets a running one.");

    // The opening steps: defaults, drawers, game type 0. window1() runs them once, right after
    // the instance exists, so code they reach may already use window1().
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
    velkora::cSquareMultiButton2 *cSquareMultiButton0 = nullptr; // created by createDrawerButtons()
    velkora::cSquareMultiButton2 *cSquareMultiButton1 = nullptr;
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
    bool StatsOpen = false;

    Settings *Drawer = nullptr; // created by createDrawers(), live for the whole run
    Settings2 *Drawer2 = nullptr;

    // Layout switch.
    void IdentificationSetup();
    void WritingSetup();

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

    // MenuClient (window1menu.cpp).
    bool handlesMenuCommand(velkora::MenuCommand command) const override;
    void menuCommand(velkora::MenuCommand command) override;
    void EnableMenuItems() override;

    // Hooks filled in by the drawers (window1drawers.cpp).
    void createDrawers();
    void setDrawerTrailingOffset(int offset);
    void refreshStatisticsDrawer();
    void setStatsCountCaption(const QString &caption);
    void toggleSettingsDrawer();
    void toggleStatisticsDrawer();
    // Hooks of the drawer buttons (window1buttons.cpp).
    void createDrawerButtons();
    void pressDrawerButtons();
    // Hook of the statistics window (window1stats.cpp): repaints it only if it is open.
    void repaintStatsWindow();
    // Hook of the alert (window1alert.cpp).
    void showStartAlert();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void createControls();
    void setContentWidth(int width);
    void setStaffBlank(int i);
    void blankQuestionStaves();
    void setStaffMistaken(int i, bool mistaken);
    void redrawWindow();
    void drawHighlight(int i);
    void nextQuestion();
    void drawIdentificationQuestion();
    void drawWritingQuestion();
    bool anythingToDraw() const;
    void endGameWithNothingToDraw();

    QWidget *m_frame = nullptr;
    QWidget *m_content = nullptr;
    Window1Overlay *m_overlay = nullptr;
    int m_highlightStaff = -1;
    bool m_questionShown = false;
    bool m_opened = false;

    friend class Window1Overlay;
};

// The one main window, created (controls, then the opening steps) and shown at the first call.
Window1 *window1();
