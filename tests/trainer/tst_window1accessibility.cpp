// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/module1.h"
#include "controls/accessible.h"
#include "controls/autobutton.h"
#include "controls/csquaremultibutton.h"
#include "controls/csquaremultibutton2.h"
#include "core/catalogue.h"
#include "core/keyboard.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphcanvas.h"
#include "stats/graphwindow.h"
#include "support/mainwindow.h"
#include "support/testsupport.h"
#include "trainer/staffdescription.h"
#include "trainer/window1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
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

namespace {

QAccessibleInterface *a11y(QObject *o)
{
    // Qt caches the interface and owns it, so nobody here deletes it. A control that changes its
    // role gets a new one, which is why tests ask again after a change of game type instead of
    // keeping the old pointer.
    return QAccessible::queryAccessibleInterface(o);
}

// What the accessibility layer was told, in order; for a notice that shows, what it says.
struct Heard {
    // Only compared with other pointers, in heardCount(), and never followed, so an entry may
    // outlive its object.
    QObject *object;
    QAccessible::Event type;
    // Empty for everything but a notice that shows, which is how said() picks out the spoken
    // texts.
    QString said;
};
// Filled by listen() for as long as the program runs. init() empties it for each test, and a test
// empties it again just before the step whose events it counts.
QList<Heard> g_heard;
// Copies the notice's text as the event arrives, so that each entry keeps its own words when the
// notice speaks again.
void listen(const QAccessibleEvent *e)
{
    // Null for any object that is not a Notice, hence the check before lastSaid() is called.
    auto *notice = qobject_cast<Notice *>(e->object());
    g_heard.append(
        {e->object(), e->type(),
         notice && e->type() == QAccessible::ObjectShow ? notice->lastSaid() : QString()});
}
// What screen readers were told to say unprompted, in order.
QStringList said()
{
    // A notice that showed without a text is left out, so an empty list means that nothing was
    // spoken, not that nothing happened.
    QStringList texts;
    for (const Heard &h : g_heard)
        if (!h.said.isEmpty())
            texts << h.said;
    return texts;
}
int heardCount(QObject *o, QAccessible::Event type)
{
    // Each comparison adds 1 when both the object and the event type match, and 0 otherwise.
    int n = 0;
    for (const Heard &h : g_heard)
        n += h.object == o && h.type == type;
    return n;
}

bool hasAction(QAccessibleInterface *i, const QString &action)
{
    // A control without actions may have no action interface at all; that counts as not having the
    // action.
    return i->actionInterface() && i->actionInterface()->actionNames().contains(action);
}

} // namespace

// Each test gets a freshly opened main window and looks at it in two ways: through the accessible
// interfaces, which tell what a control is now, and through g_heard, which tells what was
// announced on the way. Chance and time are scripted with ScopedRnd and ScopedClock, so that the
// questions and the seconds taken are known beforehand.
class TestWindow1Accessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keysArePushButtonsNamedByTheirNote_data();
    void keysArePushButtonsNamedByTheirNote();
    void pressingAKeyThroughItsActionAnswersLikeAClick();
    void stavesArePicturesInIdentificationAndNamedButtonsInWriting();
    void stavesAreDescribedByWhatTheyShow();
    void hiddenControlsLeaveTheTreeAndARoleChangeMakesANewObject();
    void drawerButtonsAreToggleButtonsThatOpenAndCloseTheirDrawers();
    void clefAndModeButtonsAreToggleButtonsNamedByWhatTheyChoose_data();
    void clefAndModeButtonsAreToggleButtonsNamedByWhatTheyChoose();
    void sliderIsNamedGameTypeAndReadsTheTypeAsItsValue();
    void statsButtonIsAPushButtonDisabledUntilTheFirstAnswer();
    void theNoticeStaysOutOfTheTreeUntilItFirstSpeaks();
    void questionChangesAndWrongAnswersAreAnnounced();
    void writingQuestionsAndWrongStavesAreAnnounced();
    void aTimedGameThatRunsOutAnnouncesItsFigures();
    void wrongStaffShowsItsTonicAsStaticText();
    void graphsAreImagesDescribedByTheirLatestValue();

private:
    // Set by openMainWindow() in init() and handed to closeMainWindow() in cleanup(), so it is
    // only good within one test.
    Window1 *w = nullptr;
};

void TestWindow1Accessibility::initTestCase()
{
    // Installed once and left in place for all tests; only the list it fills is emptied between
    // them.
    velkora::setAnnouncementListener(listen);
}

void TestWindow1Accessibility::init()
{
    QVERIFY(openMainWindow(w));
    // Opening the window raises events of its own. Without this they would be counted in tests
    // that don't clear the list themselves.
    g_heard.clear();
}

void TestWindow1Accessibility::cleanup()
{
    closeMainWindow(w);
}

void TestWindow1Accessibility::keysArePushButtonsNamedByTheirNote_data()
{
    // The index into w->key(). Indexes don't follow the pitch: the high C is 31, and B sharp, a
    // part of the same C, is 33.
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("name");
    QTest::newRow("the low C") << 0 << "low C";
    // C sharp and D flat are one black key on a piano but two areas here, 4 and 3, each with its
    // own name.
    QTest::newRow("C sharp") << 4 << "C sharp";
    QTest::newRow("D flat") << 3 << "D flat";
    QTest::newRow("F flat, the upper part of E") << 11 << "F flat";
    QTest::newRow("E sharp, the upper part of F") << 15 << "E sharp";
    QTest::newRow("C flat, the upper part of B") << 29 << "C flat";
    QTest::newRow("B sharp, the upper part of C") << 33 << "B sharp";
    QTest::newRow("the high C") << 31 << "high C";
    QTest::newRow("B flat") << 26 << "B flat";
}

void TestWindow1Accessibility::keysArePushButtonsNamedByTheirNote()
{
    QFETCH(int, k);
    QFETCH(QString, name);
    QAccessibleInterface *i = a11y(w->key()[static_cast<std::size_t>(k)]);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), name);
    // A key answers and springs back, unlike the drawer, clef and mode buttons, which stay on or
    // off.
    QVERIFY(!i->state().checkable);
    QVERIFY(!i->state().invisible);
    // One Tab stop, but the arrows bring the focus to every key: each is focusable.
    QVERIFY(i->state().focusable);
    QVERIFY(hasAction(i, QAccessibleActionInterface::pressAction()));
}

void TestWindow1Accessibility::pressingAKeyThroughItsActionAnswersLikeAClick()
{
    ScopedClock clock;
    // Question 7 (treble, no accidentals) in major: C is right, C sharp wrong.
    ScopedRnd rnd{mode(0), question(7), mode(0), question(7)};
    // Play takes the first mode and question from the script. The second pair is for the question
    // that follows the right answer; a wrong answer takes nothing, as the same question stays.
    w->ButtonPlay_Action();
    // Moves the clock before either answer is given, so the right one comes four seconds into the
    // question.
    clock.advance(4);
    // Key 4 is C sharp. The wrong answer still counts, as entry 0 with a score of 0.
    a11y(w->key()[4])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w->series().Counter1, 1);
    QCOMPARE(w->series().Scores[0], 0.0);
    // Key 31 is the high C, which answers a question for C just as the low C, key 0, does.
    a11y(w->key()[31])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w->series().Counter1, 2);
    QCOMPARE(w->series().Scores[1], 100.0);
    // The entry holds 600 less the seconds taken, so four seconds are stored as 596.
    QCOMPARE(w->series().TimeTo100s[1], 600.0 - 4);
    QVERIFY(!w->RoundRectangle2()->isVisible());
}

void TestWindow1Accessibility::stavesArePicturesInIdentificationAndNamedButtonsInWriting()
{
    // The window opens in game type 0, an identification game: canvas 0 shows the question and
    // canvas 1 the keyboard, and neither can be pressed.
    QAccessibleInterface *staff = a11y(w->StaffCanvas()[0]);
    QCOMPARE(staff->role(), QAccessible::Graphic);
    QCOMPARE(staff->text(QAccessible::Name), QStringLiteral("Key signature"));
    QVERIFY(!hasAction(staff, QAccessibleActionInterface::pressAction()));
    QAccessibleInterface *keyboard = a11y(w->StaffCanvas()[1]);
    QCOMPARE(keyboard->role(), QAccessible::Graphic);
    QCOMPARE(keyboard->text(QAccessible::Name), QStringLiteral("Keyboard"));

    // Type 3 is a writing game, where all four canvases become staves to choose from.
    w->Drawer()->Slidergame->setValue(3);
    // The canvases run down the columns while the names run along the rows. Index 1 is bottom left
    // and so Staff 3; index 2 is top right and so Staff 2.
    const std::array<QString, 4> names{"Staff 1", "Staff 3", "Staff 2", "Staff 4"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Asked for again, since the change of role has replaced the interfaces fetched above.
        QAccessibleInterface *s = a11y(w->StaffCanvas()[i]);
        QCOMPARE(s->role(), QAccessible::Button);
        QCOMPARE(s->text(QAccessible::Name), names[i]);
        QVERIFY(hasAction(s, QAccessibleActionInterface::pressAction()));
        QVERIFY(s->state().focusable);
        // No game: blank staves, nothing to describe.
        QVERIFY(s->text(QAccessible::Description).isEmpty());
    }
    // The piano keys have no part in a writing game and are hidden.
    QVERIFY(a11y(w->key()[0])->state().invisible);
}

void TestWindow1Accessibility::stavesAreDescribedByWhatTheyShow()
{
    // Flashed identification: the staff is described while it shows its signature.
    w->Drawer()->Slidergame->setValue(1);
    // Question 4 is treble with 4 - 7 = -3 accidentals, so three flats.
    ScopedRnd rnd{mode(0), question(4)};
    w->ButtonPlay_Action();
    QAccessibleInterface *staff = a11y(w->StaffCanvas()[0]);
    QCOMPARE(staff->text(QAccessible::Description),
             QStringLiteral("Treble clef, three flats: B flat, E flat, A flat"));
    // Ends the flash. The description has to go together with the picture, or a screen reader
    // could still read the answer off a blank staff.
    w->Flasher_Action();
    QVERIFY(staff->text(QAccessible::Description).isEmpty());

    // Writing: each staff its own.
    w->Drawer()->Slidergame->setValue(3);
    // In canvas order: treble with none, bass with one sharp (23 = 15 + 8), treble with two flats,
    // and bass with six sharps (28 = 15 + 13).
    const std::array<int, 4> staves{7, 23, 5, 28};
    // The last two arguments are the index of the staff asked for and the mode.
    velkora::test::scriptWriting(rnd, staves, 2, 0);
    w->ButtonPlay_Action();
    for (std::size_t i = 0; i < 4; ++i)
        QCOMPARE(a11y(w->StaffCanvas()[i])->text(QAccessible::Description),
                 staffDescription(Question{staves[i]}));
    QCOMPARE(a11y(w->StaffCanvas()[2])->text(QAccessible::Description),
             QStringLiteral("Treble clef, two flats: B flat, E flat"));
    // Stopping blanks the staves, so none may keep a description.
    w->ButtonStop_Action();
    for (Canvas *s : w->StaffCanvas())
        QVERIFY(a11y(s)->text(QAccessible::Description).isEmpty());
}

void TestWindow1Accessibility::hiddenControlsLeaveTheTreeAndARoleChangeMakesANewObject()
{
    // The content widget keeps its role throughout, so its interface can be held over both changes
    // of game type.
    QAccessibleInterface *content = a11y(w->content());
    // Asks in both directions: the parent must find the control among its children and must also
    // return that same interface at the index found. The control's interface is fetched on every
    // call, because it may have been replaced.
    auto inTree = [content](QWidget *control) {
        QAccessibleInterface *i = a11y(control);
        const int at = content->indexOfChild(i);
        return at >= 0 && content->child(at) == i;
    };
    QVERIFY(inTree(w->key()[0]));
    QVERIFY(inTree(w->StaffCanvas()[0]));
    QVERIFY(!inTree(w->StaffCanvas()[2]));
    QVERIFY(!inTree(w->StaffCanvas()[3]));
    // The id is kept, not the pointer: the old interface is deleted on the change, and a new one
    // could land at the same address.
    const auto staff = QAccessible::uniqueId(a11y(w->StaffCanvas()[0]));

    g_heard.clear();
    w->Drawer()->Slidergame->setValue(3);
    // The array of keys has empty places, so each pointer is checked first.
    for (KeyHitArea *k : w->key())
        if (k)
            QVERIFY(!inTree(k));
    for (Canvas *s : w->StaffCanvas())
        QVERIFY(inTree(s));
    // Counted from the widgets themselves, so that a child missing from the tree, or one too many,
    // shows even where no check above names it.
    int shown = 0;
    // Children may also be objects that aren't widgets, such as a layout. The first cast drops
    // them before the second is evaluated.
    for (QObject *o : w->content()->children())
        shown += qobject_cast<QWidget *>(o) && !static_cast<QWidget *>(o)->isHidden();
    QCOMPARE(content->childCount(), shown);
    // The question's picture is now a staff that answers: a new object, so that nothing keeps
    // its old role.
    QVERIFY(QAccessible::uniqueId(a11y(w->StaffCanvas()[0])) != staff);
    QCOMPARE(a11y(w->StaffCanvas()[0])->role(), QAccessible::Button);
    // Exactly one of each: assistive tools drop the old object on the first event and learn of the
    // new one on the second.
    QCOMPARE(heardCount(w->StaffCanvas()[0], QAccessible::ObjectDestroyed), 1);
    QCOMPARE(heardCount(w->StaffCanvas()[0], QAccessible::ObjectCreated), 1);

    // The way back has to work too: keys return, the extra staves leave, and canvas 0 is a picture
    // again.
    w->Drawer()->Slidergame->setValue(0);
    QVERIFY(inTree(w->key()[31]));
    QVERIFY(!inTree(w->StaffCanvas()[2]));
    QCOMPARE(a11y(w->StaffCanvas()[0])->role(), QAccessible::Graphic);
}

void TestWindow1Accessibility::drawerButtonsAreToggleButtonsThatOpenAndCloseTheirDrawers()
{
    for (auto [button, name] :
         {std::pair<QWidget *, const char *>{w->cSquareMultiButton0(), "Settings"},
          {w->cSquareMultiButton1(), "Scores"}}) {
        QAccessibleInterface *i = a11y(button);
        // On or off: a check box, as screen readers say a push button's name alone.
        QCOMPARE(i->role(), QAccessible::CheckBox);
        QCOMPARE(i->text(QAccessible::Name), QString::fromLatin1(name));
        QVERIFY(i->state().checkable);
        // Both drawers are open when the window opens, so both buttons start checked.
        QVERIFY(i->state().checked);
        QVERIFY(hasAction(i, QAccessibleActionInterface::toggleAction()));
    }
    QVERIFY(!w->Drawer()->IsClosed());
    g_heard.clear();
    a11y(w->cSquareMultiButton0())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    // The button's state changes at once, while the drawer may need some turns of the event loop
    // to close. That is why IsClosed() is polled further down.
    QVERIFY(!a11y(w->cSquareMultiButton0())->state().checked);
    QCOMPARE(heardCount(w->cSquareMultiButton0(), QAccessible::StateChanged), 1);
    QTRY_VERIFY(w->Drawer()->IsClosed());
}

void TestWindow1Accessibility::clefAndModeButtonsAreToggleButtonsNamedByWhatTheyChoose_data()
{
    // The object name of a button in the settings drawer. The test also reads its kind from the
    // start and its index from the last character, so a name must end in a single digit.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // The state before the test touches anything: treble and bass are chosen among the clefs, and
    // major among the modes.
    QTest::addColumn<bool>("checked");
    QTest::newRow("clef0") << "clef0"
                           << "Treble clef" << true;
    QTest::newRow("clef1") << "clef1"
                           << "Bass clef" << true;
    QTest::newRow("clef2") << "clef2"
                           << "Soprano clef" << false;
    QTest::newRow("clef3") << "clef3"
                           << "Alto clef" << false;
    QTest::newRow("clef4") << "clef4"
                           << "Tenor clef" << false;
    QTest::newRow("scale0") << "scale0"
                            << "Major/Ionian" << true;
    QTest::newRow("scale1") << "scale1"
                            << "Dorian" << false;
    QTest::newRow("scale5") << "scale5"
                            << "Minor/Aeolian" << false;
    QTest::newRow("scale6") << "scale6"
                            << "Locrian" << false;
}

void TestWindow1Accessibility::clefAndModeButtonsAreToggleButtonsNamedByWhatTheyChoose()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, checked);
    auto *c = w->Drawer()->findChild<QWidget *>(control);
    QVERIFY(c);
    QAccessibleInterface *i = a11y(c);
    QCOMPARE(i->role(), QAccessible::CheckBox);
    QCOMPARE(i->text(QAccessible::Name), name);
    QVERIFY(i->state().checkable);
    // The state's fields are bit-fields, so they are turned into bool before QCOMPARE, which wants
    // two values of one type.
    QCOMPARE(bool(i->state().checked), checked);

    // The toggle action chooses and unchooses exactly as a click does.
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(bool(i->state().checked), !checked);
    // The name tells which of the two arrays to check: "scale5" gives index 5 in gbScaleButton,
    // and "clef0" gives index 0 in gbClefbutton.
    const bool isClef = control.startsWith(u"clef");
    const auto index = static_cast<std::size_t>(control.right(1).toInt());
    QCOMPARE(isClef ? Module1::gbClefbutton[index] : Module1::gbScaleButton[index], !checked);
    // One toggle must be heard once; a second event would have the state read out twice.
    QCOMPARE(heardCount(c, QAccessible::StateChanged), 1);
}

void TestWindow1Accessibility::sliderIsNamedGameTypeAndReadsTheTypeAsItsValue()
{
    // A spin button whose text is the type's name: what a screen reader says as it moves.
    QAccessibleInterface *i = a11y(w->Drawer()->Slidergame);
    QCOMPARE(i->role(), QAccessible::SpinBox);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Game type"));
    // The type's name is offered both as text and as the value, since a screen reader may use
    // either.
    QAccessibleTextInterface *text = i->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Normal Identification"));
    QCOMPARE(i->text(QAccessible::Value), QStringLiteral("Normal Identification"));
    // The number behind the name is still there, from 0 to 5, so that assistive tools can step
    // through the types.
    QCOMPARE(i->valueInterface()->currentValue().toInt(), 0);
    QCOMPARE(i->valueInterface()->maximumValue().toInt(), 5);

    // Sets the value as an assistive tool would. The game itself must follow, not just the text,
    // so gGameNum is checked too.
    i->valueInterface()->setCurrentValue(4);
    QCOMPARE(Module1::gGameNum, 4);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Flashed Writing"));
    QCOMPARE(i->text(QAccessible::Value), QStringLiteral("Flashed Writing"));
    // How many events the change raises doesn't matter here, as long as there is one.
    QVERIFY(heardCount(w->Drawer()->Slidergame, QAccessible::ValueChanged) >= 1);
}

void TestWindow1Accessibility::statsButtonIsAPushButtonDisabledUntilTheFirstAnswer()
{
    QAccessibleInterface *i = a11y(w->Drawer2()->PushStats);
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Stats"));
    QVERIFY(!i->state().checkable);
    QVERIFY(i->state().disabled);
    // A disabled button offers no press action, so assistive tools can't open the stats before
    // there is an answer to show.
    QVERIFY(!hasAction(i, QAccessibleActionInterface::pressAction()));

    // The low C answers question 7 rightly, which brings the next question, hence the second pair.
    ScopedRnd rnd{mode(0), question(7), mode(0), question(8)};
    w->ButtonPlay_Action();
    w->key()[0]->click();
    QVERIFY(!i->state().disabled);
    // The number in the description is that of the answers given so far.
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("Stats (out of 1)"));
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w->StatsOpen());
}

void TestWindow1Accessibility::theNoticeStaysOutOfTheTreeUntilItFirstSpeaks()
{
    // A notice that showed with its window would be spoken with nothing to say.
    Notice *notice = w->notice();
    QVERIFY(notice->isHidden());
    // An index of -1 means that the content does not list the notice as a child.
    QCOMPARE(a11y(w->content())->indexOfChild(a11y(notice)), -1);
    ScopedRnd rnd{mode(0), question(7)};
    // The first question is the first thing the notice has to say, and this is what brings it into
    // the tree.
    w->ButtonPlay_Action();
    QAccessibleInterface *i = a11y(notice);
    QCOMPARE(i->role(), QAccessible::Notification);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Major: Treble clef, no sharps or flats"));
    QVERIFY(!i->state().invisible);
    QVERIFY(a11y(w->content())->indexOfChild(i) >= 0);
    // The notice is only listened to. It must not take the focus away from the keys.
    QVERIFY(!i->state().focusable);
    QVERIFY(!hasAction(i, QAccessibleActionInterface::pressAction()));
    // Nothing new to say: nothing is heard.
    g_heard.clear();
    // An empty text must raise no event of any kind, so the whole list is checked and not just
    // said().
    notice->say(QString());
    QVERIFY(g_heard.isEmpty());
}

void TestWindow1Accessibility::questionChangesAndWrongAnswersAreAnnounced()
{
    QAccessibleInterface *label = a11y(w->StaticText3());
    QCOMPARE(label->role(), QAccessible::StaticText);
    QAccessibleInterface *xx = a11y(w->xxText()[0]);
    QCOMPARE(xx->role(), QAccessible::StaticText);
    QCOMPARE(xx->text(QAccessible::Name), QStringLiteral("Wrong"));
    // The mark is there from the start but hidden until an answer is wrong.
    QVERIFY(xx->state().invisible);

    // The same mode twice: the label's text stays, and the new question is announced anyway.
    Module1::gbScaleButton[0] = false;
    // With Dorian as the only mode chosen, both questions have the same mode, and so the label has
    // the same text.
    Module1::gbScaleButton[1] = true;
    ScopedRnd rnd{mode(1), question(7), mode(1), question(8)};
    w->ButtonPlay_Action();
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Dorian:"));
    QCOMPARE(heardCount(w->StaticText3(), QAccessible::NameChanged), 1);
    // Screen readers pass over a label's change: the question is said by the notice.
    QCOMPARE(said(), QStringList{"Dorian: Treble clef, no sharps or flats"});

    g_heard.clear();
    w->key()[0]->click(); // C is wrong in D Dorian's key
    // The label's name is the same as before; the event is raised because its description has
    // changed.
    QCOMPARE(heardCount(w->StaticText3(), QAccessible::NameChanged), 1);
    QCOMPARE(label->text(QAccessible::Description), QStringLiteral("Wrong answer"));
    QVERIFY(!xx->state().invisible);
    QCOMPARE(said(), QStringList{"Wrong: low C"});

    // A wrong answer typed by name says the key it answered with.
    g_heard.clear();
    // Typed to the window, not to a key. Return then gives the answer.
    QTest::keyClicks(w, QStringLiteral("E"));
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(said(), QStringList{"Wrong: E"});

    g_heard.clear();
    // D is the tonic of Dorian without accidentals, so this is the right answer.
    w->key()[5]->click(); // D
    // Index 2, because the two wrong answers, low C and E, took entries 0 and 1.
    QCOMPARE(w->series().Scores[2], 100.0);
    // Again one event although the text is still "Dorian:", so the new question doesn't pass in
    // silence.
    QCOMPARE(heardCount(w->StaticText3(), QAccessible::NameChanged), 1);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Dorian:"));
    // The right answer takes away the "Wrong answer" left by the ones before.
    QVERIFY(label->text(QAccessible::Description).isEmpty());
    QCOMPARE(said(), QStringList{"Dorian: Treble clef, one sharp: F sharp"});
}

void TestWindow1Accessibility::writingQuestionsAndWrongStavesAreAnnounced()
{
    w->Drawer()->Slidergame->setValue(3);
    ScopedRnd rnd;
    // Dorian, staff 2 (top right) asked: treble E flat major's signature is F Dorian.
    velkora::test::scriptWriting(rnd, {7, 23, 4, 24}, 2, 1);
    Module1::gbScaleButton[0] = false;
    Module1::gbScaleButton[1] = true;
    g_heard.clear();
    w->ButtonPlay_Action();
    // The staves are read in the order of their numbers, not of the canvases: question 4, at index
    // 2, comes second as Staff 2. The tonic is said first, as it is what the player has to find.
    QCOMPARE(said(), QStringList{"F Dorian: Staff 1: Treble clef, no sharps or flats; "
                                 "Staff 2: Treble clef, three flats: B flat, E flat, A flat; "
                                 "Staff 3: Bass clef, one sharp: F sharp; "
                                 "Staff 4: Bass clef, two sharps: F sharp, C sharp"});
    g_heard.clear();
    w->StaffCanvas()[1]->click(); // staff 3: G major's signature, A Dorian
    QCOMPARE(said(), QStringList{"Wrong: Staff 3 is A Dorian"});
}

void TestWindow1Accessibility::aTimedGameThatRunsOutAnnouncesItsFigures()
{
    // Type 2 is a timed game.
    w->Drawer()->Slidergame->setValue(2);
    ScopedRnd rnd{mode(0), question(7), mode(0), question(8)};
    w->ButtonPlay_Action();
    w->key()[4]->click(); // C sharp: wrong
    w->key()[0]->click(); // C: right
    // The last tenth of a second, then the end.
    g_heard.clear();
    // One tick is left. The first call uses it up and says nothing; the second finds the time gone
    // and ends the game.
    w->game()->setCountdown(1);
    w->MinTimer_Action();
    QVERIFY(said().isEmpty());
    w->MinTimer_Action();
    // Two answers were given before the end, C sharp and C, and the figures count one wrong and
    // one right.
    QCOMPARE(said(), QStringList{"Time's up. Answers: 2, right: 1, wrong: 1."});
    // The game is over: changing the game type afterwards says nothing again.
    g_heard.clear();
    w->Drawer()->Slidergame->setValue(0);
    QVERIFY(said().isEmpty());

    // Reset before the time is up: nothing.
    w->Drawer()->Slidergame->setValue(2);
    // The two pairs given at the start are used up, one by Play and one by the right answer, so
    // each further game needs its own.
    rnd.push({mode(0), question(7)});
    w->ButtonPlay_Action();
    g_heard.clear();
    w->ButtonStop_Action();
    QVERIFY(said().isEmpty());

    // With the summary aid on, the summary that opens says the figures.
    w->setSummaryAfterTimedGame(true);
    rnd.push({mode(0), question(7)});
    w->ButtonPlay_Action();
    g_heard.clear();
    // With nothing left on the countdown, the very next tick ends the game.
    w->game()->setCountdown(0);
    w->MinTimer_Action();
    // The notice keeps quiet here, or the figures would be spoken twice.
    QVERIFY(said().isEmpty());
    // The summary is a window of its own, found by its class name among all top-level windows. It
    // is closed here so that it doesn't stay open into the next test.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("velkora::SummarySheet"))
            top->close();
}

void TestWindow1Accessibility::wrongStaffShowsItsTonicAsStaticText()
{
    w->Drawer()->Slidergame->setValue(3);
    ScopedRnd rnd;
    // Staff 1 (bottom left) holds G major; the label asks for staff 2's A flat major.
    for (int n : {7, 23, 3, 19})
        rnd.push(question(n));
    // The script follows the order of the draws: four staves, then the one asked for, index 2 of
    // 4, then the mode. Index 2 holds question 3, treble with four flats, which is A flat major.
    rnd.push(ScopedRnd::forIndex(2, 4));
    rnd.push(mode(0));
    w->ButtonPlay_Action();
    // No staff may name its tonic before it has been chosen, as that would give the answer away.
    for (QLabel *t : w->tonicText())
        QVERIFY(a11y(t)->state().invisible);

    // Canvas 1 holds question 23, bass with one sharp, so it is wrong and its tonic is G.
    w->StaffCanvas()[1]->click();
    QAccessibleInterface *t = a11y(w->tonicText()[1]);
    QCOMPARE(t->role(), QAccessible::StaticText);
    QVERIFY(!t->state().invisible);
    QCOMPARE(t->text(QAccessible::Name), QStringLiteral("G"));
    // The text on its own says only "G"; the description ties it to its staff.
    QCOMPARE(t->text(QAccessible::Description), QStringLiteral("Staff 3"));
    // A staff found to be wrong can't be chosen a second time in the same question.
    QVERIFY(a11y(w->StaffCanvas()[1])->state().disabled);

    // Reset takes the marks away, and their texts with them.
    w->ButtonStop_Action();
    // The same interface is asked again: hiding the text changes its state, not its role.
    QVERIFY(t->state().invisible);
}

void TestWindow1Accessibility::graphsAreImagesDescribedByTheirLatestValue()
{
    ScopedClock clock;
    ScopedRnd rnd{mode(0), question(7), mode(0), question(8)};
    w->ButtonPlay_Action();
    // Sets the time of the right answer below to five seconds, the figure that the time graphs
    // give.
    clock.advance(5);
    w->key()[0]->click();
    GraphWindow *g = showStatsWindow();
    // In the order of GraphCanvas, as is the array of descriptions, so one index serves all three.
    const std::array<QString, 4> names{"Scores graph", "100% time graph", "Average score graph",
                                       "Average 100% time graph"};
    const std::array<QString, 4> described{
        "Last answer right, 1 of 1 right",
        "Last answer in 5 seconds, median 5 seconds, 1 of 1 right",
        "Average score: 100%, 1 of 1 right",
        "Average time of a right answer: 5 seconds, 1 of 1 right"};
    for (std::size_t i = 0; i < 4; ++i) {
        QAccessibleInterface *graph = a11y(g->GraphCanvas[i]);
        QCOMPARE(graph->role(), QAccessible::Graphic);
        QCOMPARE(graph->text(QAccessible::Name), names[i]);
        QCOMPARE(graph->text(QAccessible::Description), described[i]);
    }
    g_heard.clear();
    // Key 4, C sharp, is wrong for question 8 too, whose one sharp makes it G major.
    w->key()[4]->click(); // wrong: no time
    QCOMPARE(a11y(g->GraphCanvas[0])->text(QAccessible::Description),
             QStringLiteral("Last answer wrong, 1 of 2 right"));
    // A wrong answer has no time, so the median stays at 5 seconds while the count goes to 1 of 2.
    QCOMPARE(a11y(g->GraphCanvas[1])->text(QAccessible::Description),
             QStringLiteral("Last answer wrong, median 5 seconds, 1 of 2 right"));
    // One answer, one event: the description is announced anew when it changes, without being
    // asked for.
    QCOMPARE(heardCount(g->GraphCanvas[0], QAccessible::DescriptionChanged), 1);
    // Play begins a new series, and the averages of the old one must not be read out as if they
    // still held.
    w->ButtonPlay_Action();
    QCOMPARE(a11y(g->GraphCanvas[2])->text(QAccessible::Description),
             QStringLiteral("No answers yet"));
    g->close();
}

QTEST_MAIN(TestWindow1Accessibility)
#include "tst_window1accessibility.moc"
