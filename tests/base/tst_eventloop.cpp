// SPDX-License-Identifier: MIT
#include "base/eventloop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QThread>

using namespace velkora;

namespace {

class Receiver : public QObject {
public:
    int events = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++events;
        return true;
    }
};

// Past the spacing of two passes, with room for a slow machine's clock.
void waitPastSpacing()
{
    QThread::usleep(static_cast<unsigned long>(2 * kYieldSpacingNs / 1000));
}

} // namespace

class TestEventLoop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yieldsCloseTogetherMakeOnePass();
};

// A retry loop's refusals come microseconds apart: the first yield runs what is waiting, the
// ones just after it leave what came since for the next pass, which a yield after the spacing
// makes.
void TestEventLoop::yieldsCloseTogetherMakeOnePass()
{
    Receiver r;
    waitPastSpacing();
    QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    yieldToEventLoop();
    QCOMPARE(r.events, 1);
    QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
    for (int i = 0; i < 10; ++i)
        yieldToEventLoop();
    // A machine that held this thread back past the spacing has made a second pass, rightly.
    if (sinceFirst.nsecsElapsed() < kYieldSpacingNs)
        QCOMPARE(r.events, 1);
    waitPastSpacing();
    yieldToEventLoop();
    QCOMPARE(r.events, 2);
}

QTEST_GUILESS_MAIN(TestEventLoop)
#include "tst_eventloop.moc"
