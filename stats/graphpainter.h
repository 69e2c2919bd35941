// SPDX-License-Identifier: MIT
#pragma once

#include "stats/graphdata.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <memory>

class QPainter;

namespace velkora::graph {

class PixelSurface;

// The drawing options of the Stats window, read afresh at every paint.
struct GraphOptions {
    int gridSize = 1; // RadioGridSize: 0 = 10, 1 = 20, 2 = 33.333, 3 = 50 units, 4 = no grid
    bool ticks = false;
    bool color = true;
    bool shadow = true;
    bool straight = false;
    bool operator==(const GraphOptions &) const = default;
};

inline constexpr int kGridOff = 4;
// Spacing in graph units of RadioGridSize 0 to 3.
double gridSpacing(int gridSize);

// The backgrounds: a rounded rectangle in #F6F6F6, with or without the grid.
void DrawWhite(QPainter &p, QSize canvas = kCanvasSize);
void DrawGrid(QPainter &p, int gridSize, QSize canvas = kCanvasSize);
// One graph of n entries of `values` (the whole array; the last 30 entries are drawn).
void GraphIt(QPainter &p, Kind kind, const Values &values, int n, const GraphOptions &options);
// The off-scale arrow of slot i + 1 (i = -1 gives slot 0).
void DrawPlus(QPainter &p, int i, bool color);

// The same shapes on any pixel surface (the texts need a painter).
void drawWhiteOn(PixelSurface &s, QSize canvas = kCanvasSize);
void drawGridOn(PixelSurface &s, int gridSize, QSize canvas = kCanvasSize);
void drawPlusOn(PixelSurface &s, int i, bool color);

// The whole paint of graph 0..3 (background, then the graph of its series) into a 32-bit
// image of the canvas's size, which starts see-through. An image with a pixel ratio above 1 gets
// the same drawing at its finer resolution.
void renderGraph(QImage &canvas, int graph, const Series &series, const GraphOptions &options);
// The same through any painter: rendered into an image of the painter's device pixels, then
// drawn in one go.
void paintGraph(QPainter &p, int graph, const Series &series, const GraphOptions &options);
// What one canvas shows, kept from paint to paint: the background, the graph and its texts
// over what lies under the canvas, in the device's pixels. It is drawn whole once; after that only
// the part that changed is drawn again, over what is kept: a new answer adds to the right end,
// and once 30 entries are shown it moves every slot one to the left as well.
class GraphPicture {
public:
    GraphPicture();
    ~GraphPicture();
    GraphPicture(GraphPicture &&) noexcept;
    GraphPicture &operator=(GraphPicture &&) noexcept;
    // The part of the canvas (in its pixels) that update() would draw again; empty if none.
    // `underlay` is what lies under the canvas, of the canvas's size and the screen's pixel ratio.
    QRect changes(int graph, const Series &series, const GraphOptions &options,
                  const QImage &underlay) const;
    // Brings the picture up to date; returns the part that changed.
    QRect update(int graph, const Series &series, const GraphOptions &options,
                 const QImage &underlay);
    // The opaque picture, with the underlay's pixel ratio.
    const QImage &image() const { return m_image; }
    // The device pixels the last update drew afresh (at most: parts may overlap); the rest of
    // the picture it kept or moved.
    qint64 lastDrawn() const { return m_lastDrawn; }
    // Once 30 entries are shown, draws ahead, beside the picture, what the next entry moves and
    // does not change: the middle moved a slot, the labels and the numbers under it. An update
    // that adds that entry then draws only its slot. Meant for the time between answers.
    void prepareNext(int graph, const Series &series, const GraphOptions &options,
                     const QImage &underlay);

private:
    // What the picture shows: the state it was last drawn from.
    struct Shown {
        bool valid = false;
        qint64 underlayKey = 0;
        GraphOptions options;
        Kind kind = Kind::Percentage;
        int first = 0;
        int count = 0;
        std::array<double, kSlots> values{};
        QString seconds; // the time axis's label, as translated
    };
    struct Plan;
    static Shown shownOf(int graph, const Series &series, const GraphOptions &options,
                         const QImage &underlay);
    Plan plan(const Shown &next, const QImage &underlay) const;

    // How many moves of the middle the strip has room for before it is copied back.
    static constexpr int kRoomForMoves = 4;
    void showFrom(int column, QSize pixels, qreal ratio);
    void moveMiddle(const QRect &kept, int shift);
    bool preparedFor(const Shown &next, const Plan &plan) const;

    Shown m_shown;
    QImage m_strip; // the picture and room to its right, in the device's pixels
    QImage m_image; // the picture: columns m_column.. of the strip
    int m_column = 0;
    qint64 m_lastDrawn = 0;
    // Drawn ahead by prepareNext(): the next picture at the left end of a second strip, but for
    // the next entry's slot; the state it was drawn for, whose last value is a stand-in; and the
    // plan it followed.
    QImage m_next;
    Shown m_nextShown;
    std::unique_ptr<Plan> m_nextPlan;
};

} // namespace velkora::graph
