// SPDX-License-Identifier: MIT
#include "drawers/probedrawer.h"

#include <QTest>
#include <QVariantAnimation>

using namespace velkora;
using velkora::test::FixedWindow;
using velkora::test::ProbeDrawer;

namespace {
QPoint contentPosition(const FixedWindow &w, const QWidget &content)
{
    return content.mapTo(w.centralWidget(), QPoint(0, 0));
}
} // namespace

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
    void eventParameterIsReadOnlyWhenItFits_data();
    void eventParameterIsReadOnlyWhenItFits();
    void lastInstalledHandlerIsAskedFirst();
    void drawerPanelsAreAmongTheOpenWindows();
};

void TestDrawerServices::cleanup()
{
    os::resetDrawerServices();
}

void TestDrawerServices::openDrawerHangsOnItsEdgeShortenedByTheOffsets_data()
{
    QTest::addColumn<int>("bodyWidth");
    QTest::addColumn<int>("edge");
    QTest::addColumn<int>("leading");
    QTest::addColumn<int>("trailing");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("settings, identification")
        << 196 << 4 << 0 << 0 << QSize(183, 280) << QPoint(6, 306) << QSize(196, 592);
    QTest::newRow("settings, writing")
        << 358 << 4 << 0 << 162 << QSize(183, 280) << QPoint(6, 306) << QSize(358, 592);
    QTest::newRow("bottom, leading offset")
        << 196 << 4 << 10 << 0 << QSize(183, 280) << QPoint(11, 306) << QSize(196, 592);
    QTest::newRow("statistics") << 196 << 8 << 0 << 78 << QSize(182, 214) << QPoint(202, 4)
                                << QSize(390, 300);
    QTest::newRow("right, span shorter than the content")
        << 358 << 8 << 30 << 78 << QSize(182, 214) << QPoint(364, 30) << QSize(552, 300);
}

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
    w.show();
    ProbeDrawer d(&w);
    d.PreferredEdge(4);
    d.show();
    QVariantAnimation *motion = os::drawerMotion(d.Handle());
    QVERIFY(motion);
    QCOMPARE(motion->duration(), os::kDrawerSlideMs);
    QCOMPARE(d.events, QStringList{"opening"});
    motion->setCurrentTime(os::kDrawerSlideMs / 2);
    QCOMPARE(w.centralWidget()->height(), 300 + 292 / 2);
    QCOMPARE(w.body()->size(), QSize(196, 300));
    QCOMPARE(d.size(), QSize(183, 280));
    // Halfway out, the far half of the drawer shows below the content.
    QCOMPARE(contentPosition(w, d), QPoint(6, 300 + 146 - 292 + 6));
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
    w.body()->setFixedWidth(358);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(contentPosition(w, d).x(), 364);
    QCOMPARE(w.size(), QSize(552, 300));
    w.body()->setFixedWidth(196);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.size(), QSize(390, 300));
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
QStringList asked;
os::OSStatus first(os::EventHandlerCallRef, os::EventRef, void *)
{
    asked << "first";
    return os::noErr;
}
os::OSStatus second(os::EventHandlerCallRef, os::EventRef, void *)
{
    asked << "second";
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
    os::Event other = os::windowEvent(os::kEventWindowDrawerClosed, os::windowRef(&window));
    QCOMPARE(os::SendEventToEventTarget(&other, target), os::kStatusEventNotHandled);
    QCOMPARE(asked.size(), 2);
}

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
