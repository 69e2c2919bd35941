// SPDX-License-Identifier: MIT
#include "controls/groupframe.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velkora {

namespace {

// Qt blends a see-through fill of more than about 95 device rows in bands on a pool of threads
// it starts for the purpose and keeps for half a minute, each with its stack and heap: a fill of
// fewer rows is blended where it is asked for.
constexpr int kRowsPerFill = 64;

bool isWholeScale(const QTransform &t)
{
    const auto whole = [](qreal v) { return v == std::floor(v); };
    return t.type() <= QTransform::TxScale && t.m11() >= 1 && whole(t.m11()) && whole(t.m22()) &&
           whole(t.dx()) && whole(t.dy());
}

} // namespace

GroupFrame::GroupFrame(QWidget *parent) : QGroupBox(parent) {}

void GroupFrame::paintEvent(QPaintEvent *e)
{
    // A box is painted wherever something inside it is; its frame only where the area reaches it.
    const QRect r = rect();
    const QRegion frame = QRegion(r).subtracted(r.adjusted(1, 1, -1, -1));
    if (!e->region().intersects(frame))
        return;
    QPainter p(this);
    if (r.width() > 2 && r.height() > 2 && isWholeScale(p.deviceTransform())) {
        // The ring as four sides that never overlap, the upright ones in runs of rows: at a
        // whole pixel ratio these are the ring's own pixels.
        const int rows = std::max(1, kRowsPerFill / static_cast<int>(p.deviceTransform().m22()));
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kShade);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kShade);
        for (int y = r.top() + 1; y < r.bottom(); y += rows) {
            const int h = std::min(rows, r.bottom() - y);
            p.fillRect(QRect(r.left(), y, 1, h), kShade);
            p.fillRect(QRect(r.right(), y, 1, h), kShade);
        }
        return;
    }
    // One fill of the ring, so the corners are not shaded twice.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    const QRectF outer(r);
    ring.addRect(outer);
    ring.addRect(outer.adjusted(1, 1, -1, -1));
    p.fillPath(ring, kShade);
}

} // namespace velkora
