// SPDX-License-Identifier: MIT
#include "trainer/nametag.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velkora {

namespace {
// Paints a label's text centred on a rounded, slightly translucent tag, in place of QLabel's own
// drawing; an empty text paints nothing.
constexpr double kPadding = 6;
constexpr double kRadius = 4;
constexpr QColor kTagFill{255, 255, 255, 235};
} // namespace

NameTag::NameTag(QColor colour, QWidget *parent) : QLabel(parent), m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void NameTag::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF fm(font());
    // In a label 100 wide, a text 40 wide gets a tag of 52 starting at 24. Longer texts stop at
    // 99, which leaves half a pixel on each side for the border.
    const double w = std::min<double>(width() - 1, fm.horizontalAdvance(text()) + 2 * kPadding);
    const QRectF tag((width() - w) / 2, 0.5, w, height() - 1);
    p.setPen(QPen(m_colour, 1));
    p.setBrush(kTagFill);
    p.drawRoundedRect(tag, kRadius, kRadius);
    p.setFont(font());
    p.setPen(m_colour);
    p.drawText(tag, Qt::AlignCenter, text());
}

} // namespace velkora
