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

int deviceEdge(double density, int v)
{
    if (density == 1.0)
        return v;
    return static_cast<int>(std::floor(v * density));
}

int PixelSurface::deviceEdge(int v) const
{
    return graph::deviceEdge(m_density, v);
}

QRect PixelSurface::deviceRect(const QRect &r) const
{
    if (m_density == 1.0)
        return r;
    const int left = deviceEdge(r.left());
    const int top = deviceEdge(r.top());
    return QRect(left, top, deviceEdge(r.left() + r.width()) - left,
                 deviceEdge(r.top() + r.height()) - top);
}

ImageSurface::ImageSurface(QImage &image)
    : m_bits(reinterpret_cast<quint32 *>(image.bits())), m_stride(image.bytesPerLine() / 4),
      m_bounds(image.rect())
{
    Q_ASSERT(image.depth() == 32);
    m_density = image.devicePixelRatio();
}

ImageSurface::ImageSurface(QImage &image, const QRect &clip) : ImageSurface(image)
{
    m_bounds &= clip;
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
    const int w = c.width();
    for (int y = c.top(); y <= c.bottom(); ++y, row += m_stride) {
        if (w <= 4) { // the dots of edges and lines: a call costs more than their pixels
            for (int i = 0; i < w; ++i)
                row[i] = pixel;
        } else {
            fillPixels(row, w, pixel);
        }
    }
}

void PixelPen::fillRect(const QRect &r)
{
    m_s.fill(m_s.deviceRect(r), m_colour);
}

void PixelPen::dot(int x, int y)
{
    m_s.fill(m_s.deviceRect(QRect(x, y, m_w, m_h)), m_colour);
}

void PixelPen::column(int x, int top, int bottom, QRgb (*colourOf)(int row))
{
    if (!m_image || m_s.density() != 1.0 || m_h != 1) {
        for (int y = top; y <= bottom; ++y) {
            m_colour = colourOf(y);
            dot(x, y);
        }
        return;
    }
    // Clipped once, then written row by row.
    const QRect &b = m_image->bounds();
    const int left = std::max(x, b.left());
    const int width = std::min(x + m_w - 1, b.right()) - left + 1;
    if (width <= 0)
        return;
    for (int y = std::max(top, b.top()); y <= std::min(bottom, b.bottom()); ++y)
        m_image->fillInside(left, y, width, 1, colourOf(y));
}

void PixelPen::run(int x1, int y1, int x2, int y2, int w, int h)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1) + w;
    const int height = std::abs(y2 - y1) + h;
    if (m_inside)
        m_image->fillInside(left, top, width, height, m_colour);
    else
        m_s.fill(QRect(left, top, width, height), m_colour);
}

void PixelPen::line(int x1, int y1, int x2, int y2)
{
    if (m_s.density() == 1.0) {
        walk(x1, y1, x2, y2, m_w, m_h);
        return;
    }
    if (x1 == x2 || y1 == y2) {
        // A level or upright line is one block of the drawing.
        fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QSize(std::abs(x2 - x1) + m_w, std::abs(y2 - y1) + m_h)));
        return;
    }
    // A slanted line is walked between the device pixels of its ends, with the pen's device
    // size, so that it steps by device pixels.
    const QRect pen = m_s.deviceRect(QRect(x1, y1, m_w, m_h));
    walk(pen.left(), pen.top(), m_s.deviceEdge(x2), m_s.deviceEdge(y2),
         std::max(1, static_cast<int>(std::lround(m_w * m_s.density()))),
         std::max(1, static_cast<int>(std::lround(m_h * m_s.density()))));
}

void PixelPen::walk(int x1, int y1, int x2, int y2, int w, int h)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    // Every run of the walk lies within its box swept by the pen: clipped once, here.
    if (m_image) {
        const QRect &b = m_image->bounds();
        const int left = std::min(x1, x2);
        const int top = std::min(y1, y2);
        const int right = left + dx + w; // exclusive
        const int bottom = top + dy + h;
        if (w <= 0 || h <= 0 || right <= b.left() || left > b.right() || bottom <= b.top() ||
            top > b.bottom())
            return; // nothing of it in the image
        m_inside = left >= b.left() && right <= b.right() + 1 && top >= b.top() &&
                   bottom <= b.bottom() + 1;
    }
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_inside};
    const int sx = x2 >= x1 ? 1 : -1;
    const int sy = y2 >= y1 ? 1 : -1;
    if (dx == 0 || dy == 0) {
        run(x1, y1, x2, y2, w, h); // a level or upright line is one run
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
                run(runStart, y, x, y, w, h);
                y += sy;
                err += dx;
                runStart = x + sx;
            }
            x += sx;
        }
        run(runStart, y, x, y, w, h);
    } else {
        int err = dy / 2;
        int runStart = y;
        for (int i = 0; i < dy; ++i) {
            err -= dx;
            if (err < 0) {
                run(x, runStart, x, y, w, h);
                x += sx;
                err += dy;
                runStart = y + sy;
            }
            y += sy;
        }
        run(x, runStart, x, y, w, h);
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

// The oval's pixels, and its rim: the pixels less than `rim` steps (across or up and down) from
// the outside.
OvalShape ovalShape(int w, int h, int rim)
{
    QVarLengthArray<OvalSpan, 16> spans;
    for (int row = 0; row < h; ++row)
        spans.append(ovalSpan(w, h, row));
    auto inside = [&](int c, int row) {
        return row >= 0 && row < h && c >= spans[row].left && c <= spans[row].right;
    };
    auto onRim = [&](int c, int row, const OvalSpan &s) {
        if (c - s.left < rim || s.right - c < rim)
            return true;
        for (int k = 1; k <= rim; ++k)
            if (!inside(c, row - k) || !inside(c, row + k))
                return true;
        return false;
    };
    OvalShape shape;
    for (int row = 0; row < h; ++row) {
        const OvalSpan s = spans[row];
        if (s.left > s.right)
            continue;
        shape.fill.addRun(row, s.left, s.right);
        int runStart = -1;
        for (int c = s.left; c <= s.right + 1; ++c) {
            const bool rimPixel = c <= s.right && onRim(c, row, s);
            if (rimPixel && runStart < 0)
                runStart = c;
            if (!rimPixel && runStart >= 0) {
                shape.frame.addRun(row, runStart, c - 1);
                runStart = -1;
            }
        }
    }
    return shape;
}

// The dots of the graphs are all one size: keep the last shape made.
const OvalShape &cachedOval(int w, int h, int rim)
{
    static int cachedW = -1;
    static int cachedH = -1;
    static int cachedRim = -1;
    static OvalShape shape;
    if (w != cachedW || h != cachedH || rim != cachedRim) {
        shape = ovalShape(w, h, rim);
        cachedW = w;
        cachedH = h;
        cachedRim = rim;
    }
    return shape;
}

// One pixel of the drawing in device pixels, for lengths.
int deviceLength(const PixelSurface &s, int v)
{
    return s.density() == 1.0 ? v : static_cast<int>(std::lround(v * s.density()));
}

} // namespace

void PixelPen::fillOval(const QRect &r)
{
    const QRect d = m_s.deviceRect(r);
    for (const QRect &part : cachedOval(d.width(), d.height(), deviceLength(m_s, 1)).fill.rects())
        m_s.fill(part.translated(d.topLeft()), m_colour);
}

void PixelPen::frameOval(const QRect &r)
{
    const QRect d = m_s.deviceRect(r);
    for (const QRect &part : cachedOval(d.width(), d.height(), deviceLength(m_s, 1)).frame.rects())
        m_s.fill(part.translated(d.topLeft()), m_colour);
}

void PixelPen::fillRoundRect(const QRect &logical, int cornerW, int cornerH)
{
    const QRect r = m_s.deviceRect(logical);
    const int w = r.width();
    const int h = r.height();
    cornerW = std::min(deviceLength(m_s, cornerW), w);
    cornerH = std::min(deviceLength(m_s, cornerH), h);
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
