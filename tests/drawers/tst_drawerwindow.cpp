// SPDX-License-Identifier: MIT
#include "drawers/probedrawer.h"

#include "base/syslog.h"
#include "drawers/nilobjectexception.h"
#include "platform/pixel.h"
#include "resources/pictures.h"

#include <QPainter>
#include <QTest>

using namespace velkora;
using velkora::test::FixedWindow;
using velkora::test::ProbeDrawer;
using velkora::test::ScopedCallFailure;

// Drives a drawer through ProbeDrawer, which records its events and errors, and compares what it
// reports with the state held by the drawer services in os. Faults are injected by a hook that
// gives one chosen call an error status, so the tests can tell a reported failure from a logged
// one and check what the drawer keeps afterwards. Motion is finished by hand with
// finishDrawerMotion, which lets a test look at the states in between. The hook and the log sink
// are global, so cleanup() resets them between tests. The metatype declaration lets os::Call be a
// column of test data.
Q_DECLARE_METATYPE(velkora::os::Call)

class TestDrawerWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void startsHiddenAndClosedOnItsParent();
    void missingParentRaisesNilObjectBeforeInstallingAnything();
    void failingCallIsReportedAndTheOperationReturns_data();
    void failingCallIsReportedAndTheOperationReturns();
    void failedParentAttachmentIsReportedAndConstructionGoesOn();
    void failedHandlerInstallationIsOnlyLogged();
    void offsetReadTruncatesTowardZero_data();
    void offsetReadTruncatesTowardZero();
    void writingOneOffsetKeepsTheOther_data();
    void writingOneOffsetKeepsTheOther();
    void preferredEdgeIsWhereItOpens_data();
    void preferredEdgeIsWhereItOpens();
    void isClosedOnlyOnceFullyIn();
    void aBackdropLaidFromItsStripIsTheWholePicture_data();
    void aBackdropLaidFromItsStripIsTheWholePicture();
};

// Qt Test runs this after each test function and each data row, also when one fails, so a hook or
// sink that refers to a finished test's locals does not stay for the next one.
void TestDrawerWindow::cleanup()
{
    os::resetDrawerServices();
    setSystemLogSink({});
}

void TestDrawerWindow::startsHiddenAndClosedOnItsParent()
{
    FixedWindow w;
    ProbeDrawer d(&w);
    QVERIFY(d.isHidden());
    QVERIFY(d.IsClosed());
    QCOMPARE(d.Parent(), &w);
    QCOMPARE(os::installedHandlerCount(d.Handle()), 1);
    QVERIFY(d.errors.isEmpty());
}

void TestDrawerWindow::missingParentRaisesNilObjectBeforeInstallingAnything()
{
    QList<os::Call> calls;
    // The hook notes each call and lets it succeed; an empty list afterwards proves that the
    // exception came before any service was asked for anything.
    os::setCallHook([&calls](os::Call c) {
        calls << c;
        return os::noErr;
    });
    QVERIFY_THROWS_EXCEPTION(NilObjectException, ProbeDrawer(nullptr));
    QVERIFY(calls.isEmpty());
}

void TestDrawerWindow::failingCallIsReportedAndTheOperationReturns_data()
{
    // The operation column selects the method to run, while name is the service call that
    // MacOSError must be given. The statuses differ in sign and size to show that the code is
    // passed on unaltered.
    QTest::addColumn<os::Call>("call");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::newRow("leading offset written") << os::Call::SetDrawerOffsets << "LeadingOffset="
                                            << "SetDrawerOffsets" << -50;
    QTest::newRow("trailing offset written") << os::Call::SetDrawerOffsets << "TrailingOffset="
                                             << "SetDrawerOffsets" << -5600;
    QTest::newRow("leading offset read") << os::Call::GetDrawerOffsets << "LeadingOffset"
                                         << "GetDrawerOffsets" << -1;
    QTest::newRow("trailing offset read") << os::Call::GetDrawerOffsets << "TrailingOffset"
                                          << "GetDrawerOffsets" << 7;
    QTest::newRow("preferred edge written") << os::Call::SetDrawerPreferredEdge << "PreferredEdge="
                                            << "SetDrawerPreferredEdge" << -50;
    QTest::newRow("toggled") << os::Call::ToggleDrawer << "Toggle"
                             << "ToggleDrawer" << -9;
}

void TestDrawerWindow::failingCallIsReportedAndTheOperationReturns()
{
    QFETCH(os::Call, call);
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(int, status);
    FixedWindow w;
    ProbeDrawer d(&w);
    // These values and the open state are set up while the calls still succeed; they are what the
    // drawer must still have after the failure.
    d.TrailingOffset(20);
    d.LeadingOffset(10);
    d.show();
    QVERIFY(!d.IsClosed());

    ScopedCallFailure failure(call, status);
    // Starts at -1 so that the 0 expected from a failed read cannot be mistaken for a value that
    // was never assigned.
    int result = -1;
    if (operation == "LeadingOffset=")
        d.LeadingOffset(99);
    else if (operation == "TrailingOffset=")
        d.TrailingOffset(99);
    else if (operation == "LeadingOffset")
        result = d.LeadingOffset();
    else if (operation == "TrailingOffset")
        result = d.TrailingOffset();
    else if (operation == "PreferredEdge=")
        d.PreferredEdge(8);
    else
        d.Toggle();

    // Comparing the whole list also proves that the failure was reported once and that no other
    // call failed along the way.
    QCOMPARE(d.errors, (QList<QPair<QString, qint32>>{{name, status}}));
    if (operation == "LeadingOffset" || operation == "TrailingOffset")
        QCOMPARE(result, 0);
    // The hook must go before the checks below, because in the two read rows GetDrawerOffsets
    // would fail again, return 0 and add further errors.
    os::setCallHook({});
    // The failed call left the drawer as it was.
    QCOMPARE(d.LeadingOffset(), 10);
    QCOMPARE(d.TrailingOffset(), 20);
    QCOMPARE(d.PreferredEdge(), 0);
    QVERIFY(!d.IsClosed());
    QCOMPARE(d.errors.size(), 1);
}

void TestDrawerWindow::failedParentAttachmentIsReportedAndConstructionGoesOn()
{
    FixedWindow w;
    // The failure has to be in place before the drawer is built, since the constructor makes the
    // call. ProbeDrawer runs Constructor() in its own body, when its errors list exists and its
    // MacOSError override is already in force, so the report is caught.
    ScopedCallFailure failure(os::Call::SetDrawerParent, -5600);
    ProbeDrawer d(&w);
    QCOMPARE(d.errors, (QList<QPair<QString, qint32>>{{"SetDrawerParent", -5600}}));
    QCOMPARE(d.Parent(), nullptr);
    // The handler is still installed, which shows that construction did not stop at the failed
    // attachment.
    QCOMPARE(os::installedHandlerCount(d.Handle()), 1);
    QVERIFY(d.isHidden());
}

void TestDrawerWindow::failedHandlerInstallationIsOnlyLogged()
{
    QStringList log;
    // The sink refers to log, which is declared before the drawer and so outlives it.
    setSystemLogSink([&log](const QString &m) { log << m; });
    FixedWindow w;
    ScopedCallFailure failure(os::Call::InstallEventHandler, -108);
    ProbeDrawer d(&w);
    QCOMPARE(log,
             QStringList{"DrawerWindowCarbonEvents: InstallEventHandler returned error -108."});
    // Unlike a failed parent attachment, this failure does not reach MacOSError; the log line is
    // its one trace.
    QVERIFY(d.errors.isEmpty());
    QCOMPARE(os::installedHandlerCount(d.Handle()), 0);
    // Without notifications the drawer still opens.
    d.show();
    QVERIFY(!d.IsClosed());
    QVERIFY(d.events.isEmpty());
}

void TestDrawerWindow::offsetReadTruncatesTowardZero_data()
{
    QTest::addColumn<float>("reported");
    QTest::addColumn<int>("read");
    QTest::newRow("37.9") << 37.9f << 37;
    QTest::newRow("37.0") << 37.0f << 37;
    QTest::newRow("0.99") << 0.99f << 0;
    QTest::newRow("162") << 162.0f << 162;
}

void TestDrawerWindow::offsetReadTruncatesTowardZero()
{
    QFETCH(float, reported);
    QFETCH(int, read);
    FixedWindow w;
    ProbeDrawer d(&w);
    // Goes to the service directly to plant a fraction for the drawer to read back. 37.9 must read
    // as 37, where rounding would give 38.
    QCOMPARE(os::SetDrawerOffsets(d.Handle(), reported, reported), os::noErr);
    QCOMPARE(d.LeadingOffset(), read);
    QCOMPARE(d.TrailingOffset(), read);
}

void TestDrawerWindow::writingOneOffsetKeepsTheOther_data()
{
    QTest::addColumn<bool>("writeLeading");
    QTest::newRow("leading written") << true;
    QTest::newRow("trailing written") << false;
}

void TestDrawerWindow::writingOneOffsetKeepsTheOther()
{
    QFETCH(bool, writeLeading);
    FixedWindow w;
    ProbeDrawer d(&w);
    // The service takes both offsets in one call, so writing one must pass the other on. From 12
    // and 78, writing 40 as leading has to give 40 and 78, and writing 162 as trailing has to give
    // 12 and 162.
    d.LeadingOffset(12);
    d.TrailingOffset(78);
    if (writeLeading)
        d.LeadingOffset(40);
    else
        d.TrailingOffset(162);
    QCOMPARE(d.LeadingOffset(), writeLeading ? 40 : 12);
    QCOMPARE(d.TrailingOffset(), writeLeading ? 78 : 162);
}

void TestDrawerWindow::preferredEdgeIsWhereItOpens_data()
{
    QTest::addColumn<int>("edge");
    QTest::newRow("bottom") << 4;
    QTest::newRow("right") << 8;
}

void TestDrawerWindow::preferredEdgeIsWhereItOpens()
{
    QFETCH(int, edge);
    FixedWindow w;
    ProbeDrawer d(&w);
    // The edge is set before show(), as it is the opening that has to follow it.
    d.PreferredEdge(edge);
    d.show();
    QCOMPARE(d.PreferredEdge(), edge);
    QCOMPARE(d.CurrentEdge(), edge);
}

void TestDrawerWindow::isClosedOnlyOnceFullyIn()
{
    FixedWindow w;
    w.show();
    ProbeDrawer d(&w);
    QVERIFY(d.IsClosed());
    // Toggle only starts the motion. The drawer counts as not closed while opening, open and
    // closing, and becomes closed again once the second motion is finished.
    d.Toggle();
    QCOMPARE(os::GetDrawerState(d.Handle()), os::kWindowDrawerOpening);
    QVERIFY(!d.IsClosed());
    os::finishDrawerMotion(d.Handle());
    QCOMPARE(os::GetDrawerState(d.Handle()), os::kWindowDrawerOpen);
    QVERIFY(!d.IsClosed());
    d.Toggle();
    QCOMPARE(os::GetDrawerState(d.Handle()), os::kWindowDrawerClosing);
    QVERIFY(!d.IsClosed());
    os::finishDrawerMotion(d.Handle());
    QVERIFY(d.IsClosed());
    // "closing" comes before "closed" because DrawerClosing is asked first and could refuse;
    // refuseClosing is false here, so the drawer goes on.
    QCOMPARE(d.events, (QStringList{"opening", "opened", "closing", "closed"}));
}

void TestDrawerWindow::aBackdropLaidFromItsStripIsTheWholePicture_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QByteArray at = " " + QByteArray::number(ratio) + "x";
        // Qt rounds a scaled size, so 183 x 280 at 1.5 gives an image of 275 x 420 pixels: the
        // fractional ratio also tests a width that does not scale evenly.
        QTest::newRow("settings" + at) << QSize(183, 280) << ratio;
        QTest::newRow("statistics" + at) << QSize(182, 214) << ratio;
    }
}

// The drawers keep a strip of their pinstripes, not the whole picture: laid side by side, the
// strips give the whole picture's pixels.
void TestDrawerWindow::aBackdropLaidFromItsStripIsTheWholePicture()
{
    QFETCH(QSize, content);
    QFETCH(qreal, ratio);
    const pictures::RowStrip &backdrop = pictures::Instructions4();
    // The strip must be less than a quarter of the picture's width, or the comparison would hardly
    // test the repeating. Device-independent units keep the two widths comparable.
    QVERIFY(backdrop.strip.deviceIndependentSize().width() * 4 < backdrop.size.width());
    FixedWindow w;
    ProbeDrawer drawer(&w, content);
    drawer.setBackdrop(backdrop);
    QImage expected(content * ratio, QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    // Both images start in magenta, so a gap left between strips shows up as a difference.
    expected.fill(Qt::magenta);
    QImage painted = expected;
    {
        // The painter lives in its own block so that it has ended before the image is compared.
        QPainter p(&expected);
        setPixelExact(p, true);
        p.drawPixmap(0, 0, pictures::decoded(pictures::kInstructions4));
    }
    // Empty flags leave out the window background and the child widgets, so what lands on the
    // image is the drawer's own painting.
    drawer.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(painted, expected);
}

QTEST_MAIN(TestDrawerWindow)
#include "tst_drawerwindow.moc"
