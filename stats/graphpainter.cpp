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
#include <QRegion>
#include <QStaticText>
#include <QTransform>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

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
        p.drawStaticText(baselineLeft - QPoint(0, m_ascent), prepared(text));
    }
    // The pixels the text may ink: its laid-out box, with room for antialiasing and overhangs.
    QRect box(QPoint baselineLeft, const QString &text)
    {
        constexpr int kRoom = 2;
        const QSizeF size = prepared(text).size();
        return QRect(baselineLeft.x() - kRoom, baselineLeft.y() - m_ascent - kRoom,
                     static_cast<int>(std::ceil(size.width())) + 2 * kRoom,
                     static_cast<int>(std::ceil(size.height())) + 2 * kRoom);
    }
    const QFont &font() const { return m_font; }

    // A text as it stands over the plain background, at a whole pixel ratio: the pixels it
    // changes (`ink`, in device pixels from its baseline's left end) and what they become. Null
    // the first time a text is asked for (most numbers are drawn only once), and at other
    // ratios, where a text's pixels depend on where it stands.
    struct Inked {
        QRect ink;
        QImage pixels;
    };
    const Inked *inked(const QString &text, qreal ratio, QImage::Format format)
    {
        if (ratio != std::floor(ratio))
            return nullptr;
        if (ratio != m_inkRatio || format != m_inkFormat) {
            m_inked.clear();
            m_inkRatio = ratio;
            m_inkFormat = format;
        }
        auto it = m_inked.find(text);
        if (it == m_inked.end()) {
            if (m_inked.size() > 256)
                m_inked.clear();
            m_inked.insert(text, Inked{});
            return nullptr;
        }
        if (it->pixels.isNull())
            *it = inkOf(text, static_cast<int>(ratio), format);
        return it->pixels.isNull() ? nullptr : &*it;
    }

private:
    Inked inkOf(const QString &text, int ratio, QImage::Format format)
    {
        const QRect layout = box(QPoint(0, 0), text);
        const QRgb plain = 0xff000000u | kBackground.rgb();
        QImage scratch(layout.size() * ratio, format);
        scratch.setDevicePixelRatio(ratio);
        scratch.fill(plain);
        {
            QPainter p(&scratch);
            setPixelExact(p, true);
            p.setFont(m_font);
            p.setPen(kBlack);
            p.translate(-layout.topLeft());
            draw(p, QPoint(0, 0), text);
        }
        QRect ink;
        for (int y = 0; y < scratch.height(); ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(scratch.constScanLine(y));
            for (int x = 0; x < scratch.width(); ++x)
                if (row[x] != plain)
                    ink |= QRect(x, y, 1, 1);
        }
        Inked inked;
        inked.pixels = scratch.copy(ink);
        inked.pixels.setDevicePixelRatio(1);
        inked.ink = ink.translated(layout.topLeft() * ratio);
        return inked;
    }

    const QStaticText &prepared(const QString &text)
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
        return *it;
    }
    Labels()
    {
        // The layout gives text sizes in pixels.
        m_font = fonts::font(fonts::kTimesNewRoman, 9);
        m_ascent = QFontMetrics(m_font).ascent();
    }
    QFont m_font;
    int m_ascent = 0;
    QHash<QString, QStaticText> m_texts;
    QHash<QString, Inked> m_inked;
    qreal m_inkRatio = 0;
    QImage::Format m_inkFormat = QImage::Format_Invalid;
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
    // Only columns left..right - 1 and rows top..bottom - 1 of the canvas are wanted: a segment
    // wholly outside them is passed over (the surface clips the rest).
    void onlyWithin(int left, int top, int right, int bottom)
    {
        m_fromColumn = left;
        m_toColumn = right;
        m_fromRow = top;
        m_toRow = bottom;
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
    // The row of the line at step j of the segment from sa to sb.
    double rowAt(int j, double sa, double sb) const
    {
        return m_o.straight
                   ? kBaselineRow - (sa + (sb - sa) * j * 0.05)
                   : (sa - sb) * 0.5 * std::sin((j - 10) * 0.17) + (kBaselineRow - (sa + sb) * 0.5);
    }

    PixelSurface &m_s;
    PixelPen m_pen;
    Kind m_kind;
    const Values &m_values;
    VisibleWindow m_window;
    const GraphOptions &m_o;
    double m_prevRow = 0;                                   // the row the line left off at
    int m_fromColumn = std::numeric_limits<int>::min() / 2; // room for the margins
    int m_toColumn = std::numeric_limits<int>::max() / 2;
    int m_fromRow = std::numeric_limits<int>::min() / 2;
    int m_toRow = std::numeric_limits<int>::max() / 2;
};

void GraphDrawing::edgeRows(int x, int from, int to)
{
    // Two columns wide; only the wanted rows, a row either way for a denser surface.
    if (x + 3 < m_fromColumn || x - 1 >= m_toColumn)
        return;
    from = std::max(from, m_fromRow - 1);
    to = std::min(to, m_toRow);
    if (from > to)
        return;
    m_pen.setSize(2, 1);
    if (!m_o.color) {
        m_pen.setColour(kBlack);
        m_pen.fillRect(QRect(x, from, 2, to - from + 1));
        return;
    }
    m_pen.column(x, from, to, [](int y) { return lineRgb(y); });
}

void GraphDrawing::segment(int i, double sa, double sb)
{
    // Its line starts a column left of slot i, its shadow ends three right of slot i + 1. Its
    // rows lie between those of its ends and the row it starts from; the line is drawn a row
    // higher, the shadow reaches three lower. A denser surface may add a pixel either way.
    const double highest = std::min(kBaselineRow - std::max(sa, sb), m_prevRow);
    const double lowest = std::max(kBaselineRow - std::min(sa, sb), m_prevRow);
    if (slotCentre(i + 1) + 5 < m_fromColumn || slotCentre(i) - 3 >= m_toColumn ||
        lowest + 5 < m_fromRow || highest - 3 >= m_toRow) {
        m_prevRow = rowAt(kSlotSpacing, sa, sb);
        return;
    }
    for (int j = 1; j <= kSlotSpacing; ++j) {
        const int x0 = slotCentre(i) + j;
        const double y = rowAt(j, sa, sb);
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

struct Text {
    QPoint baselineLeft;
    QString text;
};
using Texts = QVarLengthArray<Text, 9>;

QString secondsLabel()
{
    //: Time axis of the graphs, in 9-pixel type left of the graph (about 26 pixels).
    return QCoreApplication::translate("GraphPainter", "%1 sec");
}

// The entry numbers under the graph.
void addNumbers(Texts &texts, int first)
{
    texts.append({QPoint(205, 119), QString::number(first + 10)});
    texts.append({QPoint(405, 119), QString::number(first + 20)});
    texts.append({QPoint(605, 119), QString::number(first + 30)});
}

// The axis labels left of the graph; `seconds` is the time axis's label.
void addAxisLabels(Texts &texts, Kind kind, const QString &seconds)
{
    if (kind == Kind::Percentage) {
        texts.append({QPoint(10, 13), QStringLiteral("100")});
        texts.append({QPoint(21, 113), QStringLiteral("0")});
    } else {
        // Made once for the label as translated: they are asked for at every paint.
        static QString madeFrom;
        static std::array<QString, 6> made;
        if (made[0].isEmpty() || madeFrom != seconds) {
            for (int i = 0; i < 6; ++i)
                made[static_cast<std::size_t>(i)] = seconds.arg(5 * i);
            madeFrom = seconds;
        }
        texts.append({QPoint(9, 13), made[0]});
        texts.append({QPoint(9, 33), made[1]});
        texts.append({QPoint(5, 53), made[2]});
        texts.append({QPoint(5, 73), made[3]});
        texts.append({QPoint(5, 93), made[4]});
        texts.append({QPoint(5, 113), made[5]});
    }
}

Texts textsOf(Kind kind, int first, const QString &seconds)
{
    Texts texts;
    addNumbers(texts, first);
    addAxisLabels(texts, kind, seconds);
    return texts;
}

void beginTexts(QPainter &p)
{
    p.setFont(Labels::instance().font());
    p.setPen(kBlack);
}

// The entry numbers under the graph and the axis labels.
void drawTexts(QPainter &p, Kind kind, int first)
{
    beginTexts(p);
    for (const Text &t : textsOf(kind, first, secondsLabel()))
        Labels::instance().draw(p, t.baselineLeft, t.text);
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

namespace {

// What the background leaves uncovered, and so shows what lies under the canvas: the top row,
// the left column, the rounded corners, and on a screen of fractional ratio the device pixels
// beyond the drawing.
QVarLengthArray<QRect, 8> uncovered(const PixelSurface &s, QSize pixels)
{
    const int w = kCanvasSize.width();
    const int h = kCanvasSize.height();
    QVarLengthArray<QRect, 8> pieces;
    for (const QRect &r :
         {QRect(0, 0, w, 1), QRect(0, 0, 1, h), QRect(0, 0, 1 + kCornerOval, 1 + kCornerOval),
          QRect(w - kCornerOval, 0, kCornerOval, 1 + kCornerOval),
          QRect(0, h - kCornerOval, 1 + kCornerOval, kCornerOval),
          QRect(w - kCornerOval, h - kCornerOval, kCornerOval, kCornerOval)})
        pieces.append(s.deviceRect(r));
    const int right = s.deviceEdge(w);
    const int bottom = s.deviceEdge(h);
    pieces.append(QRect(right, 0, pixels.width() - right, pixels.height()));
    pieces.append(QRect(0, bottom, pixels.width(), pixels.height() - bottom));
    return pieces;
}

// Pixels r of `to` (device pixels) from `from`, whose top-left lies at `origin` of `to`; both
// 32-bit with opaque pixels. What `from` lacks is white, as the underlay is where the backdrop
// ends.
void copyPixels(const QImage &from, QPoint origin, QImage &to, const QRect &r)
{
    const QRect target = r & to.rect();
    if (target.isEmpty())
        return;
    const QRect source = target & from.rect().translated(origin);
    const auto stride = to.bytesPerLine();
    uchar *bits = to.bits();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(bits + y * stride);
        if (source.isEmpty() || y < source.top() || y > source.bottom()) {
            std::fill_n(row + target.left(), target.width(), 0xffffffffu);
            continue;
        }
        const auto *in =
            reinterpret_cast<const quint32 *>(from.constScanLine(y - origin.y())) - origin.x();
        std::fill(row + target.left(), row + source.left(), 0xffffffffu);
        std::memcpy(row + source.left(), in + source.left(),
                    static_cast<std::size_t>(source.width()) * sizeof(quint32));
        std::fill(row + source.right() + 1, row + target.right() + 1, 0xffffffffu);
    }
}

// The device pixels of a rectangle of the drawing, its far edges on the canvas's far edges
// reaching to the image's.
QRect devicePart(double density, QSize pixels, int left, int top, int right, int bottom)
{
    const int w = kCanvasSize.width();
    const int h = kCanvasSize.height();
    const int l = left <= 0 ? 0 : deviceEdge(density, left);
    const int t = top <= 0 ? 0 : deviceEdge(density, top);
    const int r = right >= w ? pixels.width() : deviceEdge(density, right);
    const int b = bottom >= h ? pixels.height() : deviceEdge(density, bottom);
    return QRect(l, t, r - l, b - t);
}

// The device pixels of a rectangle of the drawing, widened to whole pixels of the device.
QRect deviceBox(qreal ratio, const QRect &r)
{
    if (ratio == 1.0)
        return r;
    const int left = static_cast<int>(std::floor(r.left() * ratio));
    const int top = static_cast<int>(std::floor(r.top() * ratio));
    const int right = static_cast<int>(std::ceil((r.left() + r.width()) * ratio));
    const int bottom = static_cast<int>(std::ceil((r.top() + r.height()) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

// The canvas pixels that cover device pixels r, and one more on every side, against the
// rounding of a repaint request into device pixels.
QRect canvasPart(qreal ratio, const QRect &r)
{
    const int left = static_cast<int>(std::floor(r.left() / ratio)) - 1;
    const int top = static_cast<int>(std::floor(r.top() / ratio)) - 1;
    const int right = static_cast<int>(std::ceil((r.left() + r.width()) / ratio)) + 1;
    const int bottom = static_cast<int>(std::ceil((r.top() + r.height()) / ratio)) + 1;
    return QRect(left, top, right - left, bottom - top) & QRect(QPoint(0, 0), kCanvasSize);
}

// A value whose drawing stays below the canvas's top row: the top row shows what lies under the
// canvas, which does not move with the slots.
bool belowTheTopRow(double v, Kind kind)
{
    return v == Series::kNoTime || scaled(v, kind) <= 100;
}

// How far right of slot k the drawing of slot k (an edge, its arrow, its dot) reaches, a column
// for a denser screen included; and how far left of slot k the drawing of slot k and of the
// segment from it reaches.
constexpr int kSlotReachRight = 9;
constexpr int kSlotReachLeft = 7;
// Left of this column the drawing differs between a slot shown first and the same slot shown
// second: the first edge, and the first step of the segment after it.
constexpr int kFirstSlotReach = 40;

// Whether pixels r of the picture all show the plain background.
bool plainWithin(const QImage &image, const QRect &r)
{
    const quint32 plain = 0xff000000u | kBackground.rgb();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        if (!std::all_of(row + r.left(), row + r.right() + 1,
                         [plain](quint32 v) { return v == plain; }))
            return false;
    }
    return true;
}

// Draws device pixels `part` of the picture afresh.
void drawPart(QImage &image, const QRect &part, const GraphOptions &options, Kind kind, int first,
              int count, const Values &values, const QImage &underlay, const Texts &texts)
{
    ImageSurface s(image, part);
    for (const QRect &piece : uncovered(s, image.size()))
        copyPixels(underlay, {}, image, piece & part);
    if (options.gridSize == kGridOff)
        drawWhiteOn(s);
    else
        drawGridOn(s, options.gridSize);
    if (count == 0)
        return;
    const qreal ratio = image.devicePixelRatio();
    GraphDrawing drawing(s, kind, values, first + count, options);
    drawing.onlyWithin(static_cast<int>(std::floor(part.left() / ratio)),
                       static_cast<int>(std::floor(part.top() / ratio)),
                       static_cast<int>(std::ceil((part.right() + 1) / ratio)),
                       static_cast<int>(std::ceil((part.bottom() + 1) / ratio)));
    drawing.draw();

    // The texts that reach into the part. Where the graph leaves the pixels a text changes
    // plain, they become what the text made of them over the plain background before. Otherwise one
    // that reaches out of the part as well is drawn whole, and the pixels it covers outside the
    // part, which were right already, are put back.
    QPainter p;
    Labels &labels = Labels::instance();
    for (const Text &t : texts) {
        const QRect box = deviceBox(ratio, labels.box(t.baselineLeft, t.text)) & image.rect();
        if (!box.intersects(part))
            continue;
        if (const Labels::Inked *inked = labels.inked(t.text, ratio, image.format())) {
            const QRect at = inked->ink.translated(t.baselineLeft * static_cast<int>(ratio));
            if (plainWithin(image, at & part)) {
                copyPixels(inked->pixels, at.topLeft(), image, at & part);
                continue;
            }
        }
        if (!p.isActive()) {
            p.begin(&image);
            setPixelExact(p, true);
            beginTexts(p);
        }
        if (part.contains(box)) {
            labels.draw(p, t.baselineLeft, t.text);
            continue;
        }
        const QImage before = std::as_const(image).copy(box);
        labels.draw(p, t.baselineLeft, t.text);
        for (const QRect &outside : QRegion(box) - QRegion(part))
            copyPixels(before, box.topLeft(), image, outside);
    }
}

} // namespace

struct GraphPicture::Plan {
    enum class What { Nothing, Parts, Everything };
    What what = What::Everything;
    int shift = 0;                   // device columns the kept middle moves to the left
    QRect kept;                      // where the middle lands, device pixels
    QVarLengthArray<QRect, 8> parts; // drawn again, device pixels
    QRect fresh;                     // and the new slots at the right, once the middle moves
    QRect changed = QRect(QPoint(0, 0), kCanvasSize); // canvas pixels
};

GraphPicture::GraphPicture() = default;
GraphPicture::~GraphPicture() = default;
GraphPicture::GraphPicture(GraphPicture &&) noexcept = default;
GraphPicture &GraphPicture::operator=(GraphPicture &&) noexcept = default;

GraphPicture::Shown GraphPicture::shownOf(int graph, const Series &series,
                                          const GraphOptions &options, const QImage &underlay)
{
    Shown next;
    next.valid = true;
    next.underlayKey = underlay.cacheKey();
    next.options = options;
    next.kind = kindOf(graph);
    const Values &values = seriesOf(series, graph);
    const VisibleWindow window =
        visibleWindow(std::min(series.Counter1, static_cast<int>(values.size())));
    next.first = window.first;
    next.count = window.count();
    for (int k = 0; k < next.count; ++k)
        next.values[static_cast<std::size_t>(k)] =
            values[static_cast<std::size_t>(window.first + k)];
    if (next.kind == Kind::Time)
        next.seconds = secondsLabel();
    return next;
}

GraphPicture::Plan GraphPicture::plan(const Shown &next, const QImage &underlay) const
{
    Plan plan;
    const qreal ratio = underlay.devicePixelRatio();
    const Shown &was = m_shown;
    if (!was.valid || m_image.isNull() || was.underlayKey != next.underlayKey ||
        !(was.options == next.options) || was.kind != next.kind || was.seconds != next.seconds)
        return plan;
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (was.first == next.first && was.count == next.count &&
        std::equal(was.values.begin(), was.values.begin() + was.count, next.values.begin(), same)) {
        plan.what = Plan::What::Nothing;
        return plan;
    }
    if (was.count == 0 || next.count == 0)
        return plan;
    for (int k = 0; k < was.count; ++k)
        if (!belowTheTopRow(was.values[static_cast<std::size_t>(k)], was.kind))
            return plan;
    for (int k = 0; k < next.count; ++k)
        if (!belowTheTopRow(next.values[static_cast<std::size_t>(k)], next.kind))
            return plan;
    // The slots move `moved` to the left; `from` is the first slot (in the new places) whose
    // drawing may differ from what the kept picture shows there.
    const int moved = next.first - was.first;
    if (moved < 0 || moved >= was.count)
        return plan;
    int from = 0;
    while (from < next.count && from + moved < was.count &&
           same(next.values[static_cast<std::size_t>(from)],
                was.values[static_cast<std::size_t>(from + moved)]))
        ++from;
    if (from == 0)
        return plan;

    const QSize pixels = m_image.size();
    const int h = kCanvasSize.height();
    const int changedFrom = slotCentre(from - 1) - kSlotReachLeft;
    if (moved == 0) {
        // The kept picture stands; the slots from `from` on are drawn again.
        const int changedTo = slotCentre(std::max(was.count, next.count) - 1) + kSlotReachRight;
        const QRect part = devicePart(ratio, pixels, changedFrom, 0, changedTo, h);
        plan.what = Plan::What::Parts;
        plan.parts.append(part);
        plan.changed = canvasPart(ratio, part);
        return plan;
    }

    // Everything moves: the middle is moved as it is, what stays in its place (the labels and
    // the first slot at the left, the numbers under the graph) and the new slots at the right
    // are drawn again. The middle moves by whole device pixels, and the drawing is the same
    // there only if the density is an exact binary fraction.
    const double shift = moved * kSlotSpacing * ratio;
    if (ratio * 4 != std::floor(ratio * 4) || shift != std::floor(shift))
        return plan;
    int left = kFirstSlotReach;
    Labels &labels = Labels::instance();
    Texts axis;
    addAxisLabels(axis, next.kind, next.seconds);
    for (const Text &t : axis)
        left = std::max(left, labels.box(t.baselineLeft, t.text).right() + 1);
    if (changedFrom <= left)
        return plan;
    plan.what = Plan::What::Parts;
    plan.shift = static_cast<int>(shift);
    // Down to the canvas's last row: below it a device row of a fractional ratio shows the
    // underlay, which stays.
    const int keptLeft = deviceEdge(ratio, left);
    const int keptTop = deviceEdge(ratio, 1);
    plan.kept = QRect(keptLeft, keptTop, deviceEdge(ratio, changedFrom) - keptLeft,
                      deviceEdge(ratio, h) - keptTop);
    // Left of the middle the first slots stand where they stood: drawn again only if one whose
    // drawing reaches there, or the one its segment goes to, holds another value now.
    int reaching = 0;
    while (reaching + 1 < next.count && slotCentre(reaching + 1) - kSlotReachLeft < left)
        ++reaching;
    bool leftStands = reaching + 1 < next.count && reaching + 1 < was.count;
    for (int k = 0; leftStands && k <= reaching + 1; ++k)
        leftStands =
            same(next.values[static_cast<std::size_t>(k)], was.values[static_cast<std::size_t>(k)]);
    if (!leftStands)
        plan.parts.append(devicePart(ratio, pixels, 0, 0, left, h));
    // Only this part shows the new entries: nothing of theirs reaches left of changedFrom.
    plan.fresh = devicePart(ratio, pixels, changedFrom, 0, kCanvasSize.width(), h);
    // The numbers under the graph moved with the middle: the strip from where they are now to
    // where the new ones go is drawn again, in one go.
    Texts numbers;
    addNumbers(numbers, was.first);
    for (Text &t : numbers)
        t.baselineLeft.rx() -= moved * kSlotSpacing;
    addNumbers(numbers, next.first);
    QRect strip;
    for (const Text &t : numbers)
        strip |= deviceBox(ratio, labels.box(t.baselineLeft, t.text)) & plan.kept;
    if (!strip.isEmpty())
        plan.parts.append(strip);
    return plan;
}

QRect GraphPicture::changes(int graph, const Series &series, const GraphOptions &options,
                            const QImage &underlay) const
{
    const Plan p = plan(shownOf(graph, series, options, underlay), underlay);
    return p.what == Plan::What::Nothing ? QRect() : p.changed;
}

QRect GraphPicture::update(int graph, const Series &series, const GraphOptions &options,
                           const QImage &underlay)
{
    const Shown next = shownOf(graph, series, options, underlay);
    const Plan p = plan(next, underlay);
    m_lastDrawn = 0;
    if (p.what == Plan::What::Nothing)
        return {};
    const qreal ratio = underlay.devicePixelRatio();
    const QSize pixels(static_cast<int>(std::ceil(kCanvasSize.width() * ratio)),
                       static_cast<int>(std::ceil(kCanvasSize.height() * ratio)));
    // Texts are drawn as the see-through paint of a dense screen draws them, over opaque pixels
    // of the same kind.
    const QImage::Format format =
        ratio == 1.0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (m_image.size() != pixels || m_image.devicePixelRatio() != ratio ||
        m_image.format() != format) {
        // Room for a few moves of the middle to the right of the picture: see moveMiddle().
        const int room = static_cast<int>(std::ceil(kRoomForMoves * kSlotSpacing * ratio));
        m_strip = QImage(pixels.width() + room, pixels.height(), format);
        showFrom(0, pixels, ratio);
        copyPixels(underlay, {}, m_image, m_image.rect());
    }
    const Values &values = seriesOf(series, graph);
    Texts texts;
    if (next.count > 0)
        texts = textsOf(next.kind, next.first, next.seconds);
    const auto draw = [&](const QRect &part) {
        const QRect drawn = part & m_image.rect();
        m_lastDrawn += static_cast<qint64>(drawn.width()) * drawn.height();
        drawPart(m_image, part, next.options, next.kind, next.first, next.count, values, underlay,
                 texts);
    };
    if (p.what == Plan::What::Everything) {
        draw(m_image.rect());
    } else if (preparedFor(next, p)) {
        // What the new entry moves was drawn ahead: the second strip becomes the picture.
        std::swap(m_strip, m_next);
        showFrom(0, pixels, ratio);
    } else {
        if (p.shift > 0)
            moveMiddle(p.kept, p.shift);
        for (const QRect &part : p.parts)
            draw(part);
    }
    if (p.what == Plan::What::Parts && !p.fresh.isEmpty())
        draw(p.fresh);
    m_nextPlan.reset();
    m_shown = next;
    return p.changed;
}

bool GraphPicture::preparedFor(const Shown &next, const Plan &plan) const
{
    if (!m_nextPlan || plan.what != Plan::What::Parts || m_next.size() != m_strip.size() ||
        m_next.format() != m_strip.format())
        return false;
    const Shown &was = m_nextShown;
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // All but the next entry's value, which was not known.
    if (!was.valid || was.underlayKey != next.underlayKey || !(was.options == next.options) ||
        was.kind != next.kind || was.first != next.first || was.count != next.count ||
        was.seconds != next.seconds ||
        !std::equal(was.values.begin(), was.values.begin() + was.count - 1, next.values.begin(),
                    same))
        return false;
    const Plan &ahead = *m_nextPlan;
    return ahead.shift == plan.shift && ahead.kept == plan.kept && ahead.fresh == plan.fresh &&
           ahead.parts.size() == plan.parts.size() &&
           std::equal(ahead.parts.begin(), ahead.parts.end(), plan.parts.begin());
}

void GraphPicture::prepareNext(int graph, const Series &series, const GraphOptions &options,
                               const QImage &underlay)
{
    if (m_nextPlan || !m_shown.valid || m_image.isNull() || m_shown.count != kSlots)
        return;
    const Shown now = shownOf(graph, series, options, underlay);
    // The picture must show the series as it stands: the next entry is the one after it.
    if (plan(now, underlay).what != Plan::What::Nothing)
        return;
    // The next state, the last value standing in for the new one: the parts drawn ahead do not
    // reach the new slot (the fresh part does), so they do not depend on its value.
    Shown next = now;
    ++next.first;
    const auto last = static_cast<std::size_t>(now.count - 1);
    std::copy(now.values.begin() + 1, now.values.begin() + now.count, next.values.begin());
    next.values[last] = now.values[last];
    Plan p = plan(next, underlay);
    if (p.what != Plan::What::Parts || p.shift <= 0 || p.fresh.isEmpty())
        return;
    Values values = seriesOf(series, graph);
    const auto newEntry = static_cast<std::size_t>(next.first) + last;
    if (newEntry >= values.size())
        return;
    values[newEntry] = next.values[last];

    // The move of moveMiddle, into the left end of the second strip.
    if (m_next.size() != m_strip.size() || m_next.format() != m_strip.format())
        m_next = QImage(m_strip.size(), m_strip.format());
    const int w = m_image.width();
    const int h = m_image.height();
    const int left = p.kept.left();
    const int right = p.kept.right() + 1;
    const auto bytes = [](int pixels) { return static_cast<std::size_t>(pixels) * 4; };
    for (int y = 0; y < h; ++y) {
        const quint32 *shown =
            reinterpret_cast<const quint32 *>(std::as_const(m_strip).constScanLine(y)) + m_column;
        auto *row = reinterpret_cast<quint32 *>(m_next.scanLine(y));
        if (y < p.kept.top() || y > p.kept.bottom()) {
            std::memcpy(row, shown, bytes(w));
        } else {
            std::memcpy(row, shown, bytes(left));
            std::memcpy(row + left, shown + left + p.shift, bytes(right - left));
            std::memcpy(row + right, shown + right, bytes(w - right));
        }
    }
    QImage ahead(m_next.bits(), w, h, m_next.bytesPerLine(), m_next.format());
    ahead.setDevicePixelRatio(m_image.devicePixelRatio());
    const Texts texts = textsOf(next.kind, next.first, next.seconds);
    for (const QRect &part : p.parts)
        drawPart(ahead, part, next.options, next.kind, next.first, next.count, values, underlay,
                 texts);
    m_nextShown = next;
    m_nextPlan = std::make_unique<Plan>(std::move(p));
}

void GraphPicture::showFrom(int column, QSize pixels, qreal ratio)
{
    m_column = column;
    m_image = QImage(m_strip.bits() + static_cast<std::ptrdiff_t>(column) * 4, pixels.width(),
                     pixels.height(), m_strip.bytesPerLine(), m_strip.format());
    m_image.setDevicePixelRatio(ratio);
}

void GraphPicture::moveMiddle(const QRect &kept, int shift)
{
    // The picture shows columns m_column.. of the strip. Shown from `shift` columns further
    // right, its middle has moved `shift` to the left without a pixel copied; what stays in place
    // around it (the labels, the top row, the right end) is copied along. Once the strip's end
    // is reached the picture goes back to its left end, the middle moved there in the copy.
    const int w = m_image.width();
    const int h = m_image.height();
    const int from = m_column;
    const int to = from + shift + w <= m_strip.width() ? from + shift : 0;
    const int left = kept.left();
    const int right = kept.right() + 1;
    const auto bytes = [](int pixels) { return static_cast<std::size_t>(pixels) * 4; };
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(m_strip.scanLine(y));
        const quint32 *was = row + from;
        quint32 *now = row + to;
        if (y < kept.top() || y > kept.bottom()) {
            std::memmove(now, was, bytes(w));
        } else if (to == from + shift) {
            std::memmove(now, was, bytes(left));
            std::memmove(now + right, was + right, bytes(w - right));
        } else {
            std::memmove(now, was, bytes(left));
            std::memmove(now + left, was + left + shift, bytes(right - left));
            std::memmove(now + right, was + right, bytes(w - right));
        }
    }
    showFrom(to, m_image.size(), m_image.devicePixelRatio());
}

} // namespace velkora::graph
