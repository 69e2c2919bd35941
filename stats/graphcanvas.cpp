// SPDX-License-Identifier: MIT
#include "stats/graphcanvas.h"

#include "platform/pixel.h"
#include "stats/pixelpen.h"

#include <QMouseEvent>
#include <QPainter>

namespace velkora {

GraphCanvas::GraphCanvas(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setMouseTracking(true);
}

void GraphCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (onPaint)
        onPaint(m_index, p);
}

void GraphCanvas::mouseMoveEvent(QMouseEvent *e)
{
    if (onMouseMove)
        onMouseMove(m_index, e->position().toPoint());
}

void GraphCanvas::enterEvent(QEnterEvent *)
{
    if (onMouseEnter)
        onMouseEnter(m_index);
}

void GraphCanvas::leaveEvent(QEvent *)
{
    if (onMouseExit)
        onMouseExit(m_index);
}

ReadOutBox::ReadOutBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadOutBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x58, 0x58, 0x58));
}

ReadOutOval::ReadOutOval(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadOutOval::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    setPixelExact(p, true);
    graph::PainterSurface surface(p);
    graph::PixelPen pen(surface);
    pen.setColour(Qt::white);
    pen.fillOval(rect());
    pen.setColour(Qt::black);
    pen.frameOval(rect());
}

ReadOutLine::ReadOutLine(QColor colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadOutLine::setLine(QPoint from, QPoint to)
{
    m_from = from;
    m_to = to;
    setGeometry(QRect(from, to).normalized());
    update();
}

void ReadOutLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    setPixelExact(p, true);
    graph::PainterSurface surface(p);
    graph::PixelPen pen(surface);
    pen.setColour(m_colour);
    const QPoint origin = pos();
    pen.line(m_from.x() - origin.x(), m_from.y() - origin.y(), m_to.x() - origin.x(),
             m_to.y() - origin.y());
}

} // namespace velkora
