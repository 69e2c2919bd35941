// SPDX-License-Identifier: MIT
#include "trainer/roundrectangle.h"

#include <QPainter>

namespace velkora {

// Paints an antialiased, borderless rounded rectangle over the widget's whole area in the fill
// colour it was given.
RoundRectangle::RoundRectangle(QColor fill, int cornerWidth, int cornerHeight, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_cornerWidth(cornerWidth), m_cornerHeight(cornerHeight)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    // Qt takes radii here, so a corner width of 9 becomes 4.5.
    p.drawRoundedRect(QRectF(rect()), m_cornerWidth / 2.0, m_cornerHeight / 2.0);
}

} // namespace velkora
