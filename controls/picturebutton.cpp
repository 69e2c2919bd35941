// SPDX-License-Identifier: MIT
#include "controls/picturebutton.h"

#include "controls/accessible.h"
#include "controls/keyboardfocus.h"
#include "controls/looks.h"
#include "platform/pixel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velkora {

namespace {
// Where the focus ring crosses the face, in pixels from the button's left edge.
constexpr int kRingFaceInset = 3;
} // namespace

PictureButton::PictureButton(QWidget *parent) : QWidget(parent)
{
    // The keyboard reaches it with Tab; a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    installControlAccessibility();
    FocusMarks::get();
}

void PictureButton::setBackdrop(const Picture &picture)
{
    if (m_backdrop == picture)
        return;
    m_backdrop = picture;
    update();
}

void PictureButton::showPicture(const Picture &picture)
{
    setBackdrop(picture);
}

void PictureButton::openControl()
{
    if (m_open)
        return;
    m_open = true;
    openSteps();
}

void PictureButton::openSteps()
{
    Q_EMIT open();
    makePictures();
}

void PictureButton::makePictures()
{
    makeRestingPictures();
    // Without a source the pressed picture is made from the enabled one when first needed.
    if (enabledIcon)
        if (const Picture source = pressedSource())
            pressedIcon = makePressedIcon(source);
}

void PictureButton::makeRestingPictures()
{
    if (!m_backdrop)
        return;
    enabledIcon = m_backdrop;
    disabledIcon = makeDisabledIcon(m_backdrop);
    if (!isEnabled())
        showPicture(disabledIcon);
}

Picture PictureButton::makeDisabledIcon(const Picture &picture) const
{
    return looks::disabled(picture, size());
}

void PictureButton::ensurePressedIcon()
{
    if (!pressedIcon)
        pressedIcon = makePressedIcon(enabledIcon);
}

void PictureButton::choosePictureForPaint()
{
    if (Toggle ? !toggleOn : !isShowing(pressedIcon))
        setPictureForPaint(restingPicture());
}

void PictureButton::paintEvent(QPaintEvent *)
{
    // The choice of picture belongs to the paint: code that enables or disables the button
    // takes effect at its next paint.
    choosePictureForPaint();
    if (!m_backdrop)
        return;
    QPainter p(this);
    p.drawImage(0, 0, *m_backdrop);
    if (showsFocusMark(this))
        drawFocusRing(p, QRectF(rect()), 5, this, faceUnderRing());
}

QColor PictureButton::faceUnderRing() const
{
    // The face's colour halfway down the left edge, a few pixels in, where the ring runs.
    if (!m_backdrop || m_backdrop->isNull())
        return {};
    const qreal ratio = m_backdrop->devicePixelRatio();
    const QPoint at(toPixel(kRingFaceInset * ratio), toPixel(height() / 2 * ratio));
    if (!m_backdrop->rect().contains(at))
        return {};
    return m_backdrop->pixelColor(at);
}

bool PictureButton::isOutside(int x, int y) const
{
    return x < 0 || x > width() || y < 0 || y > height();
}

bool PictureButton::isWellInside(int x, int y) const
{
    return 1 <= x && x <= width() - 1 && 1 <= y && y <= height() - 1;
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    pressAt();
}

void PictureButton::pressAt()
{
    const bool wasOn = toggleOn;
    pressSteps();
    announceToggle(wasOn);
}

void PictureButton::pressSteps()
{
    m_tracking = false;
    if (Toggle)
        toggleOn = !toggleOn;
    ensurePressedIcon();
    const bool showingEnabled = isShowing(enabledIcon);

    if (Toggle && !showingEnabled) {
        // Going up: the toggle rises at once and the press is not tracked.
        showHeld(false);
        showPicture(enabledIcon);
        Q_EMIT MouseDown();
        Q_EMIT MouseUp();
        toggleRose();
        return;
    }
    if (showingEnabled) {
        showHeld(true);
        showPicture(pressedIcon);
        Q_EMIT MouseDown();
        m_tracking = true;
        return;
    }
    pressOnOtherPicture();
}

void PictureButton::pressOnOtherPicture()
{
    Q_EMIT MouseDown();
    m_tracking = true;
}

void PictureButton::dragTo(int x, int y)
{
    if (isShowing(pressedIcon) && isOutside(x, y)) {
        showPicture(enabledIcon);
        dragOutside = true;
        toggleOn = false;
        showHeld(false);
    }
    if (isShowing(enabledIcon) && isWellInside(x, y)) {
        showPicture(pressedIcon);
        dragOutside = false;
        toggleOn = true;
        showHeld(true);
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (m_tracking)
        dragTo(toPixel(event->position().x()), toPixel(event->position().y()));
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    releaseAt(toPixel(event->position().x()), toPixel(event->position().y()));
}

void PictureButton::releaseAt(int x, int y)
{
    if (!m_tracking)
        return;
    m_tracking = false;
    const bool wasOn = toggleOn;
    releaseSteps(x, y);
    announceToggle(wasOn);
}

void PictureButton::releaseSteps(int x, int y)
{
    // The release point is where the pointer last went: a release that arrives without a drag
    // to it still leaves the control first.
    dragTo(x, y);

    releaseStarts();
    // A release counts inside unless the drag test calls the point outside, so the rim pixel
    // between the two tests cannot leave a toggle down without telling its window.
    if (!isOutside(x, y)) {
        if (isEnabled() && !Toggle) {
            showPicture(enabledIcon);
            showHeld(false);
        }
        Q_EMIT Action();
    }
    releaseEnds();
}

void PictureButton::announceToggle(bool wasOn)
{
    if (!Toggle || wasOn == toggleOn)
        return;
    QAccessible::State changed;
    changed.checked = true;
    announceState(this, changed);
}

void PictureButton::click()
{
    const QPoint middle(width() / 2, height() / 2);
    pressAt();
    releaseAt(middle.x(), middle.y());
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (isActivationKey(event)) {
        if (!event->isAutoRepeat() && !m_keyHeld) {
            m_keyHeld = true;
            pressAt();
        }
        return;
    }
    if (m_keyHeld)
        return;
    if (FocusGroup *g = FocusGroup::of(this); g && g->arrow(this, event->key()))
        return;
    event->ignore();
}

void PictureButton::keyReleaseEvent(QKeyEvent *event)
{
    if (isActivationKey(event)) {
        if (!event->isAutoRepeat() && m_keyHeld) {
            m_keyHeld = false;
            releaseAt(width() / 2, height() / 2);
        }
        return;
    }
    event->ignore();
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    // Focus leaving while Return is held: the press ends outside, as a drag off the button
    // released elsewhere would.
    if (m_keyHeld) {
        m_keyHeld = false;
        releaseAt(-1, -1);
    }
    update();
    QWidget::focusOutEvent(event);
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    hoverStarts();
    QWidget::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    hoverEnds();
    QWidget::leaveEvent(event);
}

void PictureButton::hoverStarts()
{
    if (isShowing(enabledIcon)) {
        ensurePressedIcon();
        showPicture(pressedIcon);
    }
}

void PictureButton::hoverEnds()
{
    if (isEnabled() && !Toggle)
        showPicture(enabledIcon);
}

} // namespace velkora
