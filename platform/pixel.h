// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace velkora {

// Reals become pixel coordinates and colour components by truncation toward zero, never by
// rounding; this is the one place that says so.
constexpr int toPixel(double v)
{
    return static_cast<int>(v);
}

// A colour component truncated toward zero and then kept within 0..255.
constexpr int toComponent(double v)
{
    const int c = static_cast<int>(v);
    return c < 0 ? 0 : (c > 255 ? 255 : c);
}

// Pixel-exact drawing: no antialiasing, so a 1-pixel line lands on exactly one row or column.
inline void setPixelExact(QPainter &p, bool exact)
{
    p.setRenderHint(QPainter::Antialiasing, !exact);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
}

// Lays `strip`, the left columns of a picture whose every row is of one colour, side by side
// over `whole`, the picture's place in logical pixels: the whole picture's pixels.
inline void drawRowStrips(QPainter &p, const QRect &whole, const QPixmap &strip)
{
    p.drawTiledPixmap(whole, strip);
}

} // namespace velkora
