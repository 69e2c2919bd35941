// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace velkora::graph {

// Pixel-exact drawing with a rectangular pen that extends right and down from every point it
// passes: a w x h pen at (x, y) paints the w x h block whose top-left is (x, y). Lines walk the
// grid Bresenham-style and sweep the pen along; runs of the walk are painted as one block each,
// which is the same set of pixels and far fewer fills.
class PixelPen {
public:
    explicit PixelPen(QPainter &painter) : m_p(painter) {}

    void setColour(const QColor &c) { m_colour = c; }
    void setSize(int width, int height)
    {
        m_w = width;
        m_h = height;
    }

    // A line whose two ends coincide paints one pen-sized dot.
    void line(int x1, int y1, int x2, int y2);
    void dot(int x, int y);
    void fillRect(const QRect &r);
    // The oval inscribed in r: the pixels whose centres lie inside the ellipse.
    void fillOval(const QRect &r);
    // The rim of fillOval's pixel set (1 pixel wide, whatever the pen).
    void frameOval(const QRect &r);
    // r with its corners cut by ovals of cornerW x cornerH.
    void fillRoundRect(const QRect &r, int cornerW, int cornerH);

private:
    void run(int x1, int y1, int x2, int y2); // a horizontal or vertical stretch of the walk

    QPainter &m_p;
    QColor m_colour = Qt::black;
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
