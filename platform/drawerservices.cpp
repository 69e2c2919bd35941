// SPDX-License-Identifier: MIT
#include "platform/drawerservices.h"

#include "platform/pixel.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace velkora::os {

struct InstalledHandler {
    EventHandlerUPP proc;
    std::vector<EventTypeSpec> types;
    void *userData;
};

struct EventTarget {
    WindowRef window = 0;
    std::vector<std::unique_ptr<InstalledHandler>> handlers;
};

struct EventHandlerCall {
    EventTargetRef target;
};

namespace {

// Space between a drawer's frame and its content on every side.
constexpr int kDrawerInset = 6;

class DrawerFrame;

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
    WindowRef next = 0x100;
    std::map<WindowRef, QPointer<QWidget>> windows;
    std::map<const QWidget *, WindowRef> refs;
    std::map<WindowRef, std::unique_ptr<EventTarget>> targets;
    std::map<WindowRef, std::unique_ptr<DrawerRecord>> drawers;
    CallHook hook;
};

Registry &registry()
{
    static Registry r;
    return r;
}

OSStatus hooked(Call call)
{
    const auto &hook = registry().hook;
    return hook ? hook(call) : noErr;
}

DrawerRecord *recordFor(WindowRef ref)
{
    auto &drawers = registry().drawers;
    const auto it = drawers.find(ref);
    return it == drawers.end() ? nullptr : it->second.get();
}

DrawerRecord *ensureRecord(WindowRef ref)
{
    if (!windowFor(ref))
        return nullptr;
    auto &slot = registry().drawers[ref];
    if (!slot) {
        slot = std::make_unique<DrawerRecord>();
        slot->ref = ref;
    }
    return slot.get();
}

OptionBits resolvedEdge(OptionBits edge)
{
    return edge == kWindowEdgeDefault ? kWindowEdgeBottom : edge;
}

bool isHorizontal(OptionBits edge)
{
    return edge == kWindowEdgeTop || edge == kWindowEdgeBottom;
}

bool validOffset(float v)
{
    return v == kWindowOffsetUnchanged || (std::isfinite(v) && v >= 0.0f);
}

// The panel that carries a drawer's content: a face with a thin border.
class DrawerPanel : public QWidget {
public:
    explicit DrawerPanel(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        setPixelExact(p, true);
        p.fillRect(rect(), QColor(232, 232, 232));
        p.setPen(QColor(150, 150, 150));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The frame of a parent window: its former central widget (the body) and, around it, a clip
// area for each attached drawer, through which the drawer's panel slides.
class DrawerFrame : public QWidget {
public:
    DrawerFrame(QMainWindow *window, QWidget *body)
        : QWidget(window), m_window(window), m_body(body)
    {
        if (body) {
            const bool hidden =
                body->testAttribute(Qt::WA_WState_ExplicitShowHide) && body->isHidden();
            body->setParent(this);
            body->installEventFilter(this);
            if (!hidden)
                body->show();
        }
    }

    ~DrawerFrame() override
    {
        for (auto &[ref, record] : registry().drawers)
            if (record->frame == this)
                record->frame = nullptr;
    }

    QSize sizeHint() const override { return m_size; }

    bool event(QEvent *event) override
    {
        // A child changed its size constraints: the body took a new fixed size.
        if (event->type() == QEvent::LayoutRequest)
            relayout();
        return QWidget::event(event);
    }

    void relayout()
    {
        if (m_layingOut)
            return;
        m_layingOut = true;
        const QSize b = bodySize();
        int top = 0, left = 0, bottom = 0, right = 0;
        std::vector<DrawerRecord *> mine;
        for (auto &[ref, record] : registry().drawers) {
            if (record->frame != this || !record->sleeve || !windowFor(ref))
                continue;
            mine.push_back(record.get());
            const int v = visibleDepth(*record);
            switch (record->current) {
            case kWindowEdgeTop:
                top = std::max(top, v);
                break;
            case kWindowEdgeLeft:
                left = std::max(left, v);
                break;
            case kWindowEdgeRight:
                right = std::max(right, v);
                break;
            default:
                bottom = std::max(bottom, v);
                break;
            }
        }
        const QRect body(left, top, b.width(), b.height());
        if (m_body)
            m_body->setGeometry(body);
        for (DrawerRecord *r : mine)
            place(*r, body);
        m_size = QSize(left + b.width() + right, top + b.height() + bottom);
        setFixedSize(m_size);
        if (QLayout *l = m_window->layout()) {
            l->invalidate();
            l->activate();
        }
        m_layingOut = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The body changed its size, or a drawer's content did.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            relayout();
        return QWidget::eventFilter(watched, event);
    }

private:
    QSize bodySize() const
    {
        if (!m_body)
            return {0, 0};
        if (m_body->minimumSize() == m_body->maximumSize())
            return m_body->maximumSize();
        return m_body->sizeHint().expandedTo(m_body->minimumSize()).expandedTo(QSize(0, 0));
    }

    static int depthOf(const DrawerRecord &r)
    {
        const QWidget *content = windowFor(r.ref);
        const QSize c = content ? content->size() : QSize();
        return (isHorizontal(r.current) ? c.height() : c.width()) + 2 * kDrawerInset;
    }

    static int visibleDepth(const DrawerRecord &r) { return toPixel(depthOf(r) * r.progress); }

    static void place(DrawerRecord &r, const QRect &body)
    {
        QWidget *content = windowFor(r.ref);
        const bool across = isHorizontal(r.current);
        const int length = across ? body.width() : body.height();
        const int lead = toPixel(r.leading);
        const int span = std::max(0, length - lead - toPixel(r.trailing));
        const int depth = depthOf(r);
        const int v = visibleDepth(r);
        QRect sleeve, panel;
        switch (r.current) {
        case kWindowEdgeTop:
            sleeve = QRect(body.left() + lead, body.top() - v, span, v);
            panel = QRect(0, 0, span, depth);
            break;
        case kWindowEdgeLeft:
            sleeve = QRect(body.left() - v, body.top() + lead, v, span);
            panel = QRect(0, 0, depth, span);
            break;
        case kWindowEdgeRight:
            sleeve = QRect(body.right() + 1, body.top() + lead, v, span);
            panel = QRect(v - depth, 0, depth, span);
            break;
        default:
            sleeve = QRect(body.left() + lead, body.bottom() + 1, span, v);
            panel = QRect(0, v - depth, span, depth);
            break;
        }
        r.sleeve->setGeometry(sleeve);
        r.sleeve->setVisible(v > 0);
        if (r.panel) {
            r.panel->setGeometry(panel);
            if (content) {
                const QSize c = content->size();
                const int along = std::max(0, (span - (across ? c.width() : c.height())) / 2);
                content->move(across ? QPoint(along, kDrawerInset) : QPoint(kDrawerInset, along));
            }
        }
    }

    QMainWindow *m_window;
    QPointer<QWidget> m_body;
    QSize m_size;
    bool m_layingOut = false;
};

DrawerFrame *frameFor(QMainWindow *window)
{
    if (auto *frame = dynamic_cast<DrawerFrame *>(window->centralWidget()))
        return frame;
    auto *frame = new DrawerFrame(window, window->takeCentralWidget());
    window->setCentralWidget(frame);
    // The window is as large as its content and open drawers, never larger.
    if (QLayout *l = window->layout())
        l->setSizeConstraint(QLayout::SetFixedSize);
    frame->relayout();
    return frame;
}

void relayoutFrameOf(const DrawerRecord &r)
{
    if (r.frame)
        r.frame->relayout();
}

void stopMotion(DrawerRecord &r)
{
    if (QVariantAnimation *m = r.motion.data()) {
        r.motion = nullptr;
        m->disconnect();
        m->stop();
        m->deleteLater();
    }
}

OSStatus notify(WindowRef ref, quint32 kind)
{
    auto &targets = registry().targets;
    const auto it = targets.find(ref);
    if (it == targets.end())
        return kStatusEventNotHandled;
    Event event = windowEvent(kind, ref);
    return SendEventToEventTarget(&event, it->second.get());
}

void arrive(WindowRef ref)
{
    DrawerRecord *r = recordFor(ref);
    if (!r)
        return;
    stopMotion(*r);
    const bool opened = r->state == kWindowDrawerOpening;
    r->progress = opened ? 1.0 : 0.0;
    r->state = opened ? kWindowDrawerOpen : kWindowDrawerClosed;
    if (!opened)
        r->current = resolvedEdge(r->preferred);
    relayoutFrameOf(*r);
    notify(ref, opened ? kEventWindowDrawerOpened : kEventWindowDrawerClosed);
}

// Slides the drawer towards fully out (1) or fully in (0); at once when nobody can see it.
void slide(WindowRef ref, double target)
{
    DrawerRecord *r = recordFor(ref);
    if (!r)
        return;
    stopMotion(*r);
    QWidget *parent = windowFor(r->parent);
    if (!r->frame || !r->sleeve || !parent || !parent->isVisible() ||
        QCoreApplication::closingDown()) {
        arrive(ref);
        return;
    }
    auto *motion = new QVariantAnimation(r->sleeve);
    motion->setStartValue(r->progress);
    motion->setEndValue(target);
    motion->setDuration(std::max(1, toPixel(kDrawerSlideMs * std::abs(target - r->progress))));
    motion->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(motion, &QVariantAnimation::valueChanged, motion, [ref](const QVariant &v) {
        if (DrawerRecord *rec = recordFor(ref)) {
            rec->progress = v.toDouble();
            relayoutFrameOf(*rec);
        }
    });
    QObject::connect(motion, &QAbstractAnimation::finished, motion, [ref] { arrive(ref); });
    r->motion = motion;
    motion->start();
}

void open(WindowRef ref)
{
    DrawerRecord *r = recordFor(ref);
    if (!r)
        return;
    if (r->state == kWindowDrawerClosed)
        r->current = resolvedEdge(r->preferred);
    r->state = kWindowDrawerOpening;
    if (QWidget *w = windowFor(ref); w && w->isHidden())
        w->show();
    notify(ref, kEventWindowDrawerOpening);
    if ((r = recordFor(ref)) && r->state == kWindowDrawerOpening)
        slide(ref, 1.0);
}

void close(WindowRef ref)
{
    if (notify(ref, kEventWindowDrawerClosing) == kStatusUserCanceled)
        return;
    DrawerRecord *r = recordFor(ref);
    if (!r || r->state == kWindowDrawerClosed || r->state == kWindowDrawerClosing)
        return;
    r->state = kWindowDrawerClosing;
    slide(ref, 0.0);
}

void detach(DrawerRecord &r)
{
    stopMotion(r);
    DrawerFrame *frame = r.frame;
    r.frame = nullptr;
    r.parent = 0;
    r.state = kWindowDrawerClosed;
    r.progress = 0.0;
    if (QWidget *w = windowFor(r.ref); w && r.panel && w->parentWidget() == r.panel) {
        if (frame)
            w->removeEventFilter(frame);
        w->setParent(nullptr);
    }
    if (r.sleeve)
        r.sleeve->deleteLater();
    r.sleeve = nullptr;
    r.panel = nullptr;
    if (frame)
        frame->relayout();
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
    std::unique_ptr<DrawerRecord> r = std::move(it->second);
    reg.drawers.erase(it);
    stopMotion(*r);
    if (r->frame) {
        if (r->sleeve)
            r->sleeve->deleteLater();
        r->frame->relayout();
    }
}

} // namespace

QByteArray fourCharString(OSType code)
{
    QByteArray s(4, '\0');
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
    e.setParameter(kEventParamDirectObject, typeWindowRef,
                   QByteArray(reinterpret_cast<const char *>(&window), sizeof window));
    return e;
}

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
    QObject::connect(window, &QObject::destroyed, [ref] { forget(ref); });
    return ref;
}

QWidget *windowFor(WindowRef ref)
{
    auto &windows = registry().windows;
    const auto it = windows.find(ref);
    return it == windows.end() ? nullptr : it->second.data();
}

namespace {
QList<QWidget *> openWindows()
{
    QList<QWidget *> list = QApplication::topLevelWidgets();
    for (auto &[ref, record] : registry().drawers) {
        QWidget *w = windowFor(ref);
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
    if (const OSStatus s = hooked(Call::SetDrawerParent))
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
    return r && windowFor(r->parent) ? r->parent : 0;
}

OSStatus SetDrawerOffsets(WindowRef drawer, float leading, float trailing)
{
    if (const OSStatus s = hooked(Call::SetDrawerOffsets))
        return s;
    DrawerRecord *r = ensureRecord(drawer);
    if (!r)
        return kStatusUnknownWindow;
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
    if (const OSStatus s = hooked(Call::GetDrawerOffsets))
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
    if (const OSStatus s = hooked(Call::SetDrawerPreferredEdge))
        return s;
    DrawerRecord *r = ensureRecord(drawer);
    if (!r)
        return kStatusUnknownWindow;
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
    if (const OSStatus s = hooked(Call::ToggleDrawer))
        return s;
    DrawerRecord *r = ensureRecord(drawer);
    if (!r)
        return kStatusUnknownWindow;
    if (!r->frame)
        return kStatusBadParameter;
    if (r->state == kWindowDrawerClosed || r->state == kWindowDrawerClosing)
        open(drawer);
    else
        close(drawer);
    return noErr;
}

void DrawerWindowShown(WindowRef drawer)
{
    const DrawerRecord *r = recordFor(drawer);
    if (r && r->frame && r->state == kWindowDrawerClosed)
        open(drawer);
}

void DrawerWindowHidden(WindowRef drawer)
{
    DrawerRecord *r = recordFor(drawer);
    if (!r || r->state == kWindowDrawerClosed)
        return;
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
    if (QVariantAnimation *m = drawerMotion(drawer))
        m->setCurrentTime(m->totalDuration());
}

EventTargetRef GetWindowEventTarget(WindowRef window)
{
    if (!windowFor(window))
        return nullptr;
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
    if (const OSStatus s = hooked(Call::InstallEventHandler))
        return s;
    if (!target || !handler || (count > 0 && !types))
        return kStatusBadParameter;
    auto installed = std::make_unique<InstalledHandler>();
    installed->proc = handler;
    installed->types.assign(types, types + count);
    installed->userData = userData;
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
    if (const OSStatus s = hooked(Call::GetEventParameter))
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
    EventHandlerCall call{target};
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        const bool wanted = std::any_of(it->types.begin(), it->types.end(), [&](const auto &t) {
            return t.eventClass == event->eventClass() && t.eventKind == event->kind();
        });
        if (!wanted)
            continue;
        const OSStatus s = it->proc(&call, event, it->userData);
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

const char *callName(Call call)
{
    switch (call) {
    case Call::SetDrawerParent:
        return "SetDrawerParent";
    case Call::SetDrawerOffsets:
        return "SetDrawerOffsets";
    case Call::GetDrawerOffsets:
        return "GetDrawerOffsets";
    case Call::SetDrawerPreferredEdge:
        return "SetDrawerPreferredEdge";
    case Call::ToggleDrawer:
        return "ToggleDrawer";
    case Call::InstallEventHandler:
        return "InstallEventHandler";
    case Call::GetEventParameter:
        return "GetEventParameter";
    }
    return "";
}

void setCallHook(CallHook hook)
{
    registry().hook = std::move(hook);
}

} // namespace velkora::os
