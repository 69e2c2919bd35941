// SPDX-License-Identifier: MIT
#include "stats/readout.h"

#include "stats/graphdata.h"
#include "stats/pixelpen.h"

namespace velkora::graph {

// Works out what the mouse read-out says and where its parts go, and leaves showing them to the
// caller. readOutForMove drops the moves that change nothing, has slotUnder turn the column into a
// slot, and passes that to readOutAt, which looks up the entry in the visible part of the series.
// The caller holds LastX and LastY between moves, as a repeated slot is recognised by them alone.
int slotUnder(int x)
{
    if (x < 20)
        return -1;
    // Slots are 20 columns wide: x = 39 still gives slot 0, x = 40 gives slot 1.
    return px((x - 20) * 0.05);
}

int readOutBoxWidth(const QString &caption)
{
    return 6 * static_cast<int>(caption.size()) + 15;
}

int readOutBoxLeft(int markerLeft, int width)
{
    return markerLeft + width + 5 > kWindowWidth ? kPullLeftEdge - width : markerLeft + 3;
}

ReadOut readOutAt(const Series &series, int graph, int slot)
{
    ReadOut r;
    const int n = series.Counter1;
    const VisibleWindow w = visibleWindow(n);
    // slotUnder sets no upper limit, so a column right of the last visible entry is caught here,
    // before it becomes an index.
    if (slot < 0 || slot >= w.count()) {
        r.action = ReadOut::Action::Hide;
        return r;
    }
    const int i = w.first + slot;
    const double v = seriesOf(series, graph)[static_cast<std::size_t>(i)];
    // The left edge of the 7-pixel marker centred on the slot.
    const int x = kGraphLeft + slotCentre(slot) - 3;
    const int top = 100 + kGraphPitch * graph;
    const int baseline = baselineRowInWindow(graph);

    int y = 0;
    int boxTop = 0;
    if (kindOf(graph) == Kind::Percentage) {
        y = px(top - v);
        r.valueText = percentText(v);
        boxTop = y;
        const int width = readOutBoxWidth(r.valueText);
        r.valueBox = QRect(readOutBoxLeft(x, width), boxTop, width, kReadOutBoxHeight);
        if (graph == 0) {
            r.questionBox = true;
            r.questionText = series.Answers[static_cast<std::size_t>(i)];
            const int questionWidth = readOutBoxWidth(r.questionText);
            r.questionBoxRect =
                QRect(readOutBoxLeft(x, questionWidth), y + 30, questionWidth, kReadOutBoxHeight);
            r.questionTextPos = QPoint(r.questionBoxRect.left() + 3, y + 29);
        }
    } else {
        if (v >= 601)
            return r; // no time recorded: keep the read-out showing before
        // v falls as the time grows: 590 gives t = 10, 574 gives t = 26.
        const int t = px(600 - v);
        if (v > 574) {
            y = px(top - scaled(v, Kind::Time));
            r.valueText = FormatSec(t);
            boxTop = y;
        } else {
            // More than 25 seconds: the marker sits on the baseline, the value in parentheses.
            y = top;
            r.valueText = QLatin1Char('(') + FormatSec(t) + QLatin1Char(')');
            boxTop = y - 8;
        }
        const int width = readOutBoxWidth(r.valueText);
        r.valueBox = QRect(readOutBoxLeft(x, width), boxTop, width, kReadOutBoxHeight);
    }
    r.action = ReadOut::Action::Show;
    r.valueTextPos = QPoint(r.valueBox.left() + 3, boxTop - 1);
    r.marker = QPoint(x, y + 20);
    r.line = QLine(x + 3, y + 20, x + 3, baseline);
    r.numberPos = QPoint(x - 2, baseline + 1);
    // Counted from the start of the series, not of the visible window: w.first = 5 and slot 2 give
    // "8".
    r.number = QString::number(i + 1);
    return r;
}

ReadOut readOutForMove(const Series &series, int graph, int x, bool mouseOption, int &LastX,
                       int &LastY)
{
    if (!mouseOption || x < 20)
        return {};
    const int k = slotUnder(x);
    if (k == LastX && graph == LastY)
        return {};
    // Remembered even if the result is Hide or Keep, so further moves within the slot do no work.
    LastX = k;
    LastY = graph;
    return readOutAt(series, graph, k);
}

} // namespace velkora::graph
