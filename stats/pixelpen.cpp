// SPDX-License-Identifier: MIT
#include "stats/pixelpen.h"

#include "platform/pixel.h"

#include <QImage>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace velkora::graph {

int px(double v)
{
    constexpr double kFar = 1 << 20;
    if (!(v > -kFar)) // also catches NaN
        return -static_cast<int>(kFar);
    if (v > kFar)
        return static_cast<int>(kFar);
    return toPixel(v);
}

void PainterSurface::fill(const QRect &r, QRgb colour)
{
    m_p.fillRect(r, QColor(colour));
}

namespace {

// The C library's wide-character fill is a well-tuned 32-bit fill where wchar_t has 32 bits.
void fillPixels(quint32 *row, int count, quint32 pixel)
{
    if constexpr (sizeof(wchar_t) == sizeof(quint32))
        std::wmemset(reinterpret_cast<wchar_t *>(row), static_cast<wchar_t>(pixel),
                     static_cast<std::size_t>(count));
    else
        std::fill_n(row, count, pixel);
}

} // namespace

ImageSurface::ImageSurface(QImage &image)
    : m_bits(reinterpret_cast<quint32 *>(image.bits())), m_stride(image.bytesPerLine() / 4),
      m_bounds(image.rect())
{
    Q_ASSERT(image.depth() == 32);
}

void ImageSurface::fill(const QRect &r, QRgb colour)
{
    put(r, 0xff000000u | colour); // opaque, so premultiplied or not alike
}

void ImageSurface::clear(const QRect &r)
{
    put(r, 0);
}

void ImageSurface::put(const QRect &r, quint32 pixel)
{
    const QRect c = r.intersected(m_bounds);
    if (c.isEmpty())
        return;
    quint32 *row = m_bits + c.top() * m_stride + c.left();
    for (int y = c.top(); y <= c.bottom(); ++y, row += m_stride)
        fillPixels(row, c.width(), pixel);
}

void PixelPen::fillRect(const QRect &r)
{
    m_s.fill(r, m_colour);
}

void PixelPen::dot(int x, int y)
{
    m_s.fill(QRect(x, y, m_w, m_h), m_colour);
}

void PixelPen::run(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int w = std::abs(x2 - x1) + m_w;
    const int h = std::abs(y2 - y1) + m_h;
    if (m_inside)
        m_image->fillInside(left, top, w, h, m_colour);
    else
        m_s.fill(QRect(left, top, w, h), m_colour);
}

void PixelPen::line(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    // Every run of the line lies within the line's box swept by the pen.
    const QRect box(std::min(x1, x2), std::min(y1, y2), dx + m_w, dy + m_h);
    m_inside = m_image && m_w > 0 && m_h > 0 && m_image->bounds().contains(box);
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_inside};
    const int sx = x2 >= x1 ? 1 : -1;
    const int sy = y2 >= y1 ? 1 : -1;
    if (dx == 0 || dy == 0) {
        run(x1, y1, x2, y2); // a level or upright line is one run
        return;
    }
    int x = x1;
    int y = y1;
    if (dx >= dy) {
        // One point per column; the row steps when the error runs out.
        int err = dx / 2;
        int runStart = x;
        for (int i = 0; i < dx; ++i) {
            err -= dy;
            if (err < 0) {
                run(runStart, y, x, y);
                y += sy;
                err += dx;
                runStart = x + sx;
            }
            x += sx;
        }
        run(runStart, y, x, y);
    } else {
        int err = dy / 2;
        int runStart = y;
        for (int i = 0; i < dy; ++i) {
            err -= dx;
            if (err < 0) {
                run(x, runStart, x, y);
                x += sx;
                err += dy;
                runStart = y + sy;
            }
            y += sy;
        }
        run(x, runStart, x, y);
    }
}

OvalSpan ovalSpan(int w, int h, int row)
{
    if (w <= 0 || h <= 0 || row < 0 || row >= h)
        return {0, -1};
    const double a = w / 2.0;
    const double b = h / 2.0;
    const double dy = (row + 0.5 - b) / b;
    const double q = 1 - dy * dy;
    if (q < 0)
        return {0, -1};
    const double half = a * std::sqrt(q);
    // Pixel c is inside when its centre c + 0.5 lies within half of the middle.
    const int left = static_cast<int>(std::ceil(a - half - 0.5));
    const int right = static_cast<int>(std::floor(a + half - 0.5));
    return {std::max(left, 0), std::min(right, w - 1)};
}

namespace {

// A set of pixels as the fewest rectangles the row runs give: runs repeated in consecutive
// rows become one taller rectangle.
class RectSet {
public:
    void addRun(int row, int left, int right)
    {
        for (QRect &r : m_rects)
            if (r.bottom() == row - 1 && r.left() == left && r.right() == right) {
                r.setBottom(row);
                return;
            }
        m_rects.append(QRect(QPoint(left, row), QPoint(right, row)));
    }
    const QVarLengthArray<QRect, 16> &rects() const { return m_rects; }

private:
    QVarLengthArray<QRect, 16> m_rects;
};

struct OvalShape {
    RectSet fill;
    RectSet frame;
};

OvalShape ovalShape(int w, int h)
{
    QVarLengthArray<OvalSpan, 16> spans;
    for (int row = 0; row < h; ++row)
        spans.append(ovalSpan(w, h, row));
    auto inside = [&](int c, int row) {
        return row >= 0 && row < h && c >= spans[row].left && c <= spans[row].right;
    };
    OvalShape shape;
    for (int row = 0; row < h; ++row) {
        const OvalSpan s = spans[row];
        if (s.left > s.right)
            continue;
        shape.fill.addRun(row, s.left, s.right);
        int runStart = -1;
        for (int c = s.left; c <= s.right + 1; ++c) {
            const bool rim = c <= s.right && (c == s.left || c == s.right || !inside(c, row - 1) ||
                                              !inside(c, row + 1));
            if (rim && runStart < 0)
                runStart = c;
            if (!rim && runStart >= 0) {
                shape.frame.addRun(row, runStart, c - 1);
                runStart = -1;
            }
        }
    }
    return shape;
}

// The dots of the graphs are all one size: keep the last shape made.
const OvalShape &cachedOval(int w, int h)
{
    static int cachedW = -1;
    static int cachedH = -1;
    static OvalShape shape;
    if (w != cachedW || h != cachedH) {
        shape = ovalShape(w, h);
        cachedW = w;
        cachedH = h;
    }
    return shape;
}

} // namespace

void PixelPen::fillOval(const QRect &r)
{
    for (const QRect &part : cachedOval(r.width(), r.height()).fill.rects())
        m_s.fill(part.translated(r.topLeft()), m_colour);
}

void PixelPen::frameOval(const QRect &r)
{
    for (const QRect &part : cachedOval(r.width(), r.height()).frame.rects())
        m_s.fill(part.translated(r.topLeft()), m_colour);
}

void PixelPen::fillRoundRect(const QRect &r, int cornerW, int cornerH)
{
    const int w = r.width();
    const int h = r.height();
    cornerW = std::min(cornerW, w);
    cornerH = std::min(cornerH, h);
    const int topRows = cornerH / 2;
    const int bottomRows = cornerH - topRows;
    auto cutRow = [&](int row, int ovalRow) {
        const OvalSpan s = ovalSpan(cornerW, cornerH, ovalRow);
        if (s.left > s.right)
            return;
        const int inset = s.left;
        m_s.fill(QRect(r.x() + inset, r.y() + row, w - 2 * inset, 1), m_colour);
    };
    for (int row = 0; row < topRows; ++row)
        cutRow(row, row);
    if (h - topRows - bottomRows > 0)
        m_s.fill(QRect(r.x(), r.y() + topRows, w, h - topRows - bottomRows), m_colour);
    for (int row = h - bottomRows; row < h; ++row)
        cutRow(row, row - (h - cornerH));
}

} // namespace velkora::graph
