// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/module1.h"
#include "controls/autobutton.h"
#include "controls/csquaremultibutton.h"
#include "controls/csquaremultibutton2.h"
#include "controls/keyboardfocus.h"
#include "core/catalogue.h"
#include "core/keyboard.h"
#include "core/selection.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "support/mainwindow.h"
#include "support/testsupport.h"
#include "trainer/window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::mode;
using velkora::test::openMainWindow;
using velkora::test::question;
using velkora::test::ScopedClock;
using velkora::test::ScopedRnd;
using velkora::test::Shown;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString nameOf(const QWidget *w)
{
    return w ? w->objectName() : QStringLiteral("(none)");
}

} // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tabGoesThroughEveryControlInReadingOrder();
    void arrowsMoveThroughTheKeysInPitchOrder();
    void arrowsMoveThroughTheStavesInTheirGrid();
    void returnAnswersAtItsReleaseWithTheMarkerShownWhileHeld();
    void fullIdentificationGameWithTheKeyboardAlone();
    void fullWritingGameWithTheKeyboardAlone();
    void returnTogglesClefsModesAndDrawers();
    void spaceBarStartsAndResetsWhereverTheFocusIs();
    void focusMarkShowsOnlyAfterTheKeyboardMovedTheFocus();
    void focusLeavingWhileReturnIsHeldJudgesNothing();
    void aKeyOfTheOtherLayoutTakesNoAnswer();
    void typedNoteNamesAnswerIdentificationQuestions();
    void typedNamesCountOnlyWhileAnIdentificationQuestionWaits();
    void eachReturnAnswersWhatItsPressFound();
    void aReturnReleasedInAnotherWindowEndsThePress();

private:
    // A key as the window system delivers it: to the focused control.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(w->windowHandle(), k, mods);
    }
    void tabTo(QWidget *target);
    // Left or right along the keys until the focus is on key index k.
    void arrowToKey(int k);
    void arrowToStaff(int i);

    Window1 *w = nullptr;
};

void TestKeyboardPlay::init()
{
    QVERIFY(openMainWindow(w, Shown::Active));
    // Whatever the last test did with the keyboard, the marks start hidden, as after a click.
    QTest::mouseClick(w->content(), Qt::LeftButton, {}, QPoint(2, 2));
}

void TestKeyboardPlay::cleanup()
{
    closeMainWindow(w);
}

void TestKeyboardPlay::tabTo(QWidget *target)
{
    for (int i = 0; i < 40 && focused() != target; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(nameOf(focused()), nameOf(target));
}

void TestKeyboardPlay::arrowToKey(int k)
{
    const auto &order = Window1::keysInPitchOrder();
    const auto position = [&order](const QWidget *w) {
        for (std::size_t i = 0; i < order.size(); ++i)
            if (w && w->objectName() == QStringLiteral("key%1").arg(order[i]))
                return static_cast<int>(i);
        return -1;
    };
    const int from = position(focused());
    QVERIFY2(from >= 0, qPrintable(nameOf(focused())));
    const int to = position(w->key()[static_cast<std::size_t>(k)]);
    for (int i = from; i != to; i += to > from ? 1 : -1)
        key(to > from ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(focused(), w->key()[static_cast<std::size_t>(k)]);
}

void TestKeyboardPlay::arrowToStaff(int i)
{
    // The grid: 0 top left, 2 top right, 1 bottom left, 3 bottom right.
    key(Qt::Key_Home);
    if (i == 1 || i == 3)
        key(Qt::Key_Down);
    if (i == 2 || i == 3)
        key(Qt::Key_Right);
    QCOMPARE(focused(), w->StaffCanvas()[static_cast<std::size_t>(i)]);
}

void TestKeyboardPlay::tabGoesThroughEveryControlInReadingOrder()
{
    // A game with one answer: Reset and the Stats button take the focus, Start does not.
    ScopedRnd rnd{mode(0), question(7), mode(0), question(8)};
    w->ButtonPlay()->click();
    w->key()[0]->click();
    w->ButtonStop()->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 20; ++i) {
        order << nameOf(focused());
        key(Qt::Key_Tab);
    }
    const QStringList expected{"ButtonStop",
                               "key0",
                               "cSquareMultiButton0",
                               "cSquareMultiButton1",
                               "clef0",
                               "clef1",
                               "clef2",
                               "clef3",
                               "clef4",
                               "scale0",
                               "scale1",
                               "scale2",
                               "scale3",
                               "scale4",
                               "scale5",
                               "scale6",
                               "Slidergame",
                               "PushStats",
                               "ButtonStop",
                               "key0"};
    QCOMPARE(order, expected);

    // Shift+Tab walks the same way back.
    QCOMPARE(nameOf(focused()), QStringLiteral("cSquareMultiButton0"));
    key(Qt::Key_Backtab);
    QCOMPARE(nameOf(focused()), QStringLiteral("key0"));
    key(Qt::Key_Backtab);
    QCOMPARE(nameOf(focused()), QStringLiteral("ButtonStop"));
    key(Qt::Key_Backtab);
    QCOMPARE(nameOf(focused()), QStringLiteral("PushStats"));
}

void TestKeyboardPlay::arrowsMoveThroughTheKeysInPitchOrder()
{
    w->key()[0]->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < 23; ++i) {
        names << focused()->accessibleName();
        key(Qt::Key_Right);
    }
    const QStringList expected{"low C", "C sharp", "D flat",  "D",      "D sharp", "E flat",
                               "E",     "F flat",  "E sharp", "F",      "F sharp", "G flat",
                               "G",     "G sharp", "A flat",  "A",      "A sharp", "B flat",
                               "B",     "C flat",  "B sharp", "high C", "high C"};
    QCOMPARE(names, expected);
    key(Qt::Key_Home);
    QCOMPARE(focused(), w->key()[0]);
    key(Qt::Key_Left);
    QCOMPARE(focused(), w->key()[0]);
    key(Qt::Key_End);
    QCOMPARE(focused(), w->key()[31]);

    // The keyboard is one Tab stop: the key last chosen.
    key(Qt::Key_Tab);
    QCOMPARE(focused(), w->cSquareMultiButton0());
    key(Qt::Key_Backtab);
    QCOMPARE(focused(), w->key()[31]);
}

void TestKeyboardPlay::arrowsMoveThroughTheStavesInTheirGrid()
{
    w->Drawer()->Slidergame->setValue(3);
    w->StaffCanvas()[0]->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Right);
    QCOMPARE(focused(), w->StaffCanvas()[2]);
    key(Qt::Key_Down);
    QCOMPARE(focused(), w->StaffCanvas()[3]);
    key(Qt::Key_Left);
    QCOMPARE(focused(), w->StaffCanvas()[1]);
    key(Qt::Key_Up);
    QCOMPARE(focused(), w->StaffCanvas()[0]);
    key(Qt::Key_Up);
    QCOMPARE(focused(), w->StaffCanvas()[0]);
    key(Qt::Key_End);
    QCOMPARE(focused(), w->StaffCanvas()[3]);
    // In writing games the keys take no focus; in identification games the staves take none.
    for (KeyHitArea *k : w->key())
        if (k)
            QCOMPARE(k->focusPolicy(), Qt::NoFocus);
    w->Drawer()->Slidergame->setValue(0);
    for (Canvas *s : w->StaffCanvas())
        QCOMPARE(s->focusPolicy(), Qt::NoFocus);
}

void TestKeyboardPlay::returnAnswersAtItsReleaseWithTheMarkerShownWhileHeld()
{
    ScopedClock clock;
    ScopedRnd rnd{mode(0), question(7), mode(0), question(8)};
    w->ButtonPlay()->click();
    w->key()[31]->setFocus(Qt::TabFocusReason);
    clock.advance(6);
    QTest::keyPress(w->key()[31], Qt::Key_Return);
    QVERIFY(w->RoundRectangle2()->isVisible());
    QCOMPARE(w->RoundRectangle2()->geometry(), keyboardKey(31)->marker);
    QCOMPARE(w->series().Counter1, 0);
    // Held down, the key repeats: the repeats press nothing more.
    QTest::keyPress(w->key()[31], Qt::Key_Return, {}, -1);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w->key()[31], &repeat);
    QCOMPARE(w->series().Counter1, 0);
    QTest::keyRelease(w->key()[31], Qt::Key_Return);
    QVERIFY(!w->RoundRectangle2()->isVisible());
    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], 100.0);
    QCOMPARE(w->series().TimeTo100s[0], 600.0 - 6);
    QCOMPARE(w->series().Answers[0], QStringLiteral("Major:"));
}

void TestKeyboardPlay::fullIdentificationGameWithTheKeyboardAlone()
{
    ScopedClock clock;
    // Three questions: C major, D Dorian (wrong once, then right), G major.
    Module1::gbScaleButton[1] = true;
    ScopedRnd rnd{mode(0), question(7), mode(1), question(7),
                  mode(0), question(8), mode(0), question(9)};
    // The window opens with the focus on Start.
    QCOMPARE(focused(), w->ButtonPlay());
    key(Qt::Key_Return);
    QVERIFY(w->playing());
    // Start gives way to the keyboard.
    QCOMPARE(focused(), w->key()[0]);

    clock.advance(2);
    key(Qt::Key_Return); // C: right
    QCOMPARE(w->StaticText3()->text(), QStringLiteral("Dorian:"));
    arrowToKey(8); // E flat: wrong
    key(Qt::Key_Return);
    QVERIFY(w->xxText()[0]->isVisible());
    clock.advance(3);
    arrowToKey(5); // D
    key(Qt::Key_Return);
    arrowToKey(18); // G
    clock.advance(1);
    key(Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 4);
    const std::array<double, 4> scores{100, 0, 100, 100};
    const std::array<double, 4> times{600 - 2, 800, 600 - 3, 600 - 1};
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(w->series().Scores[i], scores[i]);
        QCOMPARE(w->series().TimeTo100s[i], times[i]);
    }
    QCOMPARE(w->series().AverageScores[3], 75.0);

    // Reset with the keyboard: Shift+Tab from the keys reaches it.
    key(Qt::Key_Backtab);
    QCOMPARE(focused(), w->ButtonStop());
    key(Qt::Key_Return);
    QVERIFY(!w->playing());
}

void TestKeyboardPlay::fullWritingGameWithTheKeyboardAlone()
{
    ScopedClock clock;
    // The game type from the keyboard: Tab to the slider, three steps right.
    tabTo(w->Drawer()->Slidergame);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    QCOMPARE(Module1::gGameNum, 3);
    QCOMPARE(w->Width(), 358);

    ScopedRnd rnd;
    const auto script = [&rnd](std::array<int, 4> staves, int target) {
        for (int n : staves)
            rnd.push(question(n));
        rnd.push(ScopedRnd::forIndex(target, 4));
        rnd.push(mode(0));
    };
    script({7, 23, 3, 19}, 2); // "Ab Major:" is staff 2, top right
    script({0, 1, 2, 3}, 3);
    script({4, 5, 6, 7}, 1);
    script({8, 9, 10, 11}, 0);
    tabTo(w->ButtonPlay());
    key(Qt::Key_Return);
    QVERIFY(w->playing());
    QCOMPARE(w->StaticText3()->text(), QStringLiteral("Ab Major:"));
    // Start gives way to the staves, the keys being hidden.
    QCOMPARE(focused(), w->StaffCanvas()[0]);

    clock.advance(2);
    arrowToStaff(1); // wrong: G major
    key(Qt::Key_Return);
    QCOMPARE(w->series().Scores[0], 0.0);
    QVERIFY(w->MistakeStaff()[1]);
    // The marked staff takes no more answers: the focus moved on, and the arrows pass it by.
    QVERIFY(focused() != w->StaffCanvas()[1]);
    QVERIFY(qobject_cast<Canvas *>(focused()));
    key(Qt::Key_Home);
    key(Qt::Key_Down);
    QVERIFY(focused() != w->StaffCanvas()[1]);
    clock.advance(2);
    arrowToStaff(2);
    key(Qt::Key_Return);
    QCOMPARE(w->series().Scores[1], 100.0);
    QCOMPARE(w->series().TimeTo100s[1], 600.0 - 4);
    arrowToStaff(3);
    key(Qt::Key_Return);
    arrowToStaff(1);
    key(Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 4);
    const std::array<double, 4> scores{0, 100, 100, 100};
    for (std::size_t i = 0; i < 4; ++i)
        QCOMPARE(w->series().Scores[i], scores[i]);
    QCOMPARE(w->series().AverageScores[3], 75.0);
}

void TestKeyboardPlay::returnTogglesClefsModesAndDrawers()
{
    tabTo(w->Drawer()->clef[2]);
    key(Qt::Key_Return);
    QVERIFY(Module1::gbClefbutton[2]);
    QVERIFY(w->Drawer()->clef[2]->toggleOn);
    key(Qt::Key_Return);
    QVERIFY(!Module1::gbClefbutton[2]);
    // Up and Down move within the column of clefs and within the column of modes.
    key(Qt::Key_Down);
    QCOMPARE(focused(), w->Drawer()->clef[3]);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), w->Drawer()->scale(0));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(focused(), w->Drawer()->scale(2));
    key(Qt::Key_Return);
    QVERIFY(Module1::gbScaleButton[2]);
    QVERIFY(w->Drawer()->scale(2)->bButtonVal[0]);

    tabTo(w->cSquareMultiButton1());
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!w->cSquareMultiButton1()->bButtonVal[0]);
    QTRY_VERIFY(w->Drawer2()->IsClosed());
}

void TestKeyboardPlay::spaceBarStartsAndResetsWhereverTheFocusIs()
{
    for (QWidget *where : std::initializer_list<QWidget *>{
             w->ButtonPlay(), w->key()[0], w->cSquareMultiButton0(), w->Drawer()->clef[0],
             w->Drawer()->scale(0), w->Drawer()->Slidergame}) {
        where->setFocus(Qt::TabFocusReason);
        QVERIFY(!w->playing());
        key(Qt::Key_Space);
        QVERIFY2(w->playing(), qPrintable(nameOf(where)));
        // Start gave the focus away; from wherever it is, the space bar resets.
        key(Qt::Key_Space);
        QVERIFY2(!w->playing(), qPrintable(nameOf(where)));
    }
    // Nothing else happened on the way: no clef or mode changed, no drawer moved.
    QCOMPARE(Module1::gbClefbutton[0], true);
    QCOMPARE(Module1::gbScaleButton[0], true);
    QVERIFY(w->cSquareMultiButton0()->bButtonVal[0]);
    QCOMPARE(Module1::gGameNum, 0);
}

void TestKeyboardPlay::focusMarkShowsOnlyAfterTheKeyboardMovedTheFocus()
{
    // The window came up with the focus on Start: no mark until a key moves it.
    QVERIFY(w->ButtonPlay()->hasFocus());
    QVERIFY(!showsFocusMark(w->ButtonPlay()));
    // A mouse click on Start gives the focus away to the keyboard, still without a mark.
    QTest::mouseClick(w->ButtonPlay(), Qt::LeftButton);
    QVERIFY(w->key()[0]->hasFocus());
    QVERIFY(!showsFocusMark(w->key()[0]));
    QCOMPARE(w->focusMarkedKey(), -1);
    const QImage unmarked = w->content()->grab().toImage();
    key(Qt::Key_Right);
    QVERIFY(showsFocusMark(w->key()[4]));
    QCOMPARE(w->focusMarkedKey(), 4);
    const QImage marked = w->content()->grab().toImage();
    // The mark is drawn around the key's marker place, in the platform's focus colour.
    const QRect around = keyboardKey(4)->marker.adjusted(-2, -2, 2, 2);
    bool changed = false;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            changed |= unmarked.pixel(x, y) != marked.pixel(x, y);
    QVERIFY(changed);
    // The next mouse press takes the mark away again.
    QTest::mouseClick(w->content(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!showsFocusMark(w->key()[4]));
    QCOMPARE(w->content()->grab().toImage(), unmarked);
}

void TestKeyboardPlay::focusLeavingWhileReturnIsHeldJudgesNothing()
{
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay()->click();
    w->key()[0]->setFocus(Qt::TabFocusReason);
    QTest::keyPress(w->key()[0], Qt::Key_Return);
    QVERIFY(w->RoundRectangle2()->isVisible());
    w->Drawer()->Slidergame->setFocus(Qt::TabFocusReason);
    QVERIFY(!w->RoundRectangle2()->isVisible());
    QTest::keyRelease(w->Drawer()->Slidergame, Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 0);
    QVERIFY(w->playing());
}

void TestKeyboardPlay::aKeyOfTheOtherLayoutTakesNoAnswer()
{
    // An inactive window's focus can stay on a key that the writing layout hid; Return there
    // answers no more than a click could.
    w->Drawer()->Slidergame->setValue(3);
    ScopedRnd rnd{question(7), question(23), question(3), question(19), ScopedRnd::forIndex(2, 4),
                  mode(0)};
    w->ButtonPlay()->click();
    QVERIFY(w->questionShown());
    QVERIFY(w->key()[4]->isHidden());
    QTest::keyPress(w->key()[4], Qt::Key_Return);
    QTest::keyRelease(w->key()[4], Qt::Key_Return);
    QVERIFY(!w->RoundRectangle2()->isVisible());
    QCOMPARE(w->series().Counter1, 0);
    QVERIFY(w->playing());
}

void TestKeyboardPlay::typedNoteNamesAnswerIdentificationQuestions()
{
    ScopedClock clock;
    // F sharp major (six sharps, treble), then G major twice.
    ScopedRnd rnd{mode(0), question(13), mode(0), question(8), mode(0), question(8)};
    w->ButtonPlay()->click();
    // The focus is on a key of the keyboard; the typed name answers all the same.
    QCOMPARE(focused(), w->key()[0]);
    clock.advance(3);
    key(Qt::Key_G);
    key(Qt::Key_B); // small b: flat
    QCOMPARE(w->typedName(), QStringLiteral("Gb"));
    QVERIFY(w->typedNote()->isVisible());
    QCOMPARE(w->typedNote()->text(), QStringLiteral("Gb"));
    QVERIFY(w->typedNote()->geometry().intersects(w->ImageWell2()->geometry()));
    // Only the written name counts: G flat is wrong where the tonic is F sharp.
    QTest::keyPress(w->windowHandle(), Qt::Key_Return);
    QVERIFY(w->RoundRectangle2()->isVisible());
    QCOMPARE(w->RoundRectangle2()->geometry(), keyboardKey(16)->marker);
    QCOMPARE(w->series().Counter1, 0);
    QTest::keyRelease(w->windowHandle(), Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], 0.0);
    QVERIFY(!w->typedNote()->isVisible());
    // The focused key kept its place: Return without a typed name is its own again.
    QCOMPARE(focused(), w->key()[0]);

    key(Qt::Key_E);
    key(Qt::Key_Backspace);
    QVERIFY(w->typedName().isEmpty());
    key(Qt::Key_F);
    key(Qt::Key_NumberSign, Qt::ShiftModifier);
    QCOMPARE(w->typedName(), QStringLiteral("F#"));
    key(Qt::Key_Return);
    QCOMPARE(w->series().Scores[1], 100.0);
    QCOMPARE(w->series().TimeTo100s[1], 600.0 - 3);

    // A capital letter starts a new name; Escape takes the name back.
    key(Qt::Key_A);
    key(Qt::Key_G, Qt::ShiftModifier);
    QCOMPARE(w->typedName(), QStringLiteral("G"));
    key(Qt::Key_Escape);
    QVERIFY(w->typedName().isEmpty());
    QVERIFY(!w->typedNote()->isVisible());
    key(Qt::Key_G);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w->series().Counter1, 3);
    QCOMPARE(w->series().Scores[2], 100.0);
}

void TestKeyboardPlay::eachReturnAnswersWhatItsPressFound()
{
    // G major; the focus on C. A name typed while Return is down waits for the next press.
    ScopedRnd rnd{mode(0), question(8), mode(0), question(8), mode(0), question(8)};
    w->ButtonPlay()->click();
    QCOMPARE(focused(), w->key()[0]);
    key(Qt::Key_D);
    QTest::keyPress(w->windowHandle(), Qt::Key_Return);
    key(Qt::Key_G);
    QTest::keyRelease(w->windowHandle(), Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], 0.0);
    QCOMPARE(w->typedName(), QStringLiteral("G"));
    key(Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 2);
    QCOMPARE(w->series().Scores[1], 100.0);
    QVERIFY(w->typedName().isEmpty());
    QVERIFY(!w->typedNote()->isVisible());
    // Escape and Backspace still take a name back, and Return is the focused key's again.
    key(Qt::Key_G);
    key(Qt::Key_Escape);
    QVERIFY(w->typedName().isEmpty());
    key(Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 3);
    QCOMPARE(w->series().Scores[2], 0.0);
    // A second press while the first is down, and repeats, answer nothing more.
    key(Qt::Key_G);
    QTest::keyPress(w->windowHandle(), Qt::Key_Return);
    QTest::keyPress(w->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyRelease(w->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w->series().Counter1, 4);
    QTest::keyRelease(w->windowHandle(), Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 4);
    QCOMPARE(w->series().Scores[3], 100.0);
}

void TestKeyboardPlay::aReturnReleasedInAnotherWindowEndsThePress()
{
    ScopedRnd rnd{mode(0), question(8)};
    w->ButtonPlay()->click();
    key(Qt::Key_G);
    QTest::keyPress(w->windowHandle(), Qt::Key_Return);
    QVERIFY(w->RoundRectangle2()->isVisible());
    QWidget other;
    other.setGeometry(700, 100, 200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyRelease(other.windowHandle(), Qt::Key_Return);
    // The press went with the keyboard: nothing judged, the marker gone.
    QCOMPARE(w->series().Counter1, 0);
    QVERIFY(!w->RoundRectangle2()->isVisible());
    other.hide();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The next Return is the focused key's (C), not the old name's.
    key(Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], 0.0);
}

void TestKeyboardPlay::typedNamesCountOnlyWhileAnIdentificationQuestionWaits()
{
    // No game: letters type nothing.
    key(Qt::Key_C);
    QVERIFY(w->typedName().isEmpty());
    QVERIFY(!w->typedNote()->isVisible());

    // A writing game: nothing either; Return stays the focused staff's.
    w->Drawer()->Slidergame->setValue(3);
    ScopedRnd rnd;
    for (int n : {7, 23, 3, 19})
        rnd.push(question(n));
    rnd.push(ScopedRnd::forIndex(2, 4));
    rnd.push(mode(0));
    w->ButtonPlay()->click();
    key(Qt::Key_A);
    QVERIFY(w->typedName().isEmpty());

    // Reset takes back a name half typed.
    w->Drawer()->Slidergame->setValue(0);
    ScopedRnd rnd2{mode(0), question(7)};
    w->ButtonPlay()->click();
    key(Qt::Key_D);
    QCOMPARE(w->typedName(), QStringLiteral("D"));
    key(Qt::Key_Space);
    QVERIFY(!w->playing());
    QVERIFY(w->typedName().isEmpty());
    QVERIFY(!w->typedNote()->isVisible());
    key(Qt::Key_Return);
    QCOMPARE(w->series().Counter1, 0);
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
