// SPDX-License-Identifier: MIT
#pragma once

#include "platform/drawerservices.h"

#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class QVariantAnimation;

// The state behind the drawer and event services: which number stands for which window, the
// drawers and how far each is out, the handlers installed on each window, the call hook.
namespace velkora::os {

class DrawerFrame;

struct InstalledHandler {
    EventHandlerUPP proc;
    std::vector<EventTypeSpec> types;
    void *userData;
};

struct EventTarget {
    WindowRef window = 0;
    std::vector<std::unique_ptr<InstalledHandler>> handlers;
};

struct DrawerRecord {
    WindowRef ref = 0;
    WindowRef parent = 0;
    float leading = 0.0f;
    float trailing = 0.0f;
    OptionBits preferred = kWindowEdgeDefault;
    OptionBits current = kWindowEdgeBottom;
    WindowDrawerState state = kWindowDrawerClosed;
    // 0 fully behind the parent's edge, 1 fully out.
    double progress = 0.0;
    // Cleared by the frame as it goes, so a dying frame is never laid out again.
    DrawerFrame *frame = nullptr;
    QPointer<QWidget> sleeve;
    QPointer<QWidget> panel;
    QPointer<QVariantAnimation> motion;
};

struct Registry {
    // Never reset: a window destroyed after a reset forgets its old number, never a new one.
    WindowRef next = 0x100;
    std::map<WindowRef, QPointer<QWidget>> windows;
    std::map<const QWidget *, WindowRef> refs;
    std::map<WindowRef, std::unique_ptr<EventTarget>> targets;
    std::map<WindowRef, std::unique_ptr<DrawerRecord>> drawers;
    CallHook hook;

    void reset();
};

Registry &registry();

// The status the call hook has this call fail with (a test's doing), noErr without a hook.
OSStatus hookStatus(Call call);
DrawerRecord *recordFor(WindowRef ref);
// The record of a known window, made at the first request; null for an unknown window.
DrawerRecord *ensureRecord(WindowRef ref);

} // namespace velkora::os
