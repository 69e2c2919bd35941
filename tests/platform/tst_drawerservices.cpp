// SPDX-License-Identifier: MIT
#include "drawers/probedrawer.h"

#include "platform/drawerframe.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QVariantAnimation>

using namespace velkora;
using velkora::test::FixedWindow;
using velkora::test::ProbeDrawer;

namespace {
// Checks where an open drawer lies beside its window's content, how the frame grows and shrinks
// during a slide, which corners no drawer covers, and how drawer events are read and handed on.
// The tests hang ProbeDrawers on a FixedWindow and compare geometry in the coordinates of its
// central widget, the frame that holds the body at 0,0 with the drawers around it; this function
// maps a drawer's origin into them. While the window is not shown, a drawer reaches its end
// position at once. Once it is shown there is a motion, which the tests set to a time or finish by
// hand.
QPoint contentPosition(const FixedWindow &w, const QWidget &content)
{
    return content.mapTo(w.centralWidget(), QPoint(0, 0));
}
} // namespace

// Qt Test pairs a slot with its table by name: the slot ending in _data fills the rows, and its
// partner runs once for each row. Rename the two together.
class TestDrawerServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void openDrawerHangsOnItsEdgeShortenedByTheOffsets_data();
    void openDrawerHangsOnItsEdgeShortenedByTheOffsets();
    void closedDrawersLeaveTheWindowItsContentSize();
    void slideGrowsAndShrinksTheFrameAroundTheContent();
    void reversingAHalfwaySlideClosesFromWhereItIs();
    void drawerFollowsTheContentWhenItWidens();
    void cornerBesideTwoDrawersIsUncovered_data();
    void cornerBesideTwoDrawersIsUncovered();
    void uncoveredCornerFollowsTheSlide();
    void unshapedCornerIsPaintedAsAPieceOfDrawer();
    void eventParameterIsReadOnlyWhenItFits_data();
    void eventParameterIsReadOnlyWhenItFits();
    void lastInstalledHandlerIsAskedFirst();
    void drawerPanelsAreAmongTheOpenWindows();
};

// Runs after every test and every data row, when the test's own windows and drawers are already
// destroyed, so that no row starts with drawer state left by the one before.
void TestDrawerServices::cleanup()
{
    os::resetDrawerServices();
}

// Edge 4 puts the drawer below the body, edge 8 to its right. In depth a drawer takes 12 pixels
// more than its content: 280 becomes 292 below, 182 becomes 194 on the right. Along the edge the
// content is centred in what the two offsets leave of the body's side.
void TestDrawerServices::openDrawerHangsOnItsEdgeShortenedByTheOffsets_data()
{
    QTest::addColumn<int>("bodyWidth");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("trailing");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("frame");
    // The whole side of 196 is free: x = (196 - 183) / 2 = 6, rounded down, and the frame is 300 +
    // 292 = 592 high.
    QTest::newRow("settings, identification")
        << 196 << 4 << 0 << 0 << QSize(183, 280) << QPoint(6, 306) << QSize(196, 592);
    // 358 - 162 leaves the same span of 196, so the drawer stays where it was while the frame
    // takes the wider body's width.
    QTest::newRow("settings, writing")
        << 358 << 4 << 0 << 162 << QSize(183, 280) << QPoint(6, 306) << QSize(358, 592);
    // The span is 196 - 10 = 186, so x = 10 + (186 - 183) / 2 = 11.
    QTest::newRow("bottom, leading offset")
        << 196 << 4 << 10 << 0 << QSize(183, 280) << QPoint(11, 306) << QSize(196, 592);
    // The span is 300 - 78 = 222 high, so y = (222 - 214) / 2 = 4; x is 196 + 6 = 202.
    QTest::newRow("statistics") << 196 << 8 << 0 << 78 << QSize(182, 214) << QPoint(202, 4)
                                << QSize(390, 300);
    // Only 300 - 30 - 78 = 192 pixels are left for a content of 214. Centring would put it at 19,
    // before the leading offset; it is held at 30 and runs past the far end instead.
    QTest::newRow("right, span shorter than the content")
        << 358 << 8 << 30 << 78 << QSize(182, 214) << QPoint(364, 30) << QSize(552, 300);
}

// The window is not shown, so the result can be compared straight after show(). Whatever the
// offsets, the content keeps its size and the body its rectangle: the frame grows around them.
void TestDrawerServices::openDrawerHangsOnItsEdgeShortenedByTheOffsets()
{
    QFETCH(int, bodyWidth);
    QFETCH(int, edge);
    QFETCH(int, leading);
    QFETCH(int, trailing);
    QFETCH(QSize, content);
    QFETCH(QPoint, position);
    QFETCH(QSize, frame);
    FixedWindow w(QSize(bodyWidth, 300));
    ProbeDrawer d(&w, content);
    d.PreferredEdge(edge);
    d.LeadingOffset(leading);
    d.TrailingOffset(trailing);
    d.show();
    QCOMPARE(contentPosition(w, d), position);
    QCOMPARE(d.size(), content);
    QCOMPARE(w.centralWidget()->size(), frame);
    QCOMPARE(w.size(), frame);
    QCOMPARE(w.body()->geometry(), QRect(0, 0, bodyWidth, 300));
}

// With both drawers out the window is 196 + 194 wide and 300 + 292 high. Each Toggle() takes back
// the depth of its own drawer alone, first the height, then the width.
void TestDrawerServices::closedDrawersLeaveTheWindowItsContentSize()
{
    FixedWindow w;
    ProbeDrawer bottom(&w);
    ProbeDrawer right(&w, QSize(182, 214));
    bottom.PreferredEdge(4);
    right.PreferredEdge(8);
    right.TrailingOffset(78);
    bottom.show();
    right.show();
    QCOMPARE(w.size(), QSize(390, 592));
    bottom.Toggle();
    QCOMPARE(w.size(), QSize(390, 300));
    right.Toggle();
    QCOMPARE(w.size(), QSize(196, 300));
    // The drawer slid fully in: nothing of it is left to see.
    QVERIFY(!bottom.parentWidget()->parentWidget()->isVisibleTo(&w));
}

void TestDrawerServices::slideGrowsAndShrinksTheFrameAroundTheContent()
{
    FixedWindow w;
    // The window has to be on screen before the drawer opens, or there is no motion to take hold
    // of below.
    w.show();
    ProbeDrawer d(&w);
    d.PreferredEdge(4);
    d.show();
    QVariantAnimation *motion = os::drawerMotion(d.Handle());
    QVERIFY(motion);
    QCOMPARE(motion->duration(), os::kDrawerSlideMs);
    QCOMPARE(d.events, QStringList{"opening"});
    // Half the time is half the way: 146 of 292 pixels are out. The body and the drawer keep their
    // sizes; only the frame's height and the drawer's position change.
    motion->setCurrentTime(os::kDrawerSlideMs / 2);
    QCOMPARE(w.centralWidget()->height(), 300 + 292 / 2);
    QCOMPARE(w.body()->size(), QSize(196, 300));
    QCOMPARE(d.size(), QSize(183, 280));
    // Halfway out, the far half of the drawer shows below the content.
    QCOMPARE(contentPosition(w, d), QPoint(6, 300 + 146 - 292 + 6));
    // Finishing jumps to the end, removes the motion and reports "opened", which must not come
    // before the drawer is fully out.
    os::finishDrawerMotion(d.Handle());
    QVERIFY(!os::drawerMotion(d.Handle()));
    QCOMPARE(w.centralWidget()->height(), 592);
    QCOMPARE(d.events, (QStringList{"opening", "opened"}));

    d.Toggle();
    QVERIFY(os::drawerMotion(d.Handle()));
    os::finishDrawerMotion(d.Handle());
    QCOMPARE(w.centralWidget()->height(), 300);
    QCOMPARE(d.events, (QStringList{"opening", "opened", "closing", "closed"}));
}

// A drawer turned round halfway has half the way to go back, so its new motion lasts half the
// time. As it was never fully out, "opened" is missing from its events.
void TestDrawerServices::reversingAHalfwaySlideClosesFromWhereItIs()
{
    FixedWindow w;
    w.show();
    ProbeDrawer d(&w);
    d.show();
    os::drawerMotion(d.Handle())->setCurrentTime(os::kDrawerSlideMs / 2);
    d.Toggle();
    QCOMPARE(os::GetDrawerState(d.Handle()), os::kWindowDrawerClosing);
    QVariantAnimation *back = os::drawerMotion(d.Handle());
    QVERIFY(back);
    QCOMPARE(back->duration(), os::kDrawerSlideMs / 2);
    os::finishDrawerMotion(d.Handle());
    QVERIFY(d.IsClosed());
    QCOMPARE(d.events, (QStringList{"opening", "closing", "closed"}));
}

void TestDrawerServices::drawerFollowsTheContentWhenItWidens()
{
    FixedWindow w;
    w.show();
    ProbeDrawer d(&w, QSize(182, 214));
    d.PreferredEdge(8);
    d.show();
    os::finishDrawerMotion(d.Handle());
    QCOMPARE(contentPosition(w, d).x(), 202);
    // The new width reaches the frame through posted layout events, so the position is right only
    // after they are delivered. The drawer then moves from 196 + 6 to 358 + 6 = 364.
    w.body()->setFixedWidth(358);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(contentPosition(w, d).x(), 364);
    QCOMPARE(w.size(), QSize(552, 300));
    w.body()->setFixedWidth(196);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.size(), QSize(390, 300));
}

// The uncovered region is what remains of the frame's rectangle without the body and the drawers
// that are out. With both out at a body width of 196, it starts below the statistics drawer at 222
// and reaches down to 592, hence 370 high.
void TestDrawerServices::cornerBesideTwoDrawersIsUncovered_data()
{
    QTest::addColumn<int>("bodyWidth");
    QTest::addColumn<int>("bottomTrailing");
    QTest::addColumn<bool>("bottomOpen");
    QTest::addColumn<bool>("rightOpen");
    QTest::addColumn<QRegion>("uncovered");
    // The statistics drawer: 194 deep, 222 long; the settings drawer: 292 deep, 196 long.
    QTest::newRow("identification, both open")
        << 196 << 0 << true << true << QRegion(196, 222, 194, 370);
    // Two pieces, because the wider body separates them: 300 - 222 = 78 rows under the right
    // drawer, and below the body everything from 196 to the frame's right edge at 552, which is
    // 356 wide.
    QTest::newRow("writing, both open: beside the body and below it")
        << 358 << 162 << true << true << (QRegion(358, 222, 194, 78) + QRegion(196, 300, 356, 292));
    QTest::newRow("writing, settings only: below the body's right column")
        << 358 << 162 << true << false << QRegion(196, 300, 162, 292);
    // The bottom drawer is as long as the body is wide, so nothing is left over.
    QTest::newRow("identification, settings only") << 196 << 0 << true << false << QRegion();
    QTest::newRow("identification, statistics only: below it, beside the body")
        << 196 << 0 << false << true << QRegion(196, 222, 194, 78);
    QTest::newRow("both shut") << 196 << 0 << false << false << QRegion();
}

void TestDrawerServices::cornerBesideTwoDrawersIsUncovered()
{
    QFETCH(int, bodyWidth);
    QFETCH(int, bottomTrailing);
    QFETCH(bool, bottomOpen);
    QFETCH(bool, rightOpen);
    QFETCH(QRegion, uncovered);
    FixedWindow w(QSize(bodyWidth, 300));
    ProbeDrawer bottom(&w);
    ProbeDrawer right(&w, QSize(182, 214));
    bottom.PreferredEdge(4);
    bottom.TrailingOffset(bottomTrailing);
    right.PreferredEdge(8);
    right.TrailingOffset(78);
    bottom.show();
    right.show();
    // Both drawers are opened first and the unwanted one is shut again, so these rows also show
    // that a closed drawer leaves no uncovered space behind.
    if (!bottomOpen)
        bottom.Toggle();
    if (!rightOpen)
        right.Toggle();
    auto *frame = static_cast<os::DrawerFrame *>(w.centralWidget());
    QCOMPARE(frame->uncovered(), uncovered);
    // Offscreen nothing is shaped: the window keeps its whole rectangle.
    QVERIFY(!os::DrawerFrame::windowsAreShaped());
    QVERIFY(w.mask().isEmpty());
}

// The region has to be worked out anew during a slide, not just at its end. Halfway out the right
// drawer adds 194 / 2 = 97 columns; with the bottom drawer halfway in, the height is 78 + 146.
void TestDrawerServices::uncoveredCornerFollowsTheSlide()
{
    FixedWindow w;
    w.show();
    ProbeDrawer bottom(&w);
    ProbeDrawer right(&w, QSize(182, 214));
    bottom.PreferredEdge(4);
    right.PreferredEdge(8);
    right.TrailingOffset(78);
    bottom.show();
    os::finishDrawerMotion(bottom.Handle());
    right.show();
    auto *frame = static_cast<os::DrawerFrame *>(w.centralWidget());
    os::drawerMotion(right.Handle())->setCurrentTime(os::kDrawerSlideMs / 2);
    QCOMPARE(frame->uncovered(), QRegion(196, 222, 97, 370));
    os::finishDrawerMotion(right.Handle());
    QCOMPARE(frame->uncovered(), QRegion(196, 222, 194, 370));
    bottom.Toggle();
    os::drawerMotion(bottom.Handle())->setCurrentTime(os::kDrawerSlideMs / 2);
    QCOMPARE(frame->uncovered(), QRegion(196, 222, 194, 78 + 146));
    os::finishDrawerMotion(bottom.Handle());
    QCOMPARE(frame->uncovered(), QRegion(196, 222, 194, 78));
}

void TestDrawerServices::unshapedCornerIsPaintedAsAPieceOfDrawer()
{
    FixedWindow w;
    ProbeDrawer bottom(&w);
    ProbeDrawer right(&w, QSize(182, 214));
    QImage stripes(183, 280, QImage::Format_RGB32);
    stripes.fill(QColor(240, 240, 240));
    // Even rows are darker than odd ones, so a single pixel tells which row of the backdrop was
    // painted there.
    for (int y = 0; y < stripes.height(); y += 2)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixelColor(x, y, QColor(233, 233, 233));
    bottom.setBackdrop(QPixmap::fromImage(stripes));
    right.setBackdrop(QPixmap::fromImage(stripes));
    bottom.PreferredEdge(4);
    right.PreferredEdge(8);
    right.TrailingOffset(78);
    // Opening the drawers before the window is shown leaves no slide running when the picture is
    // taken.
    bottom.show();
    right.show();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage frame = w.centralWidget()->grab().toImage();
    QCOMPARE(frame.size(), QSize(390, 592));
    // The corner is 196..389 by 222..591: a border where it meets the body, the drawers and the
    // outside, the drawers' face within, their backdrop from 6 pixels in.
    const QColor border(150, 150, 150), face(232, 232, 232);
    QCOMPARE(frame.pixelColor(196, 400), border);
    QCOMPARE(frame.pixelColor(389, 400), border);
    QCOMPARE(frame.pixelColor(300, 222), border);
    QCOMPARE(frame.pixelColor(300, 591), border);
    QCOMPARE(frame.pixelColor(197, 400), face);
    // The backdrop is 183 wide and would reach column 202 + 182 = 384, but the space inside the
    // margins ends at 383, so this pixel must show the face.
    QCOMPARE(frame.pixelColor(384, 400), face);
    QCOMPARE(frame.pixelColor(300, 586), face);
    // The backdrop's row 0 lies at 222 + 6 = 228, a dark row, and row 1 is the light one below it.
    QCOMPARE(frame.pixelColor(202, 228), QColor(233, 233, 233));
    QCOMPARE(frame.pixelColor(202, 229), QColor(240, 240, 240));
    QCOMPARE(frame.pixelColor(383, 585), face); // below the backdrop's 280 rows
}

void TestDrawerServices::eventParameterIsReadOnlyWhenItFits_data()
{
    QTest::addColumn<quint32>("name");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<quint32>("bufferSize");
    QTest::addColumn<int>("status");
    QTest::newRow("window in four bytes")
        << os::kEventParamDirectObject << os::typeWindowRef << 4u << int(os::noErr);
    QTest::newRow("buffer too small")
        << os::kEventParamDirectObject << os::typeWindowRef << 2u << int(os::kStatusBufferTooSmall);
    QTest::newRow("other type") << os::kEventParamDirectObject << os::fourCharCode("long") << 4u
                                << int(os::kStatusParameterTypeMismatch);
    QTest::newRow("other name") << os::fourCharCode("kind") << os::typeWindowRef << 4u
                                << int(os::kStatusParameterMissing);
}

// The event carries the number 0x1234 in place of a real window. On a refusal, the value and the
// size must still be the zeros they started as.
void TestDrawerServices::eventParameterIsReadOnlyWhenItFits()
{
    QFETCH(quint32, name);
    QFETCH(quint32, type);
    QFETCH(quint32, bufferSize);
    QFETCH(int, status);
    os::Event e = os::windowEvent(os::kEventWindowDrawerOpened, 0x1234);
    os::WindowRef ref = 0;
    os::OSType actualType = 0;
    os::ByteCount actualSize = 0;
    QCOMPARE(os::GetEventParameter(&e, name, type, &actualType, bufferSize, &actualSize, &ref),
             status);
    QCOMPARE(ref, status == os::noErr ? 0x1234u : 0u);
    QCOMPARE(actualSize, status == os::noErr ? 4u : 0u);
}

namespace {
// Records the order of the calls across both handlers. Nothing clears it, so the exact comparison
// counts on one test using them.
QStringList asked;
os::OSStatus first(os::EventHandlerCallRef, os::EventRef, void *)
{
    asked << "first";
    return os::noErr;
}
os::OSStatus second(os::EventHandlerCallRef, os::EventRef, void *)
{
    asked << "second";
    // Answering "not handled" passes the event on to the handler installed earlier.
    return os::kStatusEventNotHandled;
}
} // namespace

void TestDrawerServices::lastInstalledHandlerIsAskedFirst()
{
    QWidget window;
    const os::EventTargetRef target = os::GetWindowEventTarget(os::windowRef(&window));
    const os::EventTypeSpec opened{os::kEventClassWindow, os::kEventWindowDrawerOpened};
    QCOMPARE(os::InstallEventHandler(target, first, 1, &opened, nullptr, nullptr), os::noErr);
    QCOMPARE(os::InstallEventHandler(target, second, 1, &opened, nullptr, nullptr), os::noErr);
    os::Event e = os::windowEvent(os::kEventWindowDrawerOpened, os::windowRef(&window));
    QCOMPARE(os::SendEventToEventTarget(&e, target), os::noErr);
    QCOMPARE(asked, (QStringList{"second", "first"}));
    // Both handlers are registered for the opened event alone, so this one finds no taker and the
    // list stays at two.
    os::Event other = os::windowEvent(os::kEventWindowDrawerClosed, os::windowRef(&window));
    QCOMPARE(os::SendEventToEventTarget(&other, target), os::kStatusEventNotHandled);
    QCOMPARE(asked.size(), 2);
}

// Neither the window nor the drawer is shown here, yet both are listed. An index equal to the
// count gives null.
void TestDrawerServices::drawerPanelsAreAmongTheOpenWindows()
{
    FixedWindow w;
    ProbeDrawer d(&w);
    QList<QWidget *> windows;
    for (int i = 0; i < os::windowCount(); ++i)
        windows << os::windowAt(i);
    QVERIFY(windows.contains(&w));
    QVERIFY(windows.contains(&d));
    QCOMPARE(os::windowAt(os::windowCount()), nullptr);
}

QTEST_MAIN(TestDrawerServices)
#include "tst_drawerservices.moc"
