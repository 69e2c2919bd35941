// SPDX-License-Identifier: MIT
#include "stats/graphpainter.h"

#include "controls/fonts.h"
#include "platform/pixel.h"
#include "stats/pixelpen.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPair>
#include <QStaticText>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velkora::graph {

namespace {

const QColor kBackground(0xF6, 0xF6, 0xF6);
const QColor kGridLine(0xD3, 0xD5, 0xC7);
const QColor kLineShadow(0xC3, 0xC7, 0xC7);
const QColor kDotShadow(0xE1, 0xE1, 0xE1);
const QColor kArrowShadow(0x8F, 0x8F, 0x8F);
const QColor kArrow(255, 0, 0);
const QColor kBlack(0, 0, 0);

// lineColour(y).rgb(), without a QColor: it is asked for at every step of a graph's line.
QRgb lineRgb(double y)
{
    return qRgb(toComponent((y - 10) * 2.55), toComponent(200 - ((y - 10) * 200) * 0.01), 0);
}

constexpr int kCornerOval = 8;

// The numbers and axis labels, laid out once: a string is placed by the left end of its
// baseline, and a laid-out text by its top-left, one ascent higher.
class Labels {
public:
    static Labels &instance()
    {
        static Labels labels;
        return labels;
    }
    void draw(QPainter &p, QPoint baselineLeft, const QString &text)
    {
        auto it = m_texts.find(text);
        if (it == m_texts.end()) {
            if (m_texts.size() > 256) // entry numbers only ever grow by a few per paint
                m_texts.clear();
            QStaticText st(text);
            st.setTextFormat(Qt::PlainText);
            st.prepare(QTransform(), m_font);
            it = m_texts.insert(text, st);
        }
        p.drawStaticText(baselineLeft - QPoint(0, m_ascent), *it);
    }
    const QFont &font() const { return m_font; }

private:
    Labels()
    {
        // The layout gives text sizes in pixels.
        m_font = fonts::font(fonts::kTimesNewRoman, 9);
        m_ascent = QFontMetrics(m_font).ascent();
    }
    QFont m_font;
    int m_ascent = 0;
    QHash<QString, QStaticText> m_texts;
};

void fillBackground(PixelPen &pen, QSize canvas)
{
    pen.setColour(kBackground);
    pen.fillRoundRect(QRect(1, 1, canvas.width() - 1, canvas.height() - 1), kCornerOval,
                      kCornerOval);
}

// The drawing of one GraphIt call: the series, its window and the options.
class GraphDrawing {
public:
    GraphDrawing(PixelSurface &s, Kind kind, const Values &values, int n, const GraphOptions &o)
        : m_s(s), m_pen(s), m_kind(kind), m_values(values), m_window(visibleWindow(n)), m_o(o)
    {
    }

    // Everything but the texts; returns the first entry shown.
    int draw();

private:
    double value(int slot) const
    {
        return m_values[static_cast<std::size_t>(m_window.first + slot)];
    }
    double scaledAt(int slot) const { return scaled(value(slot), m_kind); }
    QRgb heightColour(double y) const { return m_o.color ? lineRgb(y) : kBlack.rgb(); }

    void shadowLine(int x1, int y1, int x2, int y2)
    {
        if (!m_o.shadow)
            return;
        m_pen.setColour(kLineShadow);
        m_pen.setSize(3, 3);
        m_pen.line(x1, y1, x2, y2);
    }
    void edgeRows(int x, int from, int to); // rows from..to, each coloured by its row
    // Rows y = 110, 109, ... while y >= 109 - s.
    void edgeFromBaseline(int x, double s)
    {
        const double stop = 109 - s;
        if (stop <= kBaselineRow)
            edgeRows(x, px(std::ceil(stop)), kBaselineRow);
    }
    void segment(int i, double sa, double sb);

    PixelSurface &m_s;
    PixelPen m_pen;
    Kind m_kind;
    const Values &m_values;
    VisibleWindow m_window;
    const GraphOptions &m_o;
    double m_prevRow = 0; // the row the line left off at
};

void GraphDrawing::edgeRows(int x, int from, int to)
{
    m_pen.setSize(2, 1);
    if (!m_o.color) {
        m_pen.setColour(kBlack);
        m_pen.fillRect(QRect(x, from, 2, to - from + 1));
        return;
    }
    for (int y = from; y <= to; ++y) {
        m_pen.setRgb(lineRgb(y));
        m_pen.dot(x, y);
    }
}

void GraphDrawing::segment(int i, double sa, double sb)
{
    for (int j = 1; j <= kSlotSpacing; ++j) {
        const int x0 = slotCentre(i) + j;
        const double y = m_o.straight ? kBaselineRow - (sa + (sb - sa) * j * 0.05)
                                      : (sa - sb) * 0.5 * std::sin((j - 10) * 0.17) +
                                            (kBaselineRow - (sa + sb) * 0.5);
        if (m_o.straight)
            shadowLine(x0, px(m_prevRow), x0 + 1, px(y));
        else
            shadowLine(x0 - 1, px(m_prevRow), x0, px(y));
        m_pen.setRgb(heightColour(y));
        m_pen.setSize(2, 1);
        m_pen.line(x0 - 2, px(m_prevRow - 1), x0 - 1, px(y - 1));
        m_prevRow = y;
    }
}

int GraphDrawing::draw()
{
    const int last = m_window.lastSlot;
    if (last < 0)
        return 0;

    if (m_o.ticks && m_o.shadow) {
        m_pen.setColour(kDotShadow);
        for (int k = 0; k <= last; ++k)
            m_pen.fillOval(QRect(slotCentre(k), px(109 - scaledAt(k)), 6, 6));
    }

    // First edge.
    {
        const double v = value(0);
        const double s = scaledAt(0);
        if (passesEdgeTest(v, m_kind)) {
            shadowLine(31, kBaselineRow, 31, px(kBaselineRow - s));
            edgeFromBaseline(29, s);
            m_prevRow = kBaselineRow - s;
        } else {
            m_prevRow = 0;
        }
        if (isBelowFloor(v, m_kind))
            drawPlusOn(m_s, -1, m_o.color);
    }

    for (int i = 0; i < last; ++i) {
        const double a = value(i);
        const double b = value(i + 1);
        const double sa = scaledAt(i);
        const double sb = scaledAt(i + 1);
        if (!isPresent(a, m_kind)) {
            if (b == Series::kNoTime)
                continue;
            if (isBelowFloor(b, m_kind)) {
                drawPlusOn(m_s, i, m_o.color);
                continue;
            }
            // Rising edge at slot i + 1.
            const int x = slotCentre(i + 1);
            shadowLine(x + 1, kBaselineRow, x + 1, px(kBaselineRow - sb));
            edgeFromBaseline(x - 1, sb);
            m_prevRow = kBaselineRow - sb;
        } else if (!isPresent(b, m_kind)) {
            // Falling edge at slot i.
            const int x = slotCentre(i);
            shadowLine(x + 1, kBaselineRow, x + 1, px(kBaselineRow - sa));
            const int from = px(109 - sa);
            if (from <= kBaselineRow)
                edgeRows(x - 1, from, kBaselineRow);
            if (isBelowFloor(b, m_kind))
                drawPlusOn(m_s, i, m_o.color);
        } else {
            segment(i, sa, sb);
        }
    }

    // Last edge (with a single entry the same edge as the first, drawn again).
    {
        const double v = value(last);
        const double s = scaledAt(last);
        if (passesEdgeTest(v, m_kind)) {
            const int x = slotCentre(last);
            shadowLine(x + 1, 111, x + 1, px(111 - s));
            edgeFromBaseline(x - 1, s);
        }
    }

    m_pen.setColour(kBlack);
    m_pen.setSize(1, 1);
    m_pen.line(29, kBaselineRow, 630, kBaselineRow);

    m_pen.setColour(kBackground);
    m_pen.fillRect(QRect(28, 111, 597, 120));

    if (m_o.ticks) {
        for (int k = 0; k <= last; ++k) {
            const double s = scaledAt(k);
            const QRect r(slotCentre(k) - 3, px(107 - s), 6, 6);
            m_pen.setColour(m_o.color ? dotColour(s) : kBlack);
            m_pen.fillOval(r);
            m_pen.setColour(kBlack);
            m_pen.frameOval(r);
        }
    }

    return m_window.first;
}

// The entry numbers under the graph and the axis labels.
void drawTexts(QPainter &p, Kind kind, int first)
{
    Labels &labels = Labels::instance();
    p.setFont(labels.font());
    p.setPen(kBlack);
    labels.draw(p, QPoint(205, 119), QString::number(first + 10));
    labels.draw(p, QPoint(405, 119), QString::number(first + 20));
    labels.draw(p, QPoint(605, 119), QString::number(first + 30));
    if (kind == Kind::Percentage) {
        labels.draw(p, QPoint(10, 13), QStringLiteral("100"));
        labels.draw(p, QPoint(21, 113), QStringLiteral("0"));
    } else {
        //: Time axis of the graphs, in 9-pixel type left of the graph (about 26 pixels).
        const QString seconds = QCoreApplication::translate("GraphPainter", "%1 sec");
        labels.draw(p, QPoint(9, 13), seconds.arg(0));
        labels.draw(p, QPoint(9, 33), seconds.arg(5));
        labels.draw(p, QPoint(5, 53), seconds.arg(10));
        labels.draw(p, QPoint(5, 73), seconds.arg(15));
        labels.draw(p, QPoint(5, 93), seconds.arg(20));
        labels.draw(p, QPoint(5, 113), seconds.arg(25));
    }
}

} // namespace

double gridSpacing(int gridSize)
{
    switch (gridSize) {
    case 0:
        return 10;
    case 2:
        return 33.333;
    case 3:
        return 50;
    default:
        return 20;
    }
}

void drawWhiteOn(PixelSurface &s, QSize canvas)
{
    PixelPen pen(s);
    fillBackground(pen, canvas);
}

void drawGridOn(PixelSurface &s, int gridSize, QSize canvas)
{
    PixelPen pen(s);
    fillBackground(pen, canvas);
    const int w = canvas.width();
    const int h = canvas.height();
    const double d = gridSpacing(gridSize);
    pen.setColour(kGridLine);
    // From the baseline up; the baseline gets none, the last one may lie above the canvas.
    double y = h - 10;
    while (y > 0) {
        y -= d;
        pen.line(30, px(y), w, px(y));
    }
    for (int x = kFirstSlotCentre; x < w; x += kSlotSpacing)
        pen.line(x, 10, x, h - 10);
}

// A short downward arrow: its 2-pixel stem stands at column x, its tip on row y.
void arrowAt(PixelPen &pen, int x, int y)
{
    pen.setSize(2, 1);
    pen.line(x, y, x, y - 11);
    pen.setSize(1, 1);
    pen.line(x, y, x - 4, y - 4);
    pen.line(x - 1, y - 2, x - 3, y - 4);
    pen.line(x + 1, y, x + 5, y - 4);
    pen.line(x + 2, y - 2, x + 4, y - 4);
}

void drawPlusOn(PixelSurface &s, int i, bool color)
{
    // The arrow stands at slot i + 1.
    const int x = slotCentre(i + 1);
    PixelPen pen(s);
    // The shadow lies 2 pixels right of and 1 pixel below the arrow.
    pen.setColour(kArrowShadow);
    arrowAt(pen, x + 1, 109);
    pen.setColour(color ? kArrow : kBlack);
    arrowAt(pen, x - 1, 108);
}

void DrawWhite(QPainter &p, QSize canvas)
{
    PainterSurface s(p);
    drawWhiteOn(s, canvas);
}

void DrawGrid(QPainter &p, int gridSize, QSize canvas)
{
    PainterSurface s(p);
    drawGridOn(s, gridSize, canvas);
}

void DrawPlus(QPainter &p, int i, bool color)
{
    PainterSurface s(p);
    drawPlusOn(s, i, color);
}

void GraphIt(QPainter &p, Kind kind, const Values &values, int n, const GraphOptions &options)
{
    n = std::min(n, static_cast<int>(values.size()));
    if (n <= 0)
        return;
    PainterSurface s(p);
    const int first = GraphDrawing(s, kind, values, n, options).draw();
    drawTexts(p, kind, first);
}

void renderGraph(QImage &canvas, int graph, const Series &series, const GraphOptions &options)
{
    // The background covers all but the top row, the left column and the cut corners: only
    // those are cleared to see-through.
    const QSize size = canvas.deviceIndependentSize().toSize();
    const int w = size.width();
    const int h = size.height();
    ImageSurface s(canvas);
    for (const QRect &r :
         {QRect(0, 0, w, 1), QRect(0, 0, 1, h), QRect(0, 0, 1 + kCornerOval, 1 + kCornerOval),
          QRect(w - kCornerOval, 0, kCornerOval, 1 + kCornerOval),
          QRect(0, h - kCornerOval, 1 + kCornerOval, kCornerOval),
          QRect(w - kCornerOval, h - kCornerOval, kCornerOval, kCornerOval)})
        s.clear(s.deviceRect(r));
    if (options.gridSize == kGridOff)
        drawWhiteOn(s, size);
    else
        drawGridOn(s, options.gridSize, size);
    const Kind kind = kindOf(graph);
    const Values &values = seriesOf(series, graph);
    const int n = std::min(series.Counter1, static_cast<int>(values.size()));
    if (n <= 0)
        return;
    const int first = GraphDrawing(s, kind, values, n, options).draw();
    QPainter p(&canvas);
    setPixelExact(p, true);
    drawTexts(p, kind, first);
}

void paintGraph(QPainter &p, int graph, const Series &series, const GraphOptions &options,
                const QImage &underlay, GraphLayer &kept)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (ratio != 1.0 || underlay.devicePixelRatio() != 1.0) {
        // On a dense screen: what lies under, then the see-through graph at the device's
        // resolution over it.
        p.drawImage(0, 0, underlay);
        paintGraph(p, graph, series, options);
        return;
    }
    // One thread paints, one canvas at a time: the scratch image is reused from paint to paint.
    static QImage scratch;
    // The rounded rectangle and its grid over the underlay: the same from paint to paint
    // until the grid or the underlay changes.
    if (kept.underlayKey != underlay.cacheKey() || kept.gridSize != options.gridSize) {
        kept.image = underlay.convertToFormat(QImage::Format_RGB32);
        ImageSurface s(kept.image);
        if (options.gridSize == kGridOff)
            drawWhiteOn(s, kept.image.size());
        else
            drawGridOn(s, options.gridSize, kept.image.size());
        kept.underlayKey = underlay.cacheKey();
        kept.gridSize = options.gridSize;
    }
    const QImage &layer = kept.image;
    if (scratch.size() != layer.size())
        scratch = QImage(layer.size(), QImage::Format_RGB32);
    std::memcpy(scratch.bits(), layer.constBits(), static_cast<std::size_t>(layer.sizeInBytes()));
    const Kind kind = kindOf(graph);
    const Values &values = seriesOf(series, graph);
    const int n = std::min(series.Counter1, static_cast<int>(values.size()));
    if (n > 0) {
        ImageSurface s(scratch);
        const int first = GraphDrawing(s, kind, values, n, options).draw();
        QPainter sp(&scratch);
        setPixelExact(sp, true);
        drawTexts(sp, kind, first);
    }
    setPixelExact(p, true);
    p.drawImage(0, 0, scratch);
}

void paintGraph(QPainter &p, int graph, const Series &series, const GraphOptions &options)
{
    // One thread paints, one canvas at a time: the scratch image is reused from paint to paint.
    // It has the device's pixels, so on a dense screen the graph is drawn at its resolution.
    static QImage scratch;
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(kCanvasSize.width() * ratio)),
                       static_cast<int>(std::ceil(kCanvasSize.height() * ratio)));
    if (scratch.size() != pixels || scratch.devicePixelRatio() != ratio) {
        scratch = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        scratch.setDevicePixelRatio(ratio);
        // At a fractional ratio the last column or row may lie beyond the drawing.
        scratch.fill(Qt::transparent);
    }
    renderGraph(scratch, graph, series, options);
    setPixelExact(p, true);
    p.drawImage(0, 0, scratch);
}

} // namespace velkora::graph
