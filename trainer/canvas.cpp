// SPDX-License-Identifier: MIT
#include "trainer/canvas.h"

#include "resources/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace velkora {

Canvas::Canvas(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(int pictureId)
{
    if (m_backdropId == pictureId)
        return;
    m_backdropId = pictureId;
    update();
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
    m_tracking = onMouseDown && onMouseDown(m_index, e->position().toPoint());
    e->setAccepted(m_tracking);
}

void Canvas::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_tracking) {
        e->ignore();
        return;
    }
    if (onMouseDrag)
        onMouseDrag(m_index, e->position().toPoint());
}

void Canvas::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_tracking || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_tracking = false;
    if (onMouseUp)
        onMouseUp(m_index, e->position().toPoint());
}

void Canvas::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter(m_index);
}

void Canvas::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    if (onMouseExit)
        onMouseExit(m_index);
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
    QWidget::hideEvent(e);
}

} // namespace velkora
