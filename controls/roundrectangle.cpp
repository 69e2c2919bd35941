// SPDX-License-Identifier: MIT
#include "controls/roundrectangle.h"

#include <QPainter>

namespace velkora {

RoundRectangle::RoundRectangle(QColor fill, int cornerWidth, int cornerHeight, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_cornerWidth(cornerWidth), m_cornerHeight(cornerHeight)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundRectangle::setBorder(QColor color, int width)
{
    m_border = color;
    m_borderWidth = width;
    update();
}

void RoundRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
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
