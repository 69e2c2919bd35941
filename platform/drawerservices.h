// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>
#include <map>

class QVariantAnimation;
class QWidget;

// Velkora's own drawer and window-event services. A drawer is a panel that belongs to its
// parent's frame: it slides out from behind one edge of the parent's content and back, and
// the frame grows and shrinks around it. The calls answer with 32-bit statuses; notifications
// of a drawer's motion reach the handlers installed on the drawer's event target.
namespace velkora::os {

using OSStatus = qint32;
using OSType = quint32;
using OptionBits = quint32;
using ItemCount = quint32;
using ByteCount = quint32;

// A window's reference: a 32-bit number issued by this layer, so that it fits the 4-byte
// buffers in which events carry it. 0 is no window.
using WindowRef = quint32;

constexpr OSStatus noErr = 0;
constexpr OSStatus kStatusBadParameter = -50;
constexpr OSStatus kStatusUserCanceled = -128;
constexpr OSStatus kStatusUnknownWindow = -5600;
constexpr OSStatus kStatusParameterMissing = -9870;
constexpr OSStatus kStatusEventNotHandled = -9874;
constexpr OSStatus kStatusParameterTypeMismatch = -9875;
constexpr OSStatus kStatusBufferTooSmall = -9878;

// Window edges as option bits; 0 lets the layer choose (the bottom edge).
constexpr OptionBits kWindowEdgeDefault = 0;
constexpr OptionBits kWindowEdgeTop = 1;
constexpr OptionBits kWindowEdgeLeft = 2;
constexpr OptionBits kWindowEdgeBottom = 4;
constexpr OptionBits kWindowEdgeRight = 8;

enum WindowDrawerState : quint32 {
    kWindowDrawerOpening = 1,
    kWindowDrawerOpen = 2,
    kWindowDrawerClosing = 3,
    kWindowDrawerClosed = 4,
};

// An offset of this value leaves the offset as it is.
constexpr float kWindowOffsetUnchanged = -1.0f;

// Four characters packed big-end first, as event classes and parameter names are written.
constexpr OSType fourCharCode(const char (&s)[5])
{
    return (OSType(quint8(s[0])) << 24) | (OSType(quint8(s[1])) << 16) |
           (OSType(quint8(s[2])) << 8) | OSType(quint8(s[3]));
}
QByteArray fourCharString(OSType code);

constexpr OSType kEventClassWindow = fourCharCode("wind");
constexpr OSType kEventParamDirectObject = fourCharCode("----");
constexpr OSType typeWindowRef = fourCharCode("wind");

constexpr quint32 kEventWindowDrawerOpening = 220;
constexpr quint32 kEventWindowDrawerOpened = 221;
constexpr quint32 kEventWindowDrawerClosing = 222;
constexpr quint32 kEventWindowDrawerClosed = 223;

// One event: its class, its kind and typed parameters.
class Event {
public:
    Event(OSType eventClass, quint32 kind) : m_class(eventClass), m_kind(kind) {}
    void setParameter(OSType name, OSType type, QByteArray data);
    OSType eventClass() const { return m_class; }
    quint32 kind() const { return m_kind; }

private:
    friend OSStatus GetEventParameter(Event *, OSType, OSType, OSType *, ByteCount, ByteCount *,
                                      void *);
    struct Parameter {
        OSType type;
        QByteArray data;
    };
    OSType m_class;
    quint32 m_kind;
    std::map<OSType, Parameter> m_parameters;
};
using EventRef = Event *;

// A window event carrying the window as its direct object, as drawer notifications do.
Event windowEvent(quint32 kind, WindowRef window);

struct EventTypeSpec {
    OSType eventClass;
    quint32 eventKind;
};
static_assert(sizeof(EventTypeSpec) == 8);

struct EventTarget;
struct EventHandlerCall;
struct InstalledHandler;
using EventTargetRef = EventTarget *;
using EventHandlerCallRef = EventHandlerCall *;
using EventHandlerRef = InstalledHandler *;
using EventHandlerProcPtr = OSStatus (*)(EventHandlerCallRef, EventRef, void *userData);
using EventHandlerUPP = EventHandlerProcPtr;

// The window that a reference stands for, and the reference of a window (issued at the first
// request and kept for the window's life; 0 for no window).
WindowRef windowRef(const QWidget *window);
QWidget *windowFor(WindowRef ref);

// The application's open windows: its top-level windows, then the drawer panels. Both are
// read afresh at every call.
int windowCount();
QWidget *windowAt(int index);

// Drawer services.
OSStatus SetDrawerParent(WindowRef drawer, WindowRef parent);
WindowRef GetDrawerParent(WindowRef drawer);
// Either pointer may be null: that offset is not asked for.
OSStatus SetDrawerOffsets(WindowRef drawer, float leading, float trailing);
OSStatus GetDrawerOffsets(WindowRef drawer, float *leading, float *trailing);
OSStatus SetDrawerPreferredEdge(WindowRef drawer, OptionBits edge);
OptionBits GetDrawerPreferredEdge(WindowRef drawer);
OptionBits GetDrawerCurrentEdge(WindowRef drawer);
WindowDrawerState GetDrawerState(WindowRef drawer);
OSStatus ToggleDrawer(WindowRef drawer);

// Showing a drawer window opens it; hiding it shuts it at once, without notifications.
void DrawerWindowShown(WindowRef drawer);
void DrawerWindowHidden(WindowRef drawer);

// The running slide of a drawer, or null while it rests (tests drive it to its end).
QVariantAnimation *drawerMotion(WindowRef drawer);
// Brings a running slide to its end at once.
void finishDrawerMotion(WindowRef drawer);
// How long a full slide takes.
constexpr int kDrawerSlideMs = 200;

// Event services.
EventTargetRef GetWindowEventTarget(WindowRef window);
EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc);
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, ItemCount count,
                             const EventTypeSpec *types, void *userData,
                             EventHandlerRef *outHandler);
OSType GetEventClass(EventRef event);
quint32 GetEventKind(EventRef event);
OSStatus GetEventParameter(EventRef event, OSType name, OSType desiredType, OSType *actualType,
                           ByteCount bufferSize, ByteCount *actualSize, void *data);
// Hands the event to the handlers installed on the target for its class and kind, the last
// installed first, until one handles it; kStatusEventNotHandled when none does.
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);
// How many handlers are installed on the window's target.
int installedHandlerCount(WindowRef window);

// The calls that answer with a status.
enum class Call {
    SetDrawerParent,
    SetDrawerOffsets,
    GetDrawerOffsets,
    SetDrawerPreferredEdge,
    ToggleDrawer,
    InstallEventHandler,
    GetEventParameter,
};
const char *callName(Call call);

// Runs at the start of each call that answers with a status; a nonzero answer makes the call
// fail with that status and change nothing. An empty function removes the hook.
using CallHook = std::function<OSStatus(Call)>;
void setCallHook(CallHook hook);

// Forgets every window's reference, every drawer, every installed handler and the call hook,
// so that each test starts from nothing; call it once the test's windows are gone. A number
// once issued is never issued again.
void resetDrawerServices();

} // namespace velkora::os
