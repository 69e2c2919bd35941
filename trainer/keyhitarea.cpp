// SPDX-License-Identifier: MIT
#include "trainer/keyhitarea.h"

#include <QMouseEvent>

KeyHitArea::KeyHitArea(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KeyHitArea::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_tracking = onMouseDown && onMouseDown(m_index, e->position().toPoint());
    e->setAccepted(m_tracking);
}

void KeyHitArea::mouseReleaseEvent(QMouseEvent *e)
{
    // Only the release of a press this key took: a stray release judges nothing.
    if (!m_tracking || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_tracking = false;
    if (onMouseUp)
        onMouseUp(m_index, e->position().toPoint());
}

void KeyHitArea::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click has already come as a press of its own.
    if (m_tracking)
        return;
    mousePressEvent(e);
}

void KeyHitArea::hideEvent(QHideEvent *e)
{
    // Hidden while held (a change of layout): the release may not come here.
    m_tracking = false;
    QWidget::hideEvent(e);
}
