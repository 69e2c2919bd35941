// SPDX-License-Identifier: MIT
#include "drawers/drawerevents.h"

#include "base/syslog.h"
#include "drawers/drawereventreceiver.h"
#include "drawers/drawerwindow.h"

#include <QWidget>

#include <array>
#include <cstring>

namespace velkora::DrawerCarbonEvents {

// Carries drawer motion from the system's event services to the window concerned. Registration
// installs one handler for four kinds of window event on a drawer. The handler receives no user
// data, so it reads the window reference from the event, looks for that window among the open ones
// and calls the method for the stage. Only the closing stage can send a refusal back.
void Register(DrawerWindow *drawer)
{
    if (!drawer)
        return;
    const os::EventTargetRef target = os::GetWindowEventTarget(drawer->Handle());
    const os::EventHandlerUPP handler = os::NewEventHandlerUPP(&DrawerEventHandler);
    const os::EventTypeSpec types[] = {
        {os::kEventClassWindow, os::kEventWindowDrawerClosed},
        {os::kEventClassWindow, os::kEventWindowDrawerClosing},
        {os::kEventClassWindow, os::kEventWindowDrawerOpened},
        {os::kEventClassWindow, os::kEventWindowDrawerOpening},
    };
    // The handler stays installed for the window's life, so its reference is not kept.
    os::EventHandlerRef installed = nullptr;
    const os::OSStatus status = os::InstallEventHandler(
        target, handler, sizeof types / sizeof types[0], types, nullptr, &installed);
    if (status != os::noErr)
        logError(QStringLiteral("DrawerWindowCarbonEvents: InstallEventHandler returned error ") +
                 QString::number(status) + QStringLiteral("."));
}

os::OSStatus DrawerEventHandler(os::EventHandlerCallRef, os::EventRef event, void *)
{
    if (os::fourCharString(os::GetEventClass(event)) != QByteArrayLiteral("wind"))
        return os::kStatusEventNotHandled;
    const quint32 kind = os::GetEventKind(event);

    // The reference arrives as raw bytes. The assertion ties the buffer to the size of WindowRef,
    // and memcpy then moves the bytes without an alignment or aliasing problem.
    std::array<char, 4> buffer{};
    static_assert(sizeof(os::WindowRef) == buffer.size());
    os::OSType actualType = 0;
    os::ByteCount actualSize = 0;
    const os::OSStatus status =
        os::GetEventParameter(event, os::kEventParamDirectObject, os::typeWindowRef, &actualType,
                              os::ByteCount(buffer.size()), &actualSize, buffer.data());
    if (status != os::noErr) {
        logError(QStringLiteral("GetEventParameter returned error ") + QString::number(status) +
                 QStringLiteral("."));
        return os::kStatusEventNotHandled;
    }
    os::WindowRef window = 0;
    std::memcpy(&window, buffer.data(), sizeof window);

    DrawerCarbonEventReceiver *receiver = nullptr;
    // A reference that matches no window gives null, which skips the loop and ends as not handled.
    const QWidget *wanted = os::windowFor(window);
    for (int i = 0; wanted && i < os::windowCount(); ++i) {
        QWidget *w = os::windowAt(i);
        if (w != wanted)
            continue;
        // An open window need not be a receiver, and QWidget is unrelated to that interface, so
        // the cast has to be checked at run time.
        if ((receiver = dynamic_cast<DrawerCarbonEventReceiver *>(w)))
            break;
    }
    if (!receiver)
        return os::kStatusEventNotHandled;

    // Stays false for the three stages that cannot be refused and for unknown kinds, which
    // therefore answer noErr. A true from HandleClosingEvent becomes kStatusUserCanceled.
    bool refused = false;
    switch (kind) {
    case os::kEventWindowDrawerClosed:
        receiver->HandleClosedEvent();
        break;
    case os::kEventWindowDrawerClosing:
        refused = receiver->HandleClosingEvent();
        break;
    case os::kEventWindowDrawerOpened:
        receiver->HandleOpenedEvent();
        break;
    case os::kEventWindowDrawerOpening:
        receiver->HandleOpeningEvent();
        break;
    default:
        break;
    }
    return refused ? os::kStatusUserCanceled : os::noErr;
}

} // namespace velkora::DrawerCarbonEvents
