// SPDX-License-Identifier: MIT
#include "stats/graphpainter.h"
#include "stats/pixelpen.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace velkora;
using namespace velkora::graph;

namespace {

// Images are filled with this colour before painting, so a pixel that still has it afterwards was
// left alone by the painter. It must differ from the colours the graph itself uses, or that check
// proves nothing.
const QColor kUntouched(1, 2, 3);
const QColor kBackground(0xF6, 0xF6, 0xF6);
const QColor kGrid(0xD3, 0xD5, 0xC7);
// The shadow of lines and edges. The dots and the arrow cast shadows in colours of their own, the
// two below, so a test can tell which shape shaded a pixel.
const QColor kShadow(0xC3, 0xC7, 0xC7);
const QColor kDotShadow(0xE1, 0xE1, 0xE1);
const QColor kArrowShadow(0x8F, 0x8F, 0x8F);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// A graph to draw: the values of slots 0, 1, ... from index 0, and the options.
struct Scene {
    Kind kind = Kind::Percentage;
    // One entry per slot, copied from index 0 on. The list must be no longer than Values can hold,
    // because render() copies it without a bounds test.
    QList<double> values;
    GraphOptions options;
};

// Puts the numbers on the percentage scale. An empty list gives a scene with no entries, which
// draws just the background and grid.
Scene scores(QList<double> v, GraphOptions o = {})
{
    return {Kind::Percentage, std::move(v), o};
}
Scene times(QList<double> v, GraphOptions o = {})
{
    return {Kind::Time, std::move(v), o};
}
// Makes options that differ from the defaults in what `change` sets. The parameter is a plain
// function pointer, so a lambda passed here must capture nothing.
GraphOptions with(void (*change)(GraphOptions &))
{
    GraphOptions o;
    change(o);
    return o;
}

// Draws a scene by the separate calls, background first and then the graph, without a Series.
// renderSeries() takes the other way in, through paintGraph(), and one test below holds the two
// against each other.
QImage render(const Scene &scene)
{
    QImage img(kCanvasSize, QImage::Format_RGB32);
    img.fill(kUntouched);
    // Slots past the scene's values keep their zeros. They do not count as entries, because
    // GraphIt() is told the number of entries separately.
    Values values{};
    for (int i = 0; i < scene.values.size(); ++i)
        values[std::size_t(i)] = scene.values[i];
    // The background or grid has to come first, since the graph is painted over it. kGridOff is
    // not a spacing to hand to DrawGrid(); it selects the plain background instead.
    QPainter p(&img);
    if (scene.options.gridSize == kGridOff)
        DrawWhite(p);
    else
        DrawGrid(p, scene.options.gridSize);
    GraphIt(p, scene.kind, values, int(scene.values.size()), scene.options);
    return img;
}

// Draws one graph of a series at one device pixel per pixel. The number of entries comes from the
// series' Counter1, so values stored beyond it should leave no trace.
QImage renderSeries(const Series &s, int graph, GraphOptions o = {})
{
    QImage img(kCanvasSize, QImage::Format_RGB32);
    img.fill(kUntouched);
    QPainter p(&img);
    paintGraph(p, graph, s, o);
    return img;
}

// Pixels darker than the background within r: the ink of text.
int inkIn(const QImage &img, const QRect &r)
{
    // The limit of 160 lies below the grid's grey of 210 and the line shadow's 197, so neither
    // counts as ink. The arrow, its shadow and the untouched fill are darker and would count, so r
    // has to stay inside the background and clear of arrows.
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 160)
                ++ink;
    return ink;
}

// The graph drawn into an image of `ratio` device pixels per pixel.
QImage renderDense(const Series &s, int graph, GraphOptions o, int ratio)
{
    QImage img(kCanvasSize * ratio, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the graph is drawn in canvas coordinates and fills the larger image.
    img.setDevicePixelRatio(ratio);
    renderGraph(img, graph, s, o);
    // Back to 1 before the image is copied. With a ratio of 2, drawImage() would lay it down at
    // half its size, and the result is meant to be compared device pixel by device pixel.
    img.setDevicePixelRatio(1);
    // What it leaves see-through shows what lies under it.
    QImage out(img.size(), QImage::Format_RGB32);
    // The same fill as in render(), so a see-through corner comes out as kUntouched here too.
    out.fill(kUntouched);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    return out;
}

// The rows of the top and bottom ink of each column of img (ink: anything but white).
QList<std::pair<int, int>> columnInk(const QImage &img)
{
    QList<std::pair<int, int>> ink;
    for (int x = 0; x < img.width(); ++x) {
        // A column without ink keeps -1 for both rows, which callers must not mistake for a
        // position.
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                // The top is set once, at the first inked row, while the bottom moves on with each
                // further one. A gap between the two does not show in the result.
                top = top < 0 ? y : top;
                bottom = y;
            }
        ink.append({top, bottom});
    }
    return ink;
}

// An underlay with a different colour in every pixel, as a backdrop picture has, at `ratio`
// device pixels a pixel.
QImage patternedUnderlay(qreal ratio)
{
    // The ratio may be fractional, so the size is rounded to whole device pixels.
    QImage underlay((QSizeF(kCanvasSize) * ratio).toSize(), QImage::Format_RGB32);
    underlay.setDevicePixelRatio(ratio);
    // The loop runs over device pixels. Green repeats after 128 rows, but blue tells those rows
    // apart: at x = 3, row 2 gives (3, 4, 5) and row 130 gives (3, 4, 133). The pattern as a whole
    // repeats after 256 pixels each way, so a piece copied a slot too far to the side shows up as
    // wrong colours.
    for (int y = 0; y < underlay.height(); ++y)
        for (int x = 0; x < underlay.width(); ++x)
            underlay.setPixel(x, y, qRgb(x % 256, y * 2 % 256, (x + y) % 256));
    return underlay;
}

// The canvas painted from nothing: what lies under it, then the see-through graph.
QImage paintedFromScratch(int graph, const Series &s, const GraphOptions &o, const QImage &underlay)
{
    const qreal ratio = underlay.devicePixelRatio();
    // Rounded up, so that at a fractional ratio the last, partly covered device pixel still
    // belongs to the graph's image.
    QImage seeThrough(QSize(int(std::ceil(kCanvasSize.width() * ratio)),
                            int(std::ceil(kCanvasSize.height() * ratio))),
                      QImage::Format_ARGB32_Premultiplied);
    seeThrough.setDevicePixelRatio(ratio);
    // Pixels the graph does not paint must stay transparent, or the underlay would not show
    // through in the merge below.
    seeThrough.fill(Qt::transparent);
    renderGraph(seeThrough, graph, s, o);
    // The copy keeps the underlay's pixel ratio. Since seeThrough has the same one, drawing it at
    // 0,0 puts device pixel on device pixel without scaling.
    QImage out = underlay.copy();
    {
        // The inner scope ends the painter before the image's ratio is changed and the image is
        // returned.
        QPainter p(&out);
        p.drawImage(0, 0, seeThrough);
    }
    // From here on the picture is compared in device pixels.
    out.setDevicePixelRatio(1);
    return out;
}

// A value for the next entry: ordinary ones mostly, the ends and the outside of each scale now
// and then (below the floor, the "no time" marker, times above the top).
double pick(quint32 &state, Kind kind)
{
    // A linear congruential step; the unsigned arithmetic wraps at 32 bits by definition. The same
    // start value therefore gives the same run each time, and a failure reported by step number
    // can be repeated.
    state = state * 1103515245u + 12345u;
    // The lowest bits of such a generator repeat after very few steps, so they are dropped before
    // the remainders are taken.
    const quint32 r = state >> 8;
    static const QList<double> scoreEnds{0, 100, -5, Series::kNoTime, 99.9, 0.1};
    static const QList<double> timeEnds{600, 575, 574.5, 574, -240, Series::kNoTime, 700, 0};
    const QList<double> &ends = kind == Kind::Percentage ? scoreEnds : timeEnds;
    // One draw in four takes a special value. With r = 12 the index is 12 / 4 = 3, which is the
    // "no time" marker for scores and 574 for times.
    if (r % 4 == 0)
        return ends[qsizetype(r / 4 % quint32(ends.size()))];
    // Tenths across the whole scale: 0 to 100 for scores, 575 to 600 for times. With r = 1234 a
    // score is 1234 % 1001 = 233, so 23.3, and a time is 575 + 230 / 10 = 598.
    return kind == Kind::Percentage ? double(r % 1001) / 10 : 575 + double(r % 251) / 10;
}

// Adds entries to the graphs' arrays directly, without Series::record(). Each graph gets a value
// of its own, so the average graphs do not follow from the scores and times here; the painter just
// has to draw what it finds.
void appendEntries(Series &s, quint32 &state, int count)
{
    for (int i = 0; i < count; ++i) {
        // Taken once per entry, so that the graphs store their values at the same index before the
        // counter moves on.
        const auto at = std::size_t(s.Counter1);
        // The order of the graphs is part of the sequence, because each pick() moves `state` on.
        // The const_cast is permitted because `s` itself is not const.
        for (int g = 0; g < kGraphCount; ++g)
            const_cast<Values &>(seriesOf(s, g))[at] = pick(state, kindOf(g));
        // The slot kLastWritten is still filled; after it the counter returns to 0 and the next
        // entry overwrites the first.
        s.Counter1 = s.Counter1 < Series::kLastWritten ? s.Counter1 + 1 : 0;
    }
}

// Step `step` of a run: mostly one answer, sometimes several at once (before and past 30), a
// changed entry, a new game, the demonstration set, the series emptied or wrapping.
void advance(Series &s, int step, quint32 &state)
{
    // Steps not named here add one entry. The exceptions are spread out so that ordinary answers
    // lie between them and the kept picture has to recover from each.
    switch (step) {
    case 20:
    // Step 20 starts with 20 entries and step 41 with 46, so several answers at once are tried
    // both before the window slides and while it does.
    case 41:
        appendEntries(s, state, 3);
        break;
    case 33:
        appendEntries(s, state, 5);
        break;
    // Changes a value four entries back, inside the visible window, while the count stays at 44. A
    // picture that compared just the counts would miss it.
    case 38: {
        Values &v = const_cast<Values &>(seriesOf(s, 1));
        v[std::size_t(s.Counter1 - 4)] = 590;
        break;
    }
    case 45:
        // The count goes to 0 but the old values stay in the arrays, so the graph must empty
        // because of the count alone.
        s.Counter1 = 0;
        break;
    case 52:
        FillGraph(s);
        break;
    case 56:
        EmptyGraph(s);
        break;
    case 60:
        // Leaves room for three more entries: the steps 61, 62 and 63 fill the last places, and
        // the third of them sends the counter back to 0. The steps after that run on from the
        // start.
        s.Counter1 = Series::kLastWritten - 2;
        break;
    default:
        appendEntries(s, state, 1);
    }
}

// Empty if the two pictures are alike; else how many pixels differ, by how much, and where.
QString difference(const QImage &a, const QImage &b)
{
    // The quick way out for the usual case. The pixel loops below just serve to describe a
    // failure.
    if (a == b)
        return {};
    // Has to come before the loops, which read both images at coordinates taken from `a`.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    int count = 0;
    // The largest gap in a single colour component. A value of 1 or 2 suggests rounding in a
    // blend, a large one suggests something drawn in the wrong place.
    int most = 0;
    // Starts as a null rectangle. Uniting that with the first differing pixel gives just that
    // pixel, and later ones widen it.
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q)
                continue;
            ++count;
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
            where |= QRect(x, y, 1, 1);
        }
    return QStringLiteral("%1 pixels differ, by up to %2 in a component, within %3,%4 %5x%6")
        .arg(count)
        .arg(most)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

// Brings graph g's kept picture up to date and checks it against a paint from nothing: the same
// pixels, the part it named as changed asked for beforehand, nothing changed outside that part,
// nothing left to draw. `was` is the picture before, in device pixels; it becomes the new one.
// `changed` is set to the part named. Empty if all holds, else what failed.
QString followed(GraphPicture &picture, int g, const Series &s, const GraphOptions &options,
                 const QImage &underlay, QImage &was, QRect &changed)
{
    const qreal ratio = underlay.devicePixelRatio();
    // Must be asked before update(), which brings the picture up to date and so leaves nothing to
    // name.
    const QRect asked = picture.changes(g, s, options, underlay);
    changed = picture.update(g, s, options, underlay);
    if (changed != asked)
        return QStringLiteral("changed another part than it asked for");
    // Brought up to date, it has nothing more to draw until the series changes.
    if (!picture.changes(g, s, options, underlay).isEmpty())
        return QStringLiteral("still asks to draw");
    if (picture.image().devicePixelRatio() != ratio)
        return QStringLiteral("another pixel ratio");
    const QImage fresh = paintedFromScratch(g, s, options, underlay);
    // At a ratio like 1.1 the picture may have a device column more than the canvas covers on
    // the screen.
    QImage now = picture.image()
                     .convertToFormat(QImage::Format_RGB32)
                     .copy(QRect(QPoint(0, 0), fresh.size()));
    now.setDevicePixelRatio(1);
    const QString differs = difference(now, fresh);
    if (!differs.isEmpty())
        return QStringLiteral("against a fresh paint ") + differs;
    // `was` is null on the first call for a picture, when there is nothing earlier to compare
    // with.
    if (!was.isNull()) {
        // Outside the part it names, in device pixels, nothing moved.
        const QRect inside(
            QPoint(int(std::floor(changed.left() * ratio)), int(std::floor(changed.top() * ratio))),
            QPoint(int(std::ceil((changed.right() + 1) * ratio)) - 1,
                   int(std::ceil((changed.bottom() + 1) * ratio)) - 1));
        for (int y = 0; y < now.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(now.constScanLine(y));
            const auto *b = reinterpret_cast<const QRgb *>(was.constScanLine(y));
            // A row above or below the part, or any row if nothing was named, must be unchanged
            // over its full width.
            const bool across = changed.isEmpty() || y < inside.top() || y > inside.bottom();
            // For such a row both bounds are the width: the first comparison then takes the whole
            // row and the second an empty range. For a row that crosses the part, the first takes
            // what lies left of it and the second what lies right. The clamping keeps the pointers
            // within the row.
            const int from = across ? now.width() : std::max(inside.left(), 0);
            const int to = across ? now.width() : std::min(inside.right() + 1, now.width());
            if (!std::equal(a, a + from, b) || !std::equal(a + to, a + now.width(), b + to))
                return QStringLiteral("row %1 changed outside").arg(y);
        }
    }
    // Kept for the next call, and reached just when the checks held.
    was = now;
    return {};
}

// One step of a game as the Stats window sees it: an answer, or options changed.
struct Step {
    // Says which fields count: when true, `changed` is used and the score and time are ignored;
    // when false, the other way round.
    bool options = false;
    int score = 100;      // an answer: 100 right, 0 wrong
    qint64 seconds = 0;   // and its time
    // The complete set of options from this step on, not just the one that differs.
    GraphOptions changed; // options changed: the new ones
};
using Steps = QList<Step>;

Steps answers(const QList<qint64> &seconds)
{
    // A negative time stands for a wrong answer.
    Steps steps;
    // A wrong answer gets a fixed time of 3 seconds: {4, -1} gives 100 in 4 seconds and then 0 in
    // 3. Zero is not negative, so it stands for a right answer in no time.
    for (qint64 t : seconds)
        steps.append(t < 0 ? Step{false, 0, 3, {}} : Step{false, 100, t, {}});
    return steps;
}

// Plays the same times over and over until there are `count` answers, cutting the last round
// short. `seconds` must not be empty, or the loop would never end.
Steps repeated(const QList<qint64> &seconds, int count)
{
    QList<qint64> all;
    // mid() returns the whole list when asked for more than it has. With 14 times and a count of
    // 40 the rounds add 14, 14 and 12.
    while (all.size() < count)
        all.append(seconds.mid(0, count - all.size()));
    return answers(all);
}

} // namespace

// These let the types travel through the columns of Qt Test's data tables. The declarations must
// stand outside the namespaces and before the first use as a column.
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(GraphOptions)
Q_DECLARE_METATYPE(Steps)

class TestGraphPainter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds the data function by its name: the slot with the suffix _data fills the table,
    // then the slot without it runs once for each row. Renaming one of a pair means renaming both.
    void gridRows_data();
    void gridRows();
    void pixels_data();
    void pixels();
    void noEntriesShowsOnlyTheBackground();
    void numbersAndLabelsAppearOnceThereIsAnEntry();
    void windowSlidesAfterThirtyEntries_data();
    void windowSlidesAfterThirtyEntries();
    void demonstrationSetDrawsArrowsGapsAndEdges_data();
    void demonstrationSetDrawsArrowsGapsAndEdges();
    void imageAndPainterPathsPaintTheSamePixels_data();
    void imageAndPainterPathsPaintTheSamePixels();
    void opaqueGraphShowsItsUnderlayWhereTheSeeThroughOneLetItThrough_data();
    void opaqueGraphShowsItsUnderlayWhereTheSeeThroughOneLetItThrough();
    void denseImageDoublesEveryLevelAndUprightShape_data();
    void denseImageDoublesEveryLevelAndUprightShape();
    void denseImageStepsSlantedLinesAndOvalsByDevicePixels();
    void paintGraphDrawsAtThePaintersDensity();
    void keptPictureFollowsARunAsAFreshPaintWould_data();
    void keptPictureFollowsARunAsAFreshPaintWould();
    void answersDrawnOntoTheKeptPictureLookAsAFullRepaint_data();
    void answersDrawnOntoTheKeptPictureLookAsAFullRepaint();
};

void TestGraphPainter::gridRows_data()
{
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<QList<int>>("rows");
    // A value v lies at row 110 - v, so 100 is at row 10 and 0 at row 110. At this spacing a line
    // also falls on row 0, above the scale; the check starts at row 1 and does not look at it.
    QTest::newRow("10") << 0 << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
    QTest::newRow("20") << 1 << QList<int>{90, 70, 50, 30, 10};
    // Thirds fall between rows and are cut down: 110 - 33.3 = 76.7 gives 76, and 110 - 66.7 = 43.3
    // gives 43.
    QTest::newRow("33.3") << 2 << QList<int>{76, 43, 10};
    QTest::newRow("50") << 3 << QList<int>{60, 10};
    QTest::newRow("off") << kGridOff << QList<int>{};
}

void TestGraphPainter::gridRows()
{
    QFETCH(int, gridSize);
    QFETCH(QList<int>, rows);
    GraphOptions o;
    o.gridSize = gridSize;
    // Without entries there is no baseline or curve, so row 110 is expected to be plain background
    // between the vertical lines.
    const QImage img = render(scores({}, o));
    // Column 40 lies between two vertical lines; rows 1..119 inside the rounded background.
    for (int y = 1; y < 120; ++y) {
        const QColor expected = rows.contains(y) ? kGrid : kBackground;
        QVERIFY2(QColor(img.pixel(40, y)) == expected, qPrintable(QString::number(y)));
    }
    if (!rows.isEmpty()) {
        QCOMPARE(QColor(img.pixel(29, rows.first())), kBackground); // lines start at column 30
        QCOMPARE(QColor(img.pixel(30, rows.first())), kGrid);
        QCOMPARE(QColor(img.pixel(629, rows.first())), kGrid);
    }
    // Vertical lines at the 30 slot centres, rows 10 to 110, whatever the spacing.
    const bool vertical = gridSize != kGridOff;
    // Slot n is centred at x = 30 + 20 * n, so these are the slots 0, 15 and 29. Row 45 is free of
    // horizontal lines at each spacing, so a grid colour there can come just from a vertical line.
    for (int x : {30, 330, 610}) {
        QCOMPARE(QColor(img.pixel(x, 45)), vertical ? kGrid : kBackground);
        QCOMPARE(QColor(img.pixel(x, 110)), vertical ? kGrid : kBackground);
        QCOMPARE(QColor(img.pixel(x, 111)), kBackground);
    }
    // One column beside the first line the background is back: the lines are one pixel wide.
    QCOMPARE(QColor(img.pixel(31, 45)), kBackground);
    QCOMPARE(QColor(img.pixel(620, 45)), kBackground);
}

void TestGraphPainter::pixels_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    // The line colours below follow the row: with v = 110 - row, red is 255 * (1 - v / 100) and
    // green is 2 * v, both cut to whole numbers. Row 60 gives 127 and 100, row 61 gives 130 and
    // 98, row 80 gives 178 and 60. On the baseline red is 254.
    const QColor line60(127, 100, 0); // a line point at row 60, drawn one row higher
    // Three equal scores put two level segments at row 60 between x = 30 and x = 70, with an
    // upright edge down to the baseline at each end.
    const Scene level = scores({50, 50, 50});
    QTest::newRow("rounded corner left untouched") << level << QPoint(1, 1) << kUntouched;
    QTest::newRow("column 0 left untouched") << level << QPoint(0, 60) << kUntouched;
    QTest::newRow("background inside") << level << QPoint(10, 1) << kBackground;

    QTest::newRow("baseline") << level << QPoint(300, 110) << kBlack;
    QTest::newRow("baseline starts at 29") << level << QPoint(29, 110) << kBlack;
    QTest::newRow("baseline not before 29") << level << QPoint(28, 110) << kBackground;
    // The shadow of an edge would run on below the baseline. The background colour here shows that
    // the band under the baseline is painted after it.
    QTest::newRow("band covers the edge shadow") << level << QPoint(32, 112) << kBackground;
    QTest::newRow("band covers the last edge shadow") << level << QPoint(72, 113) << kBackground;

    // By its own row this pixel would be (124, 102, 0). The colour of row 60 shows that the
    // segment is painted over the edge.
    QTest::newRow("first segment covers the edge top") << level << QPoint(29, 59) << line60;
    QTest::newRow("first edge below its top") << level << QPoint(29, 61) << QColor(130, 98, 0);
    QTest::newRow("first edge by row") << level << QPoint(30, 80) << QColor(178, 60, 0);
    QTest::newRow("first edge no higher") << level << QPoint(29, 58) << kBackground;
    QTest::newRow("first edge shadow") << level << QPoint(31, 100) << kShadow;
    QTest::newRow("last edge") << level << QPoint(70, 100) << QColor(229, 20, 0);
    QTest::newRow("last edge shadow") << level << QPoint(71, 100) << kShadow;
    QTest::newRow("nothing between the edges") << level << QPoint(45, 100) << kBackground;
    QTest::newRow("nothing after the last edge") << level << QPoint(75, 80) << kBackground;

    QTest::newRow("level curve") << level << QPoint(40, 59) << line60;
    QTest::newRow("level curve, above") << level << QPoint(40, 58) << kBackground;
    // The line at row 59 casts a shadow three rows deep, 60 to 62; the next rows check its first,
    // its last and the one after.
    QTest::newRow("level curve shadow") << level << QPoint(40, 60) << kShadow;
    QTest::newRow("level curve shadow depth") << level << QPoint(40, 62) << kShadow;
    QTest::newRow("level curve shadow ends") << level << QPoint(40, 63) << kBackground;
    const Scene levelStraight =
        scores({50, 50, 50}, with([](GraphOptions &o) { o.straight = true; }));
    QTest::newRow("level straight") << levelStraight << QPoint(40, 59) << line60;
    QTest::newRow("level straight shadow") << levelStraight << QPoint(40, 61) << kShadow;
    const Scene noShadow = scores({50, 50, 50}, with([](GraphOptions &o) { o.shadow = false; }));
    QTest::newRow("no shadow under the line") << noShadow << QPoint(40, 60) << kBackground;
    QTest::newRow("no edge shadow") << noShadow << QPoint(31, 100) << kBackground;

    // Turning colour off blackens the line and its edges, while the grid and the shadows keep
    // their greys.
    const Scene black = scores({50, 50, 50}, with([](GraphOptions &o) { o.color = false; }));
    QTest::newRow("colour off: line black") << black << QPoint(40, 59) << kBlack;
    QTest::newRow("colour off: edge black") << black << QPoint(30, 80) << kBlack;
    QTest::newRow("colour off: shadow kept") << black << QPoint(40, 60) << kShadow;
    QTest::newRow("colour off: grid kept") << black << QPoint(50, 100) << kGrid;

    // The rise of 100 rows takes 20 steps of 5 rows, so step 11 lies at 110 - 55 = row 55, whose
    // colour is (114, 110, 0).
    const Scene rising = scores({0, 100}, with([](GraphOptions &o) { o.straight = true; }));
    // Step 11 (row 55) sweeps over the end of step 10 (row 60).
    QTest::newRow("straight rise, each step by its row")
        << rising << QPoint(40, 59) << QColor(114, 110, 0);

    const Scene top = scores({100, 100});
    QTest::newRow("line at the top") << top << QPoint(40, 9) << QColor(0, 200, 0);
    const Scene bottom = scores({0, 0});
    QTest::newRow("line at the baseline") << bottom << QPoint(40, 109) << QColor(254, 0, 0);

    // 800 leaves a gap, so 590 stands alone in slot 1 at x = 50. It lies (590 - 575) / 25 = 60
    // percent up, at row 50. It gets an edge of its own but no segment to either side.
    const Scene lone = times({800, 590, 800});
    QTest::newRow("lone entry: edge") << lone << QPoint(49, 80) << QColor(178, 60, 0);
    QTest::newRow("lone entry: edge top") << lone << QPoint(50, 49) << QColor(99, 122, 0);
    QTest::newRow("lone entry: shadow") << lone << QPoint(51, 80) << kShadow;
    QTest::newRow("lone entry: no segment before") << lone << QPoint(40, 80) << kBackground;
    QTest::newRow("lone entry: no segment after") << lone << QPoint(60, 49) << kBackground;
    QTest::newRow("lone entry: no first edge") << lone << QPoint(29, 100) << kBackground;

    // 574 is just under the floor of 575, so slot 1 shows an arrow at the baseline. The neighbours
    // end in edges towards it, as they would at a gap.
    const Scene arrow = times({590, 574, 590});
    QTest::newRow("574: falling edge before") << arrow << QPoint(29, 80) << QColor(178, 60, 0);
    QTest::newRow("574: arrow stem top") << arrow << QPoint(49, 97) << kRed;
    QTest::newRow("574: arrow stem") << arrow << QPoint(50, 108) << kRed;
    QTest::newRow("574: arrow left tip") << arrow << QPoint(45, 104) << kRed;
    QTest::newRow("574: arrow right tip") << arrow << QPoint(54, 104) << kRed;
    QTest::newRow("574: tip 2 above the baseline") << arrow << QPoint(49, 109) << kBackground;
    // The arrow's shadow is the arrow moved by 2 to the right and 1 down: the stem's top at 50,97
    // falls on 52,98 and the right tip at 54,104 on 56,105.
    QTest::newRow("574: shadow stem") << arrow << QPoint(52, 98) << kArrowShadow;
    QTest::newRow("574: shadow under the tip") << arrow << QPoint(51, 109) << kArrowShadow;
    // The left tip at 45,104 throws its shadow on exactly this pixel. Red here shows that the
    // arrow is painted after its shadow.
    QTest::newRow("574: inner barb over the shadow") << arrow << QPoint(47, 105) << kRed;
    QTest::newRow("574: shadow right tip") << arrow << QPoint(56, 105) << kArrowShadow;
    QTest::newRow("574: no line over the arrow") << arrow << QPoint(49, 60) << kBackground;
    QTest::newRow("574: rising edge after") << arrow << QPoint(69, 80) << QColor(178, 60, 0);
    const Scene blackArrow = times({590, 574, 590}, with([](GraphOptions &o) { o.color = false; }));
    QTest::newRow("colour off: arrow black") << blackArrow << QPoint(49, 97) << kBlack;
    QTest::newRow("colour off: arrow shadow kept") << blackArrow << QPoint(52, 98) << kArrowShadow;

    // A single value far below the floor gets the same arrow as one just under it, and it works in
    // the first slot, where there is no entry before it.
    const Scene offAlone = times({-240});
    QTest::newRow("off-scale first entry: arrow in slot 0") << offAlone << QPoint(29, 97) << kRed;

    const auto ticks = [](GraphOptions &o) { o.ticks = true; };
    const Scene dotsTop = scores({100, 100}, with(ticks));
    // The dots have a brighter scale than the line: (0, 255, 0) at the top where the line has (0,
    // 200, 0), and (254, 55, 0) on the baseline where the line has (254, 0, 0).
    QTest::newRow("dot at the top") << dotsTop << QPoint(29, 9) << QColor(0, 255, 0);
    QTest::newRow("dot outline") << dotsTop << QPoint(27, 9) << kBlack;
    QTest::newRow("dot shadow") << dotsTop << QPoint(34, 13) << kDotShadow;
    const Scene dotsBottom = scores({0, 0}, with(ticks));
    QTest::newRow("dot at the baseline") << dotsBottom << QPoint(29, 109) << QColor(254, 55, 0);
    // The dot's outline reaches below the baseline and stays visible, so the dots must be painted
    // after the band.
    QTest::newRow("dot over the band") << dotsBottom << QPoint(29, 112) << kBlack;
    // The shadow switch also governs the dots: the pixel tested is the one that holds the dot's
    // shadow when it is on.
    const Scene dotsNoShadow = scores({100, 100}, with([](GraphOptions &o) {
                                          o.ticks = true;
                                          o.shadow = false;
                                      }));
    QTest::newRow("ticks without shadow") << dotsNoShadow << QPoint(34, 13) << kBackground;
    const Scene dotsBlack = scores({100, 100}, with([](GraphOptions &o) {
                                       o.ticks = true;
                                       o.color = false;
                                   }));
    QTest::newRow("colour off: dot black") << dotsBlack << QPoint(29, 9) << kBlack;
}

void TestGraphPainter::pixels()
{
    QFETCH(Scene, scene);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    // Each row paints its scene afresh and looks at one pixel, so the row's name tells which
    // detail broke.
    QCOMPARE(QColor(render(scene).pixel(at)), colour);
}

void TestGraphPainter::noEntriesShowsOnlyTheBackground()
{
    Series s;
    // A value is stored but not counted, so this catches a painter that looks at the values
    // instead of the count.
    s.Scores[0] = 50;
    s.Counter1 = 0;
    const QImage withData = renderSeries(s, 0);
    const QImage bare = render(scores({}));
    QCOMPARE(withData, bare);
    QCOMPARE(QColor(bare.pixel(40, 110)), kBackground);
}

void TestGraphPainter::numbersAndLabelsAppearOnceThereIsAnEntry()
{
    // Number 10 belongs to slot 9, at x = 30 + 9 * 20 = 210, and number 30 to slot 29, at x = 610.
    // The two labels sit left of the plot, beside the top of the scale and beside the baseline.
    const QRect number10(205, 110, 12, 10);
    const QRect number30(605, 110, 12, 10);
    const QRect label100(10, 4, 15, 10);
    const QRect label25sec(5, 104, 14, 10);
    const QImage none = render(scores({}));
    QCOMPARE(inkIn(none, number10), 0);
    QCOMPARE(inkIn(none, label100), 0);
    // A single entry is enough to bring out the whole row of numbers, even under slots that are
    // still empty.
    const QImage one = render(scores({50}));
    QVERIFY(inkIn(one, number10) > 0);
    QVERIFY(inkIn(one, number30) > 0);
    QVERIFY(inkIn(one, label100) > 0);
    // The label at the foot of the scale belongs to the times, so a score graph must leave that
    // place free.
    QCOMPARE(inkIn(one, label25sec), 0);
    const QImage oneTime = render(times({590}));
    QVERIFY(inkIn(oneTime, label25sec) > 0);
}

void TestGraphPainter::windowSlidesAfterThirtyEntries_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("lit");
    QTest::addColumn<QPoint>("dark");
    // Entry 0 scores 0, every later one 50: slot 0 only rises to row 59 once entry 0 has left.
    QTest::newRow("1: edge at slot 0") << 1 << QPoint(30, 109) << QPoint(29, 80);
    // Slot 28 is at x = 30 + 28 * 20 = 590. The dark pixel beside slot 29 shows that stored values
    // beyond the count are not drawn.
    QTest::newRow("29: last edge at slot 28") << 29 << QPoint(589, 80) << QPoint(609, 80);
    // The last count at which nothing has moved: entry 0 is still in slot 0, and its score of 0
    // raises no edge at the left.
    QTest::newRow("30: last edge at slot 29") << 30 << QPoint(609, 80) << QPoint(29, 80);
    // With 31 entries the window begins at index 31 - 30 = 1, so a score of 50 now stands in slot
    // 0.
    QTest::newRow("31: entry 1 in slot 0") << 31 << QPoint(30, 80) << QPoint(20, 80);
}

void TestGraphPainter::windowSlidesAfterThirtyEntries()
{
    QFETCH(int, n);
    QFETCH(QPoint, lit);
    QFETCH(QPoint, dark);
    Series s;
    // Filled well past the largest count tested, so that an entry too many would show.
    for (int i = 1; i < 40; ++i)
        s.Scores[std::size_t(i)] = 50;
    s.Counter1 = n;
    const QImage img = renderSeries(s, 0);
    const QColor litColour(img.pixel(lit));
    // Asks just that the graph painted something here, since the exact colours are tested
    // elsewhere.
    QVERIFY(litColour != kBackground && litColour != kGrid && litColour != kUntouched);
    QCOMPARE(QColor(img.pixel(dark)), kBackground);
}

void TestGraphPainter::demonstrationSetDrawsArrowsGapsAndEdges_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // Times: -240 (arrow), 599, 800 (gap), 598, 800, 800, 596, 592, ...
    QTest::newRow("times: arrow in slot 0") << 1 << QPoint(29, 97) << kRed;
    // 599 stands alone between the arrow and the gap, so its slot has both a rising and a falling
    // edge, at x = 49 and x = 50. Both take the colour of row 100, where v is 10.
    QTest::newRow("times: rising edge at slot 1") << 1 << QPoint(49, 100) << QColor(229, 20, 0);
    QTest::newRow("times: falling edge at slot 1") << 1 << QPoint(50, 100) << QColor(229, 20, 0);
    // With no entry in the slot, its vertical grid line stays visible.
    QTest::newRow("times: gap at slot 2") << 1 << QPoint(70, 60) << kGrid;
    QTest::newRow("times: gap between") << 1 << QPoint(60, 60) << kBackground;
    QTest::newRow("times: 575 starts on the baseline")
        << 1 << QPoint(329, 109) << QColor(254, 0, 0);
    QTest::newRow("times: 540 arrow in slot 27") << 1 << QPoint(569, 97) << kRed;
    QTest::newRow("times: 420 arrow in slot 29") << 1 << QPoint(609, 97) << kRed;
    QTest::newRow("scores: first edge") << 0 << QPoint(30, 20) << QColor(25, 180, 0);
    QTest::newRow("scores: level at the top") << 0 << QPoint(40, 9) << QColor(0, 200, 0);
    QTest::newRow("averages: baseline") << 2 << QPoint(400, 110) << kBlack;
    QTest::newRow("average times: 599 first edge") << 3 << QPoint(29, 20) << QColor(25, 180, 0);
}

void TestGraphPainter::demonstrationSetDrawsArrowsGapsAndEdges()
{
    QFETCH(int, graph);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    Series s;
    // Sets the values and the count together; renderSeries() depends on both.
    FillGraph(s);
    QCOMPARE(QColor(renderSeries(s, graph).pixel(at)), colour);
}

void TestGraphPainter::imageAndPainterPathsPaintTheSamePixels_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<GraphOptions>("options");
    const GraphOptions plain;
    GraphOptions every;
    every.ticks = true;
    every.straight = true;
    every.gridSize = 0;
    GraphOptions black;
    black.color = false;
    black.shadow = false;
    black.gridSize = kGridOff;
    // The three sets of options differ in the grid, the shape of the line, the dots, the colour
    // and the shadow, so the graphs are tried along quite different drawing branches.
    for (int g = 0; g < kGraphCount; ++g) {
        QTest::addRow("graph %d, creation options", g) << g << plain;
        QTest::addRow("graph %d, every option", g) << g << every;
        QTest::addRow("graph %d, black, no grid", g) << g << black;
    }
}

void TestGraphPainter::imageAndPainterPathsPaintTheSamePixels()
{
    QFETCH(int, graph);
    QFETCH(GraphOptions, options);
    Series s;
    FillGraph(s);
    QImage direct(kCanvasSize, QImage::Format_RGB32);
    // Both pictures start from the same fill, so a pixel painted on one way and left alone on the
    // other also counts as a difference.
    direct.fill(kUntouched);
    {
        QPainter p(&direct);
        if (options.gridSize == kGridOff)
            DrawWhite(p);
        else
            DrawGrid(p, options.gridSize);
        GraphIt(p, kindOf(graph), seriesOf(s, graph), s.Counter1, options);
    }
    QCOMPARE(renderSeries(s, graph, options), direct);
}

void TestGraphPainter::opaqueGraphShowsItsUnderlayWhereTheSeeThroughOneLetItThrough_data()
{
    // Calling the other data function fills this test's table with the same columns and rows.
    imageAndPainterPathsPaintTheSamePixels_data();
}

void TestGraphPainter::opaqueGraphShowsItsUnderlayWhereTheSeeThroughOneLetItThrough()
{
    QFETCH(int, graph);
    QFETCH(GraphOptions, options);
    Series s;
    FillGraph(s);
    // An underlay with a different colour in every pixel, as a backdrop picture has.
    QImage underlay(kCanvasSize, QImage::Format_RGB32);
    for (int y = 0; y < underlay.height(); ++y)
        for (int x = 0; x < underlay.width(); ++x)
            underlay.setPixel(x, y, qRgb(x % 256, y * 2 % 256, (x + y) % 256));
    // The two images share their pixels until the painter writes. The write gives seeThrough its
    // own copy, and the underlay stays clean for GraphPicture.
    QImage seeThrough = underlay;
    {
        QPainter p(&seeThrough);
        paintGraph(p, graph, s, options);
    }
    // Twice: the second paint keeps the picture.
    GraphPicture picture;
    // A new picture has nothing to keep, so it names the whole canvas. The same call again finds
    // nothing changed and names an empty rectangle.
    QCOMPARE(picture.update(graph, s, options, underlay), QRect(QPoint(0, 0), kCanvasSize));
    QCOMPARE(picture.update(graph, s, options, underlay), QRect());
    QCOMPARE(picture.image(), seeThrough);
}

void TestGraphPainter::denseImageDoublesEveryLevelAndUprightShape_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<GraphOptions>("options");
    // Runs up to and including kGridOff, so the plain background is tried as well.
    for (int grid = 0; grid <= kGridOff; ++grid) {
        GraphOptions o;
        o.gridSize = grid;
        QTest::addRow("no entries, grid %d", grid) << 0 << o;
    }
    GraphOptions straight;
    straight.straight = true;
    QTest::newRow("level line, shadow, colour") << 12 << straight;
    GraphOptions curved;
    QTest::newRow("level line, curved") << 30 << curved;
}

// At twice the density the grid, the background, level lines and edges are the same drawing:
// each pixel becomes a 2 x 2 block. (The texts and slanted lines are drawn finer.)
void TestGraphPainter::denseImageDoublesEveryLevelAndUprightShape()
{
    QFETCH(int, entries);
    QFETCH(GraphOptions, options);
    Series s;
    for (int i = 0; i < entries; ++i)
        s.Scores[std::size_t(i)] = 50;
    s.Counter1 = entries;
    const QImage once = renderDense(s, 0, options, 1);
    const QImage twice = renderDense(s, 0, options, 2);
    QCOMPARE(twice.size(), kCanvasSize * 2);
    // Fast transformation repeats the nearest pixel without blending, so each pixel becomes an
    // exact 2 x 2 block.
    const QImage doubled =
        once.scaled(kCanvasSize * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Left of x = 30 and below the baseline stand the labels and numbers; the background's
    // rounded corners are cut finer.
    const QRect plot(60, 20, 1180, 202);
    QCOMPARE(twice.copy(plot), doubled.copy(plot));
}

void TestGraphPainter::denseImageStepsSlantedLinesAndOvalsByDevicePixels()
{
    QImage img(QSize(24, 14), QImage::Format_RGB32);
    // The image is 12 x 7 pixels of the drawing, at two device pixels each. The pen takes its
    // coordinates in the former, while columnInk() reports the latter.
    img.setDevicePixelRatio(2);
    img.fill(Qt::white);
    ImageSurface surface(img);
    PixelPen pen(surface);
    pen.setColour(Qt::black);
    pen.line(0, 0, 10, 5);
    // The line falls by one device row at a time, ten times on its way down five pixels of
    // the drawing (a doubled line would fall by two rows five times).
    const auto ink = columnInk(img);
    QCOMPARE(ink[0].first, 0);
    int steps = 0;
    // The line ends in the pixel at x = 10, which covers the device columns 20 and 21. The columns
    // after that have no ink, and their -1 would upset the differences.
    for (int x = 1; x < 22; ++x) {
        const int fall = ink[x].first - ink[x - 1].first;
        QVERIFY2(fall == 0 || fall == 1, qPrintable(QString::number(x)));
        steps += fall;
    }
    QCOMPARE(steps, 10);

    // A dot's outline is one pixel of the drawing wide: two device pixels.
    QImage dot(QSize(12, 12), QImage::Format_RGB32);
    dot.setDevicePixelRatio(2);
    dot.fill(Qt::white);
    ImageSurface dotSurface(dot);
    PixelPen dotPen(dotSurface);
    dotPen.setColour(Qt::red);
    // Filled before it is framed, so that the black outline lies over the red.
    dotPen.fillOval(QRect(0, 0, 6, 6));
    dotPen.setColour(Qt::black);
    dotPen.frameOval(QRect(0, 0, 6, 6));
    QList<QRgb> middle;
    // Row 6 crosses the oval at its middle, where the outline is upright and its width can be
    // counted.
    for (int x = 0; x < 12; ++x)
        middle.append(dot.pixel(x, 6));
    const QRgb k = qRgb(0, 0, 0);
    const QRgb r = qRgb(255, 0, 0);
    QCOMPARE(middle, (QList<QRgb>{k, k, r, r, r, r, r, r, r, r, k, k}));
}

void TestGraphPainter::paintGraphDrawsAtThePaintersDensity()
{
    Series s;
    FillGraph(s);
    const GraphOptions o;
    QImage painted(kCanvasSize * 2, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(2);
    // The same colour that renderDense() puts under its image, so the see-through corners agree
    // too.
    painted.fill(kUntouched);
    {
        QPainter p(&painted);
        paintGraph(p, 0, s, o);
    }
    painted.setDevicePixelRatio(1);
    const QImage twice = renderDense(s, 0, o, 2);
    // Converted because renderDense() returns RGB32; images in different formats do not compare as
    // equal.
    QCOMPARE(painted.convertToFormat(QImage::Format_RGB32), twice);

    // The label "100" is set at the finer resolution in the same place, not enlarged.
    const QImage once = renderDense(s, 0, o, 1);
    const QRect label(8, 3, 20, 12);
    const QRect label2(label.topLeft() * 2, label.size() * 2);
    const QImage doubled =
        once.scaled(kCanvasSize * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(twice.copy(label2) != doubled.copy(label2));
    const int ink = inkIn(twice, label2);
    QVERIFY(ink > 0);
    // The amount of ink must stay within half of that in the enlarged label: for 200 dark pixels
    // there, 101 to 299 pass here. That rules out text set at half or double the size.
    QVERIFY(std::abs(ink - inkIn(doubled, label2)) < inkIn(doubled, label2) / 2);
}

void TestGraphPainter::keptPictureFollowsARunAsAFreshPaintWould_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<GraphOptions>("options");
    QTest::addColumn<bool>("optionsChange");
    QTest::addColumn<bool>("drawnAhead");
    GraphOptions every;
    every.ticks = true;
    every.straight = true;
    every.gridSize = 0;
    GraphOptions black;
    black.color = false;
    black.shadow = false;
    black.gridSize = kGridOff;
    // 1.25 and 1.5 move by whole device pixels; at 1.1 a slot's move does not.
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 1.1})
        for (bool ahead : {false, true}) {
            const char *drawn = ahead ? ", drawn ahead" : "";
            QTest::addRow("%g, creation options%s", ratio, drawn)
                << ratio << GraphOptions{} << false << ahead;
            QTest::addRow("%g, every option%s", ratio, drawn) << ratio << every << false << ahead;
            QTest::addRow("%g, black, no grid%s", ratio, drawn) << ratio << black << false << ahead;
        }
    // Here the grid and the dots change during the run, at each ninth step.
    QTest::newRow("1, options changing") << 1.0 << GraphOptions{} << true << false;
    QTest::newRow("1.5, options changing") << 1.5 << GraphOptions{} << true << false;
    QTest::newRow("1.5, options changing, drawn ahead") << 1.5 << GraphOptions{} << true << true;
}

// Along a run of answers the kept picture is what a paint from nothing gives, and it says
// where it changed: nothing changed outside that part.
void TestGraphPainter::keptPictureFollowsARunAsAFreshPaintWould()
{
    QFETCH(qreal, ratio);
    QFETCH(GraphOptions, options);
    QFETCH(bool, optionsChange);
    QFETCH(bool, drawnAhead);
    const QImage underlay = patternedUnderlay(ratio);
    Series s;
    quint32 state = 1;
    // One picture for each graph, kept through the whole run. Making them anew at each step would
    // turn each update into a full paint and test nothing.
    std::array<GraphPicture, kGraphCount> kept;
    std::array<QImage, kGraphCount> before;
    // Guards the point of the test: a picture that repainted the whole canvas each time would pass
    // the pixel checks, but not the count at the end.
    int parts = 0; // the paints of only a part
    for (int step = 0; step < 70; ++step) {
        advance(s, step, state);
        // First at step 8, then 17, 26 and so on. The grid size goes round through the spacings
        // and kGridOff, and the dots switch on and off.
        if (optionsChange && step % 9 == 8) {
            options.gridSize = (options.gridSize + 1) % (kGridOff + 1);
            options.ticks = !options.ticks;
        }
        for (int g = 0; g < kGraphCount; ++g) {
            GraphPicture &picture = kept[std::size_t(g)];
            QImage &was = before[std::size_t(g)];
            // Must be read before followed(), which stores the new picture in `was`.
            const bool first = was.isNull();
            QRect changed;
            const QString failed = followed(picture, g, s, options, underlay, was, changed);
            QVERIFY2(failed.isEmpty(),
                     qPrintable(QStringLiteral("step %1, graph %2: ").arg(step).arg(g) + failed));
            if (!first && !changed.isEmpty() && changed.width() < kCanvasSize.width())
                ++parts;
            // Prepared after the checks, so that the next step starts from a picture with work
            // done in advance. What the step then brings may be something other than one more
            // answer, and the result must be right all the same.
            if (drawnAhead)
                picture.prepareNext(g, s, options, underlay);
        }
    }
    // The run went the kept picture's way: the answers before the 30th drew only their slots.
    QVERIFY2(parts >= kGraphCount * 25, qPrintable(QString::number(parts)));
}

void TestGraphPainter::answersDrawnOntoTheKeptPictureLookAsAFullRepaint_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Steps>("steps");
    QList<std::pair<const char *, Steps>> games;
    games.append({"first answers", answers({4, 2, -1, 11, 6})});
    games.append({"past 30, the middle moves", repeated({3, 7, 1, 12, 5, 9, 2, -1, 16}, 45)});
    // Past 25 seconds a time lies below the graph, shown by the red arrow; 0 seconds is the top.
    games.append({"slow answers past 25 s, arrows",
                  repeated({3, 30, 8, 26, 41, 12, 25, 24, 60, 2, 0, 27, -1, 33}, 42)});
    games.append(
        {"wrong answers", repeated({-1, 5, -1, -1, 9, -1, -1, -1, 4, 14, -1, 2, 30, -1}, 40)});
    // The options changed between answers, before and past 30 entries.
    Steps changing;
    const QList<void (*)(GraphOptions &)> changes{
        [](GraphOptions &o) { o.gridSize = 0; },  [](GraphOptions &o) { o.ticks = true; },
        [](GraphOptions &o) { o.gridSize = 2; },  [](GraphOptions &o) { o.straight = true; },
        [](GraphOptions &o) { o.gridSize = 3; },  [](GraphOptions &o) { o.color = false; },
        [](GraphOptions &o) { o.gridSize = 4; },  [](GraphOptions &o) { o.shadow = false; },
        [](GraphOptions &o) { o.gridSize = 1; },  [](GraphOptions &o) { o.ticks = false; },
        [](GraphOptions &o) { o.color = true; },  [](GraphOptions &o) { o.straight = false; },
        [](GraphOptions &o) { o.shadow = true; }, [](GraphOptions &o) { o.ticks = true; }};
    // Gathers the changes as they come, so each options step carries the earlier ones along.
    GraphOptions o;
    const Steps played = repeated({6, -1, 28, 3, 10, 0, 19}, 42);
    for (int i = 0; i < played.size(); ++i) {
        // An options step goes in before each third answer. At i = 2 it uses change 0, at i = 5
        // change 1, and at i = 41 change 13, so 42 answers use each of the 14 changes once.
        if (i % 3 == 2) {
            changes[i / 3 % changes.size()](o);
            changing.append(Step{true, 0, 0, o});
        }
        changing.append(played[i]);
    }
    games.append({"grid and options changed between answers", changing});
    QTest::addColumn<bool>("drawnAhead");
    for (qreal ratio : {1.0, 2.0})
        for (const auto &[name, steps] : games)
            for (bool ahead : {false, true})
                QTest::addRow("%s, ratio %g%s", name, ratio, ahead ? ", drawn ahead" : "")
                    << ratio << steps << ahead;
}

// A game's answers drawn onto the kept pictures, only what each adds, give the pixels a paint of
// the whole graph from nothing gives; and an answer drew afresh only a small part.
void TestGraphPainter::answersDrawnOntoTheKeptPictureLookAsAFullRepaint()
{
    QFETCH(qreal, ratio);
    QFETCH(Steps, steps);
    QFETCH(bool, drawnAhead);
    const QImage underlay = patternedUnderlay(ratio);
    Series s;
    GraphOptions options;
    std::array<GraphPicture, kGraphCount> kept;
    std::array<QImage, kGraphCount> before;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        // An options step adds no entry, so the picture has to notice that the options differ
        // although the series is the same.
        if (step.options)
            options = step.changed;
        else
            s.record(step.score, step.seconds, QStringLiteral("C"));
        for (int g = 0; g < kGraphCount; ++g) {
            GraphPicture &picture = kept[std::size_t(g)];
            QImage &was = before[std::size_t(g)];
            QRect changed;
            const QString failed = followed(picture, g, s, options, underlay, was, changed);
            const QString where =
                QStringLiteral("step %1 (entry %2), graph %3: ").arg(i).arg(s.Counter1).arg(g);
            QVERIFY2(failed.isEmpty(), qPrintable(where + failed));
            // Past the first answer an answer draws a slot's worth afresh, with the labels and
            // the numbers once the middle moves; drawn ahead, only its slot.
            const qint64 area = qint64(was.width()) * was.height();
            // The first answer is exempt because it also brings the baseline, the labels and the
            // numbers. Later answers must draw less than a quarter of the picture.
            if (!step.options && s.Counter1 > 1)
                QVERIFY2(picture.lastDrawn() * 4 < area,
                         qPrintable(where + QString::number(picture.lastDrawn())));
            // Once the window slides, a picture prepared in advance has to stay under a tenth. A
            // change of options gives no such promise and is left out.
            if (drawnAhead && !step.options && s.Counter1 > kSlots)
                QVERIFY2(picture.lastDrawn() * 10 < area,
                         qPrintable(where + QString::number(picture.lastDrawn())));
            // Between answers.
            if (drawnAhead)
                picture.prepareNext(g, s, options, underlay);
        }
    }
}

// Supplies main() with the application object that Qt needs for drawing text. The moc output is
// included below because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestGraphPainter)
#include "tst_graphpainter.moc"
