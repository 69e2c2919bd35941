// SPDX-License-Identifier: MIT
#include "platform/drawerservices.h"

#include "platform/drawerframe.h"
#include "platform/drawerregistry.h"

#include <QApplication>
#include <QMainWindow>
#include <QVariantAnimation>
#include <QWidget>

#include <cmath>
#include <memory>

namespace velkora::os {

namespace {

// Issues numbers for widgets and runs the drawer calls on records kept in one registry. A call
// that sets something asks the hook first, then checks the window and its arguments, and then
// changes the drawer's record. A drawer needs SetDrawerParent before ToggleDrawer can slide it,
// since that call gives the record its frame. When a numbered widget dies, its destroyed signal
// leads to forget, which clears its number, event target and record.
bool validOffset(float v)
{
    return v == kWindowOffsetUnchanged || (std::isfinite(v) && v >= 0.0f);
}

void forget(WindowRef ref)
{
    auto &reg = registry();
    reg.windows.erase(ref);
    for (auto it = reg.refs.begin(); it != reg.refs.end(); ++it) {
        if (it->second == ref) {
            reg.refs.erase(it);
            break;
        }
    }
    reg.targets.erase(ref);
    const auto it = reg.drawers.find(ref);
    if (it == reg.drawers.end())
        return;
    // The record is moved out and erased before the relayout, so the frame is laid out without
    // this drawer while its fields can still be read here.
    std::unique_ptr<DrawerRecord> r = std::move(it->second);
    reg.drawers.erase(it);
    stopMotion(*r);
    if (r->frame) {
        // The signal comes from inside the destructor of a widget that sits within the sleeve, so
        // deleting the sleeve at once would destroy the parents of an object still being torn
        // down.
        if (r->sleeve)
            r->sleeve->deleteLater();
        r->frame->relayout();
    }
}

} // namespace

WindowRef windowRef(const QWidget *window)
{
    if (!window)
        return 0;
    auto &reg = registry();
    if (const auto it = reg.refs.find(window); it != reg.refs.end())
        return it->second;
    const WindowRef ref = reg.next++;
    reg.refs[window] = ref;
    reg.windows[ref] = const_cast<QWidget *>(window);
    // The lambda holds the number, not the pointer, because the widget is half destroyed when it
    // runs. For a number no longer in the registry, forget finds nothing and returns.
    QObject::connect(window, &QObject::destroyed, [ref] { forget(ref); });
    return ref;
}

namespace {
QList<QWidget *> openWindows()
{
    QList<QWidget *> list = QApplication::topLevelWidgets();
    for (auto &[ref, record] : registry().drawers) {
        QWidget *w = windowFor(ref);
        // A drawer without a parent is still a top-level window and already in the list; adding it
        // here would count it twice.
        if (w && !w->isWindow())
            list.append(w);
    }
    return list;
}
} // namespace

int windowCount()
{
    return int(openWindows().size());
}

QWidget *windowAt(int index)
{
    const QList<QWidget *> list = openWindows();
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

OSStatus SetDrawerParent(WindowRef drawer, WindowRef parent)
{
    if (const OSStatus s = hookStatus(Call::SetDrawerParent))
        return s;
    if (!windowFor(drawer) || (parent && !windowFor(parent)))
        return kStatusUnknownWindow;
    auto *window = parent ? dynamic_cast<QMainWindow *>(windowFor(parent)) : nullptr;
    if (parent == drawer || (parent && !window))
        return kStatusBadParameter;
    DrawerRecord *r = ensureRecord(drawer);
    if (r->parent == parent)
        return noErr;
    detach(*r);
    if (!window)
        return noErr;
    DrawerFrame *frame = frameFor(window);
    auto *sleeve = new QWidget(frame);
    auto *panel = new DrawerPanel(sleeve);
    QWidget *w = windowFor(drawer);
    // setParent hides the widget, so whether it was hidden is read first and a shown drawer is
    // shown again.
    const bool hidden = w->isHidden();
    w->setParent(panel);
    w->installEventFilter(frame);
    if (!hidden)
        w->show();
    r->sleeve = sleeve;
    r->panel = panel;
    r->parent = parent;
    r->frame = frame;
    r->current = resolvedEdge(r->preferred);
    frame->relayout();
    return noErr;
}

WindowRef GetDrawerParent(WindowRef drawer)
{
    const DrawerRecord *r = recordFor(drawer);
    // The record can outlive its parent window, so the stored number counts only while it still
    // names one.
    return r && windowFor(r->parent) ? r->parent : 0;
}

OSStatus SetDrawerOffsets(WindowRef drawer, float leading, float trailing)
{
    if (const OSStatus s = hookStatus(Call::SetDrawerOffsets))
        return s;
    DrawerRecord *r = ensureRecord(drawer);
    if (!r)
        return kStatusUnknownWindow;
    // Both are checked before either is stored: (10, -1) sets the leading offset and keeps the
    // trailing one, while (10, -2) fails and changes neither.
    if (!validOffset(leading) || !validOffset(trailing))
        return kStatusBadParameter;
    if (leading != kWindowOffsetUnchanged)
        r->leading = leading;
    if (trailing != kWindowOffsetUnchanged)
        r->trailing = trailing;
    relayoutFrameOf(*r);
    return noErr;
}

OSStatus GetDrawerOffsets(WindowRef drawer, float *leading, float *trailing)
{
    if (const OSStatus s = hookStatus(Call::GetDrawerOffsets))
        return s;
    if (!windowFor(drawer))
        return kStatusUnknownWindow;
    const DrawerRecord *r = recordFor(drawer);
    if (leading)
        *leading = r ? r->leading : 0.0f;
    if (trailing)
        *trailing = r ? r->trailing : 0.0f;
    return noErr;
}

OSStatus SetDrawerPreferredEdge(WindowRef drawer, OptionBits edge)
{
    if (const OSStatus s = hookStatus(Call::SetDrawerPreferredEdge))
        return s;
    DrawerRecord *r = ensureRecord(drawer);
    if (!r)
        return kStatusUnknownWindow;
    // One edge or the default is accepted; a combination such as top with bottom, 1 | 4 = 5, is
    // refused.
    if (edge != kWindowEdgeDefault && edge != kWindowEdgeTop && edge != kWindowEdgeLeft &&
        edge != kWindowEdgeBottom && edge != kWindowEdgeRight)
        return kStatusBadParameter;
    r->preferred = edge;
    // A drawer that is out stays on its edge until it has slid back in.
    if (r->state == kWindowDrawerClosed) {
        r->current = resolvedEdge(edge);
        relayoutFrameOf(*r);
    }
    return noErr;
}

OptionBits GetDrawerPreferredEdge(WindowRef drawer)
{
    const DrawerRecord *r = recordFor(drawer);
    return r ? r->preferred : kWindowEdgeDefault;
}

OptionBits GetDrawerCurrentEdge(WindowRef drawer)
{
    const DrawerRecord *r = recordFor(drawer);
    return r ? r->current : kWindowEdgeBottom;
}

WindowDrawerState GetDrawerState(WindowRef drawer)
{
    const DrawerRecord *r = recordFor(drawer);
    return r ? r->state : kWindowDrawerClosed;
}

OSStatus ToggleDrawer(WindowRef drawer)
{
    if (const OSStatus s = hookStatus(Call::ToggleDrawer))
        return s;
    DrawerRecord *r = ensureRecord(drawer);
    if (!r)
        return kStatusUnknownWindow;
    if (!r->frame)
        return kStatusBadParameter;
    // A toggle in mid-slide reverses it: an opening drawer starts to close, a closing one to open.
    if (r->state == kWindowDrawerClosed || r->state == kWindowDrawerClosing)
        openDrawer(drawer);
    else
        closeDrawer(drawer);
    return noErr;
}

void DrawerWindowShown(WindowRef drawer)
{
    const DrawerRecord *r = recordFor(drawer);
    if (r && r->frame && r->state == kWindowDrawerClosed)
        openDrawer(drawer);
}

void DrawerWindowHidden(WindowRef drawer)
{
    DrawerRecord *r = recordFor(drawer);
    if (!r || r->state == kWindowDrawerClosed)
        return;
    // The slide stops first, so that no later step of it can overwrite the progress reset below.
    // The edge is resolved again because a preference set while the drawer was out is still
    // waiting.
    stopMotion(*r);
    r->state = kWindowDrawerClosed;
    r->progress = 0.0;
    r->current = resolvedEdge(r->preferred);
    relayoutFrameOf(*r);
}

QVariantAnimation *drawerMotion(WindowRef drawer)
{
    const DrawerRecord *r = recordFor(drawer);
    return r ? r->motion.data() : nullptr;
}

void finishDrawerMotion(WindowRef drawer)
{
    // Reaching the total duration makes Qt stop the animation and emit finished, as if the slide
    // had run its time.
    if (QVariantAnimation *m = drawerMotion(drawer))
        m->setCurrentTime(m->totalDuration());
}

} // namespace velkora::os
