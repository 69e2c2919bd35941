// SPDX-License-Identifier: MIT
#include "stats/graphdata.h"

#include "platform/pixel.h"

namespace velkora::graph {

// Hands out a reference into the series, valid only as long as the series lives. Any number
// outside 1 to 3 gets the scores.
const Values &seriesOf(const Series &series, int graph)
{
    switch (graph) {
    case 1:
        return series.TimeTo100s;
    case 2:
        return series.AverageScores;
    case 3:
        return series.Average100s;
    default:
        return series.Scores;
    }
}

VisibleWindow visibleWindow(int n)
{
    // A last slot of -1 makes count() 0, so loops up to it do not run.
    if (n <= 0)
        return {0, -1};
    // With 130 entries this gives {100, 29}: entries 100 to 129 in slots 0 to 29.
    if (n >= kSlots)
        return {n - kSlots, kSlots - 1};
    return {0, n - 1};
}

bool isPresent(double v, Kind kind)
{
    return v != Series::kNoTime && !isBelowFloor(v, kind);
}

bool isBelowFloor(double v, Kind kind)
{
    // The floor itself is not below: a score of 0 and a time of 575 still count as present.
    return v < scaleOf(kind).floor;
}

bool passesEdgeTest(double v, Kind kind)
{
    // For times this is 574 < v < 601, so 574.5 passes here although it is below the floor.
    return scaleOf(kind).floor - 1 < v && v < 601;
}

QColor lineColour(double y)
{
    // Row 10 gives green 200 and no red; halfway down, at row 60, red is 127.5 and green 100
    // before conversion.
    return QColor(toComponent((y - 10) * 2.55), toComponent(200 - ((y - 10) * 200) * 0.01), 0);
}

QColor dotColour(double s)
{
    // At s = 0 green is still 255 - 200 = 55, so a dot on the baseline is not pure red as the line
    // is.
    return QColor(toComponent((100 - s) * 2.55), toComponent(255 - ((100 - s) * 200) * 0.01), 0);
}

namespace {

struct DemoRow {
    double score, time, averageScore, averageTime;
};

// Full and zero scores, missing times, times on and off the scale, averages far below it.
constexpr std::array<DemoRow, 30> kDemo{{
    {100, -240, 100, 599},
    {100, 599, 100, 580},
    {0, 800, 66.6666667, 580},
    {100, 598, 70, 580},
    {50, 800, 58, 580},
    {0, 800, 41.66666667, 480},
    {100, 596, 50, 480},
    {100, 592, 56.25, 380},
    {0, 800, 50, 0},
    {0, 800, 45, 0},
    {25, 800, 43.18181818, 144},
    {33, 800, 42.33333333, 144},
    {75, 800, 44.84615385, 144},
    {60, 800, 45.92857143, 144},
    {50, 800, 46.2, 144},
    {30, 575, 45.1875, 144},
    {100, 600, 48.41176471, 80},
    {100, 0, 51.27777778, 115},
    {100, 600, 53.84210526, 70.625},
    {50, 800, 53.65, 70.625},
    {0, 800, 51.0952381, 70.625},
    {25, 800, 49.90909091, 70.625},
    {0, 800, 47.73913043, 70.625},
    {100, -240, 49.91666667, 36.11111111},
    {0, 800, 47.92, 36.11111111},
    {100, 590, 49.92307692, 91.5},
    {100, 599, 51.77777778, 61.36363636},
    {100, 540, 53.5, 81.25},
    {100, 480, 55.10344828, 105.7692308},
    {100, 420, 56.6, 162.5},
}};
// The 30 rows fill exactly the window that visibleWindow(130) shows.
constexpr int kDemoFirstIndex = 100;

} // namespace

void FillGraph(Series &series)
{
    for (std::size_t k = 0; k < kDemo.size(); ++k) {
        const std::size_t i = kDemoFirstIndex + k;
        series.Scores[i] = kDemo[k].score;
        series.TimeTo100s[i] = kDemo[k].time;
        series.AverageScores[i] = kDemo[k].averageScore;
        series.Average100s[i] = kDemo[k].averageTime;
    }
    series.Counter1 = kDemoFirstIndex + static_cast<int>(kDemo.size());
}

void EmptyGraph(Series &series)
{
    // The count alone decides what is shown: at 0 the window has no slots.
    series.Counter1 = 0;
}

} // namespace velkora::graph
