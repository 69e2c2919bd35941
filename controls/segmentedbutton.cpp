// SPDX-License-Identifier: MIT
#include "controls/segmentedbutton.h"

#include "controls/accessible.h"
#include "controls/factory.h"
#include "controls/keyboardfocus.h"
#include "controls/looks.h"
#include "platform/pixel.h"
#include "platform/windowservices.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velkora {

namespace {

// Draws a strip of toggle segments and turns mouse and key presses into flips of their values.
// Inserting and removing keep the parallel per-segment lists the same length; Render works out
// positions from the control's width, and Draw, the hit test and the focus ring read them, so
// layout has to come first. While bUpdating is false, changes to segments are stored without
// layout or redraw. Mouse, keyboard and clickSegment share one path: beginPress finds the segment
// and offers the press to the handler, MouseIn follows a drag, and endPress flips the value and
// emits Action if the segment is enabled.
constexpr int kCaptionPixelSize = 12;
constexpr QColor kOnFace{107, 176, 246};
constexpr QColor kOffFace{250, 250, 250};
constexpr QColor kTopEdge{144, 144, 144};
constexpr QColor kOutline{160, 160, 160};
// The wash-out pixel's mask: half transparent.
constexpr int kWashMaskGrey = 127;
// Pictures sit 4 pixels in from the segment's left edge and the control's top.
constexpr int kPictureInset = 4;

int eventX(const QMouseEvent *e)
{
    return toPixel(e->position().x());
}

int eventY(const QMouseEvent *e)
{
    return toPixel(e->position().y());
}

} // namespace

SegmentedButton::SegmentedButton(Metrics metrics, QWidget *parent)
    : QWidget(parent), m_metrics(metrics)
{
    // Nothing is laid out before the control opens.
    bUpdating = false;
    setFixedHeight(m_metrics.fixedHeight);
    setFont(systemFont(kCaptionPixelSize));
    // MouseMove is raised for moves with no button down too.
    setMouseTracking(true);
    // The keyboard reaches it with Tab; a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    installControlAccessibility();
    FocusMarks::get();
}

void SegmentedButton::openControl()
{
    if (m_open)
        return;
    // Set before Open is emitted, so a handler that calls openControl again returns at the test
    // above.
    m_open = true;
    iMouseInButton = -1;
    // Puts the metric's height back if it changed since construction; the caption baseline and the
    // faces are computed from the height.
    if (height() != m_metrics.fixedHeight)
        setFixedHeight(m_metrics.fixedHeight);
    // Segments added by the Open handler are only stored, so the strip is laid out once below
    // instead of once per segment.
    bUpdating = false;
    Q_EMIT Open();
    pDis = newPicture(1, 1);
    // One white pixel is enough: Draw stretches it over a whole segment to wash it out.
    setMaskGrey(*pDis, 0, 0, kWashMaskGrey);
    Render();
    bUpdating = true;
    // Render only computes positions, so the paint is asked for separately.
    update();
}

void SegmentedButton::Additem(const QString &caption)
{
    // The null picture marks a caption segment: Draw shows the text only where pButtonIcon is
    // null.
    insertSegment(segmentCount(), caption, nullptr);
}

void SegmentedButton::AddItem(const Picture &picture)
{
    insertSegment(segmentCount(), QString(), picture);
}

void SegmentedButton::InsertItem(const QString &caption, int index)
{
    insertSegment(index, caption, nullptr);
}

void SegmentedButton::InsertItem(const Picture &picture, int index)
{
    insertSegment(index, QString(), picture);
}

void SegmentedButton::insertSegment(int index, const QString &caption, const Picture &picture)
{
    // Callers keep the index within 0..count; a stray one lands at the nearer end rather than
    // corrupting the parallel lists.
    index = std::clamp(index, 0, segmentCount());
    // The seven lists must take their entry at the same index, since one index addresses them all.
    // With 3 segments, index 7 becomes 3 (append) and -2 becomes 0.
    sName.insert(index, caption);
    // Zeros only hold the place in the position lists until Render fills them in.
    iButtonLeft.insert(index, 0);
    iButtonWidth.insert(index, 0);
    iNameX.insert(index, 0);
    bButtonEnabled.insert(index, true);
    pButtonIcon.insert(index, picture);
    bButtonVal.insert(index, false);
    if (bUpdating)
        Render();
}

void SegmentedButton::RemoveItem(int index)
{
    // A stray index is ignored here, where insertion moves it to the nearer end.
    if (index < 0 || index >= segmentCount())
        return;
    sName.removeAt(index);
    iButtonLeft.removeAt(index);
    iButtonWidth.removeAt(index);
    iNameX.removeAt(index);
    bButtonEnabled.removeAt(index);
    pButtonIcon.removeAt(index);
    bButtonVal.removeAt(index);
    // Keeps the focus on an existing segment: with focus 2 of 3, removing one leaves 2 segments
    // and focus 1. An emptied strip gives 0, not -1.
    m_focusSegment = std::clamp(m_focusSegment, 0, std::max(0, segmentCount() - 1));
    if (bUpdating)
        Render();
}

void SegmentedButton::EnableButton(int index, bool enabled)
{
    if (index < 0 || index >= segmentCount() || bButtonEnabled[index] == enabled)
        return;
    bButtonEnabled[index] = enabled;
    if (bUpdating)
        redraw();
}

void SegmentedButton::EnableButtons(const QList<int> &indices)
{
    changeEnabled(indices, true);
}

void SegmentedButton::DisableButtons(const QList<int> &indices)
{
    changeEnabled(indices, false);
}

// Applies the whole list with at most one redraw. Indices out of range or already in the wanted
// state are skipped, so enabling {1, 1, 9} in a strip of 3 changes segment 1 once.
void SegmentedButton::changeEnabled(const QList<int> &indices, bool enabled)
{
    bool changed = false;
    for (int index : indices) {
        if (index < 0 || index >= segmentCount() || bButtonEnabled[index] == enabled)
            continue;
        bButtonEnabled[index] = enabled;
        changed = true;
    }
    if (changed && bUpdating)
        redraw();
}

void SegmentedButton::PauseUpdates()
{
    bUpdating = false;
}

void SegmentedButton::ResumeUpdates()
{
    // With no pause in force the layout is already current, so a redraw is enough.
    if (bUpdating) {
        redraw();
        return;
    }
    bUpdating = true;
    Render();
}

QFont SegmentedButton::captionFont() const
{
    QFont f = font();
    // Overrides the size of any font set on the widget, so that Render measures captions in the
    // same font that Draw uses.
    f.setPixelSize(kCaptionPixelSize);
    return f;
}

void SegmentedButton::Render()
{
    const QFontMetricsF fm(captionFont());
    for (int i = 0; i < segmentCount(); ++i) {
        // A caption of exactly "+" or "-" gets a drawn symbol as its picture. The caption stays in
        // sName, and the null test keeps later layouts from making the symbol again.
        if (!pButtonIcon[i] && (sName[i] == u"+" || sName[i] == u"-"))
            pButtonIcon[i] = MakeSymbol(sName[i] == u"+");
    }
    // Baseline for a vertically centred line: height 24 and font height 14 give 12 + 7 - 1 = 18.
    iNameY = toPixel(height() / 2.0 + fm.height() / 2.0 - 1);

    // Equal widths with one pixel between neighbours for the separator. A 300 pixel control with 3
    // segments gives widths of 100, left edges 0, 101 and 202, and separators at 100 and 201.
    int left = 0;
    const int count = segmentCount();
    for (int i = 0; i < count; ++i) {
        int width = toPixel(static_cast<double>(this->width()) / count);
        if (width < m_metrics.minimumSegmentWidth)
            width = m_metrics.minimumSegmentWidth;
        iButtonLeft[i] = left;
        iButtonWidth[i] = width;
        // Centres the caption: width 100, text 40 wide and left edge 101 give 50 - 20 + 101 + 1 =
        // 132.
        iNameX[i] = toPixel(width / 2.0 - fm.horizontalAdvance(sName[i]) / 2.0 + left + 1);
        left += width + 1;
    }
}

Picture SegmentedButton::MakeSymbol(bool plus)
{
    return looks::symbol(plus);
}

bool SegmentedButton::isLive() const
{
    const QWidget *w = window();
    // Either test is enough to count the window as active.
    const bool windowActive = QApplication::activeWindow() == w || IsWindowActive(w);
    return windowActive && isEnabled();
}

// Paints in layers: face, then picture or caption, then the wash, which has to follow them to fade
// them. The outline and separators come last and keep their full colour.
void SegmentedButton::Draw(QPainter &g)
{
    setPixelExact(g, true);
    g.setFont(captionFont());
    const int gWidth = g.device()->width();
    const int gHeight = g.device()->height();
    const bool live = isLive();
    const int baseline = iNameY + m_metrics.captionBaselineShift;

    for (int i = 0; i < segmentCount(); ++i) {
        const QColor face = live && bButtonEnabled[i] && bButtonVal[i] ? kOnFace : kOffFace;
        FillBevelRect(g, iButtonLeft[i], 1, iButtonWidth[i], gHeight - 2, face);
        if (pButtonIcon[i]) {
            g.drawImage(QPoint(iButtonLeft[i] + kPictureInset, kPictureInset), *pButtonIcon[i]);
        } else {
            g.setPen(Qt::black);
            // Pixel-exact drawing is switched off for the caption alone; the wash and the lines
            // after it need it back on.
            setPixelExact(g, false);
            g.drawText(QPoint(iNameX[i], baseline), sName[i]);
            setPixelExact(g, true);
        }
        if ((!live || !bButtonEnabled[i]) && pDis)
            g.drawImage(QRect(iButtonLeft[i], 1, iButtonWidth[i], height() - 2), *pDis);
    }

    g.setPen(QPen(kTopEdge, 1));
    g.drawLine(0, 0, gWidth, 0);
    g.setPen(QPen(kOutline, 1));
    g.setBrush(Qt::NoBrush);
    // An outline of gWidth x gHeight from row 1: its bottom side falls below the control.
    g.drawRect(0, 1, gWidth - 1, gHeight - 1);
    for (int i = 1; i < segmentCount(); ++i)
        g.drawLine(iButtonLeft[i] - 1, 1, iButtonLeft[i] - 1, gHeight - 2);
}

void SegmentedButton::FillBevelRect(QPainter &g, int x, int y, int width, int height, QColor colour)
{
    if (width <= 0 || height <= 0)
        return;
    // The strip is as tall as the face and only its first column is used, stretched sideways, so
    // the shading runs from top to bottom.
    const QImage strip = looks::bevelStrip(height, colour);
    // The caller's mode is read from this hint before the switch and put back at the end.
    const bool smooth = g.testRenderHint(QPainter::SmoothPixmapTransform);
    setPixelExact(g, true);
    g.drawImage(QRect(x, y, width, height), strip, QRect(0, 0, 1, height));
    setPixelExact(g, !smooth);
}

void SegmentedButton::redraw()
{
    // Paints before returning, where update would wait for the event loop. Calling this from Draw
    // would paint recursively.
    repaint();
}

void SegmentedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Draw(p);
    if (showsFocusMark(this))
        drawFocusMark(p);
}

void SegmentedButton::drawFocusMark(QPainter &g)
{
    const int s = m_focusSegment;
    if (s < 0 || s >= segmentCount())
        return;
    // A ring just inside the segment's face, standing out from a checked blue face too.
    const bool on = isLive() && bButtonEnabled[s] && bButtonVal[s];
    // Uses the same rectangle and the same on/off test as the face in Draw, so the ring is given
    // the colour that lies beneath it.
    drawFocusRing(g, QRectF(iButtonLeft[s], 1, iButtonWidth[s], height() - 2), 3, this,
                  on ? kOnFace : kOffFace);
}

void SegmentedButton::MouseIn(int x, int y)
{
    int found = segmentCount() > 0 ? 0 : -1;
    for (int i = 0; i < segmentCount(); ++i) {
        // Both sides are excluded: a segment at 101 with width 100 takes x from 102 to 200, which
        // leaves out the separators.
        if (iButtonLeft[i] < x && x < iButtonLeft[i] + iButtonWidth[i] && 0 <= y && y <= height()) {
            found = i;
            break;
        }
    }
    if (bMouseDown && found != iMouseInButton) {
        iMouseInButton = found;
        redraw();
    }
}

void SegmentedButton::mousePressEvent(QMouseEvent *event)
{
    // The press is always taken from the window; declining it only stops the drag and the
    // release from counting.
    event->accept();
    beginPress(eventX(event), eventY(event));
}

bool SegmentedButton::beginPress(int x, int y)
{
    // Must come before MouseIn, which records a segment only during a press. Resetting the index
    // to -1 makes any segment found count as a change and redraw.
    bMouseDown = true;
    iMouseInButton = -1;
    MouseIn(x, y);
    // The handler sees the segment already found. Returning true takes the press away, and the
    // cleared flag makes the later drag and release do nothing.
    if (m_mouseDown && m_mouseDown(x, y, iMouseInButton)) {
        bMouseDown = false;
        iMouseInButton = -1;
        return false;
    }
    return true;
}

void SegmentedButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const int x = eventX(event);
    const int y = eventY(event);
    if (event->buttons() == Qt::NoButton) {
        MouseIn(x, y);
        Q_EMIT MouseMove(x, y, iMouseInButton);
    } else if (bMouseDown) {
        MouseIn(x, y);
    }
}

void SegmentedButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    endPress();
}

void SegmentedButton::endPress()
{
    // A press that the handler took, or that a focus loss cancelled, ends here without a flip.
    if (!bMouseDown)
        return;
    bMouseDown = false;
    const int index = iMouseInButton;
    // A control without segments has nothing to flip.
    if (index < 0 || index >= segmentCount())
        return;
    // Flipped before Action is emitted, so a handler reading bButtonVal sees the new value.
    bButtonVal[index] = !bButtonVal[index];
    if (bButtonEnabled[index]) {
        Q_EMIT Action(index);
        redraw();
        QAccessible::State changed;
        changed.checked = true;
        announceState(this, changed);
    }
}

void SegmentedButton::clickSegment(int index)
{
    if (index < 0 || index >= segmentCount())
        return;
    // The middle of the segment: strictly inside it, whatever its width.
    const int x = iButtonLeft[index] + iButtonWidth[index] / 2;
    if (beginPress(x, height() / 2))
        endPress();
}

void SegmentedButton::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(event)) {
        // The press half of a click on the focus segment; the release toggles it.
        if (!event->isAutoRepeat() && !m_keyHeld && m_focusSegment < segmentCount()) {
            const int x = iButtonLeft[m_focusSegment] + iButtonWidth[m_focusSegment] / 2;
            // Stays false if the handler takes the press, so releasing the key then toggles
            // nothing.
            m_keyHeld = beginPress(x, height() / 2);
        }
        return;
    }
    // Other keys are swallowed while Return is held, so the focus segment cannot move between
    // press and release.
    if (m_keyHeld)
        return;
    const int key = event->key();
    const int last = segmentCount() - 1;
    // Left and Right go through the segments first, then on to the neighbouring controls.
    if ((key == Qt::Key_Left && m_focusSegment > 0) ||
        (key == Qt::Key_Right && m_focusSegment < last)) {
        // With 3 segments, Right moves 0 to 1 to 2; at 2 it falls through to the focus group
        // below.
        m_focusSegment += key == Qt::Key_Left ? -1 : 1;
        update();
        announce(this, QAccessible::NameChanged);
        return;
    }
    if (FocusGroup *g = FocusGroup::of(this); g && g->arrow(this, key))
        return;
    event->ignore();
}

void SegmentedButton::keyReleaseEvent(QKeyEvent *event)
{
    if (isActivationKey(event)) {
        if (!event->isAutoRepeat() && m_keyHeld) {
            // Cleared before endPress, so an Action handler that moves the focus does not set off
            // the cancelling in focusOutEvent.
            m_keyHeld = false;
            endPress();
        }
        return;
    }
    event->ignore();
}

void SegmentedButton::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void SegmentedButton::focusOutEvent(QFocusEvent *event)
{
    // Focus leaving while Return is held cancels that press, as dragging off and releasing
    // outside would.
    if (m_keyHeld) {
        m_keyHeld = false;
        // Dropping the flag without calling endPress leaves the value unflipped and emits no
        // Action.
        bMouseDown = false;
    }
    update();
    QWidget::focusOutEvent(event);
}

bool SegmentedButton::event(QEvent *event)
{
    // Controls hear of their window's activation through these two; the faces follow it.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

void SegmentedButton::changeEvent(QEvent *event)
{
    // isLive depends on both window activation and the enabled state, so a change in either can
    // alter the faces and the wash.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace velkora
