// SPDX-License-Identifier: MIT
#pragma once

#include "core/series.h"

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

// Where the mouse read-out of the Stats window goes, in window coordinates. Graph g has its
// top at 14 + 136 g and its baseline at row 124 + 136 g; slot k is centred on column 73 + 20 k.
namespace velkora::graph {

inline constexpr int kGraphLeft = 43;
inline constexpr int kGraphTop = 14;
inline constexpr int kGraphPitch = 136;
inline constexpr int kReadOutBoxHeight = 17;
// A read-out box that would run past the window's right edge is pulled left to end here, 3
// pixels before that edge.
inline constexpr int kPullLeftEdge = 687;
inline constexpr int kWindowWidth = 690;

constexpr int baselineRowInWindow(int graph)
{
    return 124 + kGraphPitch * graph;
}

// The slot under canvas column x, or -1 over the left margin (x < 20).
int slotUnder(int x);

struct ReadOut {
    enum class Action {
        Keep, // leave whatever read-out is showing
        Hide, // hide all seven controls
        Show, // move, fill and show
    };
    Action action = Action::Keep;

    QPoint marker; // Oval1, 7 x 7
    QLine line;    // Line5, down to the baseline
    QPoint numberPos;
    QString number; // Staticnumber: the entry's number, from 1
    QRect valueBox; // Canvas1
    QPoint valueTextPos;
    QString valueText; // StaticText1
    // The question box of the score graph (Canvas2, StaticText2).
    bool questionBox = false;
    QRect questionBoxRect;
    QPoint questionTextPos;
    QString questionText;
};

// The width of a read-out box for its caption: 6 pixels per character and 15 more.
int readOutBoxWidth(const QString &caption);

// The left edge of a read-out box of that width for the marker whose left edge is markerLeft:
// 3 pixels right of the marker's, or pulled left when the box would not fit the window.
int readOutBoxLeft(int markerLeft, int width);

// The read-out of the entry in `slot` of graph `graph` (0..3), n = series.Counter1.
ReadOut readOutAt(const Series &series, int graph, int slot);

// A pointer move to canvas column x over graph `graph`. Nothing changes while the option is
// off, over the left margin, or within the slot last set up (LastX, LastY); otherwise the slot
// is remembered and its read-out returned.
ReadOut readOutForMove(const Series &series, int graph, int x, bool mouseOption, int &LastX,
                       int &LastY);

} // namespace velkora::graph
