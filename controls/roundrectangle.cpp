// SPDX-License-Identifier: MIT
#include "controls/roundrectangle.h"

#include <QPaintEvent>
#include <QPainter>

namespace velkora {

RoundRectangle::RoundRectangle(QColor fill, int cornerWidth, int cornerHeight, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_cornerWidth(cornerWidth), m_cornerHeight(cornerHeight)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool RoundRectangle::reachesCorners(const QRegion &area) const
{
    // The corner ellipse's antialiased edge stays inside a box of half its width and height.
    const int w = (m_cornerWidth + 1) / 2;
    const int h = (m_cornerHeight + 1) / 2;
    const QRect r = rect();
    return area.intersects(QRect(r.left(), r.top(), w, h)) ||
           area.intersects(QRect(r.right() - w + 1, r.top(), w, h)) ||
           area.intersects(QRect(r.left(), r.bottom() - h + 1, w, h)) ||
           area.intersects(QRect(r.right() - w + 1, r.bottom() - h + 1, w, h));
}

void RoundRectangle::setBorder(QColor color, int width)
{
    m_border = color;
    m_borderWidth = width;
    update();
}

void RoundRectangle::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    // Away from the corners the shape covers whole pixels: an area that keeps clear of them (the
    // rim left around a picture over the shape) is filled as it is, without the shape's outline.
    if (m_borderWidth <= 0 && !reachesCorners(e->region())) {
        // The painter is clipped to the area.
        p.fillRect(e->region().boundingRect(), m_fill);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(m_fill);
    if (m_borderWidth <= 0) {
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(rect()), m_cornerWidth / 2.0, m_cornerHeight / 2.0);
        return;
    }
    // The pen straddles its path: inset by half a width, the border stays inside the widget.
    p.setPen(QPen(m_border, m_borderWidth));
    const qreal half = m_borderWidth / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), m_cornerWidth / 2.0,
                      m_cornerHeight / 2.0);
}

} // namespace velkora
