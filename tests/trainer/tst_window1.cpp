// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/clock.h"
#include "base/module1.h"
#include "base/random.h"
#include "core/catalogue.h"
#include "core/keyboard.h"
#include "drawers/settings.h"
#include "resources/picturetable.h"
#include "support/mainwindow.h"
#include "support/testsupport.h"
#include "trainer/window1.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::fireTimer;
using velkora::test::mode;
using velkora::test::openMainWindow;
using velkora::test::question;
using velkora::test::ScopedClock;
using velkora::test::ScopedNoYield;
using velkora::test::ScopedRnd;
using velkora::test::scriptWriting;

namespace {

// Takes the base class pointer so that wells, canvases, frames and labels can all be compared
// through one call; the rectangle is in the parent's coordinates.
QRect rectOf(QWidget *w)
{
    return w->geometry();
}

// The colour a group frame's line gives a pixel it lies over: black at 58 of 255.
bool isShadeOf(QColor shaded, QColor under)
{
    // Each channel must equal the one beneath it times 197/255, within 1 to allow for rounding.
    // White at 255 has to come out near 197, and a channel of 100 gives 77.25, so 77 and 78 both
    // pass. One channel outside the tolerance rejects the whole colour.
    for (auto [s, u] :
         {std::pair{shaded.red(), under.red()}, std::pair{shaded.green(), under.green()},
          std::pair{shaded.blue(), under.blue()}})
        if (std::abs(s - u * (255 - 58) / 255.0) > 1.0)
            return false;
    return true;
}

// Sum of the channel differences, so it runs from 0 for equal colours to 765 between black and
// white. Alpha plays no part.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. The tests drive the window in two ways: through mouse and key events, or
// by calling its action methods directly where a timer would otherwise have to run out. The
// settings in Module1 are static, so they are shared by the window and the tests rather than held
// in this object.
class TestWindow1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before every test function and again before every data row, with cleanup
    // after each, so no test or row inherits a window from the one before.
    void init();
    void cleanup();

    void opensWithTheDefaults();
    void controlsStartWithTheirGeometryAndState_data();
    void controlsStartWithTheirGeometryAndState();
    void laterControlsLieOverEarlierOnes();
    void eachKeyCatchesTheClicksOfItsVisiblePart();
    void layoutRoundTripRestoresTheIdentificationValues();
    void groupFramesLieOnTheirRectanglesWithTheInsideUntouched_data();
    void groupFramesLieOnTheirRectanglesWithTheInsideUntouched();

    void identificationAnswers_data();
    void identificationAnswers();
    void keyPressWithoutGameShowsMarkerAndJudgesNothing();
    void keyReleasedElsewhereStillJudgesThePressedKey();
    void wrongAnswerFlashesTheMarkOverTheStaffFor900ms();
    void doubleClickIsTwoClicksNeverThree();
    void buzzerEndAfterResetLeavesTheStaffBlank();

    void wrongStaffShowsItsTonicAndTakesNoClicksUntilTheRightOne();
    void dragOutAndReleaseOutsideJudgesNothing();
    void changeOfGameTypeDuringADragJudgesNothing();
    void changeOfGameTypeDuringAKeyPressJudgesNothing();
    void pressOnAStaffIsRefusedInIdentificationGames();
    void writingDrawsShowFourDifferentSignatures();

    void flashedGamesBlankTheQuestion_data();
    void flashedGamesBlankTheQuestion();
    void endOfAFlashedGameCancelsItsFlash_data();
    void endOfAFlashedGameCancelsItsFlash();
    void thirtySecondGameResetsItselfAfterThreeHundredTicks();
    void resetStopsTheCountdown();
    void countdownBarShowsWhatRemainsOverItsWholeHeight_data();
    void countdownBarShowsWhatRemainsOverItsWholeHeight();

    void startWithNothingEnabledRunsWithoutAQuestion_data();
    void startWithNothingEnabledRunsWithoutAQuestion();
    void switchingOffTheLastClefDuringAGameEndsIt();

    void spaceBarStartsAndResets();
    void heldSpaceBarCountsOnce();

    void answerJudgedCarriesWhatAHistoryKeeps();
    void runningTimeText_data();
    void runningTimeText();

private:
    // The tests name points in the content widget's coordinates, the same ones the geometries are
    // given in, while the mouse events go to the window and need its coordinates.
    QPoint inWindow(QPoint contentPos) const { return w->content()->mapTo(w, contentPos); }
    // The event is sent to the native window handle and not to a chosen widget, so Qt itself
    // decides which child receives it. Stacking order, disabled widgets and the mouse grab
    // therefore take part in the test as they do for a user.
    void press(QPoint p) { QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, inWindow(p)); }
    void release(QPoint p)
    {
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, inWindow(p));
    }
    void move(QPoint p) { QTest::mouseMove(w->windowHandle(), inWindow(p)); }
    void click(QPoint p)
    {
        press(p);
        release(p);
    }
    // The index must be one the keyboard table holds, since the result is dereferenced unchecked.
    // The click lands on whichever key area is uppermost at the rectangle's centre.
    void clickKey(int k) { click(keyboardKey(k)->hit.center()); }
    // A disabled or covered staff does not get this click, which the tests of closed staves rely
    // on.
    void clickStaff(int i)
    {
        click(w->StaffCanvas()[static_cast<std::size_t>(i)]->geometry().center());
    }
    void chooseGameType(int p);
    // Looks a control up by its object name, through all levels below the content widget, and
    // gives null when no control has that name.
    QWidget *control(const QString &name) const { return w->content()->findChild<QWidget *>(name); }

    // Set by init and valid until cleanup; the tests borrow it and must not delete it.
    Window1 *w = nullptr;
};

void TestWindow1::init()
{
    QVERIFY(openMainWindow(w));
}

void TestWindow1::cleanup()
{
    closeMainWindow(w);
}

// The settings drawer's game-type slider, moved to position p.
void TestWindow1::chooseGameType(int p)
{
    // Moving the slider runs the same path as a user's choice, so the layout and a running game
    // react as well; writing gGameNum directly would change only the number. A failed comparison
    // here returns from this helper alone, and the calling test carries on although it is already
    // marked as failed.
    w->Drawer()->Slidergame->setValue(p);
    QCOMPARE(Module1::gGameNum, p);
}

void TestWindow1::opensWithTheDefaults()
{
    QCOMPARE(w->content()->size(), QSize(196, 300));
    QCOMPARE(w->Width(), 196);
    QCOMPARE(w->windowTitle(), QStringLiteral("Velkora"));
    QCOMPARE(Module1::gbClefbutton, (std::array<bool, 6>{true, true, false, false, false, false}));
    QCOMPARE(Module1::gbScaleButton[0], true);
    for (int m = 1; m < 9; ++m)
        QVERIFY(!Module1::gbScaleButton[static_cast<std::size_t>(m)]);
    QCOMPARE(Module1::gGameNum, 0);
    QCOMPARE(Module1::gGraphLeft, 220);
    QCOMPARE(Module1::gGraphTop, 50);
    QCOMPARE(Module1::StaticMinutesVar, QStringLiteral("Running for 0 minutes"));
    QVERIFY(w->ButtonPlay()->isEnabled() && w->ButtonPlay()->isDefault());
    QVERIFY(!w->ButtonStop()->isEnabled() && !w->ButtonStop()->isDefault());
    QCOMPARE(w->ButtonPlay()->text(), QStringLiteral("Start"));
    QCOMPARE(w->ButtonStop()->text(), QStringLiteral("Reset"));
    QVERIFY(!w->playing());
    // The minute timer runs from the moment the window opens, with or without a game, whereas the
    // flash, countdown and buzzer timers are idle until something starts them.
    QVERIFY(w->TimerMinutes()->isActive());
    QCOMPARE(w->TimerMinutes()->interval(), 60000);
    QVERIFY(!w->Flasher()->isActive() && w->Flasher()->isSingleShot());
    QCOMPARE(w->Flasher()->interval(), 1000);
    QVERIFY(!w->MinTimer()->isActive());
    QCOMPARE(w->ProgressBar1()->maximum(), 300);
    QCOMPARE(w->ProgressBar1()->value(), 300);
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::kK000);
    QCOMPARE(w->StaffCanvas()[1]->backdropId(), pictures::kKeyboard3f);
    QVERIFY(w->StaticText3()->text().isEmpty());
    for (QTimer *t : w->buzzer()) {
        QVERIFY(!t->isActive());
        QCOMPARE(t->interval(), 150);
    }
}

void TestWindow1::controlsStartWithTheirGeometryAndState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    // The control's name serves both as the row's tag and as the object name to look up, so a
    // failure report names the control.
    const auto row = [](const char *name, QRect r, bool shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << r << shown;
    };
    row("ImageWell2", {17, 39, 162, 31}, true);
    row("ButtonPlay", {36, 7, 60, 20}, true);
    row("ButtonStop", {102, 7, 60, 20}, true);
    row("RoundRectangle3", {19, 76, 158, 82}, true);
    row("StaffCanvas0", {36, 77, 124, 81}, true);
    row("RoundRectangle5", {19, 164, 158, 82}, false);
    row("StaffCanvas1", {17, 162, 162, 91}, true);
    row("RoundRectangle2", {24, 415, 7, 24}, false);
    row("xxText0", {23, 87, 149, 66}, false);
    row("StaticText3", {17, 43, 162, 26}, true);
    row("cSquareMultiButton0", {36, 272, 60, 20}, true);
    row("cSquareMultiButton1", {102, 272, 60, 20}, true);
    row("ProgressBar1", {36, 74, 124, 5}, false);
    row("RoundRectangle1", {184, 76, 158, 82}, false);
    row("StaffCanvas2", {201, 77, 124, 81}, false);
    row("RoundRectangle4", {184, 164, 158, 82}, false);
    row("StaffCanvas3", {201, 165, 124, 81}, false);
    row("GroupBox4", {17, 162, 162, 91}, true);
    row("GroupBox1", {182, 74, 162, 86}, false);
    row("GroupIntSel", {17, 74, 162, 86}, true);
    row("GroupBox3", {182, 162, 162, 86}, false);
    row("xxText2", {188, 87, 149, 66}, false);
    row("xxText3", {188, 175, 149, 66}, false);
    row("xxText1", {23, 175, 149, 66}, false);
    row("key10", {61, 217, 19, 35}, true);
    row("key0", {24, 166, 17, 86}, true);
    row("key26", {137, 192, 10, 25}, true);
}

void TestWindow1::controlsStartWithTheirGeometryAndState()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QWidget *c = control(name);
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
    // isHidden looks at the control's own state only. isVisible would also depend on whether its
    // parents are on screen.
    QCOMPARE(!c->isHidden(), shown);
}

void TestWindow1::laterControlsLieOverEarlierOnes()
{
    const QStringList order{"ImageWell2",
                            "ButtonPlay",
                            "ButtonStop",
                            "RoundRectangle3",
                            "StaffCanvas0",
                            "RoundRectangle5",
                            "StaffCanvas1",
                            "RoundRectangle2",
                            "xxText0",
                            "StaticText3",
                            "cSquareMultiButton0",
                            "cSquareMultiButton1",
                            "ProgressBar1",
                            "RoundRectangle1",
                            "StaffCanvas2",
                            "RoundRectangle4",
                            "StaffCanvas3",
                            "GroupBox4",
                            "GroupBox1",
                            "GroupIntSel",
                            "GroupBox3",
                            "xxText2",
                            "xxText3",
                            "xxText1"};
    // A parent's children list runs from the bottom of the stack to the top.
    const QObjectList children = w->content()->children();
    // Each index must be greater than the one before it. A control that is not a direct child
    // gives -1, which fails even for the first name because -1 is not greater than -1. Other
    // children may lie between the listed ones.
    int last = -1;
    for (const QString &name : order) {
        const int at = int(children.indexOf(control(name)));
        QVERIFY2(at > last, qPrintable(name));
        last = at;
    }
}

void TestWindow1::eachKeyCatchesTheClicksOfItsVisiblePart()
{
    // Every pixel of the keyboard belongs to the last key of the table that covers it.
    for (int x = 17; x < 179; ++x) {
        // The two loops cover columns 17 to 178 and rows 162 to 252, which is exactly the 162 by
        // 91 rectangle of the keyboard picture.
        for (int y = 162; y < 253; ++y) {
            const QPoint p(x, y);
            int expected = -1;
            // There is deliberately no break: keys overlap, and a later table entry has to replace
            // an earlier one for the result to match the stacking of the areas.
            for (const KeyboardKey &k : kKeyboard)
                if (k.hit.contains(p))
                    expected = k.index;
            // Pixels that no key covers are left out, as nothing is required of them.
            if (expected < 0)
                continue;
            // The cast gives null for any widget that is not a key area, so the check also catches
            // a picture or frame lying over the keys.
            auto *hit = qobject_cast<KeyHitArea *>(w->content()->childAt(p));
            QVERIFY2(hit, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            QCOMPARE(hit->index(), expected);
        }
    }
    // A click through the window reaches the key under the pointer, not the picture.
    ScopedRnd rnd;
    // With an empty script the draws still produce a question, so the game is running. Only the
    // selection and the marker are examined here, whatever the answer turns out to be.
    w->ButtonPlay_Action();
    QVERIFY(w->playing());
    press(QPoint(38, 170)); // the C sharp half over the C key
    QCOMPARE(w->selection(), 4);
    QCOMPARE(w->RoundRectangle2()->geometry(), QRect(35, 165, 9, 25));
    QVERIFY(w->RoundRectangle2()->isVisible());
    release(QPoint(38, 170));
    QVERIFY(!w->RoundRectangle2()->isVisible());
}

void TestWindow1::layoutRoundTripRestoresTheIdentificationValues()
{
    // Goes to a writing layout and back. Both directions are checked because a value set on the
    // way out but not on the way back would show up only after the return.
    chooseGameType(3);
    QCOMPARE(w->Width(), 358);
    QCOMPARE(w->Flasher()->interval(), 3000);
    QCOMPARE(rectOf(w->ImageWell2()), QRect(17, 39, 328, 31));
    QCOMPARE(rectOf(w->StaticText3()), QRect(17, 43, 328, 26));
    QCOMPARE(rectOf(w->StaffCanvas()[1]), QRect(36, 165, 124, 81));
    QCOMPARE(w->StaffCanvas()[1]->backdropId(), pictures::kK000);
    QCOMPARE(rectOf(w->GroupBox4()), QRect(17, 162, 162, 86));
    QCOMPARE(rectOf(w->RoundRectangle5()), QRect(19, 164, 158, 82));
    QVERIFY(!w->RoundRectangle5()->isHidden());
    // The list type is spelled out because the controls have different classes, and a plain braced
    // list could not deduce one common pointer type.
    for (QWidget *c : std::initializer_list<QWidget *>{w->GroupBox1(), w->StaffCanvas()[2],
                                                       w->RoundRectangle1(), w->GroupBox3(),
                                                       w->StaffCanvas()[3], w->RoundRectangle4()})
        QVERIFY(!c->isHidden());
    // The key array has empty places for indices without a key, hence the null test before each
    // use.
    for (KeyHitArea *k : w->key())
        QVERIFY(!k || k->isHidden());

    chooseGameType(0);
    QCOMPARE(w->Width(), 196);
    QCOMPARE(w->Flasher()->interval(), 1000);
    QCOMPARE(rectOf(w->ImageWell2()), QRect(17, 39, 162, 31));
    QCOMPARE(rectOf(w->StaticText3()), QRect(17, 43, 162, 26));
    QCOMPARE(rectOf(w->StaffCanvas()[1]), QRect(17, 162, 162, 91));
    QCOMPARE(w->StaffCanvas()[1]->backdropId(), pictures::kKeyboard3f);
    QCOMPARE(rectOf(w->GroupBox4()), QRect(17, 162, 162, 91));
    QVERIFY(w->RoundRectangle5()->isHidden());
    for (QWidget *c : std::initializer_list<QWidget *>{w->GroupBox1(), w->StaffCanvas()[2],
                                                       w->RoundRectangle1(), w->GroupBox3(),
                                                       w->StaffCanvas()[3], w->RoundRectangle4()})
        QVERIFY(c->isHidden());
    // Counting the keys keeps the loop from passing on an array of nulls: the 22 areas must exist
    // and be shown again.
    int keys = 0;
    for (KeyHitArea *k : w->key())
        if (k) {
            QVERIFY(!k->isHidden());
            ++keys;
        }
    QCOMPARE(keys, 22);
}

void TestWindow1::groupFramesLieOnTheirRectanglesWithTheInsideUntouched_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<QStringList>("frames");
    QTest::newRow("identification") << 0 << QStringList{"GroupIntSel", "GroupBox4"};
    QTest::newRow("writing") << 3
                             << QStringList{"GroupIntSel", "GroupBox4", "GroupBox1", "GroupBox3"};
}

void TestWindow1::groupFramesLieOnTheirRectanglesWithTheInsideUntouched()
{
    QFETCH(int, gameType);
    QFETCH(QStringList, frames);
    chooseGameType(gameType);
    // The same content is drawn twice, once with the frames and once without, so any differing
    // pixel is the frames' doing. The rectangles are noted before hiding, and the frames are shown
    // again once the second picture is taken.
    const QImage with = w->content()->grab().toImage();
    QList<QRect> rects;
    for (const QString &name : frames) {
        rects.append(control(name)->geometry());
        control(name)->hide();
    }
    const QImage without = w->content()->grab().toImage();
    for (const QString &name : frames)
        control(name)->show();
    QCOMPARE(with.size(), without.size());
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QPoint at(x, y);
            bool onLine = false;
            // A pixel is on the line if it lies in the rectangle but not in the rectangle shrunk
            // by one on each side. For GroupIntSel at 17,74 the pixel 17,120 is on the line and
            // 18,120 is not. Pixels on any frame's line count, even where another frame's inside
            // covers them.
            for (const QRect &r : rects)
                onLine = onLine || (r.contains(at) && !r.adjusted(1, 1, -1, -1).contains(at));
            const QColor a = with.pixelColor(at);
            const QColor b = without.pixelColor(at);
            if (onLine)
                QVERIFY2(isShadeOf(a, b),
                         qPrintable(QStringLiteral("line at %1,%2").arg(x).arg(y)));
            else
                QVERIFY2(a == b, qPrintable(QStringLiteral("%1,%2 changed").arg(x).arg(y)));
        }
    }
    // Over the window's background the line has the colour of the label well's frame.
    const QPoint wellLine(17, 55);
    // The points 17,120 and 100,74 lie on the left and top lines of GroupIntSel, and 17,55 lies on
    // the left edge of ImageWell2.
    QCOMPARE(with.pixelColor(QPoint(17, 120)), with.pixelColor(wellLine));
    QCOMPARE(with.pixelColor(QPoint(100, 74)), with.pixelColor(wellLine));
    // The staff's card is white right up to the frame.
    QCOMPARE(with.pixelColor(QPoint(25, 120)), QColor(Qt::white));
}

void TestWindow1::identificationAnswers_data()
{
    // A question number joins clef and signature as clef * 15 + signature, where signature 0 is
    // seven flats, 7 has no accidentals and 14 is seven sharps. So 22 is 1 * 15 + 7, the bass clef
    // without accidentals, and 74 is 4 * 15 + 14, seven sharps in clef 4.
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<bool>("right");
    QTest::newRow("C major on C") << 0 << 0 << 7 << 0 << true;
    QTest::newRow("C major on upper C") << 0 << 0 << 7 << 31 << true;
    QTest::newRow("C major on D") << 0 << 0 << 7 << 5 << false;
    QTest::newRow("bass Locrian no accidentals on B") << 1 << 6 << 22 << 28 << true;
    QTest::newRow("bass Locrian no accidentals on Cb") << 1 << 6 << 22 << 29 << false;
    QTest::newRow("one flat minor on D") << 1 << 5 << 21 << 5 << true;
    // Spelling counts. F# and Gb have separate key indices, 17 and 16, and only the one that fits
    // the signature is right. The octave does not count: keys 0 and 31 are both accepted as C.
    QTest::newRow("F# major on F#") << 0 << 0 << 13 << 17 << true;
    QTest::newRow("F# major on Gb") << 0 << 0 << 13 << 16 << false;
    QTest::newRow("Gb major on Gb") << 0 << 0 << 1 << 16 << true;
    QTest::newRow("Gb major on F#") << 0 << 0 << 1 << 17 << false;
    QTest::newRow("seven flats Lydian on Fb") << 3 << 3 << 45 << 11 << true;
    QTest::newRow("seven flats Lydian on E") << 3 << 3 << 45 << 10 << false;
    QTest::newRow("seven sharps Locrian on B#") << 4 << 6 << 74 << 33 << true;
    QTest::newRow("seven sharps Locrian on C") << 4 << 6 << 74 << 0 << false;
    QTest::newRow("seven sharps Phrygian on E#") << 2 << 2 << 44 << 15 << true;
    QTest::newRow("seven sharps Phrygian on F") << 2 << 2 << 44 << 13 << false;
    QTest::newRow("two flats Dorian on C") << 0 << 1 << 5 << 31 << true;
    QTest::newRow("two flats Dorian on B#") << 0 << 1 << 5 << 33 << false;
}

void TestWindow1::identificationAnswers()
{
    QFETCH(int, clef);
    QFETCH(int, asked);
    QFETCH(int, n);
    QFETCH(int, keyIndex);
    QFETCH(bool, right);
    // The row's clef and mode are added to those enabled by default, so the scripted draw is among
    // the permitted ones.
    Module1::gbClefbutton[static_cast<std::size_t>(clef)] = true;
    Module1::gbScaleButton[static_cast<std::size_t>(asked)] = true;
    ScopedClock clock;
    // The label is drawn before the question; what follows the script asks major on question 0.
    ScopedRnd rnd{mode(asked), question(n)};
    w->ButtonPlay_Action();
    QCOMPARE(w->keypic()[0], n);
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::keySignatureId(n));
    // The label is read before the click because a right answer replaces it at once with that of
    // the next question, while the series must keep the one that was answered.
    const QString label = w->StaticText3()->text();
    QCOMPARE(label, modeLabel(asked));
    clock.advance(3);

    clickKey(keyIndex);

    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], right ? 100.0 : 0.0);
    QCOMPARE(w->series().Answers[0], label);
    QCOMPARE(w->xxText()[0]->isVisible(), !right);
    QCOMPARE(w->buzzer()[0]->isActive(), !right);
    // A right answer moves on: the script is used up, so the next question is number 0, asked as
    // major, and the time text shows the three seconds advanced above. A wrong answer leaves
    // question and label standing for another try and writes no time.
    if (right) {
        QCOMPARE(w->keypic()[0], 0);
        QCOMPARE(w->StaticText3()->text(), QStringLiteral("Major:"));
        QCOMPARE(Module1::StaticTestTimeVar, QStringLiteral("3 sec."));
    } else {
        QCOMPARE(w->keypic()[0], n);
        QCOMPARE(w->StaticText3()->text(), label);
        QVERIFY(Module1::StaticTestTimeVar.isEmpty());
    }
}

void TestWindow1::keyPressWithoutGameShowsMarkerAndJudgesNothing()
{
    // Key 17 is used because its marker has a place of its own, so geometry and selection both
    // prove that the press was handled although no game is running.
    press(keyboardKey(17)->hit.center());
    QVERIFY(w->RoundRectangle2()->isVisible());
    QCOMPARE(w->RoundRectangle2()->geometry(), QRect(95, 165, 9, 25));
    QCOMPARE(w->selection(), 17);
    release(keyboardKey(17)->hit.center());
    QVERIFY(!w->RoundRectangle2()->isVisible());
    QCOMPARE(w->series().Counter1, 0);
    QVERIFY(!Module1::PushStatsVar);
}

void TestWindow1::keyReleasedElsewhereStillJudgesThePressedKey()
{
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    press(keyboardKey(0)->hit.center());
    // Once the button is down, Qt sends the moves and the release to the widget that was pressed,
    // wherever the pointer goes. The point 150,20 lies over ButtonStop, yet Reset must not react
    // and key 0, the right answer, is judged.
    move(QPoint(150, 20));
    release(QPoint(150, 20));
    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], 100.0);
}

void TestWindow1::wrongAnswerFlashesTheMarkOverTheStaffFor900ms()
{
    // Written directly, so the layout stays as it was and only the behaviour of a flashed game
    // comes into play.
    Module1::gGameNum = 1; // flashed, so the end of the flashing shows the question again
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    w->Flasher_Action();
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::kK000);
    // Stopped by hand so that the check at the end can tell that the buzzer's last tick started
    // the flash timer anew.
    w->Flasher()->stop();
    clickKey(5);
    QVERIFY(w->xxText()[0]->isVisible());                     // 0 ms
    // The mark is visible at once, then each 150 ms tick toggles it while the count goes from 1 to
    // 5. The sixth tick, at 6 * 150 = 900 ms, ends the flashing: the mark goes, the timer stops,
    // the count returns to 0 and the blanked question is shown again.
    const QList<bool> shown{false, true, false, true, false}; // 150, 300, 450, 600, 750 ms
    for (int tick = 0; tick < 5; ++tick) {
        w->buzzer_Action(0);
        QCOMPARE(w->xxText()[0]->isVisible(), shown[tick]);
        QCOMPARE(w->buzzercount()[0], tick + 1);
        QVERIFY(w->buzzer()[0]->isActive());
    }
    w->buzzer_Action(0); // 900 ms
    QVERIFY(!w->xxText()[0]->isVisible());
    QVERIFY(!w->buzzer()[0]->isActive());
    QCOMPARE(w->buzzercount()[0], 0);
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::keySignatureId(7));
    QVERIFY(w->Flasher()->isActive());
}

void TestWindow1::doubleClickIsTwoClicksNeverThree()
{
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    // Key 5 is wrong for C major, so the question stays and both clicks are judged against it. The
    // second press of a double click must count like a first one, without the double click adding
    // another.
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                       inWindow(keyboardKey(5)->hit.center()));
    QCOMPARE(w->series().Counter1, 2);

    // On a wrong staff the second click finds the staff closed.
    chooseGameType(3);
    // The script gives the four questions from staff 0 to staff 3, then the staff whose tonic is
    // asked, here 2, and last the mode, here 0 for major.
    scriptWriting(rnd, {7, 23, 3, 19}, 2, 0);
    w->ButtonPlay_Action();
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                       inWindow(w->StaffCanvas()[1]->geometry().center()));
    // The series starts afresh with the new game, so the count is 1 and not 3: the first click on
    // staff 1 is a mistake and closes it, and the second finds nothing to judge.
    QCOMPARE(w->series().Counter1, 1);
    QVERIFY(w->MistakeStaff()[1]);
}

void TestWindow1::buzzerEndAfterResetLeavesTheStaffBlank()
{
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    clickKey(5);
    w->ButtonStop_Action();
    // With the count at 5 the next tick is the last one, which in a running game puts the question
    // back on the staff. After Reset that same tick must still take the mark away but leave the
    // staff blank.
    w->game()->setBuzzercount(0, 5);
    w->buzzer_Action(0);
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::kK000);
    QVERIFY(!w->xxText()[0]->isVisible());
}

void TestWindow1::wrongStaffShowsItsTonicAndTakesNoClicksUntilTheRightOne()
{
    chooseGameType(3);
    ScopedClock clock;
    ScopedRnd rnd;
    // Staff 2 holds four flats: "Ab Major:". Staff 1 holds G major.
    scriptWriting(rnd, {7, 23, 3, 19}, 2, 0);
    w->ButtonPlay_Action();
    QCOMPARE(w->keypic(), (std::array<int, 4>{7, 23, 3, 19}));
    QCOMPARE(w->SavedFour(), 2);
    QCOMPARE(w->StaticText3()->text(), QStringLiteral("Ab Major:"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->StaffCanvas()[static_cast<std::size_t>(i)]->backdropId(),
                 pictures::keySignatureId(w->keypic()[static_cast<std::size_t>(i)]));

    const QRect staff1 = w->StaffCanvas()[1]->geometry();
    // A point inside the staff, measured before and after the mistake, since the overlay has to
    // show up as a darker pixel there.
    const QPoint probe(staff1.left() + 8, staff1.top() + 60);
    const QColor before = w->content()->grab().toImage().pixelColor(probe);
    clock.advance(2);
    clickStaff(1);
    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], 0.0);
    QCOMPARE(w->SavedIndex(), 1);
    QVERIFY(w->MistakeStaff()[1]);
    QVERIFY(!w->StaffCanvas()[1]->isEnabled());
    QVERIFY(w->xxText()[1]->isVisible());
    QCOMPARE(w->PickText2(1), QStringLiteral("G"));
    QCOMPARE(w->highlightedStaff(), -1);
    // The grey answer overlay lies over the marked staff after any redraw.
    w->content()->repaint();
    const QColor after = w->content()->grab().toImage().pixelColor(probe);
    QVERIFY2(after.value() < before.value(), qPrintable(after.name()));

    // The staff is disabled by now, so the click leaves the series as it was.
    clickStaff(1);
    QCOMPARE(w->series().Counter1, 1);

    // The next round has to be in the script before the right answer is given, because that answer
    // draws the new question at once.
    scriptWriting(rnd, {0, 1, 2, 3}, 0, 0);
    clock.advance(3);
    clickStaff(2);
    QCOMPARE(w->series().Counter1, 2);
    QCOMPARE(w->series().Scores[1], 100.0);
    // The clock advanced by 2 and then by 3, and 595 is 600 less those 5. Had the time started
    // again at the mistake, only 3 would have been taken off.
    QCOMPARE(w->series().TimeTo100s[1], 595.0); // timed from the first showing
    QCOMPARE(w->MistakeStaff(), (std::array<bool, 4>{}));
    for (Canvas *s : w->StaffCanvas())
        QVERIFY(s->isEnabled());
    // A right answer sets all counts to 5, so a mark still flashing from the mistake vanishes at
    // its next tick instead of flashing on over the new question. The single tick below shows this
    // for staff 1.
    QCOMPARE(w->buzzercount(), (std::array<int, 4>{5, 5, 5, 5}));
    QCOMPARE(w->keypic(), (std::array<int, 4>{0, 1, 2, 3}));
    QCOMPARE(w->StaticText3()->text(), QStringLiteral("Cb Major:"));
    w->buzzer_Action(1);
    QVERIFY(!w->xxText()[1]->isVisible());
    QVERIFY(!w->buzzer()[1]->isActive());
}

void TestWindow1::dragOutAndReleaseOutsideJudgesNothing()
{
    chooseGameType(3);
    ScopedRnd rnd;
    scriptWriting(rnd, {7, 23, 3, 19}, 2, 0);
    w->ButtonPlay_Action();
    const QRect staff = w->StaffCanvas()[2]->geometry();
    press(staff.center());
    // Three separate facts are kept: the button is held, the staff is highlighted, and the pointer
    // is over it. Dragging out clears the last two but not the first, so the release is still
    // recognised as the end of this press.
    QVERIFY(w->mButtDn() && w->HltOn() && w->mousein());
    QCOMPARE(w->highlightedStaff(), 2);
    move(staff.center() + QPoint(0, 100));
    QVERIFY(!w->mousein() && !w->HltOn() && w->mButtDn());
    QCOMPARE(w->highlightedStaff(), -1);
    release(staff.center() + QPoint(0, 100));
    QVERIFY(!w->mButtDn());
    QCOMPARE(w->highlightedStaff(), -1);
    QCOMPARE(w->series().Counter1, 0);
    QVERIFY(!w->MistakeStaff()[2]);

    // Straight to a release outside, with no drag reported on the way, judges nothing either.
    w->StaffCanvas_MouseDown(2, {10, 10});
    // These positions are relative to the staff, which is 81 high, so 200 is below it. The release
    // has to test its own position and cannot rely on an earlier move having noted that the
    // pointer left.
    w->StaffCanvas_MouseUp(2, {10, 200});
    QCOMPARE(w->series().Counter1, 0);
}

void TestWindow1::changeOfGameTypeDuringADragJudgesNothing()
{
    chooseGameType(3);
    ScopedRnd rnd;
    scriptWriting(rnd, {7, 23, 3, 19}, 2, 0);
    w->ButtonPlay_Action();
    const QRect staff = w->StaffCanvas()[2]->geometry();
    press(staff.center());
    // Types 3 and 4 both show the staves, so the pressed one stays on screen and still receives
    // the move and release. The change ends the game and has to cancel the press with it, or the
    // release would be judged.
    chooseGameType(4);
    move(staff.center() + QPoint(1, 1));
    QVERIFY(!w->HltOn());
    QCOMPARE(w->highlightedStaff(), -1);
    release(staff.center());
    QCOMPARE(w->series().Counter1, 0);
    QVERIFY(!w->playing());

    // A switch to the keyboard hides the held staff; back in writing it takes clicks again.
    press(staff.center());
    // Here the pressed staff is hidden before the button comes up, so it may not see its release.
    // The click further down shows that no trace of the held press blocks the next game.
    chooseGameType(0);
    release(staff.center());
    chooseGameType(3);
    // Staff 1 is asked this time, so the click on staff 2 is a mistake and leaves a mark that can
    // be checked.
    scriptWriting(rnd, {7, 23, 3, 19}, 1, 0);
    w->ButtonPlay_Action();
    clickStaff(2);
    QCOMPARE(w->series().Counter1, 1);
    QVERIFY(w->MistakeStaff()[2]);
}

void TestWindow1::changeOfGameTypeDuringAKeyPressJudgesNothing()
{
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    press(keyboardKey(0)->hit.center());
    QVERIFY(w->RoundRectangle2()->isVisible());
    // The key area is hidden while held, so the marker has to go with the change of layout and not
    // with the release. The game started afterwards must count its one click once, without the
    // abandoned press.
    chooseGameType(3);
    QVERIFY(!w->RoundRectangle2()->isVisible());
    release(keyboardKey(0)->hit.center());
    QCOMPARE(w->series().Counter1, 0);
    chooseGameType(0);
    w->ButtonPlay_Action();
    clickKey(5);
    QCOMPARE(w->series().Counter1, 1);
}

void TestWindow1::pressOnAStaffIsRefusedInIdentificationGames()
{
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    // In identification staff 0 shows the question and is not an answer, so the press is turned
    // down before any state is set.
    clickStaff(0);
    QVERIFY(!w->mButtDn());
    QCOMPARE(w->highlightedStaff(), -1);
    QCOMPARE(w->series().Counter1, 0);
}

void TestWindow1::writingDrawsShowFourDifferentSignatures()
{
    // A fixed seed makes the 300 rounds the same on every run, so a failure can be repeated.
    seedRnd(424242);
    ScopedNoYield yields;
    Module1::gbClefbutton.fill(true);
    chooseGameType(5);
    w->ButtonPlay_Action();
    for (int round = 0; round < 300; ++round) {
        std::array<int, 4> s{};
        for (int i = 0; i < 4; ++i)
            s[static_cast<std::size_t>(i)] = w->keypic()[static_cast<std::size_t>(i)] % 15;
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                QVERIFY(s[static_cast<std::size_t>(a)] != s[static_cast<std::size_t>(b)]);
        // The asked staff is clicked through the mouse methods, which scores 100 and draws the
        // next round. That is what moves the loop on, and no event processing is needed in
        // between.
        w->StaffCanvas_MouseDown(w->SavedFour(), {5, 5});
        w->StaffCanvas_MouseUp(w->SavedFour(), {5, 5});
        QCOMPARE(w->series().Scores[static_cast<std::size_t>(round)], 100.0);
    }
}

void TestWindow1::flashedGamesBlankTheQuestion_data()
{
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("staves");
    QTest::newRow("flashed identification") << 1 << 1000 << 1;
    QTest::newRow("flashed writing") << 4 << 3000 << 4;
}

void TestWindow1::flashedGamesBlankTheQuestion()
{
    QFETCH(int, gameType);
    QFETCH(int, period);
    QFETCH(int, staves);
    chooseGameType(gameType);
    ScopedRnd rnd;
    if (staves == 4)
        scriptWriting(rnd, {7, 23, 3, 19}, 2, 0);
    else
        rnd.push({mode(0), question(7)});
    w->ButtonPlay_Action();
    QVERIFY(w->Flasher()->isActive());
    QCOMPARE(w->Flasher()->interval(), period);
    w->Flasher_Action();
    // Only staves that hold questions are checked; in identification staff 1 carries the keyboard
    // picture and is not blanked.
    for (int i = 0; i < staves; ++i)
        QCOMPARE(w->StaffCanvas()[static_cast<std::size_t>(i)]->backdropId(), pictures::kK000);
    // The question stays and is still judged against.
    if (staves == 4) {
        // Staff 2 is the right answer, so the following round is scripted before the click.
        scriptWriting(rnd, {0, 1, 2, 3}, 0, 0);
        clickStaff(2);
    } else {
        clickKey(0);
    }
    QCOMPARE(w->series().Scores[0], 100.0);
}

void TestWindow1::endOfAFlashedGameCancelsItsFlash_data()
{
    QTest::addColumn<bool>("byGameTypeChange");
    QTest::newRow("Reset") << false;
    QTest::newRow("change of game type") << true;
}

// Flashed Identification, Reset (pressed, or by choosing Normal), then Normal started within the
// second: the new game's staff stays on screen.
void TestWindow1::endOfAFlashedGameCancelsItsFlash()
{
    QFETCH(bool, byGameTypeChange);
    chooseGameType(1);
    // Two games are scripted with different questions, 7 and 23, so the staff shows which game it
    // belongs to.
    ScopedRnd rnd{mode(0), question(7), mode(0), question(23)};
    w->ButtonPlay()->click();
    QVERIFY(w->Flasher()->isActive());
    if (byGameTypeChange) {
        // The change of type alone has to end the flashed game and stop its timer. In the other
        // row Reset does that first, and the change follows on a game that has already ended.
        chooseGameType(0);
    } else {
        w->ButtonStop()->click();
        chooseGameType(0);
    }
    QVERIFY(!w->Flasher()->isActive());
    w->ButtonPlay()->click();
    QVERIFY(!w->Flasher()->isActive());
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::keySignatureId(23));
    // Even a flash that went off regardless leaves a game that is not flashed alone.
    w->Flasher_Action();
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::keySignatureId(23));
    QVERIFY(w->playing());
}

void TestWindow1::thirtySecondGameResetsItselfAfterThreeHundredTicks()
{
    chooseGameType(2);
    ScopedRnd rnd;
    w->ButtonPlay_Action();
    QVERIFY(w->MinTimer()->isActive());
    QCOMPARE(w->MinTimer()->interval(), 100);
    QCOMPARE(w->ProgressBar1()->value(), 300);
    // At 100 ms each, 300 ticks make the thirty seconds. The bar falls from 300 to 0 and the game
    // is still on at 0; it takes the next tick to end it.
    for (int tick = 0; tick < 300; ++tick)
        QVERIFY(fireTimer(w->MinTimer()));
    QCOMPARE(w->ProgressBar1()->value(), 0);
    QVERIFY(w->playing());
    QVERIFY(fireTimer(w->MinTimer()));
    QVERIFY(!w->playing());
    QVERIFY(!w->MinTimer()->isActive());
    QVERIFY(w->ButtonPlay()->isEnabled());
    // A new start refills the bar, which the finished game left at 0.
    w->ButtonPlay_Action();
    QCOMPARE(w->ProgressBar1()->value(), 300);
    QVERIFY(w->MinTimer()->isActive());
}

void TestWindow1::resetStopsTheCountdown()
{
    chooseGameType(5);
    ScopedRnd rnd;
    scriptWriting(rnd, {7, 23, 3, 19}, 2, 0);
    w->ButtonPlay_Action();
    QVERIFY(fireTimer(w->MinTimer()));
    QCOMPARE(w->ProgressBar1()->value(), 299);
    w->ButtonStop()->click();
    QVERIFY(!w->MinTimer()->isActive());
    QCOMPARE(w->ProgressBar1()->value(), 299); // Reset keeps the bar's value
    chooseGameType(0);
    w->ButtonPlay()->click();
    // Type 0 has no time limit, so its start must not set the countdown going again, even though
    // the bar still stands at 299.
    QVERIFY(!w->MinTimer()->isActive());
    QVERIFY(w->playing());
}

void TestWindow1::countdownBarShowsWhatRemainsOverItsWholeHeight_data()
{
    QTest::addColumn<int>("value");
    // The width is the value's share of 124 pixels, rounded down: 100 * 124 / 300 is 41.33 and
    // gives 41, and 3 * 124 / 300 is 1.24 and gives 1.
    QTest::addColumn<int>("remaining"); // pixels of the 124-pixel bar
    QTest::newRow("full") << 300 << 124;
    QTest::newRow("half") << 150 << 62;
    QTest::newRow("a third") << 100 << 41;
    QTest::newRow("last tenths") << 3 << 1;
    QTest::newRow("empty") << 0 << 0;
}

void TestWindow1::countdownBarShowsWhatRemainsOverItsWholeHeight()
{
    QFETCH(int, value);
    QFETCH(int, remaining);
    chooseGameType(2);
    w->ProgressBar1()->setValue(value);
    // As the window shows it: the staff's frame runs along the bar's top row.
    const QImage image = w->content()->grab().toImage();
    const QRect bar = w->ProgressBar1()->geometry();
    // Each row is compared with its own two end pixels, not with a fixed colour, so the shaded top
    // row passes the same test as the others. At 0 or 300 one colour has to fill the whole row.
    for (int y = bar.top(); y <= bar.bottom(); ++y) {
        const QColor left = image.pixelColor(bar.left(), y);
        const QColor right = image.pixelColor(bar.right(), y);
        for (int x = bar.left(); x <= bar.right(); ++x) {
            const QColor expected = x < bar.left() + remaining ? left : right;
            QVERIFY2(image.pixelColor(x, y) == expected,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
        // Only a partly filled bar has two colours in a row; they must differ clearly, by more
        // than 150 of a possible 765.
        if (remaining > 0 && remaining < bar.width())
            QVERIFY2(distance(left, right) > 150, qPrintable(QStringLiteral("row %1").arg(y)));
    }
    // Every row of each part alike but the one under the frame, which is only shaded.
    const QColor remainingColour = image.pixelColor(bar.left(), bar.bottom());
    const QColor trackColour = image.pixelColor(bar.right(), bar.bottom());
    for (int y = bar.top() + 1; y < bar.bottom(); ++y) {
        QCOMPARE(image.pixelColor(bar.left(), y), remaining > 0 ? remainingColour : trackColour);
        QCOMPARE(image.pixelColor(bar.right(), y),
                 remaining == 124 ? remainingColour : trackColour);
    }
}

void TestWindow1::startWithNothingEnabledRunsWithoutAQuestion_data()
{
    QTest::addColumn<bool>("noClef");
    QTest::newRow("no clef") << true;
    QTest::newRow("no mode") << false;
}

void TestWindow1::startWithNothingEnabledRunsWithoutAQuestion()
{
    QFETCH(bool, noClef);
    // One row removes every clef and the other every mode; lacking either is enough to make a
    // question impossible.
    if (noClef)
        Module1::gbClefbutton.fill(false);
    else
        Module1::gbScaleButton.fill(false);
    ScopedRnd rnd;
    w->ButtonPlay()->click();
    QVERIFY(w->playing());
    QVERIFY(!w->ButtonPlay()->isEnabled());
    QVERIFY(w->ButtonStop()->isEnabled() && w->ButtonStop()->isDefault());
    QVERIFY(!w->questionShown());
    QVERIFY(w->StaticText3()->text().isEmpty());
    // Neither a mode nor a question was drawn: the enabled choices have to be examined before the
    // first random number is taken.
    QCOMPARE(rnd.consumed(), 0);
    // With no question on show there is nothing to judge, so the click leaves the series empty
    // although the game counts as running.
    clickKey(0);
    QCOMPARE(w->series().Counter1, 0);
    w->ButtonStop()->click();
    QVERIFY(!w->playing());
    QVERIFY(w->ButtonPlay()->isEnabled() && w->ButtonPlay()->isDefault());
    QVERIFY(!w->ButtonStop()->isEnabled());
}

void TestWindow1::switchingOffTheLastClefDuringAGameEndsIt()
{
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    // The question on the staff was drawn while its clef was still enabled, so it is judged as
    // usual. The draw that follows the right answer finds no clef and ends the game, unlike a
    // start with nothing enabled, which goes on running without a question.
    Module1::gbClefbutton.fill(false);
    clickKey(0);
    QCOMPARE(w->series().Counter1, 1); // the answer itself still counts
    QCOMPARE(w->series().Scores[0], 100.0);
    QVERIFY(!w->playing());
    QVERIFY(w->ButtonPlay()->isEnabled());
    QVERIFY(w->StaticText3()->text().isEmpty());
    QCOMPARE(w->StaffCanvas()[0]->backdropId(), pictures::kK000);
}

void TestWindow1::spaceBarStartsAndResets()
{
    ScopedRnd rnd;
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(w->playing());
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(!w->playing());
    // Any toggle would start a game here, so this shows that a letter key is not taken for the
    // space bar.
    QTest::keyClick(w, Qt::Key_A);
    QVERIFY(!w->playing());
}

void TestWindow1::heldSpaceBarCountsOnce()
{
    ScopedRnd rnd;
    // Built and sent by hand because the test reads the event's accepted flag afterwards. A key
    // event starts out accepted, so a false flag means that the window passed it on.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(w, &first);
    QVERIFY(!first.isAccepted()); // the key is not consumed
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an automatic repeat. Three repeats are sent because
        // an odd number tells: if each toggled the game, the press and three repeats would leave
        // it stopped.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QCoreApplication::sendEvent(w, &repeat);
    }
    QVERIFY(w->playing());
}

void TestWindow1::answerJudgedCarriesWhatAHistoryKeeps()
{
    qint64 steady = 5000;
    // The source reads the local variable by reference, so the test sets the time by adding to it.
    // Elapsed time uses this steady clock, and the moment of the answer comes from the separate
    // UTC source.
    setSteadyMillisecondsSource([&] { return steady; });
    setUtcMillisecondsSource([] { return qint64{1'800'000'000'000}; });
    std::vector<JudgedAnswer> heard;
    connect(w, &Window1::answerJudged, w, [&](const JudgedAnswer &a) { heard.push_back(a); });
    Module1::gbScaleButton[5] = true;
    ScopedClock clock;
    // One flat in the bass clef asked as minor: the tonic is D (key 5); C sharp (key 4) is wrong.
    ScopedRnd rnd{mode(5), question(21)};
    w->ButtonPlay_Action();
    steady += 1234;
    clickKey(4);
    steady += 766;
    clickKey(5);

    // Both sources are taken away before the first comparison, since a failing comparison returns
    // at once and would leave the clock calling a lambda whose variable no longer exists.
    setSteadyMillisecondsSource({});
    setUtcMillisecondsSource({});
    QCOMPARE(heard.size(), std::size_t{2});
    QCOMPARE(heard[0].question.n, 21);
    QCOMPARE(heard[0].mode, 5);
    QCOMPARE(heard[0].gameNum, 0);
    QVERIFY(!heard[0].right);
    QCOMPARE(heard[0].attempt, 1);
    QCOMPARE(PickLetter(heard[0].givenTonic), QStringLiteral("C#"));
    // An answer given on the keyboard has a tonic but no chosen staff, which is what -1 stands
    // for.
    QCOMPARE(heard[0].chosenQuestion, -1);
    QCOMPARE(heard[0].milliseconds, qint64{1234});
    QCOMPARE(heard[0].utcMilliseconds, qint64{1'800'000'000'000});
    QVERIFY(heard[1].right);
    QCOMPARE(heard[1].attempt, 2);
    QCOMPARE(PickLetter(heard[1].givenTonic), QStringLiteral("D"));
    // 1234 + 766 = 2000: the second attempt is timed from the showing of the question and not from
    // the first attempt.
    QCOMPARE(heard[1].milliseconds, qint64{2000});
}

void TestWindow1::runningTimeText_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    // Only a count of 1 takes the singular; the 61 row shows that the text does not change over to
    // hours.
    QTest::newRow("1") << 1 << "Running for 1 minute";
    QTest::newRow("2") << 2 << "Running for 2 minutes";
    QTest::newRow("61") << 61 << "Running for 61 minutes";
}

void TestWindow1::runningTimeText()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    // Each call stands for one expiry of the 60000 ms timer, so the count starts at 0 and reaches
    // the row's number without any waiting.
    for (int i = 0; i < minutes; ++i)
        w->TimerMinutes_Action();
    QCOMPARE(w->MinutesRun(), minutes);
    QCOMPARE(Module1::StaticMinutesVar, text);
}

// Supplies main with a QApplication, which widgets need. As the class is declared in a .cpp file,
// its meta-object code is included below it, after the full declaration has been seen.
QTEST_MAIN(TestWindow1)
#include "tst_window1.moc"
