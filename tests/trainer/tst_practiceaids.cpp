// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "base/random.h"
#include "controls/menu.h"
#include "core/catalogue.h"
#include "core/keyboard.h"
#include "drawers/settings.h"
#include "resources/pictures.h"
#include "support/mainwindow.h"
#include "support/testsupport.h"
#include "trainer/keyboardlabels.h"
#include "trainer/practicemenu.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"
#include "windows/infowindow.h"
#include "windows/missedsignatures.h"
#include "windows/summarysheet.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <set>

using namespace velkora;
using velkora::test::closeMainWindow;
using velkora::test::fireTimer;
using velkora::test::mode;
using velkora::test::openMainWindow;
using velkora::test::question;
using velkora::test::ScopedClock;
using velkora::test::ScopedRnd;
using velkora::test::scriptWriting;

// QSignalSpy keeps signal arguments as QVariants, and the summary test takes a GameSummary back
// out with value<GameSummary>(), which needs the type declared to Qt's meta-object system.
Q_DECLARE_METATYPE(velkora::GameSummary)

namespace {

// The keys' part of the window as it is painted.
QImage keyboardPicture(Window1 *w)
{
    w->content()->repaint();
    return w->content()->grab(w->StaffCanvas()[1]->geometry()).toImage();
}

// Pixels of the window as it reached the screen that look like the green mark of a right
// answer: what the pending updates painted, not a fresh rendering.
int greenPixels(Window1 *w, const QRect &r)
{
    // Delivers posted updates first, so the screen holds what the last action caused to be
    // painted. No repaint is forced here, so a missing update shows up as a wrong count.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Callers give rectangles in content coordinates, while the screen grab covers the window, so
    // the corner is mapped and the size kept.
    const QRect at(w->content()->mapTo(w, r.topLeft()), r.size());
    const QImage image = w->screen()->grabWindow(w->winId()).toImage().copy(at);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Green must beat both other channels by more than 25: (200, 226, 200) counts, (200,
            // 225, 200) does not, and white, grey or black never do.
            if (c.green() > c.red() + 25 && c.green() > c.blue() + 25)
                ++n;
        }
    return n;
}

} // namespace

// Drives a real main window through the practice aids, mostly with mouse clicks, menu actions and
// hand-fired timer ticks, and checks the series data, the widgets and the painted pixels. Qt Test
// runs the private slots in order, with init() and cleanup() around each one and around each data
// row, so each starts with a new window in w. Draws are scripted with ScopedRnd, and time with
// ScopedClock where the timing counts. Scripted numbers must be in place before the click or Start
// that draws them.
class TestPracticeAids : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void practiceMenuStandsBesideHelpInTheMainWindowOnly();
    void everyAidIsOffAtStart();
    void itemsShowTheirTipsWhileMouseTipsAreOn();

    void labelledKeysDrawNamesOverTheUnchangedKeyboard();
    void labelsBelongToTheIdentificationLayout();

    void pressedKeyShowsItsNameWithTheXx_data();
    void pressedKeyShowsItsNameWithTheXx();

    void thirdMissMarksTheRightKeyUntilItIsAnswered();
    void thirdMissMarksTheRightStaffInWriting();
    void withoutTheAidNoAnswerIsMarked();

    void signatureSetLimitsTheDraw();
    void writingDrawFindsFourSignaturesInTheSmallestSet();

    void timedGameEndShowsTheSummarySheet();
    void withoutTheAidATimedGameEndsSilently();
    void manualResetShowsNoSummary();

    void missedSignaturesWindowFollowsTheSeries();
    void missedSignaturesScrollByKeyboard_data();
    void missedSignaturesScrollByKeyboard();
    void missedSignaturesCloseWithEscape();

private:
    QPoint inWindow(QPoint p) const { return w->content()->mapTo(w, p); }
    // Sends the events to the window handle, not to a chosen widget, so Qt finds the receiver by
    // position as it does for a real mouse. A widget that wrongly covered a key would take the
    // click and fail the test.
    void click(QPoint p)
    {
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, inWindow(p));
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, inWindow(p));
    }
    // The result of keyboardKey() is used unchecked, so k must be the index of an existing key.
    void clickKey(int k) { click(keyboardKey(k)->hit.center()); }
    void clickStaff(int i)
    {
        click(w->StaffCanvas()[static_cast<std::size_t>(i)]->geometry().center());
    }
    // Goes through the slider, so the game changes by the same route as for a user. A failed
    // QCOMPARE returns from this helper alone: the test is marked as failed but runs on.
    void chooseGameType(int p)
    {
        w->Drawer()->Slidergame->setValue(p);
        QCOMPARE(Module1::gGameNum, p);
    }
    // Jumps to the end of the flash. With the count set to 5, one call does what takes six calls
    // from the start, as the pressed-key test shows.
    void endBuzzer(int i)
    {
        w->game()->setBuzzercount(i, 5);
        w->buzzer_Action(i);
    }

    Window1 *w = nullptr;
};

void TestPracticeAids::init()
{
    QVERIFY(openMainWindow(w));
    installMainMenus(w);
}

// Runs after failed tests too, so any of the three windows may be open or absent; existing() gives
// null for an absent one.
void TestPracticeAids::cleanup()
{
    for (QWidget *open : QList<QWidget *>{Instance<SummarySheet>::existing(),
                                          Instance<MissedSignaturesWindow>::existing(),
                                          Instance<InfoWindow>::existing()})
        if (open)
            open->close();
    closeMainWindow(w);
    // Deletion asked for with deleteLater() waits for an event loop. Sending those events here
    // finishes it before the next init(), so no window lives on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestPracticeAids::practiceMenuStandsBesideHelpInTheMainWindowOnly()
{
    // Searches direct children only, so a menu bar nested deeper in the window would not pass for
    // its own.
    auto *bar = w->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(bar);
    QStringList titles;
    for (const QAction *a : bar->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"&Practice", "&Help"}));
    installMainMenus(w); // a second time changes nothing
    QCOMPARE(bar->actions().size(), 2);

    // Separators are written as "-", so one comparison checks the texts, their order and the
    // grouping.
    QStringList items;
    for (const QAction *a : w->practiceMenu()->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items,
             (QStringList{"&Label the Keys", "&Name the Pressed Key",
                          "Show the &Answer After Three Misses", "&Signatures",
                          "S&ummary After a Timed Game", "-", "&Missed Signatures…", "&Progress…",
                          "-", "&Keep My Progress", "&Forget My Progress…", "&Export Progress…"}));
    QStringList sets;
    for (const QAction *a : w->practiceMenu()->Signatures->actions())
        sets << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(sets, (QStringList{"All Signatures", "Up to 2 Accidentals", "Up to 4 Accidentals",
                                "Up to 6 Accidentals", "Sharps Only", "Flats Only", "-",
                                "Due for Review", "My Weak Signatures", "Custom…"}));

    // The Instructions window has a menu bar of its own, which must hold a single menu and no
    // PracticeMenu at any depth.
    showInstructions();
    InfoWindow *info = Instance<InfoWindow>::existing();
    QVERIFY(info);
    auto *infoBar = info->findChild<QMenuBar *>();
    QVERIFY(infoBar);
    QCOMPARE(infoBar->actions().size(), 1);
    QVERIFY(!info->findChild<PracticeMenu *>());
}

void TestPracticeAids::everyAidIsOffAtStart()
{
    const PracticeAids &aids = w->practiceAids();
    QVERIFY(!aids.labelKeys && !aids.namePressedKey && !aids.showAnswerAfterMisses &&
            !aids.summaryAfterTimedGame);
    QCOMPARE(aids.signatures, SignatureSet::All);
    PracticeMenu *m = w->practiceMenu();
    // Checkable and unchecked are tested together, because an action that cannot be checked also
    // reports itself as unchecked.
    for (QAction *a : {m->LabelKeys, m->NamePressedKey, m->ShowAnswer, m->Summary})
        QVERIFY2(a->isCheckable() && !a->isChecked(), qPrintable(a->objectName()));
    QVERIFY(m->SignatureSet[0]->isChecked());
    QVERIFY(!m->MissedSignatures->isCheckable());
    QVERIFY(!w->keyboardLabels()->isVisible());
    QVERIFY(!w->PressedKeyName()->isVisible());

    // The items drive the aids, one signature set at a time.
    m->LabelKeys->trigger();
    QVERIFY(w->practiceAids().labelKeys);
    // Indices follow the menu order from 0, so 4 is "Sharps Only" and 1 is "Up to 2 Accidentals".
    // Each choice must also clear the check mark of the one before.
    m->SignatureSet[4]->trigger();
    QCOMPARE(w->practiceAids().signatures, SignatureSet::SharpsOnly);
    QVERIFY(!m->SignatureSet[0]->isChecked());
    m->SignatureSet[1]->trigger();
    QCOMPARE(w->practiceAids().signatures, SignatureSet::UpToTwo);
    QVERIFY(!m->SignatureSet[4]->isChecked());
}

void TestPracticeAids::itemsShowTheirTipsWhileMouseTipsAreOn()
{
    PracticeMenu *m = w->practiceMenu();
    for (QAction *a : m->commands())
        if (a != m->SignatureSet[1] && a->data().isNull())
            QVERIFY2(!a->toolTip().isEmpty(), qPrintable(a->objectName()));
    QVERIFY(!m->toolTipsVisible());
    w->setMouseTips(true);
    QVERIFY(m->toolTipsVisible());
    // toolTipsVisible is a property of each QMenu by itself, so the submenu has to be switched
    // along with its parent.
    QVERIFY(m->Signatures->toolTipsVisible());
    w->setMouseTips(false);
    QVERIFY(!m->toolTipsVisible());
}

void TestPracticeAids::labelledKeysDrawNamesOverTheUnchangedKeyboard()
{
    // Taken before the aid is turned on; it is the reference for finding the labels and for
    // proving at the end that no trace of them stays.
    const QImage plain = keyboardPicture(w);
    std::vector<QRect> hits;
    // The array of hit areas can hold null entries. They are skipped here and again in the later
    // comparison, so the saved rectangles line up.
    for (KeyHitArea *k : w->key())
        if (k)
            hits.push_back(k->geometry());

    w->practiceMenu()->LabelKeys->trigger();
    QVERIFY(w->keyboardLabels()->isVisible());
    // The backdrop must still be the plain keyboard: the names are laid over it, not supplied by
    // another picture.
    QCOMPARE(w->StaffCanvas()[1]->backdropId(), pictures::kKeyboard3f);
    const QImage labelled = keyboardPicture(w);
    QVERIFY(labelled != plain);
    // Something is written on every spelled part of the keyboard.
    const QPoint origin = w->StaffCanvas()[1]->pos();
    for (const KeyboardKey &k : kKeyboard) {
        // Markers are in content coordinates, but the picture starts at the canvas corner. With
        // the canvas at (10, 100), a marker at (30, 150) is found at (20, 50). The intersection
        // keeps pixel() inside the image.
        const QRect part = k.marker.translated(-origin).intersected(labelled.rect());
        int changed = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                changed += labelled.pixel(x, y) != plain.pixel(x, y);
        // At least five pixels must differ for a part to count as labelled; the message gives the
        // index of the key that failed.
        QVERIFY2(changed > 4, qPrintable(QString::number(k.index)));
    }
    // The hit areas lie over the labels, where they were.
    std::size_t i = 0;
    for (KeyHitArea *k : w->key())
        if (k)
            QCOMPARE(k->geometry(), hits[i++]);
    for (const KeyboardKey &k : kKeyboard) {
        // childAt() finds the widget that would receive the mouse at that point. If the labels
        // took the mouse, the cast would give null.
        auto *hit = qobject_cast<KeyHitArea *>(w->content()->childAt(k.marker.center()));
        QVERIFY(hit);
    }

    w->practiceMenu()->LabelKeys->trigger();
    QVERIFY(!w->keyboardLabels()->isVisible());
    QCOMPARE(keyboardPicture(w), plain);
}

void TestPracticeAids::labelsBelongToTheIdentificationLayout()
{
    // The setting and its visibility are separate: type 3 hides the labels without clearing the
    // setting, so type 2 brings them back with no further call.
    w->setKeysLabelled(true);
    chooseGameType(3);
    QVERIFY(!w->keyboardLabels()->isVisible());
    chooseGameType(2);
    QVERIFY(w->keyboardLabels()->isVisible());
    chooseGameType(4);
    // Turning the setting off and on under type 4 must not bring the labels up, yet the menu item
    // has to follow the setting.
    w->setKeysLabelled(false);
    w->setKeysLabelled(true);
    QVERIFY(!w->keyboardLabels()->isVisible());
    QVERIFY(w->practiceMenu()->LabelKeys->isChecked());
}

void TestPracticeAids::pressedKeyShowsItsNameWithTheXx_data()
{
    QTest::addColumn<bool>("aid");
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<QString>("name");
    QTest::newRow("D flat") << true << 3 << "D flat";
    QTest::newRow("E sharp") << true << 15 << "E sharp";
    // Key 0 is the right answer to the scripted C major question, so this row expects neither a
    // name nor an "XX".
    QTest::newRow("right key") << true << 0 << "";
    QTest::newRow("aid off") << false << 3 << "";
}

void TestPracticeAids::pressedKeyShowsItsNameWithTheXx()
{
    QFETCH(bool, aid);
    QFETCH(int, keyIndex);
    QFETCH(QString, name);
    w->setPressedKeyNamed(aid);
    // Start uses up both scripted numbers, one for the mode and one for the question. A wrong
    // answer keeps the question, so the second click further down is wrong as well.
    ScopedRnd rnd{mode(0), question(7)}; // C major, then question 0
    w->ButtonPlay_Action();
    clickKey(keyIndex);
    // The name needs the aid and a wrong key, while the "XX" on the next line depends on the wrong
    // key alone.
    QCOMPARE(w->PressedKeyName()->isVisible(), !name.isEmpty());
    QCOMPARE(w->xxText()[0]->isVisible(), keyIndex != 0);
    // Screen readers hear it with the wrong answer.
    if (keyIndex != 0)
        QCOMPARE(w->StaticText3()->accessibleDescription(),
                 name.isEmpty() ? QStringLiteral("Wrong answer") : "Wrong answer: " + name);
    if (name.isEmpty())
        return;
    QCOMPARE(w->PressedKeyName()->text(), name);
    QCOMPARE(w->series().Scores[0], 0.0);
    // It stays while the "XX" flashes, and goes with it at 900 ms.
    for (int tick = 0; tick < 5; ++tick) {
        // Five calls leave the name up and the sixth removes it together with the "XX": 900 ms in
        // six steps of 150 ms.
        w->buzzer_Action(0);
        QVERIFY(w->PressedKeyName()->isVisible());
    }
    w->buzzer_Action(0);
    QVERIFY(!w->xxText()[0]->isVisible());
    QVERIFY(!w->PressedKeyName()->isVisible());

    // Reset takes it away at once.
    clickKey(keyIndex);
    QVERIFY(w->PressedKeyName()->isVisible());
    w->ButtonStop_Action();
    QVERIFY(!w->PressedKeyName()->isVisible());
}

void TestPracticeAids::thirdMissMarksTheRightKeyUntilItIsAnswered()
{
    w->setAnswerShownAfterMisses(true);
    ScopedClock clock;
    ScopedRnd rnd{mode(0), question(9)}; // D major: the key D
    w->ButtonPlay_Action();
    const QRect d = keyboardKey(5)->marker;
    // The count before the misses is the baseline, so green already on the screen there is not
    // taken for the mark.
    const int before = greenPixels(w, d);
    for (int miss = 1; miss <= 3; ++miss) {
        QVERIFY(!w->answerMarked());
        // Misses 1 and 3 hit key 0 and miss 2 hits key 4: the count belongs to the question, not
        // to one repeated wrong key. The check above runs after 0, 1 and 2 misses, so the mark may
        // not come early.
        clickKey(miss == 2 ? 4 : 0);
        QCOMPARE(w->missesOnQuestion(), miss);
        // Ends the flash of the "XX", so that it is gone before the pixels are counted.
        endBuzzer(0);
    }
    QVERIFY(w->answerMarked());
    // The mark must cover more than half of the key's marker: for one of 20 by 30 pixels, over 300
    // more green pixels than before.
    QVERIFY(greenPixels(w, d) > before + d.width() * d.height() / 2);
    // Only the asked key: the C beside it stays as it was.
    QCOMPARE(greenPixels(w, keyboardKey(0)->marker), 0);
    // A fourth miss is scored like the others; the mark stays.
    clickKey(31);
    QVERIFY(w->answerMarked());
    QCOMPARE(w->series().Counter1, 4);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(w->series().Scores[static_cast<std::size_t>(k)], 0.0);

    // Turned off and on, it follows at once.
    w->practiceMenu()->ShowAnswer->trigger();
    QVERIFY(!w->answerMarked());
    QCOMPARE(greenPixels(w, d), before);
    w->practiceMenu()->ShowAnswer->trigger();
    QVERIFY(w->answerMarked());

    clock.advance(4);
    clickKey(5);
    QCOMPARE(w->series().Counter1, 5);
    QCOMPARE(w->series().Scores[4], 100.0);
    // The earlier misses do not lower this score of 100. The entry is 600 less the 4 seconds on
    // the clock, not the elapsed time itself.
    QCOMPARE(w->series().TimeTo100s[4], 596.0);
    QVERIFY(!w->answerMarked());
    // The right answer ends the question, so its miss count starts again from zero and the mark
    // goes.
    QCOMPARE(w->missesOnQuestion(), 0);
    QCOMPARE(greenPixels(w, d), before);
}

void TestPracticeAids::thirdMissMarksTheRightStaffInWriting()
{
    chooseGameType(3);
    w->setAnswerShownAfterMisses(true);
    ScopedRnd rnd;
    scriptWriting(rnd, {7, 23, 3, 19}, 2, 0); // "Ab Major:" names staff 2
    w->ButtonPlay_Action();
    const QRect staff2 = w->StaffCanvas()[2]->geometry();
    const QRect staff0 = w->StaffCanvas()[0]->geometry();
    // Staff 2 is the answer, so these are the three wrong ones, each clicked once.
    for (int staff : {0, 1, 3})
        clickStaff(staff);
    QCOMPARE(w->series().Counter1, 3);
    QVERIFY(w->answerMarked());
    // The bound is the outline of the staff at one pixel wide, so the mark must hold more green
    // than that: over 320 pixels for a staff of 100 by 60.
    QVERIFY(greenPixels(w, staff2) > 2 * (staff2.width() + staff2.height()));
    QCOMPARE(greenPixels(w, staff0), 0);

    // Scripted before the click, because the right answer draws the next four signatures at once.
    scriptWriting(rnd, {0, 1, 2, 3}, 0, 0);
    clickStaff(2);
    QCOMPARE(w->series().Scores[3], 100.0);
    QVERIFY(!w->answerMarked());
    QCOMPARE(greenPixels(w, staff2), 0);
}

void TestPracticeAids::withoutTheAidNoAnswerIsMarked()
{
    // The same question as in the third-miss test for keys, here with the aid left off and five
    // misses instead of three.
    ScopedRnd rnd{mode(0), question(9)};
    w->ButtonPlay_Action();
    const QImage before = keyboardPicture(w);
    for (int miss = 0; miss < 5; ++miss) {
        clickKey(0);
        // Without this the "XX" of the last miss could still be showing, and the comparison with
        // the first picture would fail.
        endBuzzer(0);
    }
    QCOMPARE(w->missesOnQuestion(), 5);
    QVERIFY(!w->answerMarked());
    QCOMPARE(keyboardPicture(w), before);
}

void TestPracticeAids::signatureSetLimitsTheDraw()
{
    // Treble and bass, up to two accidentals: ten questions, one number each.
    w->setSignatureSet(SignatureSet::UpToTwo);
    QVERIFY(w->practiceMenu()->SignatureSet[1]->isChecked());
    // forIndex(9, 10) stands for the last of ten choices, which is question 24 in the list below.
    // Start takes two numbers, one for the mode and one for the question.
    ScopedRnd rnd{mode(0), ScopedRnd::forIndex(9, 10)};
    w->ButtonPlay_Action();
    QCOMPARE(w->keypic()[0], 24);
    QCOMPARE(rnd.consumed(), 2);
    // Question 7 is C major in the treble, and its neighbours up to two steps away give 5 to 9.
    // The same five signatures in the bass lie 15 higher, 20 to 24.
    const std::vector<int> eligible{5, 6, 7, 8, 9, 20, 21, 22, 23, 24};
    for (int i = 0; i < 10; ++i) {
        rnd.push(ScopedRnd::forIndex(i, 10));
        QVERIFY(w->PickRnd(0));
        QCOMPARE(w->keypic()[0], eligible[static_cast<std::size_t>(i)]);
    }
    // The 2 numbers from Start and 10 from the loop: a limited draw picks straight from the
    // eligible questions and never has to draw again.
    QCOMPARE(rnd.consumed(), 12);
    // Back to all signatures, the draw is the one of old: Int(Rnd * 75) until a clef fits.
    w->setSignatureSet(SignatureSet::All);
    // Question 74 is refused and 20 accepted, so this one pick uses two numbers and the total goes
    // from 12 to 14.
    rnd.push({question(74), question(20)});
    QVERIFY(w->PickRnd(0));
    QCOMPARE(w->keypic()[0], 20);
    QCOMPARE(rnd.consumed(), 14);
}

void TestPracticeAids::writingDrawFindsFourSignaturesInTheSmallestSet()
{
    chooseGameType(3);
    w->setSignatureSet(SignatureSet::UpToTwo);
    // A fixed seed gives the same 50 games in each run, so a failure can be repeated.
    seedRnd(7);
    for (int game = 0; game < 50; ++game) {
        w->ButtonPlay_Action();
        std::set<int> signatures;
        for (int k : w->keypic()) {
            QVERIFY(inSignatureSet(SignatureSet::UpToTwo, Question{k}.signature()));
            signatures.insert(Question{k}.signature());
        }
        // Up to two accidentals leaves five signatures, from two flats to two sharps, and the four
        // staves must all differ. That is the tightest case, with a single one to spare.
        QCOMPARE(signatures.size(), std::size_t(4));
        w->ButtonStop_Action();
    }
}

void TestPracticeAids::timedGameEndShowsTheSummarySheet()
{
    chooseGameType(2);
    w->practiceMenu()->Summary->trigger();
    QSignalSpy summaries(w, &Window1::timedGameSummaryRequested);
    // Both tests that script mode(5) turn this entry on before Start.
    Module1::gbScaleButton[5] = true;
    ScopedClock clock;
    ScopedRnd rnd{mode(0), question(7)}; // C major, then C flat major (question 0) ...
    w->ButtonPlay_Action();
    clock.advance(2);
    clickKey(0); // right, 2 sec.
    clickKey(0); // wrong: the tonic of C flat major is C flat
    clock.advance(5);
    // Pushed before the click on key 29, since that right answer draws the next question
    // immediately.
    rnd.push({mode(5), question(19)});
    clickKey(29); // right, 5 sec.; then C minor in the bass
    clickKey(31); // right, 0 sec.
    // The countdown runs the game out, 30 seconds of ticks and the one at 0 that ends it.
    int ticks = 0;
    // fireTimer() returns false once the timer has stopped. The limit of 400 keeps a countdown
    // that never ends from hanging the test.
    while (fireTimer(w->MinTimer()) && ticks <= 400)
        ++ticks;
    // 300 ticks for 30 seconds make 100 ms each, and one more tick ends the game.
    QCOMPARE(ticks, 301);
    QVERIFY(!w->playing());
    // A tick already on its way when the game ended finds it over.
    w->MinTimer_Action();

    // Still one after the extra tick above: a late tick must not announce the same game twice.
    QCOMPARE(summaries.count(), 1);
    const auto s = summaries.at(0).at(0).value<GameSummary>();
    QCOMPARE(s.answers, 4);
    QCOMPARE(s.right, 3);
    QCOMPARE(s.wrong, 1);
    // Three right answers in half a minute make 6 per minute. The right ones took 2, 5 and 0
    // seconds, so their mean is 7/3, shown as "2.3 sec." on the sheet.
    QCOMPARE(s.rightPerMinute, 6.0);
    QCOMPARE(*s.meanRightSeconds, 7.0 / 3);
    QCOMPARE(s.slowest->question, Question{0});

    SummarySheet *sheet = Instance<SummarySheet>::existing();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    QCOMPARE(sheet->parentWidget(), w);
    QCOMPARE(sheet->Values[0]->text(), QStringLiteral("4"));
    QCOMPARE(sheet->Values[3]->text(), QStringLiteral("6"));
    QCOMPARE(sheet->Values[4]->text(), QStringLiteral("2.3 sec."));
    QCOMPARE(sheet->Values[5]->text(), QStringLiteral("Cb major, treble clef\n5 sec."));
    QTest::keyClick(sheet, Qt::Key_Escape);
    // Escape closes the sheet, but its deletion is deferred; sending the event now lets exists()
    // tell whether it is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Instance<SummarySheet>::exists());
}

void TestPracticeAids::withoutTheAidATimedGameEndsSilently()
{
    chooseGameType(5);
    QSignalSpy summaries(w, &Window1::timedGameSummaryRequested);
    ScopedRnd rnd;
    scriptWriting(rnd, {7, 23, 3, 19}, 2, 0);
    w->ButtonPlay_Action();
    while (fireTimer(w->MinTimer()))
        ;
    QVERIFY(!w->playing());
    // The signal itself must stay away, not just the sheet: the aid is consulted before anything
    // is announced.
    QCOMPARE(summaries.count(), 0);
    QVERIFY(!Instance<SummarySheet>::exists());
}

void TestPracticeAids::manualResetShowsNoSummary()
{
    chooseGameType(2);
    w->setSummaryAfterTimedGame(true);
    QSignalSpy summaries(w, &Window1::timedGameSummaryRequested);
    ScopedRnd rnd{mode(0), question(7)};
    w->ButtonPlay_Action();
    // One tick proves that the countdown was running, so the reset interrupts a timed game and not
    // an idle window.
    QVERIFY(fireTimer(w->MinTimer()));
    w->ButtonStop()->click();
    QVERIFY(!w->MinTimer()->isActive());
    QCOMPARE(summaries.count(), 0);
    QVERIFY(!Instance<SummarySheet>::exists());
}

void TestPracticeAids::missedSignaturesWindowFollowsTheSeries()
{
    Module1::gbScaleButton[5] = true;
    ScopedRnd rnd{mode(0), question(9)}; // D major in the treble
    w->ButtonPlay_Action();
    // Two misses on one question, without waiting for the flash to end. They must show as one row
    // with 2 misses and 2 attempts, not as two rows.
    clickKey(0);
    clickKey(0);
    w->practiceMenu()->MissedSignatures->trigger();
    MissedSignaturesWindow *m = Instance<MissedSignaturesWindow>::existing();
    QVERIFY(m);
    QVERIFY(m->isVisible());
    QCOMPARE(m->MissedList->rowCount(), 1);
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Clef)->text(),
             QStringLiteral("Treble"));
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Key)->text(), QStringLiteral("D"));
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Mode)->text(), QStringLiteral("Major"));
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Misses)->text(), QStringLiteral("2"));
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Attempts)->text(), QStringLiteral("2"));
    const QPixmap staff = m->MissedList->item(0, MissedSignaturesWindow::Staff)
                              ->data(Qt::DecorationRole)
                              .value<QPixmap>();
    // The picture in the cell is the one for question 9, the question scripted at the start.
    QCOMPARE(staff.toImage(), pictures::k(9).toImage());
    // Heard in words: the staff by its signature, the clef in full.
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(m->MissedList)->tableInterface();
    // The accessible name differs from the cell's text on purpose: the staff is a picture without
    // words, and "Treble" alone is read as "Treble clef".
    QCOMPARE(table->cellAt(0, MissedSignaturesWindow::Staff)->text(QAccessible::Name),
             QStringLiteral("2 sharps"));
    QCOMPARE(table->cellAt(0, MissedSignaturesWindow::Clef)->text(QAccessible::Name),
             QStringLiteral("Treble clef"));

    // Live: the right answer counts as an attempt; a new question missed three times comes first.
    rnd.push({mode(5), question(19)}); // C minor in the bass
    clickKey(5);
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Attempts)->text(), QStringLiteral("3"));
    for (int i = 0; i < 3; ++i)
        clickKey(5);
    QCOMPARE(m->MissedList->rowCount(), 2);
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Clef)->text(), QStringLiteral("Bass"));
    QCOMPARE(m->MissedList->item(0, MissedSignaturesWindow::Misses)->text(), QStringLiteral("3"));

    // One instance; Start empties it.
    w->practiceMenu()->MissedSignatures->trigger();
    QCOMPARE(Instance<MissedSignaturesWindow>::existing(), m);
    rnd.push({mode(0), question(7)});
    w->ButtonStop_Action();
    w->ButtonPlay_Action();
    // isHidden() tells whether the widget itself was hidden, whatever the state of its window. The
    // list and the "none missed" text must change places.
    QVERIFY(m->MissedList->isHidden());
    QVERIFY(!m->NoneMissed->isHidden());

    QTest::keyClick(m, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Instance<MissedSignaturesWindow>::exists());
}

namespace {
// Eleven signatures missed once each: more rows than the list shows.
AnswerLog elevenMisses()
{
    AnswerLog log;
    for (int n = 0; n < 11; ++n)
        log.add({Question{n}, 0, false, 0});
    return log;
}
} // namespace

void TestPracticeAids::missedSignaturesScrollByKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("where"); // "top", "down" (neither end) or "bottom"
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << "down";
    QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << "down";
    QTest::newRow("End") << QList<int>{Qt::Key_End} << "bottom";
    // These rows go to the end first, because from the top an upward key could not move the list
    // and would prove nothing.
    QTest::newRow("End, Page Up") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << "down";
    QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << "top";
    QTest::newRow("Down, Up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "top";
}

void TestPracticeAids::missedSignaturesScrollByKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, where);
    const AnswerLog log = elevenMisses();
    // Built directly on a log made by hand, with no game played. The log is declared first and so
    // outlives the window.
    MissedSignaturesWindow m(log);
    m.show();
    m.activateWindow();
    // The focus check below needs an active window, and activation may take a while to come
    // through.
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QCOMPARE(m.MissedList->rowCount(), 11);
    // The keys scroll the list from wherever the focus is (on Close, as the window opens).
    QVERIFY(m.PushButton1->hasFocus());
    QScrollBar *bar = m.MissedList->verticalScrollBar();
    // Without a range to scroll, top and bottom would be the same place and the checks below would
    // mean little.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    for (int k : keys)
        QTest::keyClick(m.windowHandle(), Qt::Key(k));
    if (where == QLatin1String("top"))
        QCOMPARE(bar->value(), 0);
    else if (where == QLatin1String("bottom"))
        QCOMPARE(bar->value(), bar->maximum());
    else
        QVERIFY(bar->value() > 0 && bar->value() < bar->maximum());
    // The scrolling keys must not close the window, although the focus is on its Close button.
    QVERIFY(m.isVisible());
}

void TestPracticeAids::missedSignaturesCloseWithEscape()
{
    const AnswerLog log = elevenMisses();
    // On the heap, unlike in the scrolling test, because closing deletes this window. The QPointer
    // turns null when that happens.
    QPointer<MissedSignaturesWindow> m = new MissedSignaturesWindow(log);
    m->show();
    // Given to the list and not to the window, so Escape has to work from inside the table as
    // well.
    QTest::keyClick(m->MissedList, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m.isNull());
}

// Supplies main() with an application object. The class is defined in this .cpp file, so its moc
// output has to be included here as well.
QTEST_MAIN(TestPracticeAids)
#include "tst_practiceaids.moc"
