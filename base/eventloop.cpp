// SPDX-License-Identifier: MIT
#include "base/eventloop.h"

#include <QCoreApplication>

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
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void setYieldHook(std::function<void()> hook)
{
    yieldHook() = std::move(hook);
}

} // namespace velkora
