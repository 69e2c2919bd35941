// SPDX-License-Identifier: MIT
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "controls/menu.h"
#include "drawers/settings.h"
#include "stats/graphcanvas.h"
#include "stats/graphdata.h"
#include "stats/graphwindow.h"
#include "support/rightanswer.h"
#include "trainer/window1.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace velkora;

namespace {

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    // Watches the four canvases without owning them. Qt drops an event filter when its object is
    // destroyed, so a counter local to a test needs no removal.
    explicit PaintCounter(const std::array<GraphCanvas *, 4> &canvases)
    {
        for (GraphCanvas *c : canvases) {
            c->installEventFilter(this);
            // Gives each canvas an entry before it has painted. allPainted() looks only at entries
            // that exist, so without this a canvas that never painted would go unnoticed.
            counts[c] = 0;
        }
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++counts[o];
        // False passes the event on, so the canvas still paints as usual.
        return false;
    }
    bool allPainted() const
    {
        for (int n : counts)
            if (n == 0)
                return false;
        return true;
    }
    // Zeroes the counts but keeps the keys. Clearing the hash instead would make allPainted() true
    // with nothing painted.
    void reset()
    {
        for (int &n : counts)
            n = 0;
    }
    QHash<QObject *, int> counts;
};

// A pointer move over the canvas with no button held, delivered to the canvas itself so
// that no other window in front of it can take it.
void moveOver(QWidget *canvas, QPoint pos)
{
    // QMouseEvent takes the position twice, in the canvas's own coordinates and in the screen's.
    // sendEvent() delivers before it returns, so callers can check the effect at once, and the
    // event may live on the stack.
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(canvas->mapToGlobal(pos)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
}

// Carries out pending deleteLater() calls for all objects, which processEvents() leaves undone.
// The tests call it after closing the Stats window, before they ask whether the instance still
// exists. Pointers to the closed window dangle from then on.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Notes the part of each widget it watches that was painted.
class PaintedParts : public QObject {
public:
    // Watches the descendants at all depths that exist now. The window itself is not among them,
    // nor is a widget created later.
    explicit PaintedParts(QWidget *window)
    {
        for (QWidget *w : window->findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The first paint creates the entry, a null rectangle that takes on the painted one. Later
        // paints widen it to the bounding box: x 20 to 29 and then x 200 to 209 are kept as 20 to
        // 209. A widget that has not painted has no entry, which the tests rely on when they look
        // up or count the keys.
        if (e->type() == QEvent::Paint)
            parts[o] |= static_cast<QPaintEvent *>(e)->rect();
        return false;
    }
    QHash<QObject *, QRect> parts;
};

// The window as the screen holds it, child widgets included. Unlike QWidget::grab(), this does not
// make the widgets paint afresh, so anything left stale by a partial repaint stays in the picture.
QImage onScreen(QWidget *w)
{
    // Lets queued repaints happen first, or the picture would show the state before them.
    QCoreApplication::processEvents();
    // One fixed format without alpha, so that comparing two pictures compares only their colours.
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QtTest runs the private slots in order, with init() and cleanup() around each test and around
// each row of a test that has data. A slot ending in _data runs before init(), so it must not use
// the main window. A failed QVERIFY or QCOMPARE returns from the test at once, and for that reason
// closing up is left to cleanup().
class TestGraphWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void controlsAreStackedInCreationOrder();
    void eachOptionIsLabelledByItsCaptionInFullWords();
    void opensAtTheStoredPositionAndStoresItAtClose();
    void optionsStartFromTheirCreationValuesAtEveryOpening();
    void returnOrEscapeClosesTheWindow_data();
    void returnOrEscapeClosesTheWindow();
    void tabGoesThroughTheOptionsAsTheyRead();
    void closeButtonClosesTheWindow();
    void helpTagsOnlyWhenMouseTipsAreOnAtOpening_data();
    void helpTagsOnlyWhenMouseTipsAreOnAtOpening();
    void optionChangesRepaintAllFourGraphs_data();
    void optionChangesRepaintAllFourGraphs();
    void anAnswerRepaintsOnlyWhatItChangedOfTheGraphs_data();
    void anAnswerRepaintsOnlyWhatItChangedOfTheGraphs();
    void anAnswerIsOnTheGraphsBeforeItsAnnouncementEnds();
    void graphsThatFollowedTheAnswersShowWhatAFullRepaintShows();
    void readOutFollowsTheMouseAndLeavesWithIt();
    void mouseOptionOffShowsNoReadOut();
    void repaintFromTheMainWindowNeverCreatesTheWindow();
    void statsButtonChords_data();
    void statsButtonChords();
    void mouseTipsCommandInvertsTheSwitch();

private:
    // Made by init() and deleted by cleanup(), so it is null outside a test.
    Window1 *main = nullptr;
};

// The shared state is reset before the window is made, so that the window starts from the defaults
// and not from what the previous test left. The series is emptied last, and tests can count
// answers from 0.
void TestGraphWindow::init()
{
    Module1::reset();
    main = window1();
    main->series() = Series{};
}

// Also runs after a failed test, when the Stats window may still be open. existing() gives null
// when there is none, and deleting null does nothing. The Stats window goes while the main window
// is still there, and the flush at the end takes whatever either of them left for deferred
// deletion.
void TestGraphWindow::cleanup()
{
    delete Instance<GraphWindow>::existing();
    delete main;
    main = nullptr;
    flushDeletes();
}

void TestGraphWindow::controlsAreStackedInCreationOrder()
{
    // From bottom to top: where two controls overlap, the later name is drawn over the earlier
    // one.
    const QStringList expected = {"RoundRectangle1", "GraphCanvas0",
                                  "ResetButton",     "GraphCanvas1",
                                  "GraphCanvas2",    "GraphCanvas3",
                                  "CheckTicks",      "StaticGridSize0",
                                  "StaticGridSize1", "StaticGridSize2",
                                  "StaticGridSize3", "RadioGridSize0",
                                  "RadioGridSize1",  "RadioGridSize2",
                                  "RadioGridSize3",  "RadioGridSize4",
                                  "StaticGridSize4", "Line1",
                                  "Line2",           "Line3",
                                  "StaticGridSize5", "CheckColor",
                                  "StaticGridSize6", "CheckStraight",
                                  "StaticGridSize7", "CheckShadow",
                                  "StaticGridSize8", "Canvas1",
                                  "StaticText1",     "CheckMouse",
                                  "StaticGridSize9", "GroupBox5",
                                  "GroupBox7",       "StaticGridSize10",
                                  "Line4",           "Staticnumber",
                                  "Line5",           "Oval1",
                                  "Canvas2",         "StaticText2"};
    QStringList stacked;
    // Qt keeps children() in stacking order for sibling widgets, which is creation order until one
    // is raised or lowered. Children that are not widgets have no place in the stack and are
    // skipped.
    for (QObject *child : showStatsWindow()->content()->children())
        if (child->isWidgetType())
            stacked << child->objectName();
    QCOMPARE(stacked, expected);
}

void TestGraphWindow::eachOptionIsLabelledByItsCaptionInFullWords()
{
    GraphWindow *g = showStatsWindow();
    const auto heard = [](QWidget *w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    // The caption beside each option, the option, and what both are heard as ("Mouse #s" in
    // full).
    const std::array<std::tuple<int, QWidget *, const char *>, 10> options{{
        {0, g->RadioGridSize[0], "10"},
        {1, g->RadioGridSize[1], "20"},
        {2, g->RadioGridSize[2], "33.3"},
        {4, g->RadioGridSize[3], "50"},
        {10, g->RadioGridSize[4], "Off"},
        {5, g->CheckTicks, "Ticks"},
        {6, g->CheckColor, "Color"},
        {7, g->CheckStraight, "Straight"},
        {8, g->CheckShadow, "Shadow"},
        {9, g->CheckMouse, "Numbers under the mouse"},
    }};
    for (const auto &[caption, option, name] : options) {
        // The number in the table is an index into StaticGridSize, which does not run parallel to
        // the radio buttons: index 3 is the heading over them, so "50" is caption 4, and "Off" is
        // caption 10.
        QLabel *label = g->StaticGridSize[static_cast<std::size_t>(caption)];
        QCOMPARE(heard(option), QString::fromUtf8(name));
        QCOMPARE(heard(label), QString::fromUtf8(name));
        // Asks the option which objects label it. The answer is a list of pairs, the labelling
        // interface first.
        const auto labels =
            QAccessible::queryAccessibleInterface(option)->relations(QAccessible::Label);
        // Exactly one label, so the caption is not announced twice. The check also ends the test
        // before front() could be called on an empty list.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->object(), label);
    }
    // "Grid\nSize:" over the grid buttons.
    QCOMPARE(heard(g->StaticGridSize[3]), QStringLiteral("Grid size"));
}

void TestGraphWindow::opensAtTheStoredPositionAndStoresItAtClose()
{
    // These are the defaults that init() has just restored, and the window must open there.
    QCOMPARE(Module1::gGraphLeft, 220);
    QCOMPARE(Module1::gGraphTop, 50);
    GraphWindow *w = showStatsWindow();
    QCOMPARE(w->pos(), QPoint(220, 50));
    QCOMPARE(w->content()->size(), GraphWindow::kSize);
    QVERIFY(main->StatsOpen());
    // Moves from (220, 50) by (80, 70), so closing must store (300, 120), and the next opening
    // must use it.
    w->move(w->pos() + QPoint(80, 70));
    w->close();
    flushDeletes();
    QVERIFY(!Instance<GraphWindow>::exists());
    QVERIFY(!main->StatsOpen());
    QCOMPARE(Module1::gGraphLeft, 300);
    QCOMPARE(Module1::gGraphTop, 120);
    QCOMPARE(showStatsWindow()->pos(), QPoint(300, 120));
}

void TestGraphWindow::optionsStartFromTheirCreationValuesAtEveryOpening()
{
    GraphWindow *w = showStatsWindow();
    // Each control is moved off its starting value, so the values read after reopening can't be
    // left over from this window.
    w->CheckTicks->click();
    w->CheckColor->click();
    w->CheckShadow->click();
    w->CheckStraight->click();
    w->CheckMouse->click();
    w->RadioGridSize[4]->click();
    // gridSize is the index of the chosen radio button, not a spacing: 4 is "Off", and the
    // starting value 1 is "20".
    QCOMPARE(w->options().gridSize, 4);
    w->close();
    flushDeletes();
    // The old window is deleted by now, so the pointer has to be taken anew before it is used.
    w = showStatsWindow();
    const graph::GraphOptions o = w->options();
    QCOMPARE(o.gridSize, 1);
    QVERIFY(!o.ticks);
    QVERIFY(o.color);
    QVERIFY(o.shadow);
    QVERIFY(!o.straight);
    QVERIFY(w->CheckMouse->isChecked());
    // -1 stands for no entry under the mouse. 0 would be the first entry.
    QCOMPARE(w->LastX, -1);
}

void TestGraphWindow::returnOrEscapeClosesTheWindow_data()
{
    // QFETCH must name the very type of the column, so the key travels as an int and is cast back
    // in the test.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    // Qt gives the keypad's Enter a key code of its own, so it needs a row beside Return.
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestGraphWindow::returnOrEscapeClosesTheWindow()
{
    QFETCH(int, key);
    GraphWindow *w = showStatsWindow();
    QTest::keyClick(w, Qt::Key(key));
    flushDeletes();
    QVERIFY(!Instance<GraphWindow>::exists());
    QVERIFY(!main->StatsOpen());
}

void TestGraphWindow::tabGoesThroughTheOptionsAsTheyRead()
{
    GraphWindow *w = showStatsWindow();
    w->activateWindow();
    // Keyboard focus exists only in the active window. Without the wait, hasFocus() could be false
    // and focusWidget() null.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The window opens on Close; from there Tab goes left to right along the options bar
    // (the grid sizes are one stop, which the arrows move within) and comes back to Close.
    QVERIFY(w->ResetButton->hasFocus());
    // Close stands last because the seventh Tab has to come back to it. The position check below
    // leaves it out: with 7 entries the index stops at 5, so only the options are compared with
    // their neighbours.
    const QList<QWidget *> expected{w->RadioGridSize[0], w->CheckTicks,    w->CheckColor,
                                    w->CheckShadow,      w->CheckStraight, w->CheckMouse,
                                    w->ResetButton};
    QStringList seen;
    QStringList wanted;
    for (QWidget *want : expected) {
        // The focus widget is asked for again at each step, as each Tab must go to the control
        // that the one before it reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
        wanted << want->objectName();
    }
    // Compared as whole lists of names, so that a failure tells which stop is out of place.
    QCOMPARE(seen, wanted);
    // Left to right is also where they stand.
    for (qsizetype i = 1; i + 1 < expected.size(); ++i)
        QVERIFY(expected[i - 1]->x() < expected[i]->x());
}

void TestGraphWindow::closeButtonClosesTheWindow()
{
    GraphWindow *w = showStatsWindow();
    QVERIFY(w->ResetButton->isDefault());
    QTest::mouseClick(w->ResetButton, Qt::LeftButton);
    flushDeletes();
    QVERIFY(!Instance<GraphWindow>::exists());
}

void TestGraphWindow::helpTagsOnlyWhenMouseTipsAreOnAtOpening_data()
{
    QTest::addColumn<bool>("tips");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestGraphWindow::helpTagsOnlyWhenMouseTipsAreOnAtOpening()
{
    QFETCH(bool, tips);
    QVERIFY(main->Drawer());
    main->Drawer()->BoxMouse->setChecked(tips);
    GraphWindow *w = showStatsWindow();
    // If the tags were read from the switch when shown, or updated along with it, the checks below
    // would find the opposite texts.
    main->Drawer()->BoxMouse->setChecked(!tips); // switching meanwhile changes nothing
    const QString mouse = tips ? QStringLiteral("When selected, moving the mouse over a graph "
                                                "entry will display its exact value")
                               : QString();
    QCOMPARE(w->CheckMouse->toolTip(), mouse);
    QCOMPARE(w->StaticGridSize[9]->toolTip(), mouse);
    QCOMPARE(w->GroupBox5->toolTip(),
             tips ? QStringLiteral("Sets the spacing (units) of grid lines. ") : QString());
    QCOMPARE(w->StaticGridSize[8]->toolTip(),
             tips ? QStringLiteral("Draws a \"drop shadow\" behind the graph line.") : QString());
    QCOMPARE(w->ResetButton->toolTip(),
             tips ? QStringLiteral("Closes this Stats Window") : QString());
    // The grid tag sits on the group box, so the radio button has none of its own even with the
    // tips on.
    QCOMPARE(w->RadioGridSize[0]->toolTip(), QString());
}

void TestGraphWindow::optionChangesRepaintAllFourGraphs_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("ticks") << "CheckTicks";
    QTest::newRow("color") << "CheckColor";
    QTest::newRow("shadow") << "CheckShadow";
    QTest::newRow("straight") << "CheckStraight";
    QTest::newRow("grid 10") << "RadioGridSize0";
    QTest::newRow("grid off") << "RadioGridSize4";
}

void TestGraphWindow::optionChangesRepaintAllFourGraphs()
{
    QFETCH(QString, control);
    main->series().record(100, 2, QStringLiteral("Dorian:"));
    main->series().record(100, 9, QStringLiteral("Dorian:"));
    GraphWindow *w = showStatsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The row's text is looked up as an object name. A name that matches no button gives null,
    // which the next check catches.
    auto *button = w->findChild<QAbstractButton *>(control);
    QVERIFY(button);
    // grab() makes the canvas paint, so this picture is taken before the counter is installed.
    const QImage before = w->GraphCanvas[3]->grab().toImage();
    PaintCounter counter(w->GraphCanvas);
    QCoreApplication::processEvents();
    // Paints still queued from the opening have been delivered and counted by now. Dropping them
    // leaves only what the click causes.
    counter.reset();
    button->click();
    QCoreApplication::processEvents();
    // Has to come before the second grab(), which would itself count as a paint of canvas 3.
    QVERIFY(counter.allPainted());
    QVERIFY(w->GraphCanvas[3]->grab().toImage() != before);
}

void TestGraphWindow::anAnswerRepaintsOnlyWhatItChangedOfTheGraphs_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("wrong");
    // The column holds the answers already given, which is also the index of the next one: after 5
    // answers, the sixth goes to slot 5. 35 lies beyond the slots of a graph, so there the graph
    // has to shift.
    QTest::newRow("6th answer") << 5 << false;
    QTest::newRow("6th answer, wrong") << 5 << true;
    QTest::newRow("36th answer: every slot moves") << 35 << false;
    QTest::newRow("36th answer, wrong") << 35 << true;
}

// An answer played in the main window repaints the graphs, no more than the new slot of each
// before a graph is full, and nothing of the option bar: its controls are drawn by the style.
void TestGraphWindow::anAnswerRepaintsOnlyWhatItChangedOfTheGraphs()
{
    QFETCH(int, before);
    QFETCH(bool, wrong);
    GraphWindow *w = showStatsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    main->ButtonPlay()->click();
    // A failed QVERIFY in here leaves only the lambda, not the test. The comparison of Counter1
    // after the clicks is what ends the test when an answer was not taken.
    const auto click = [](QWidget *key) {
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
    };
    for (int i = 0; i < before; ++i)
        click(test::rightAnswerTarget(main));
    // Delivers the repaints of the earlier answers before the watching starts, so they are not
    // taken for the work of the one under test.
    QCoreApplication::processEvents();
    QCOMPARE(main->series().Counter1, before);

    PaintedParts painted(w);
    click(wrong ? test::wrongAnswerTarget(main) : test::rightAnswerTarget(main));
    QCoreApplication::processEvents();
    QCOMPARE(main->series().Counter1, before + 1);
    QCOMPARE(main->series().Scores[std::size_t(before)], wrong ? 0.0 : 100.0);
    for (GraphCanvas *g : w->GraphCanvas) {
        // value() gives a null rectangle for a canvas that has not painted, so the next check
        // fails for it. The limit on width applies only while the graph has free slots, since
        // afterwards every slot moves.
        const QRect part = painted.parts.value(g);
        QVERIFY(!part.isEmpty());
        if (before < graph::kSlots)
            QVERIFY2(part.width() < 60 && part.contains(QPoint(graph::slotCentre(before), 60)),
                     qPrintable(QStringLiteral("%1: %2 wide from %3")
                                    .arg(g->index())
                                    .arg(part.width())
                                    .arg(part.left())));
    }
    QList<QWidget *> optionBar{w->RoundRectangle1, w->ResetButton,   w->CheckTicks,
                               w->CheckColor,      w->CheckStraight, w->CheckShadow,
                               w->CheckMouse,      w->GroupBox5,     w->GroupBox7};
    optionBar << QList<QWidget *>(w->RadioGridSize.begin(), w->RadioGridSize.end())
              << QList<QWidget *>(w->StaticGridSize.begin(), w->StaticGridSize.end());
    // Goes through the controls one by one, so that a failure names the control that was painted.
    // The count of 4 further on covers the rest of the window.
    for (QWidget *c : optionBar)
        QVERIFY2(!painted.parts.contains(c), qPrintable(c->objectName()));
    // The four graphs and nothing else of the window.
    QCOMPARE(painted.parts.size(), 4);
    // Nothing new, nothing painted.
    painted.parts.clear();
    w->repaintWindow();
    QCoreApplication::processEvents();
    QVERIFY(painted.parts.isEmpty());
}

// The graphs show an answer while it is announced, not at a later turn of the event loop: the
// drawers, told first, have their repaint queued, and it follows.
void TestGraphWindow::anAnswerIsOnTheGraphsBeforeItsAnnouncementEnds()
{
    GraphWindow *w = showStatsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    main->ButtonPlay()->click();
    QCoreApplication::processEvents();
    // Created after the pending events are delivered, so all counts start at 0 and only the answer
    // can raise them.
    PaintCounter counter(w->GraphCanvas);
    QObject listener;
    int heard = 0;
    bool painted = false;
    // The lambda runs inside the emission and takes its reading there, so a repaint that is only
    // queued would come too late to count. The listener as context ends the connection with the
    // test. The main window outlives the test body, and the lambda refers to its locals.
    connect(main, &Window1::answerRecorded, &listener, [&] {
        ++heard;
        painted = counter.allPainted();
    });
    QWidget *key = test::rightAnswerTarget(main);
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
    // Without this check, a signal that was never sent would look the same as graphs that were not
    // painted.
    QCOMPARE(heard, 1);
    QVERIFY(painted);
}

// Along answers, past the 30 a graph shows, and series replaced, the window shows what it shows
// once every graph is painted whole again (an option changed and changed back).
void TestGraphWindow::graphsThatFollowedTheAnswersShowWhatAFullRepaintShows()
{
    GraphWindow *w = showStatsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Series &s = main->series();
    // Two clicks bring the colour option back to where it was, and each has the graphs painted
    // anew. The events are processed in between so that the changed state really reaches the
    // screen and the two repaints do not merge into one.
    const auto paintedWhole = [w] {
        w->CheckColor->click();
        QCoreApplication::processEvents();
        w->CheckColor->click();
        return onScreen(w);
    };
    for (int i = 0; i < 36; ++i) {
        // Every fourth score is 0, beginning with the first, and the second value runs from 0 to
        // 30 and starts again at answer 31. The answers go straight into the series, past the main
        // window, so the window has to be told by repaintWindow().
        s.record(i % 4 ? 100 : 0, i % 31, QStringLiteral("Dorian:"));
        w->repaintWindow();
        const QImage followed = onScreen(w);
        // A whole repaint would wipe out the errors of partial ones, so it is done only now and
        // then at first: after i = 4, 9, 14, 19 and 24, letting five answers add up. From 28 on
        // each answer is checked, as the graph fills at 29 and shifts from 30.
        if (i % 5 == 4 || i >= 28)
            QVERIFY2(followed == paintedWhole(), qPrintable(QString::number(i)));
    }
    graph::FillGraph(s);
    w->repaintWindow();
    QVERIFY(onScreen(w) == paintedWhole());
    graph::EmptyGraph(s);
    w->repaintWindow();
    QVERIFY(onScreen(w) == paintedWhole());
}

void TestGraphWindow::readOutFollowsTheMouseAndLeavesWithIt()
{
    // The two answers differ in score and in name, so the read-out shows which one it was taken
    // from: x 45 falls on the second and x 25 on the first.
    main->series().record(100, 2, QStringLiteral("Dorian:"));
    main->series().record(0, 2, QStringLiteral("Locrian:"));
    GraphWindow *w = showStatsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    GraphCanvas *score = w->GraphCanvas[0];
    moveOver(score, QPoint(45, 60));
    QCOMPARE(w->LastX, 1);
    QCOMPARE(w->LastY, 0);
    QVERIFY(w->Oval1->isVisible());
    QCOMPARE(w->Oval1->pos(), QPoint(90, 120));
    QCOMPARE(w->StaticText1->text(), QStringLiteral("0%"));
    QCOMPARE(w->Staticnumber->text(), QStringLiteral("2"));
    QVERIFY(w->Canvas2->isVisible());
    QCOMPARE(w->StaticText2->text(), QStringLiteral("Locrian:"));
    QCOMPARE(w->Line5->from(), QPoint(93, 120));
    QCOMPARE(w->Line5->to(), QPoint(93, 124));

    moveOver(score, QPoint(25, 60));
    QCOMPARE(w->StaticText1->text(), QStringLiteral("100%"));
    QCOMPARE(w->Canvas1->geometry(), QRect(73, 0, 39, 17));

    // The real pointer was never over the canvas, so its leaving has to be sent by hand as well.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(score, &leave);
    QCOMPARE(w->LastX, -1);
    for (QWidget *c :
         std::initializer_list<QWidget *>{w->StaticText1, w->StaticText2, w->Canvas1, w->Canvas2,
                                          w->Oval1, w->Line5, w->Staticnumber})
        QVERIFY(!c->isVisible());
}

void TestGraphWindow::mouseOptionOffShowsNoReadOut()
{
    main->series().record(100, 2, QStringLiteral("Dorian:"));
    GraphWindow *w = showStatsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The option is on when the window opens, so one click turns it off.
    w->CheckMouse->click();
    moveOver(w->GraphCanvas[2], QPoint(30, 60));
    QVERIFY(!w->Oval1->isVisible());
    QCOMPARE(w->LastX, -1);
}

void TestGraphWindow::repaintFromTheMainWindowNeverCreatesTheWindow()
{
    main->series().record(100, 2, QStringLiteral("Dorian:"));
    // The repaint must make do with the window that exists. It is tried before the window was ever
    // opened and again after it was closed and deleted, as asking for the instance in a way that
    // creates it would show in either case.
    main->ButtonStop_Action();
    QVERIFY(!Instance<GraphWindow>::exists());
    showStatsWindow()->close();
    flushDeletes();
    main->ButtonStop_Action();
    QVERIFY(!Instance<GraphWindow>::exists());
}

void TestGraphWindow::statsButtonChords_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::addColumn<int>("counter");
    const auto ctrl = Qt::ControlModifier;
    // 1 is the single answer recorded by the test, left as it was.
    QTest::newRow("no keys") << Qt::KeyboardModifiers() << 1;
    QTest::newRow("ctrl alone") << Qt::KeyboardModifiers(ctrl) << 1;
    QTest::newRow("ctrl+shift fills") << (ctrl | Qt::ShiftModifier) << 130;
    QTest::newRow("ctrl+alt empties") << (ctrl | Qt::AltModifier) << 0;
    // Shows the order of the two steps: emptying first and filling after would leave 130.
    QTest::newRow("both: fill, then empty") << (ctrl | Qt::ShiftModifier | Qt::AltModifier) << 0;
}

void TestGraphWindow::statsButtonChords()
{
    QFETCH(Qt::KeyboardModifiers, held);
    QFETCH(int, counter);
    main->series().record(100, 2, QStringLiteral("Dorian:"));
    openStatsWindowFromButton(held);
    QCOMPARE(main->series().Counter1, counter);
    // Compares with the whole chord, since ctrl alone shares a bit with it and a plain test for
    // nonzero would take it for a fill.
    const bool filled = (held & kFillGraphChord) == kFillGraphChord;
    // In the row with both chords the count is back at 0 while this time still holds -240, which
    // proves that the fill took place before the emptying.
    QCOMPARE(main->series().TimeTo100s[100], filled ? -240.0 : 0.0);
    QVERIFY(Instance<GraphWindow>::exists());
    QVERIFY(Instance<GraphWindow>::existing()->isVisible());
}

void TestGraphWindow::mouseTipsCommandInvertsTheSwitch()
{
    GraphWindow *w = showStatsWindow();
    QVERIFY(w->answeredCommands().contains(MenuCommand::MouseTips));
    QVERIFY(w->answeredCommands().contains(MenuCommand::Instructions));
    // The command is sent to the Stats window, yet it has to turn the switch in the main window's
    // drawer and the shared flag with it.
    Menu::get()->dispatch(MenuCommand::MouseTips, w);
    QVERIFY(main->Drawer()->BoxMouse->isChecked());
    QVERIFY(Module1::gBoxMouseVal);
    Menu::get()->updateMenusFor(w);
    // The item names what choosing it will do, not the present state: with the tips on it offers
    // OFF. The text is read only after updateMenusFor() has brought it up to date.
    QCOMPARE(Menu::get()->MouseTipsMenu->text(), QStringLiteral("Turn Mouse Tips OFF"));
    Menu::get()->dispatch(MenuCommand::MouseTips, w);
    QVERIFY(!main->Drawer()->BoxMouse->isChecked());
    QVERIFY(!Module1::gBoxMouseVal);
    Menu::get()->updateMenusFor(w);
    QCOMPARE(Menu::get()->MouseTipsMenu->text(), QStringLiteral("Turn Mouse Tips ON"));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"
