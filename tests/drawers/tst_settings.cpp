// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/module1.h"
#include "controls/csquaremultibutton.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "support/mainwindow.h"
#include "support/testsupport.h"
#include "trainer/window1.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::fireTimer;
using velkora::test::openMainWindow;
using velkora::test::ScopedClock;
using velkora::test::ScopedRnd;
using velkora::test::scriptWriting;

namespace {
// Reads the colour from the label's palette, which is where the chosen or unchosen state of a clef
// shows.
QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}
// Text colour of a chosen clef; the grey below marks an unchosen one.
const QColor kBlack(0, 0, 0);
const QColor kGrey(0x63, 0x63, 0x63);
} // namespace

// Drives the settings drawer inside a real main window, through slider values and through mouse
// events, and checks the results in three places: the controls, the Module1 globals and the main
// window's layout and game state. Each test gets its own window from init. Tests that need a
// running game put a ScopedClock and a ScopedRnd in place before pressing start, so that time and
// random choices are under their control.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensShowingTheDefaultChoices();
    void bothDrawersAreOpenAtStart();
    void everyPositionResetsTheGameAndSetsTheLayoutAndBar_data();
    void everyPositionResetsTheGameAndSetsTheLayoutAndBar();
    void thirtySecondWritingKeepsTheBarThatAnInterruptedGameLeft();
    void clickOnTheTrackMovesStraightToTheClickedPosition_data();
    void clickOnTheTrackMovesStraightToTheClickedPosition();
    void draggedThumbFollowsThePointerFromWhereItWasHeld();
    void clickOnAChosenClefUnchoosesItAtThePress();
    void clickOnAnUnchosenClefChoosesItAtTheRelease();
    void clefDraggedOffAndReleasedOutsideStaysUnchosen();
    void clickOnAModeFlipsItsChoice_data();
    void clickOnAModeFlipsItsChoice();
    void mouseTipsGiveAndTakeTheStartButtonsTip_data();
    void mouseTipsGiveAndTakeTheStartButtonsTip();
    void settingMouseTipsToTheirValueRunsNothing();

private:
    // Converts a point from a control's coordinates to the main window's, because the mouse events
    // below are sent to the window.
    QPoint inWindow(QWidget *control, QPoint p) const { return control->mapTo(w, p); }
    // Sent to the window's handle and not to the control, so Qt itself finds the widget under the
    // point, as with a real mouse. A control that is covered or misplaced would therefore miss its
    // press.
    void press(QWidget *control, QPoint p)
    {
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, inWindow(control, p));
    }
    // The point may lie outside the control; the test of a dragged clef relies on that.
    void release(QWidget *control, QPoint p)
    {
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, inWindow(control, p));
    }
    void click(QWidget *control)
    {
        const QPoint c = control->rect().center();
        press(control, c);
        release(control, c);
    }

    Window1 *w = nullptr;
    Settings *s = nullptr;
};

void TestSettings::init()
{
    // QVERIFY returns from init on failure, so w is not used below unless the window opened.
    QVERIFY(openMainWindow(w));
    s = w->Drawer();
    QVERIFY(s);
}

void TestSettings::cleanup()
{
    closeMainWindow(w);
    // The drawer belongs to the window just closed, so the pointer must not be kept.
    s = nullptr;
}

void TestSettings::opensShowingTheDefaultChoices()
{
    // Treble and bass are chosen at the start. The array, the names and the clef buttons share one
    // index.
    const std::array<bool, 5> chosen{true, true, false, false, false};
    const QStringList names{"Treble", "Bass", "Soprano", "Alto", "Tenor"};
    for (int i = 0; i < 5; ++i) {
        const velkora::clef *button = s->clef[std::size_t(i)];
        QCOMPARE(button->objectName(), QStringLiteral("clef%1").arg(i));
        QVERIFY(button->Toggle);
        QCOMPARE(button->toggleOn, chosen[std::size_t(i)]);
        // The icon has to agree with toggleOn: a chosen clef stays on its pressed icon, an
        // unchosen one shows the enabled icon.
        QVERIFY(
            button->isShowing(chosen[std::size_t(i)] ? button->pressedIcon : button->enabledIcon));
        QCOMPARE(s->Text[std::size_t(i)]->text(), names[i]);
        QCOMPARE(textColour(s->Text[std::size_t(i)]), chosen[std::size_t(i)] ? kBlack : kGrey);
    }
    const QStringList modes{"Major/Ionian", "Dorian",        "Phrygian", "Lydian",
                            "Mixolydian",   "Minor/Aeolian", "Locrian"};
    for (int n = 0; n < 7; ++n) {
        const cSquareMultiButton *button = s->scale(n);
        QCOMPARE(button->objectName(), QStringLiteral("scale%1").arg(n));
        QCOMPARE(button->sName, QList<QString>{modes[n]});
        QCOMPARE(button->bButtonVal, QList<bool>{n == 0});
        // Rows are 25 apart but 26 high, so neighbours share one line: button 0 covers y 65 to 90
        // and button 1 starts at 90.
        QCOMPARE(button->geometry(), QRect(89, 65 + 25 * n, 91, 26));
    }
    QCOMPARE(s->Slidergame->value(), 0);
    QCOMPARE(s->Slidergame->minimum(), 0);
    QCOMPARE(s->Slidergame->maximum(), 5);
    QCOMPARE(s->StaticText12->text(), QStringLiteral("Normal Identification"));
    QVERIFY(!s->BoxMouse->isChecked());
    // The box is hidden from the user, yet it exists and works; later tests set it from code.
    QVERIFY(s->BoxMouse->isHidden());
    QVERIFY(w->ButtonPlay()->toolTip().isEmpty());
    QCOMPARE(Module1::gGameNum, 0);
    QCOMPARE(s->size(), QSize(183, 280));
}

void TestSettings::bothDrawersAreOpenAtStart()
{
    QVERIFY(!s->IsClosed());
    QVERIFY(!w->Drawer2()->IsClosed());
    // Edge 4 is the bottom and edge 8 the right side, so the two drawers do not compete for one
    // edge.
    QCOMPARE(s->CurrentEdge(), 4);
    QCOMPARE(w->Drawer2()->CurrentEdge(), 8);
    QCOMPARE(s->TrailingOffset(), 0);
    QCOMPARE(w->Drawer2()->TrailingOffset(), 78);
    QCOMPARE(s->Parent(), w);
    QCOMPARE(w->Drawer2()->Parent(), w);
    QCOMPARE(w->content()->size(), QSize(196, 300));
    QVERIFY(s->isVisible());
    QVERIFY(w->Drawer2()->isVisible());
}

// Each row starts a game at one position and moves to another. Positions 0 to 2 identify and use
// width 196, positions 3 to 5 write and use width 358; the bar belongs to the two 30-second games,
// 2 and 5.
void TestSettings::everyPositionResetsTheGameAndSetsTheLayoutAndBar_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<int>("width");
    QTest::newRow("0 from 3") << 3 << 0 << "Normal Identification" << false << 196;
    QTest::newRow("1 from 0") << 0 << 1 << "Flashed Identification" << false << 196;
    QTest::newRow("2 from 1") << 1 << 2 << "30-Second Identification" << true << 196;
    QTest::newRow("3 from 2") << 2 << 3 << "Normal Writing" << false << 358;
    QTest::newRow("4 from 3") << 3 << 4 << "Flashed Writing" << false << 358;
    QTest::newRow("5 from 4") << 4 << 5 << "30-Second Writing" << true << 358;
    // Both positions identify, so the width stays the same; the game must be reset all the same.
    QTest::newRow("1 from 2, same task") << 2 << 1 << "Flashed Identification" << false << 196;
}

// Builds up as much state as the starting position allows, namely a running game, a countdown
// value and a staff drag, then moves the slider once and checks that this state is gone and the
// new layout is in place.
void TestSettings::everyPositionResetsTheGameAndSetsTheLayoutAndBar()
{
    QFETCH(int, from);
    QFETCH(int, p);
    QFETCH(QString, name);
    QFETCH(bool, bar);
    QFETCH(int, width);
    s->Slidergame->setValue(from);
    ScopedClock clock;
    // Enough for either task: four different staves, the target, the mode.
    ScopedRnd rnd;
    scriptWriting(rnd, {0, 1, 2, 3}, 0, 0);
    w->ButtonPlay_Action();
    QVERIFY(w->playing());
    // 17 is a value a fresh game would not show, so the check of the bar below can tell a refilled
    // bar from one left alone.
    w->game()->setCountdown(17);
    // A drag on a staff is under way where the task has staves to drag on.
    if (isWritingGame(from))
        QVERIFY(w->StaffCanvas_MouseDown(0, QPoint()));
    // The three drag flags are set together in a writing game; in the other games the expression
    // must be false.
    QCOMPARE(w->mButtDn() && w->HltOn() && w->mousein(), isWritingGame(from));

    s->Slidergame->setValue(p);

    QVERIFY(!w->playing());
    QVERIFY(w->ButtonPlay()->isEnabled());
    QVERIFY(w->StaticText3()->text().isEmpty());
    QCOMPARE(Module1::gGameNum, p);
    // A drag left half done would otherwise carry over into the next game, so each flag must be
    // cleared on its own.
    QVERIFY(!w->mButtDn() && !w->HltOn() && !w->mousein());
    QCOMPARE(s->StaticText12->text(), name);
    QCOMPARE(w->ProgressBar1()->isVisible(), bar);
    // Position 2 alone refills the bar to 300. The others leave 17, even position 5, which shows
    // the bar.
    QCOMPARE(w->ProgressBar1()->value(), p == 2 ? 300 : 17);
    QCOMPARE(w->Width(), width);
    // The offset takes up the widening of the content: 358 - 196 = 162, so the drawer stays as
    // wide as it was.
    QCOMPARE(s->TrailingOffset(), width == 358 ? 162 : 0);
    // The settings drawer keeps its span under the left column.
    QCOMPARE(s->mapTo(w, QPoint(0, 0)).x(), w->content()->mapTo(w, QPoint(0, 0)).x() + 6);
    // The second drawer moves with the right edge of the content, 6 pixels in from it at either
    // width.
    QCOMPARE(w->Drawer2()->mapTo(w, QPoint(0, 0)).x(),
             w->content()->mapTo(w, QPoint(width, 0)).x() + 6);
}

void TestSettings::thirtySecondWritingKeepsTheBarThatAnInterruptedGameLeft()
{
    s->Slidergame->setValue(2);
    ScopedClock clock;
    ScopedRnd rnd;
    w->ButtonPlay_Action();
    // Each firing takes one off the bar: 300 - 40 = 260.
    for (int tick = 0; tick < 40; ++tick)
        QVERIFY(fireTimer(w->MinTimer()));
    QCOMPARE(w->ProgressBar1()->value(), 260);
    // Changing position stops the game but keeps its bar at 260; going back to 2 is what refills
    // it.
    s->Slidergame->setValue(5);
    QVERIFY(w->ProgressBar1()->isVisible());
    QCOMPARE(w->ProgressBar1()->value(), 260);
    s->Slidergame->setValue(2);
    QCOMPARE(w->ProgressBar1()->value(), 300);
}

void TestSettings::clickOnTheTrackMovesStraightToTheClickedPosition_data()
{
    QTest::addColumn<int>("from");
    // The columns tick and to differ in meaning: one says where the mouse goes, the other which
    // value must result.
    QTest::addColumn<int>("tick");   // the tick clicked at
    QTest::addColumn<int>("offset"); // pixels right of that tick
    QTest::addColumn<int>("to");
    QTest::newRow("0 to 3") << 0 << 3 << 0 << 3;
    QTest::newRow("5 to 0") << 5 << 0 << 0 << 0;
    QTest::newRow("0 to 5") << 0 << 5 << 0 << 5;
    QTest::newRow("2 to 4") << 2 << 4 << 0 << 4;
    // Six pixels off a tick is still nearest to that tick, on either side of it, so the value must
    // not slip to a neighbour.
    QTest::newRow("4 to 1, a little right of its tick") << 4 << 1 << 6 << 1;
    QTest::newRow("0 to 2, a little left of its tick") << 0 << 2 << -6 << 2;
}

void TestSettings::clickOnTheTrackMovesStraightToTheClickedPosition()
{
    QFETCH(int, from);
    QFETCH(int, tick);
    QFETCH(int, offset);
    QFETCH(int, to);
    s->Slidergame->setValue(from);
    ScopedClock clock;
    // Enough for either task: four different staves, the target, the mode.
    ScopedRnd rnd;
    scriptWriting(rnd, {0, 1, 2, 3}, 0, 0);
    w->ButtonPlay_Action();
    QVERIFY(w->playing());
    // Both spies are created after the slider is at its start and the game runs, so they count the
    // effects of the click alone.
    QSignalSpy changes(s->Slidergame, &QSlider::valueChanged);
    QSignalSpy resets(w, &Window1::gameReset);
    // In order of position, so Separator3 comes before Separator2; the index must equal the slider
    // value.
    const QList<QWidget *> ticks{s->Separator1, s->Separator3, s->Separator2,
                                 s->Separator4, s->Separator5, s->Separator6};
    // Given in the drawer's coordinates: the tick supplies x and the slider's middle supplies y,
    // which puts the point on the track.
    const QPoint at(ticks[tick]->x() + offset, s->Slidergame->geometry().center().y());
    press(s, at);
    // One change at the press, straight to the target. A slider that moved in page steps would
    // report a value on the way, for example in 0 to 5.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), to);
    QCOMPARE(Module1::gGameNum, to);
    QVERIFY(!w->playing());
    release(s, at);
    // The release adds no second change, and the game was reset once.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(s->Slidergame->value(), to);
}

// The distance between pointer and thumb middle is fixed at the press and kept during the drag.
// The targets below carry the same two pixels, so the thumb lands exactly on each tick.
void TestSettings::draggedThumbFollowsThePointerFromWhereItWasHeld()
{
    s->Slidergame->setValue(1);
    QSignalSpy changes(s->Slidergame, &QSlider::valueChanged);
    const int y = s->Slidergame->geometry().center().y();
    // Held two pixels right of its middle, the thumb stays put until it is moved.
    const QPoint held(s->Separator3->x() + 2, y);
    press(s, held);
    // Pressing on the thumb must not be taken for a click on the track, which would move it.
    QCOMPARE(changes.count(), 0);
    QTest::mouseMove(w->windowHandle(), inWindow(s, QPoint(s->Separator4->x() + 2, y)));
    // Separator4 marks position 3, and the value follows during the drag, before any release.
    QCOMPARE(s->Slidergame->value(), 3);
    QTest::mouseMove(w->windowHandle(), inWindow(s, QPoint(s->Separator6->x() + 2, y)));
    release(s, QPoint(s->Separator6->x() + 2, y));
    QCOMPARE(s->Slidergame->value(), 5);
    // One change for each move, 1 to 3 and 3 to 5; the release adds none.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(Module1::gGameNum, 5);
}

// Unchoosing happens at the press, while choosing, in the next test, waits for the release. The
// two directions are checked apart for that reason.
void TestSettings::clickOnAChosenClefUnchoosesItAtThePress()
{
    velkora::clef *treble = s->clef[0];
    press(treble, treble->rect().center());
    QVERIFY(!Module1::gbClefbutton[0]);
    QCOMPARE(textColour(s->Text[0]), kGrey);
    QVERIFY(treble->isShowing(treble->enabledIcon));
    release(treble, treble->rect().center());
    // The release ends the same click and must not choose the clef again.
    QVERIFY(!Module1::gbClefbutton[0]);
    // The neighbouring clef keeps its choice.
    QVERIFY(Module1::gbClefbutton[1]);
}

void TestSettings::clickOnAnUnchosenClefChoosesItAtTheRelease()
{
    velkora::clef *alto = s->clef[3];
    press(alto, alto->rect().center());
    // Nothing is chosen yet at the press, which leaves room to drag off and change one's mind.
    QVERIFY(!Module1::gbClefbutton[3]);
    release(alto, alto->rect().center());
    QVERIFY(Module1::gbClefbutton[3]);
    QVERIFY(alto->toggleOn);
    QVERIFY(alto->isShowing(alto->pressedIcon));
    QCOMPARE(textColour(s->Text[3]), kBlack);
}

void TestSettings::clefDraggedOffAndReleasedOutsideStaysUnchosen()
{
    velkora::clef *tenor = s->clef[4];
    press(tenor, tenor->rect().center());
    // 30 pixels beyond the right edge, at half height, so the point is clearly off the button.
    const QPoint outside(tenor->width() + 30, tenor->height() / 2);
    // The move has to come before the release, so that the button learns that the pointer has left
    // it.
    QTest::mouseMove(w->windowHandle(), inWindow(tenor, outside));
    release(tenor, outside);
    QVERIFY(!Module1::gbClefbutton[4]);
    QVERIFY(!tenor->toggleOn);
    QCOMPARE(textColour(s->Text[4]), kGrey);
}

void TestSettings::clickOnAModeFlipsItsChoice_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("major, chosen") << 0;
    QTest::newRow("Dorian") << 1;
    QTest::newRow("Locrian") << 6;
}

// Two clicks bring the mode back to where it began. The global and the button's own value are both
// checked after the first, since they are separate copies of one choice.
void TestSettings::clickOnAModeFlipsItsChoice()
{
    QFETCH(int, n);
    // Read before the click because the rows start differently: major is chosen, Dorian and
    // Locrian are not.
    const bool before = Module1::gbScaleButton[std::size_t(n)];
    click(s->scale(n));
    QCOMPARE(Module1::gbScaleButton[std::size_t(n)], !before);
    QCOMPARE(s->scale(n)->bButtonVal[0], !before);
    click(s->scale(n));
    QCOMPARE(Module1::gbScaleButton[std::size_t(n)], before);
}

void TestSettings::mouseTipsGiveAndTakeTheStartButtonsTip_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("on, then off") << false;
}

void TestSettings::mouseTipsGiveAndTakeTheStartButtonsTip()
{
    QFETCH(bool, on);
    s->BoxMouse->setChecked(true);
    // The off row switches on first; the box starts unchecked, so unchecking it at once would
    // change nothing and test nothing.
    if (!on)
        s->BoxMouse->setChecked(false);
    QCOMPARE(Module1::gBoxMouseVal, on);
    QCOMPARE(w->ButtonPlay()->toolTip(),
             on ? QString::fromLatin1(Window1::kButtonPlayHelpTag) : QString());
}

// A QCheckBox emits toggled just when its state changes, so setting the value it already has must
// not run the handler.
void TestSettings::settingMouseTipsToTheirValueRunsNothing()
{
    w->ButtonPlay()->setToolTip(QStringLiteral("untouched"));
    // Puts the global out of step with the unchecked box. If the handler ran, it would write false
    // here and empty the tip set above.
    Module1::gBoxMouseVal = true;
    s->BoxMouse->setChecked(false);
    QVERIFY(Module1::gBoxMouseVal);
    QCOMPARE(w->ButtonPlay()->toolTip(), QStringLiteral("untouched"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
