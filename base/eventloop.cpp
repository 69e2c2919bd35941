// SPDX-License-Identifier: MIT
#include "base/eventloop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <limits>

namespace velkora {

namespace {
// Runs the hook in place of event processing when one is set; otherwise handles pending events
// except user input, or does nothing while no application object exists.
std::function<void()> &yieldHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void yieldToEventLoop()
{
    if (const auto &hook = yieldHook()) {
        hook();
        return;
    }
    // A draw rejects many tries within a few microseconds, and each pass of the event loop asks
    // the system for what is ready: what comes within kYieldSpacingNs of a pass waits for the
    // next one, or for the loop itself once the draw is over.
    static qint64 last = std::numeric_limits<qint64>::min() / 2;
    const qint64 now = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
    if (now - last < kYieldSpacingNs)
        return;
    last = now;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void setYieldHook(std::function<void()> hook)
{
    yieldHook() = std::move(hook);
}

} // namespace velkora
