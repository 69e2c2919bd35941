// SPDX-License-Identifier: MIT
#include "platform/windowservices.h"

#include <QTest>
#include <QWidget>

#include <memory>

using namespace velkora;

// Checks the window helpers: switching the minimise button through window attributes, telling
// whether a window or one of its controls is active, and working out where a window should be
// placed. The placement functions take plain rectangles and return the new top-left corner, so
// their tables can use screens of various sizes without showing a window. The attribute and
// activation tests work on real widgets and compare window flags before and after.
class TestWindowServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clearingTheCollapseBoxRemovesOnlyTheMinimiseButton_data();
    void clearingTheCollapseBoxRemovesOnlyTheMinimiseButton();
    void settingTheCollapseBoxGivesTheMinimiseButtonBack();
    void otherAttributesLeaveTheWindowAlone();
    void windowWithoutTitleBarStaysWithout();
    void placedOntoTheFreeArea_data();
    void placedOntoTheFreeArea();
    void placedBesideAnotherWindow_data();
    void placedBesideAnotherWindow();
    void placedWithinReachOfTheTitleBar_data();
    void placedWithinReachOfTheTitleBar();
    void noWindowIsRefused();
    void activeWindowIsReportedForItsControlsToo();
};

// Runs the same check on a window that was never shown and on one already on screen, since
// changing the flags of a visible window hides it in Qt.
void TestWindowServices::clearingTheCollapseBoxRemovesOnlyTheMinimiseButton_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("before showing") << false;
    QTest::newRow("while showing") << true;
}

void TestWindowServices::clearingTheCollapseBoxRemovesOnlyTheMinimiseButton()
{
    QFETCH(bool, shown);
    QWidget window;
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Taken beforehand, because the check is that the maximise button stays as it was, present or
    // absent.
    const bool hadMaximise = window.windowFlags() & Qt::WindowMaximizeButtonHint;
    // The second argument holds the attributes to set and the third those to clear.
    QVERIFY(ChangeWindowAttributes(&window, 0, kWindowCollapseBoxAttribute));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), hadMaximise);
    // Setting window flags hides a widget, so a window that was on screen has to be shown again;
    // one that was hidden must not appear.
    QCOMPARE(window.isVisible(), shown);
}

// Clearing and then setting the attribute must bring back the minimise button without costing the
// close button.
void TestWindowServices::settingTheCollapseBoxGivesTheMinimiseButtonBack()
{
    QWidget window;
    ChangeWindowAttributes(&window, 0, kWindowCollapseBoxAttribute);
    ChangeWindowAttributes(&window, kWindowCollapseBoxAttribute, 0);
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
}

// Attributes that have no counterpart here still count as a success, but they must not touch the
// flags.
void TestWindowServices::otherAttributesLeaveTheWindowAlone()
{
    QWidget window;
    const Qt::WindowFlags before = window.windowFlags();
    QVERIFY(ChangeWindowAttributes(&window, 0x10, 0x4));
    QCOMPARE(window.windowFlags(), before);
}

// A frameless window has no button to remove. Adding title bar hints to it would give it a bar, so
// the flags must come back unchanged and the call still succeeds.
void TestWindowServices::windowWithoutTitleBarStaysWithout()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    const Qt::WindowFlags before = window.windowFlags();
    QVERIFY(ChangeWindowAttributes(&window, 0, kWindowCollapseBoxAttribute));
    QCOMPARE(window.windowFlags(), before);
    QVERIFY(!(window.windowFlags() & Qt::WindowTitleHint));
}

// A frame that sticks out is moved just far enough to fit. For 698 x 665 on the 1280 x 1024
// desktop, the furthest corner is 1280 - 698 = 582 by 1024 - 665 = 359.
void TestWindowServices::placedOntoTheFreeArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");
    const QRect small(0, 0, 800, 600);
    const QRect desktop(0, 0, 1280, 1024);
    // The Stats window with a 4-pixel border and a 22-pixel title bar: 698 x 665.
    QTest::newRow("fits: kept") << QRect(220, 50, 698, 665) << desktop << QPoint(220, 50);
    QTest::newRow("fits exactly at the corner")
        << QRect(582, 359, 698, 665) << desktop << QPoint(582, 359);
    QTest::newRow("one pixel past the right edge")
        << QRect(583, 50, 698, 665) << desktop << QPoint(582, 50);
    QTest::newRow("past the bottom edge")
        << QRect(220, 700, 698, 665) << desktop << QPoint(220, 359);
    QTest::newRow("left of the screen") << QRect(-50, 50, 698, 665) << desktop << QPoint(0, 50);
    QTest::newRow("above the screen") << QRect(220, -10, 698, 665) << desktop << QPoint(220, 0);
    // 800 - 698 = 102 brings the right edge in. In height 600 - 665 is negative, so the top edge
    // wins and the bottom hangs out.
    QTest::newRow("800 x 600: right edge in, taller than the screen: top edge")
        << QRect(220, 50, 698, 665) << small << QPoint(102, 0);
    QTest::newRow("wider and taller than the area: its top-left corner")
        << QRect(300, 300, 900, 700) << small << QPoint(0, 0);
    // The free area starts at 48,32 rather than at the origin, and it is that corner which bounds
    // the frame.
    QTest::newRow("a panel above and to the left")
        << QRect(10, 10, 300, 200) << QRect(48, 32, 752, 568) << QPoint(48, 32);
    // The limit is counted from the area's own left edge: 1280 + 1280 - 698 = 1862.
    QTest::newRow("a second screen to the right")
        << QRect(2400, 100, 698, 665) << QRect(1280, 0, 1280, 1024) << QPoint(1862, 100);
    // An empty area gives nothing to fit into, so the position is returned as it came.
    QTest::newRow("no area: left where it is")
        << QRect(5000, 5000, 10, 10) << QRect() << QPoint(5000, 5000);
}

void TestWindowServices::placedOntoTheFreeArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    QCOMPARE(placedOnto(frame, area), placed);
}

// The right side is tried first, then the left; if neither has room, the larger side is taken and
// the result moved into the area. The tops are level unless the height forbids it.
void TestWindowServices::placedBesideAnotherWindow_data()
{
    QTest::addColumn<QRect>("beside");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1600, 1200);
    // The main window with both drawers out, 392 x 631 with openbox's frame, and the
    // instructions window's frame, 692 x 716: placed for the frame size below.
    QTest::newRow("room on the right: beside it, tops level")
        << QRect(20, 285, 392, 631) << screen << QPoint(412, 285);
    // On the right it would end at 1492 + 692 = 2184, past 1600, so it goes to 1100 - 692 = 408.
    QTest::newRow("room on the left only")
        << QRect(1100, 100, 392, 631) << screen << QPoint(408, 100);
    // 516 + 392 + 692 is exactly 1600, which still counts as room.
    QTest::newRow("right exactly fits") << QRect(516, 100, 392, 631) << screen << QPoint(908, 100);
    // Level tops would end at 900 + 716 = 1616, so y becomes 1200 - 716 = 484.
    QTest::newRow("lower down: moved up onto the screen")
        << QRect(20, 900, 392, 300) << screen << QPoint(412, 484);
    // The left side has 500 pixels, the right 1280 - 892 = 388. The left is taken, and 500 - 692 =
    // -192 is moved in to 0, covering part of the other window.
    QTest::newRow("room on neither side: the larger one, moved in")
        << QRect(500, 100, 392, 631) << QRect(0, 0, 1280, 1024) << QPoint(0, 100);
    // The right side has 408 pixels and the left none. From 392 the window is moved back to 800 -
    // 692 = 108, and its top stays at 0 because 716 does not fit into 600.
    QTest::newRow("800 x 600: on the right, over the main window")
        << QRect(0, 0, 392, 631) << QRect(0, 0, 800, 600) << QPoint(108, 0);
    QTest::newRow("a second screen to the right")
        << QRect(1300, 50, 392, 631) << QRect(1280, 0, 1280, 1024) << QPoint(1692, 50);
}

void TestWindowServices::placedBesideAnotherWindow()
{
    QFETCH(QRect, beside);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    QCOMPARE(placedBeside(QSize(692, 716), beside, area), placed);
}

// Unlike placedOnto(), this lets a frame hang over the edges as long as its title bar can be
// grabbed: 100 pixels of its width, or all of it if narrower, and its whole height.
void TestWindowServices::placedWithinReachOfTheTitleBar_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<int>("titleBar");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1600, 1200);
    // The Stats window with a 4-pixel border and a 22-pixel title bar: 698 x 665.
    const QSize stats(698, 665);
    QTest::newRow("fits: kept") << QRect({220, 50}, stats) << 22 << screen << QPoint(220, 50);
    QTest::newRow("past the right edge, title bar in reach: kept")
        << QRect({1200, 60}, stats) << 22 << screen << QPoint(1200, 60);
    QTest::newRow("past the left edge, title bar in reach: kept")
        << QRect({-200, 60}, stats) << 22 << screen << QPoint(-200, 60);
    QTest::newRow("past the bottom edge, title bar in reach: kept")
        << QRect({220, 900}, stats) << 22 << screen << QPoint(220, 900);
    QTest::newRow("100 pixels of the title bar on the right: kept")
        << QRect({1500, 60}, stats) << 22 << screen << QPoint(1500, 60);
    QTest::newRow("99 pixels on the right: one pixel in")
        << QRect({1501, 60}, stats) << 22 << screen << QPoint(1500, 60);
    // 698 - 599 leaves 99 pixels in view; the furthest left it may stand is 100 - 698 = -598.
    QTest::newRow("99 pixels on the left: one pixel in")
        << QRect({-599, 60}, stats) << 22 << screen << QPoint(-598, 60);
    QTest::newRow("title bar above the screen: down to its top")
        << QRect({220, -5}, stats) << 22 << screen << QPoint(220, 0);
    // The bar's 22 pixels must show in full, so the lowest top edge is 1200 - 22 = 1178.
    QTest::newRow("title bar below the screen: up until it shows whole")
        << QRect({220, 1190}, stats) << 22 << screen << QPoint(220, 1178);
    // With at least 20 pixels reckoned for the bar, the limit is 1200 - 20 = 1180, not 1198.
    QTest::newRow("a thin title bar counts as 20 pixels high")
        << QRect({220, 1190}, stats) << 2 << screen << QPoint(220, 1180);
    // The window is 60 wide, less than the 100 asked for, so x is limited to 1600 - 60 = 1540.
    QTest::newRow("a narrow window: all of its title bar")
        << QRect(1580, 10, 60, 40) << 22 << screen << QPoint(1540, 10);
    QTest::newRow("on a screen since removed: into the corner of reach")
        << QRect({2000, 1500}, stats) << 22 << screen << QPoint(1500, 1178);
    QTest::newRow("a second screen to the right: kept")
        << QRect({2400, 100}, stats) << 22 << QRect(1280, 0, 1280, 1024) << QPoint(2400, 100);
    QTest::newRow("a panel at the top")
        << QRect({220, 10}, stats) << 22 << QRect(0, 32, 1600, 1168) << QPoint(220, 32);
    QTest::newRow("no area: left where it is")
        << QRect(5000, 5000, 10, 10) << 22 << QRect() << QPoint(5000, 5000);
}

void TestWindowServices::placedWithinReachOfTheTitleBar()
{
    QFETCH(QRect, frame);
    QFETCH(int, titleBar);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    QCOMPARE(placedWithinReach(frame, titleBar, area), placed);
}

void TestWindowServices::noWindowIsRefused()
{
    QVERIFY(!ChangeWindowAttributes(nullptr, 0, kWindowCollapseBoxAttribute));
    QVERIFY(!IsWindowActive(nullptr));
}

// A control is answered for by the window it belongs to. Activation comes back from the window
// system later, so the test waits for it before asking.
void TestWindowServices::activeWindowIsReportedForItsControlsToo()
{
    auto first = std::make_unique<QWidget>();
    auto *control = new QWidget(first.get());
    auto second = std::make_unique<QWidget>();
    QVERIFY(!IsWindowActive(first.get()));
    first->show();
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first.get()));
    QVERIFY(IsWindowActive(first.get()));
    QVERIFY(IsWindowActive(control));
    second->show();
    second->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(second.get()));
    QVERIFY(!IsWindowActive(control));
}

QTEST_MAIN(TestWindowServices)
#include "tst_windowservices.moc"
