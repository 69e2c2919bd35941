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
    if (e->button() != Qt::LeftButton || m_tracking) {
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
