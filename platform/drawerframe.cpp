// SPDX-License-Identifier: MIT
#include "platform/drawerframe.h"

#include "platform/drawerregistry.h"
#include "platform/eventdispatch.h"
#include "platform/pixel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QVariant>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velkora::os {

namespace {

// Space between a drawer's frame and its content on every side.
constexpr int kDrawerInset = 6;
// DrawerPanel and the uncovered piece that DrawerFrame paints share these two colours. A colour
// changed for one alone would show a seam where the piece joins the drawers.
constexpr QColor kPanelFace{232, 232, 232};
constexpr QColor kPanelBorder{150, 150, 150};

// The region less a band of `by` pixels along its edges, where it meets what lies around it
// (the frame's outside and the rectangles of `around`).
QRegion shrunk(const QRegion &region, const QRect &frame, const QRegion &around, int by)
{
    // With by = 6, a frame 300 pixels wide keeps x from 6 to 293. Each neighbouring rectangle is
    // then grown by 6 before it is cut out, so the same band is left beside it.
    QRegion inner = region & QRegion(frame.adjusted(by, by, -by, -by));
    for (const QRect &r : around)
        inner -= QRegion(r.adjusted(-by, -by, by, by));
    return inner;
}

// Takes a resolved edge: kWindowEdgeDefault would count as vertical here.
bool isHorizontal(OptionBits edge)
{
    return edge == kWindowEdgeTop || edge == kWindowEdgeBottom;
}

} // namespace

OptionBits resolvedEdge(OptionBits edge)
{
    return edge == kWindowEdgeDefault ? kWindowEdgeBottom : edge;
}

void DrawerPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    setPixelExact(p, true);
    p.fillRect(rect(), kPanelFace);
    p.setPen(kPanelBorder);
    // An outline one pixel wide reaches one pixel past the rectangle's width and height. For a
    // panel 100 pixels wide, a width of 99 puts the right border on column 99, the last one
    // inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

DrawerFrame::DrawerFrame(QMainWindow *window, QWidget *body)
    : QWidget(window), m_window(window), m_body(body)
{
    if (body) {
        // Read before setParent, which hides the widget itself. A body that was merely never shown
        // also reports isHidden, so the attribute is what tells a deliberate hide, which is kept.
        const bool hidden = body->testAttribute(Qt::WA_WState_ExplicitShowHide) && body->isHidden();
        body->setParent(this);
        body->installEventFilter(this);
        if (!hidden)
            body->show();
    }
}

DrawerFrame::~DrawerFrame()
{
    // Once the pointer is null, the steps of a running slide only update progress, and a new slide
    // goes straight to its end.
    for (auto &[ref, record] : registry().drawers)
        if (record->frame == this)
            record->frame = nullptr;
}

bool DrawerFrame::event(QEvent *event)
{
    // A child changed its size constraints: the body took a new fixed size.
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QWidget::event(event);
}

void DrawerFrame::relayout()
{
    // Setting the body's geometry sends it a Resize, which eventFilter turns into another
    // relayout. The flag stops that recursion.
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
        // Drawers on the same edge share one strip, as deep as the deepest of them shows. For
        // example, a 400 by 300 body with a left drawer showing 106 and a bottom one showing 56
        // sits at (106, 0) in a frame of 506 by 356. With zero offsets, the corner of 106 by 56 at
        // (0, 300) stays uncovered.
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
    // Activating the layout now makes the window follow the frame's new size at once, not at a
    // later event.
    if (QLayout *l = m_window->layout()) {
        l->invalidate();
        l->activate();
    }
    // Comes after the body and the sleeves are placed, since covered() reads their actual
    // geometry.
    setUncovered(QRegion(QRect(QPoint(0, 0), m_size)) - covered());
    m_layingOut = false;
}

QRegion DrawerFrame::covered() const
{
    // Tests isHidden and not isVisible, so the body and the sleeves count even while the window
    // itself is not yet shown.
    QRegion covered;
    if (m_body && !m_body->isHidden())
        covered += m_body->geometry();
    for (auto &[ref, record] : registry().drawers)
        if (record->frame == this && record->sleeve && !record->sleeve->isHidden())
            covered += record->sleeve->geometry();
    return covered;
}

bool DrawerFrame::windowsAreShaped()
{
    // X11 shapes windows (SHAPE); Wayland's shell surfaces and the offscreen platform do not.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void DrawerFrame::setUncovered(const QRegion &uncovered)
{
    // Spares the window a new mask at each step of a slide that leaves the region as it was, as
    // when a lone drawer without offsets moves.
    if (uncovered == m_uncovered)
        return;
    m_uncovered = uncovered;
    reshapeWindow();
    // Where it is painted, the piece's backdrop is laid from its own corner: all of it anew.
    if (!windowsAreShaped())
        update(m_uncovered);
}

void DrawerFrame::reshapeWindow()
{
    if (!windowsAreShaped() || !m_window->isWindow())
        return;
    if (m_uncovered.isEmpty()) {
        if (!m_window->mask().isEmpty())
            m_window->clearMask();
        return;
    }
    // The window's shape is all of it but the uncovered part; the menu bar stays as it is.
    const QPoint at = mapTo(m_window, QPoint(0, 0));
    // The window may not have reached its new size yet, or may be larger than the frame needs, so
    // the larger of the two is taken in each direction. A frame of 506 by 356 at (0, 24) in a
    // window still 400 by 324 gives 506 by 380.
    const QRect whole(
        QPoint(0, 0),
        QSize(at.x() + m_size.width(), at.y() + m_size.height()).expandedTo(m_window->size()));
    const QRegion shape = QRegion(whole) - m_uncovered.translated(at);
    if (shape != m_window->mask())
        m_window->setMask(shape);
}

void DrawerFrame::paintEvent(QPaintEvent *event)
{
    const QRegion area = m_uncovered & event->region();
    if (area.isEmpty())
        return;
    // A piece of drawer: the drawers' face, their border where the piece meets the outside and
    // the body, and their backdrop within the drawers' inset.
    const QRect frame(QPoint(0, 0), m_size);
    const QRegion around = covered();
    QPainter p(this);
    setPixelExact(p, true);
    p.setClipRegion(area);
    // The border colour goes over the whole piece first. The face, shrunk by one pixel, then
    // covers all but a thin line along the edges.
    for (const QRect &r : m_uncovered)
        p.fillRect(r, kPanelBorder);
    const QRegion face = shrunk(m_uncovered, frame, around, 1);
    for (const QRect &r : face)
        p.fillRect(r, kPanelFace);
    const QRegion inner = shrunk(m_uncovered, frame, around, kDrawerInset);
    // The drawers' own backdrop, laid once at its natural size as they lay it.
    QPixmap backdrop;
    QSize size;
    // The first attached drawer whose content carries a non-null "backdrop" property supplies the
    // picture. With none, the piece keeps its plain face.
    for (auto &[ref, record] : registry().drawers)
        if (QWidget *content = record->frame == this ? windowFor(ref) : nullptr)
            if (!(backdrop = content->property("backdrop").value<QPixmap>()).isNull()) {
                size = content->property("backdropSize").toSize();
                break;
            }
    if (inner.isEmpty() || backdrop.isNull())
        return;
    p.setClipRegion(area & inner);
    drawRowStrips(p, QRect(inner.boundingRect().topLeft(), size), backdrop);
}

bool DrawerFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The body changed its size, or a drawer's content did.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        relayout();
    return QWidget::eventFilter(watched, event);
}

QSize DrawerFrame::bodySize() const
{
    if (!m_body)
        return {0, 0};
    // Equal minimum and maximum mean a fixed size, which overrides the hint. Otherwise the hint is
    // raised to the minimum, and a hint of -1, meaning none, ends up as at least 0.
    if (m_body->minimumSize() == m_body->maximumSize())
        return m_body->maximumSize();
    return m_body->sizeHint().expandedTo(m_body->minimumSize()).expandedTo(QSize(0, 0));
}

int DrawerFrame::depthOf(const DrawerRecord &r)
{
    const QWidget *content = windowFor(r.ref);
    const QSize c = content ? content->size() : QSize();
    // Counts the inset on both sides: content 100 pixels high on a horizontal edge makes a drawer
    // 112 deep.
    return (isHorizontal(r.current) ? c.height() : c.width()) + 2 * kDrawerInset;
}

int DrawerFrame::visibleDepth(const DrawerRecord &r)
{
    return toPixel(depthOf(r) * r.progress);
}

// The sleeve is the visible opening beside the body, and the panel keeps its full depth inside it.
// At the bottom edge, depth 112 with 56 showing puts the panel at y = -56 in the sleeve, so its
// lower half appears first. At the top and left the sleeve itself moves outward and the panel
// stays at its origin.
void DrawerFrame::place(DrawerRecord &r, const QRect &body)
{
    QWidget *content = windowFor(r.ref);
    const bool across = isHorizontal(r.current);
    const int length = across ? body.width() : body.height();
    const int lead = toPixel(r.leading);
    // A body 400 wide with offsets 20 and 30 leaves 350. Offsets that exceed the length give an
    // empty span, not a negative one.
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
    // A sleeve with no depth is hidden, and covered() then leaves it out.
    r.sleeve->setVisible(v > 0);
    if (r.panel) {
        r.panel->setGeometry(panel);
        if (content) {
            const QSize c = content->size();
            // Centres the content along the edge: 300 in a span of 350 starts at 25. Content
            // longer than the span starts at 0 and is cut off at the far end.
            const int along = std::max(0, (span - (across ? c.width() : c.height())) / 2);
            content->move(across ? QPoint(along, kDrawerInset) : QPoint(kDrawerInset, along));
        }
    }
}

DrawerFrame *frameFor(QMainWindow *window)
{
    if (auto *frame = dynamic_cast<DrawerFrame *>(window->centralWidget()))
        return frame;
    // The old central widget is taken out first, because setCentralWidget would otherwise dispose
    // of it. It may be null, which makes a frame without a body.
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
        // Disconnected before stopping, so this animation can no longer call arrive or move the
        // drawer. Deletion is deferred because arrive gets here from the animation's own finished
        // signal.
        m->disconnect();
        m->stop();
        m->deleteLater();
    }
}

namespace {

void arrive(WindowRef ref)
{
    DrawerRecord *r = recordFor(ref);
    if (!r)
        return;
    stopMotion(*r);
    // The direction is read from the state, not from the slide's target, so callers set Opening or
    // Closing before they call slide.
    const bool opened = r->state == kWindowDrawerOpening;
    r->progress = opened ? 1.0 : 0.0;
    r->state = opened ? kWindowDrawerOpen : kWindowDrawerClosed;
    // A preferred edge changed while the drawer was out takes effect only now that it is in.
    if (!opened)
        r->current = resolvedEdge(r->preferred);
    relayoutFrameOf(*r);
    // Sent last, when state and layout are final. The handler may change or drop the record, so r
    // is not used afterwards.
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
    // Starts from where the drawer is, so reversing a slide midway does not jump. The duration
    // shrinks with the distance: from 0.25 to 1 takes 150 of the 200 milliseconds.
    motion->setStartValue(r->progress);
    motion->setEndValue(target);
    motion->setDuration(std::max(1, toPixel(kDrawerSlideMs * std::abs(target - r->progress))));
    motion->setEasingCurve(QEasingCurve::InOutQuad);
    // Captures the reference and not the record, which may be gone by a later step.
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

} // namespace

void openDrawer(WindowRef ref)
{
    DrawerRecord *r = recordFor(ref);
    if (!r)
        return;
    // A drawer reopened while still closing keeps its edge and slides back out from there.
    if (r->state == kWindowDrawerClosed)
        r->current = resolvedEdge(r->preferred);
    r->state = kWindowDrawerOpening;
    if (QWidget *w = windowFor(ref); w && w->isHidden())
        w->show();
    notify(ref, kEventWindowDrawerOpening);
    // The handler may have removed the record or begun closing the drawer, so both are checked
    // anew before sliding.
    if ((r = recordFor(ref)) && r->state == kWindowDrawerOpening)
        slide(ref, 1.0);
}

void closeDrawer(WindowRef ref)
{
    // Asked before anything changes, so a refusal has nothing to undo. The record is looked up
    // only after the handlers have run.
    if (notify(ref, kEventWindowDrawerClosing) == kStatusUserCanceled)
        return;
    DrawerRecord *r = recordFor(ref);
    if (!r || r->state == kWindowDrawerClosed || r->state == kWindowDrawerClosing)
        return;
    r->state = kWindowDrawerClosing;
    slide(ref, 0.0);
}

// Ends in the closed state without a slide or a notification.
void detach(DrawerRecord &r)
{
    stopMotion(r);
    DrawerFrame *frame = r.frame;
    r.frame = nullptr;
    r.parent = 0;
    r.state = kWindowDrawerClosed;
    r.progress = 0.0;
    // The content must leave the panel before the sleeve is destroyed, since a widget deletes its
    // children. The filter goes too, or later resizes of the separate window would still lay out
    // this frame.
    if (QWidget *w = windowFor(r.ref); w && r.panel && w->parentWidget() == r.panel) {
        if (frame)
            w->removeEventFilter(frame);
        w->setParent(nullptr);
    }
    if (r.sleeve)
        r.sleeve->deleteLater();
    r.sleeve = nullptr;
    r.panel = nullptr;
    // The record no longer names this frame, so this pass closes up the space the drawer took.
    if (frame)
        frame->relayout();
}

} // namespace velkora::os
