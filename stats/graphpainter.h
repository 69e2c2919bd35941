// SPDX-License-Identifier: MIT
#pragma once

#include "stats/graphdata.h"

#include <QImage>
#include <QSize>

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
// What the opaque paint of one canvas keeps for the next: its background and grid over the
// underlay.
struct GraphLayer {
    qint64 underlayKey = 0;
    int gridSize = -1;
    QImage image;
};
// The same over `underlay`, what lies under the canvas (of the canvas's size): the cut corners
// show it, so the canvas paints every pixel itself; the background and its grid are kept in
// `kept` from paint to paint.
void paintGraph(QPainter &p, int graph, const Series &series, const GraphOptions &options,
                const QImage &underlay, GraphLayer &kept);

} // namespace velkora::graph
