// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>

class QImage;
class QPainter;

namespace velkora::graph {

// The device edge of drawing coordinate v at `density` device pixels a pixel: cut down to a
// whole pixel, so that blocks that meet in the drawing meet on the device.
int deviceEdge(double density, int v);

// Where pixel-exact blocks of one opaque colour go. A surface has a density: the device pixels
// it has per pixel of the drawing (1, or the screen's ratio on a dense screen). fill() takes
// device pixels; deviceRect() says which ones a block of the drawing covers.
class PixelSurface {
public:
    virtual ~PixelSurface() = default;
    virtual void fill(const QRect &r, QRgb colour) = 0;
    double density() const { return m_density; }
    // The device pixels of a block: its edges scaled and cut down to whole pixels, so blocks
    // that meet in the drawing meet on the device.
    QRect deviceRect(const QRect &r) const;
    int deviceEdge(int v) const;

protected:
    double m_density = 1.0;
};

// Any paint device, through its painter.
class PainterSurface final : public PixelSurface {
public:
    explicit PainterSurface(QPainter &p) : m_p(p) {}
    void fill(const QRect &r, QRgb colour) override;

private:
    QPainter &m_p;
};

// A 32-bit image written directly, clipped to the image: the fast way for the many small
// blocks of a graph.
class ImageSurface final : public PixelSurface {
public:
    // Format_RGB32, ARGB32 or ARGB32_Premultiplied; the density is the image's pixel ratio.
    explicit ImageSurface(QImage &image);
    // Only the device pixels of `clip` are written.
    ImageSurface(QImage &image, const QRect &clip);
    void fill(const QRect &r, QRgb colour) override;
    const QRect &bounds() const { return m_bounds; }
    // A block known to lie within the image: no clipping.
    void fillInside(int x, int y, int w, int h, QRgb colour)
    {
        const quint32 pixel = 0xff000000u | colour;
        quint32 *row = m_bits + y * m_stride + x;
        for (int j = 0; j < h; ++j, row += m_stride)
            for (int i = 0; i < w; ++i)
                row[i] = pixel;
    }
    // See-through, for what no shape covers.
    void clear(const QRect &r); // device pixels

private:
    void put(const QRect &r, quint32 pixel);
    // Taken once: every bits() call on the image checks whether it must detach.
    quint32 *m_bits;
    qsizetype m_stride; // in pixels
    QRect m_bounds;
};

// Pixel-exact drawing with a rectangular pen that extends right and down from every point it
// passes: a w x h pen at (x, y) paints the w x h block whose top-left is (x, y). Lines walk the
// grid Bresenham-style and sweep the pen along; runs of the walk are painted as one block each,
// which is the same set of pixels and far fewer fills. On a denser surface the coordinates stay
// those of the drawing, while slanted lines and ovals are walked on the device's finer grid.
class PixelPen {
public:
    explicit PixelPen(PixelSurface &surface)
        : m_s(surface), m_image(dynamic_cast<ImageSurface *>(&surface))
    {
    }

    void setColour(const QColor &c) { m_colour = c.rgb(); }
    // The same from an opaque 0xffRRGGBB value, without the conversions of a QColor.
    void setRgb(QRgb c) { m_colour = c; }
    void setSize(int width, int height)
    {
        m_w = width;
        m_h = height;
    }

    // A line whose two ends coincide paints one pen-sized dot.
    void line(int x1, int y1, int x2, int y2);
    void dot(int x, int y);
    // A dot at (x, y) for each row y from top to bottom, in colourOf(y): an upright line whose
    // colour follows its height.
    void column(int x, int top, int bottom, QRgb (*colourOf)(int row));
    void fillRect(const QRect &r);
    // The oval inscribed in r: the pixels whose centres lie inside the ellipse.
    void fillOval(const QRect &r);
    // The rim of fillOval's pixel set (1 pixel wide, whatever the pen).
    void frameOval(const QRect &r);
    // r with its corners cut by ovals of cornerW x cornerH.
    void fillRoundRect(const QRect &r, int cornerW, int cornerH);

private:
    // A stretch of the walk from (x1, y1) to (x2, y2), level or upright, with a w x h pen.
    void run(int x1, int y1, int x2, int y2, int w, int h);
    // Bresenham from (x1, y1) to (x2, y2) on the grid the coordinates are given in.
    void walk(int x1, int y1, int x2, int y2, int w, int h);

    PixelSurface &m_s;
    // The surface when it is an image, for the lines that lie wholly inside it: each is
    // clipped once, not at every run.
    ImageSurface *m_image;
    bool m_inside = false;
    QRgb m_colour = 0xff000000;
    int m_w = 1;
    int m_h = 1;
};

// Columns [left, right] of the pixels of row `row` of the oval inscribed in a w x h box
// (box-relative); left > right for an empty row.
struct OvalSpan {
    int left;
    int right;
};
OvalSpan ovalSpan(int w, int h, int row);

// A real as a pixel coordinate, cut toward zero; far-away values are held to a range that
// cannot overflow (they are off the canvas either way).
int px(double v);

} // namespace velkora::graph
