// SPDX-License-Identifier: MIT
#pragma once

#include "core/series.h"

#include <QColor>
#include <QSize>

#include <array>

// What the four graphs of the Stats window plot and how a stored value becomes a point.
// Canvas coordinates: origin at the canvas's top-left corner, one graph unit = one pixel.
namespace velkora::graph {

using Values = std::array<double, Series::kHighestIndex + 1>;

enum class Kind { Percentage = 0, Time = 1 };

inline constexpr int kGraphCount = 4;
inline constexpr int kSlots = 30;
inline constexpr QSize kCanvasSize{630, 120};
inline constexpr int kBaselineRow = 110; // s = 0
inline constexpr int kTopRow = 10;       // s = 100
inline constexpr int kFirstSlotCentre = 30;
inline constexpr int kSlotSpacing = 20;

// s = v * factor + offset; values below the floor lie under the plotting range.
struct Scale {
    double factor;
    double offset;
    double floor;
};

// Time: 0 seconds (600) at the top, 25 seconds (575) on the baseline, 4 units per second.
constexpr Scale scaleOf(Kind kind)
{
    return kind == Kind::Percentage ? Scale{1, 0, 0} : Scale{4, -2300, 575};
}

// Graphs 0 and 2 are scores (percentage), 1 and 3 times.
constexpr Kind kindOf(int graph)
{
    return graph % 2 == 0 ? Kind::Percentage : Kind::Time;
}

// Scores, TimeTo100s, AverageScores, Average100s for graphs 0 to 3.
const Values &seriesOf(const Series &series, int graph);

constexpr double scaled(double v, Kind kind)
{
    const Scale sc = scaleOf(kind);
    return v * sc.factor + sc.offset;
}

constexpr int slotCentre(int slot)
{
    return kFirstSlotCentre + kSlotSpacing * slot;
}

// The last 30 entries at most: entry first + k sits in slot k, k = 0 .. lastSlot.
struct VisibleWindow {
    int first = 0;
    int lastSlot = -1; // -1: no entries
    int count() const { return lastSlot + 1; }
};
VisibleWindow visibleWindow(int n);

// Between neighbouring entries: not the "no time" marker and not below the floor.
bool isPresent(double v, Kind kind);
// Below the floor: shown as an arrow at the bottom of its slot.
bool isBelowFloor(double v, Kind kind);
// For the vertical edges at the first and last shown entry: strictly between floor - 1 and 601.
bool passesEdgeTest(double v, Kind kind);

// A line or edge pixel at canvas row y: green at the top, red at the baseline (254, not 255:
// 100 * 2.55 is just below 255 in double precision). Components kept within 0..255.
QColor lineColour(double y);
// A dot for scaled value s.
QColor dotColour(double s);

// The demonstration data set: writes indexes 100 to 129 of the four numeric arrays and sets
// Counter1 to 130. Answers and indexes 0 to 99 are left alone.
void FillGraph(Series &series);
// The graphs show no entries; the arrays keep their contents.
void EmptyGraph(Series &series);

} // namespace velkora::graph
