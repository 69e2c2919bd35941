// SPDX-License-Identifier: MIT
#include "drawers/probedrawer.h"

#include "base/syslog.h"
#include "drawers/drawerevents.h"

#include <QTest>

#include <optional>

using namespace velkora;
using velkora::test::FixedWindow;
using velkora::test::ProbeDrawer;
using velkora::test::ScopedCallFailure;

namespace {
// Calls the static event handler directly, with null for its first and last arguments, so the
// event itself is all that can lead the handler to a drawer. The event is taken by value, which
// gives the handler a copy whose address is valid for the whole call.
os::OSStatus dispatch(os::Event event)
{
    return DrawerCarbonEvents::DrawerEventHandler(nullptr, &event, nullptr);
}
} // namespace

// Feeds hand-made window events to the handler and checks two things each time: the status it
// returns and what the drawer under test recorded in its events list. The refusal tests also run
// Toggle, to show that the answer given to a closing event decides whether a real close goes
// through.
class TestDrawerCarbonEvents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void eachKindReachsItsHandler_data();
    void eachKindReachsItsHandler();
    void refusedClosingYieldsUserCanceledAndTheDrawerStaysOpen();
    void unrefusedClosingProceeds();
    void ordinaryWindowIsNotHandledAndCallsNothing();
    void unknownWindowIsNotHandled();
    void otherEventClassIsNotHandled();
    void unreadableWindowIsLoggedAndNotHandled_data();
    void unreadableWindowIsLoggedAndNotHandled();
};

// Drawer services and the log sink are shared by all tests in the process. The sink must go
// because a test's lambda holds a reference to a local list that dies with the test.
void TestDrawerCarbonEvents::cleanup()
{
    os::resetDrawerServices();
    setSystemLogSink({});
}

void TestDrawerCarbonEvents::eachKindReachsItsHandler_data()
{
    QTest::addColumn<quint32>("kind");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("220") << quint32(220) << QStringList{"opening"};
    QTest::newRow("221") << quint32(221) << QStringList{"opened"};
    QTest::newRow("222") << quint32(222) << QStringList{"closing"};
    QTest::newRow("223") << quint32(223) << QStringList{"closed"};
    // A kind without a handler of its own still returns noErr for a drawer; it just records
    // nothing.
    QTest::newRow("another kind") << quint32(224) << QStringList{};
}

void TestDrawerCarbonEvents::eachKindReachsItsHandler()
{
    QFETCH(quint32, kind);
    QFETCH(QStringList, events);
    // Declared before the drawer so that it is destroyed after it, since the drawer hangs on this
    // window.
    FixedWindow w;
    ProbeDrawer d(&w);
    QCOMPARE(dispatch(os::windowEvent(kind, d.Handle())), os::noErr);
    QCOMPARE(d.events, events);
}

void TestDrawerCarbonEvents::refusedClosingYieldsUserCanceledAndTheDrawerStaysOpen()
{
    FixedWindow w;
    ProbeDrawer d(&w);
    d.refuseClosing = true;
    d.show();
    QCOMPARE(dispatch(os::windowEvent(os::kEventWindowDrawerClosing, d.Handle())),
             os::kStatusUserCanceled);
    // Drops what show and the dispatched event recorded, so the next comparison sees Toggle alone.
    d.events.clear();
    d.Toggle();
    // The drawer is asked, refuses, and gets no closed event; it stays open, and the refusal is
    // not reported as an error.
    QCOMPARE(d.events, QStringList{"closing"});
    QCOMPARE(os::GetDrawerState(d.Handle()), os::kWindowDrawerOpen);
    QVERIFY(d.errors.isEmpty());
}

void TestDrawerCarbonEvents::unrefusedClosingProceeds()
{
    FixedWindow w;
    ProbeDrawer d(&w);
    d.show();
    // Dispatching the closing event merely asks for permission. The drawer is still open
    // afterwards, which is why the Toggle below can close it.
    QCOMPARE(dispatch(os::windowEvent(os::kEventWindowDrawerClosing, d.Handle())), os::noErr);
    d.events.clear();
    d.Toggle();
    QCOMPARE(d.events, (QStringList{"closing", "closed"}));
    QVERIFY(d.IsClosed());
}

void TestDrawerCarbonEvents::ordinaryWindowIsNotHandledAndCallsNothing()
{
    FixedWindow w;
    ProbeDrawer d(&w);
    // All four drawer kinds are tried on the parent's own window reference, which is valid but
    // does not belong to a drawer.
    for (quint32 kind = 220; kind <= 223; ++kind)
        QCOMPARE(dispatch(os::windowEvent(kind, os::windowRef(&w))), os::kStatusEventNotHandled);
    QVERIFY(d.events.isEmpty());
}

void TestDrawerCarbonEvents::unknownWindowIsNotHandled()
{
    FixedWindow w;
    ProbeDrawer d(&w);
    // Shifts the handle to a reference that matches neither window of this test.
    QCOMPARE(dispatch(os::windowEvent(os::kEventWindowDrawerOpened, d.Handle() + 9999)),
             os::kStatusEventNotHandled);
    QVERIFY(d.events.isEmpty());
}

void TestDrawerCarbonEvents::otherEventClassIsNotHandled()
{
    FixedWindow w;
    ProbeDrawer d(&w);
    os::Event e(os::fourCharCode("wine"), os::kEventWindowDrawerOpened);
    const os::WindowRef ref = d.Handle();
    // The event carries the real drawer and a drawer kind, so its class is the one thing that can
    // make the handler turn it down.
    e.setParameter(os::kEventParamDirectObject, os::typeWindowRef,
                   QByteArray(reinterpret_cast<const char *>(&ref), sizeof ref));
    QCOMPARE(dispatch(e), os::kStatusEventNotHandled);
    QVERIFY(d.events.isEmpty());
}

void TestDrawerCarbonEvents::unreadableWindowIsLoggedAndNotHandled_data()
{
    QTest::addColumn<bool>("injected");
    QTest::addColumn<QString>("message");
    QTest::newRow("no window in the event") << false << "GetEventParameter returned error -9870.";
    QTest::newRow("reading fails") << true << "GetEventParameter returned error -42.";
}

void TestDrawerCarbonEvents::unreadableWindowIsLoggedAndNotHandled()
{
    QFETCH(bool, injected);
    QFETCH(QString, message);
    QStringList log;
    setSystemLogSink([&log](const QString &m) { log << m; });
    FixedWindow w;
    ProbeDrawer d(&w);
    // The two rows fail differently: one event has no window parameter at all, the other has a
    // proper one whose reading is made to fail with -42.
    os::Event e = injected ? os::windowEvent(os::kEventWindowDrawerOpened, d.Handle())
                           : os::Event(os::kEventClassWindow, os::kEventWindowDrawerOpened);
    // Held in an optional so that the injected failure outlives the if block and is still active
    // during dispatch.
    std::optional<ScopedCallFailure> failure;
    if (injected)
        failure.emplace(os::Call::GetEventParameter, -42);
    QCOMPARE(dispatch(e), os::kStatusEventNotHandled);
    QCOMPARE(log, QStringList{message});
    QVERIFY(d.events.isEmpty());
}

QTEST_MAIN(TestDrawerCarbonEvents)
#include "tst_drawerevents.moc"
