// SPDX-License-Identifier: MIT
#include "trainer/bigmark.h"

#include "controls/fonts.h"

#include "trainer/window1layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

namespace velkora {

QFont trainerDisplayFont(int pixelSize)
{
    return velkora::fonts::font(velkora::fonts::kLucidiaGrande, pixelSize, true);
}

BigMark::BigMark(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(trainerDisplayFont(100));
    setAlignment(Qt::AlignCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, velkora::window1layout::kXx);
    setPalette(pal);
    fitFont();
}

void BigMark::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    fitFont();
}

void BigMark::fitFont()
{
    m_drawFont = font();
    for (int size = m_drawFont.pixelSize(); size > 8; --size) {
        m_drawFont.setPixelSize(size);
        const QRectF ink = QFontMetricsF(m_drawFont).tightBoundingRect(text());
        if (ink.width() <= width() && ink.height() <= height())
            break;
    }
}

void BigMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_drawFont);
    p.setPen(palette().color(QPalette::WindowText));
    const QRectF ink = QFontMetricsF(m_drawFont).tightBoundingRect(text());
    const QPointF origin(width() / 2.0 - ink.center().x(), height() / 2.0 - ink.center().y());
    p.drawText(origin, text());
}

} // namespace velkora
