// SPDX-License-Identifier: MIT
#include "platform/eventdispatch.h"

#include "platform/drawerregistry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace velkora::os {

// What a handler is handed for its calls back into the dispatch; it carries nothing today.
struct EventHandlerCall {};

// Builds window events and offers them to handlers held on a per-window target in the shared
// registry. GetWindowEventTarget makes a window's target at the first request, InstallEventHandler
// adds to it, and notify sends an event to the target a window has by then. SendEventToEventTarget
// asks the matching handlers until one answers with something other than kStatusEventNotHandled. A
// handler reads the window from the event with GetEventParameter.
QByteArray fourCharString(OSType code)
{
    QByteArray s(4, '\0');
    // The first character sits in the top byte: at i = 0 the shift is 24, at i = 3 it is 0,
    // whatever the machine's byte order.
    for (int i = 0; i < 4; ++i)
        s[i] = char((code >> (24 - 8 * i)) & 0xff);
    return s;
}

void Event::setParameter(OSType name, OSType type, QByteArray data)
{
    m_parameters[name] = Parameter{type, std::move(data)};
}

Event windowEvent(quint32 kind, WindowRef window)
{
    Event e(kEventClassWindow, kind);
    // The number's four bytes are copied in the machine's own order, so a reader can copy them
    // straight into a WindowRef.
    e.setParameter(kEventParamDirectObject, typeWindowRef,
                   QByteArray(reinterpret_cast<const char *>(&window), sizeof window));
    return e;
}

EventTargetRef GetWindowEventTarget(WindowRef window)
{
    if (!windowFor(window))
        return nullptr;
    // Targets sit behind unique_ptr, so a reference given out stays valid while the map grows.
    auto &slot = registry().targets[window];
    if (!slot) {
        slot = std::make_unique<EventTarget>();
        slot->window = window;
    }
    return slot.get();
}

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc)
{
    return proc;
}

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, ItemCount count,
                             const EventTypeSpec *types, void *userData,
                             EventHandlerRef *outHandler)
{
    if (const OSStatus s = hookStatus(Call::InstallEventHandler))
        return s;
    if (!target || !handler || (count > 0 && !types))
        return kStatusBadParameter;
    auto installed = std::make_unique<InstalledHandler>();
    installed->proc = handler;
    // The types are copied, so the caller's array need not outlive the call; a count of 0 installs
    // a handler that no event matches.
    installed->types.assign(types, types + count);
    installed->userData = userData;
    // Read before the move below empties the pointer. The target keeps ownership.
    if (outHandler)
        *outHandler = installed.get();
    target->handlers.push_back(std::move(installed));
    return noErr;
}

OSType GetEventClass(EventRef event)
{
    return event ? event->eventClass() : 0;
}

quint32 GetEventKind(EventRef event)
{
    return event ? event->kind() : 0;
}

OSStatus GetEventParameter(EventRef event, OSType name, OSType desiredType, OSType *actualType,
                           ByteCount bufferSize, ByteCount *actualSize, void *data)
{
    if (const OSStatus s = hookStatus(Call::GetEventParameter))
        return s;
    if (!event)
        return kStatusBadParameter;
    const auto it = event->m_parameters.find(name);
    if (it == event->m_parameters.end())
        return kStatusParameterMissing;
    const Event::Parameter &p = it->second;
    if (p.type != desiredType)
        return kStatusParameterTypeMismatch;
    const auto size = ByteCount(p.data.size());
    // With null data the size check is skipped, so a caller can ask for the size first. Outputs
    // are written once the checks have passed.
    if (data && bufferSize < size)
        return kStatusBufferTooSmall;
    if (data)
        std::memcpy(data, p.data.constData(), size);
    if (actualType)
        *actualType = p.type;
    if (actualSize)
        *actualSize = size;
    return noErr;
}

OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target)
{
    if (!event || !target)
        return kStatusBadParameter;
    // Handlers may install others while they run; the ones present now are asked.
    std::vector<InstalledHandler> handlers;
    for (const auto &h : target->handlers)
        handlers.push_back(*h);
    EventHandlerCall call;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        const bool wanted = std::any_of(it->types.begin(), it->types.end(), [&](const auto &t) {
            return t.eventClass == event->eventClass() && t.eventKind == event->kind();
        });
        if (!wanted)
            continue;
        const OSStatus s = it->proc(&call, event, it->userData);
        // An error status ends the walk too and goes back to the sender.
        if (s != kStatusEventNotHandled)
            return s;
    }
    return kStatusEventNotHandled;
}

int installedHandlerCount(WindowRef window)
{
    auto &targets = registry().targets;
    const auto it = targets.find(window);
    return it == targets.end() ? 0 : int(it->second->handlers.size());
}

OSStatus notify(WindowRef ref, quint32 kind)
{
    auto &targets = registry().targets;
    const auto it = targets.find(ref);
    if (it == targets.end())
        return kStatusEventNotHandled;
    // The event lives on this stack frame, so a handler must not keep the EventRef.
    Event event = windowEvent(kind, ref);
    return SendEventToEventTarget(&event, it->second.get());
}

} // namespace velkora::os
