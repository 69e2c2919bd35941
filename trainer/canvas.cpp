// SPDX-License-Identifier: MIT
#include "trainer/canvas.h"

#include "controls/accessible.h"
#include "controls/keyboardfocus.h"
#include "resources/pictures.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace velkora {

namespace {

// A key of the keyboard or a staff: a push button while it answers, else an image.
class AccessibleCanvas : public velkora::AccessibleControl {
public:
    explicit AccessibleCanvas(Canvas *c) : AccessibleControl(c, QAccessible::Graphic) {}
    QAccessible::Role role() const override
    {
        return canvas()->role() == Canvas::Role::Button ? QAccessible::Button
                                                        : QAccessible::Graphic;
    }

    // A member of an active arrow group takes the focus by the arrows even while another member
    // holds the group's one Tab stop: screen readers follow the focus only onto focusable things.
    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleControl::state();
        const velkora::FocusGroup *g = velkora::FocusGroup::of(canvas());
        if (g && g->isActive() && canvas()->isVisible() && canvas()->isEnabled())
            s.focusable = true;
        return s;
    }

protected:
    Canvas *canvas() const { return static_cast<Canvas *>(widget()); }
    bool isOperable() const override { return canvas()->role() == Canvas::Role::Button; }
    void activate() override { canvas()->click(); }
};

QAccessibleInterface *canvasFactory(const QString &, QObject *object)
{
    if (auto *c = qobject_cast<Canvas *>(object))
        return new AccessibleCanvas(c);
    return nullptr;
}

} // namespace

Canvas::Canvas(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
    static const bool installed = [] {
        QAccessible::installFactory(canvasFactory);
        return true;
    }();
    (void)installed;
    velkora::FocusMarks::get();
}

void Canvas::setRole(Role role)
{
    if (m_role == role)
        return;
    m_role = role;
    velkora::renewAccessible(this);
}

void Canvas::click()
{
    const QPoint middle(width() / 2, height() / 2);
    if (pressed(middle))
        Q_EMIT MouseUp(m_index, middle);
}

void Canvas::keyPressEvent(QKeyEvent *e)
{
    if (velkora::isActivationKey(e)) {
        // The press half of a click; Return's release is the release, where it is judged. A
        // hidden canvas (a key of the other layout) keeps the focus of an inactive window, and
        // takes no more answers than clicks.
        if (!e->isAutoRepeat() && !m_keyHeld && !m_tracking && isVisible())
            m_keyHeld = pressed(QPoint(width() / 2, height() / 2));
        return;
    }
    if (m_keyHeld)
        return;
    if (velkora::FocusGroup *g = velkora::FocusGroup::of(this); g && g->arrow(this, e->key()))
        return;
    // The space bar and everything else belong to the window.
    e->ignore();
}

void Canvas::keyReleaseEvent(QKeyEvent *e)
{
    if (velkora::isActivationKey(e)) {
        if (!e->isAutoRepeat() && m_keyHeld) {
            m_keyHeld = false;
            Q_EMIT MouseUp(m_index, QPoint(width() / 2, height() / 2));
        }
        return;
    }
    e->ignore();
}

void Canvas::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    Q_EMIT focusChanged(m_index);
}

void Canvas::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (m_keyHeld) {
        m_keyHeld = false;
        Q_EMIT pressCancelled(m_index);
    }
    Q_EMIT focusChanged(m_index);
}

void Canvas::setBackdrop(int pictureId)
{
    if (m_backdropId == pictureId)
        return;
    m_backdropId = pictureId;
    update();
    updateOpaque();
}

// A picture without transparency that fills the canvas hides what lies under it (the staff's
// white shape, the window's background), which then is not painted again with it. At a
// fractional device pixel ratio the canvas's edges fall inside pixels it shares.
void Canvas::updateOpaque()
{
    bool opaque = false;
    if (m_backdropId >= 0) {
        const QPixmap &picture = velkora::pictures::byId(m_backdropId);
        const qreal ratio = devicePixelRatioF();
        const QSizeF covered = picture.deviceIndependentSize();
        opaque = !picture.isNull() && !picture.hasAlphaChannel() && ratio == std::round(ratio) &&
                 covered.width() >= width() && covered.height() >= height();
    }
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool Canvas::event(QEvent *e)
{
    if (e->type() == QEvent::ScreenChangeInternal)
        updateOpaque();
    return QWidget::event(e);
}

void Canvas::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    updateOpaque();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (m_backdropId < 0)
        return;
    const QPixmap &picture = velkora::pictures::byId(m_backdropId);
    if (picture.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture);
}

void Canvas::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_tracking = pressed(e->position().toPoint());
    e->setAccepted(m_tracking);
}

void Canvas::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_tracking) {
        e->ignore();
        return;
    }
    Q_EMIT MouseDrag(m_index, e->position().toPoint());
}

void Canvas::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_tracking || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_tracking = false;
    Q_EMIT MouseUp(m_index, e->position().toPoint());
}

void Canvas::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    Q_EMIT MouseEnter(m_index);
}

void Canvas::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    Q_EMIT MouseExit(m_index);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click has already come as a press of its own.
    if (m_tracking)
        return;
    mousePressEvent(e);
}

void Canvas::hideEvent(QHideEvent *e)
{
    // Hidden while held (a change of layout): the release may not come here.
    m_tracking = false;
    m_keyHeld = false;
    QWidget::hideEvent(e);
}

} // namespace velkora
