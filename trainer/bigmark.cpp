// SPDX-License-Identifier: MIT
#include "trainer/bigmark.h"

#include "controls/fonts.h"

#include "trainer/window1layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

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
}

void BigMark::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    // Fitted when it is first painted: a mark may stay hidden for the whole run.
    m_fitted = false;
    m_picture = QImage();
}

void BigMark::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange) {
        m_fitted = false;
        m_picture = QImage();
    }
}

namespace {

bool inkFits(QFont &f, int pixelSize, const QString &text, QSize room)
{
    f.setPixelSize(pixelSize);
    const QRectF ink = QFontMetricsF(f).tightBoundingRect(text);
    return ink.width() <= room.width() && ink.height() <= room.height();
}

} // namespace

int BigMark::fittedPixelSize(const QFont &font, const QString &text, QSize room)
{
    // Every mark has the same face, text and size: each answer is worked out once a run.
    static QHash<QString, int> known;
    const QString key = font.key() + QLatin1Char('|') + text + QLatin1Char('|') +
                        QString::number(room.width()) + QLatin1Char('x') +
                        QString::number(room.height());
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    QFont f = font;
    const int largest = font.pixelSize();
    int size = largest;
    if (!inkFits(f, largest, text, room)) {
        // The ink grows with the size: measured once at the largest, the fitting size is close
        // to the ratio; its neighbours settle what the glyphs' rounding leaves open.
        f.setPixelSize(largest);
        const QRectF ink = QFontMetricsF(f).tightBoundingRect(text);
        const double ratio = std::min(room.width() / std::max(ink.width(), 1.0),
                                      room.height() / std::max(ink.height(), 1.0));
        size = std::clamp(static_cast<int>(largest * ratio), kSmallestSize, largest - 1);
        while (size > kSmallestSize && !inkFits(f, size, text, room))
            --size;
        while (size + 1 < largest && inkFits(f, size + 1, text, room))
            ++size;
    }
    known.insert(key, size);
    return size;
}

void BigMark::fitFont()
{
    m_drawFont = font();
    m_drawFont.setPixelSize(fittedPixelSize(m_drawFont, text(), size()));
    m_fitted = true;
}

void BigMark::showEvent(QShowEvent *e)
{
    QLabel::showEvent(e);
    m_showing = true;
    m_dropUpdateLater = false;
}

bool BigMark::event(QEvent *e)
{
    if (e->type() == QEvent::UpdateLater && std::exchange(m_dropUpdateLater, false))
        return true;
    return QLabel::event(e);
}

void BigMark::paintEvent(QPaintEvent *e)
{
    if (std::exchange(m_showing, false) && e->region().contains(rect()))
        m_dropUpdateLater = true;
    if (!m_fitted)
        fitFont();
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    // At a fractional ratio the label may sit between device pixels, where a copied picture
    // would not fall on the pixels the glyphs fill: drawn as they are.
    if (dpr != std::round(dpr)) {
        drawMark(p);
        return;
    }
    if (m_picture.isNull() || m_picture.devicePixelRatio() != dpr) {
        m_picture = QImage(size() * static_cast<int>(dpr), QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(dpr);
        m_picture.fill(Qt::transparent);
        QPainter into(&m_picture);
        drawMark(into);
    }
    p.drawImage(QPoint(0, 0), m_picture);
}

void BigMark::drawMark(QPainter &p) const
{
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_drawFont);
    p.setPen(palette().color(QPalette::WindowText));
    const QRectF ink = QFontMetricsF(m_drawFont).tightBoundingRect(text());
    const QPointF origin(width() / 2.0 - ink.center().x(), height() / 2.0 - ink.center().y());
    p.drawText(origin, text());
}

} // namespace velkora
