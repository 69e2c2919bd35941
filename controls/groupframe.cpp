// SPDX-License-Identifier: MIT
#include "controls/groupframe.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace velkora {

GroupFrame::GroupFrame(QWidget *parent) : QGroupBox(parent) {}

void GroupFrame::paintEvent(QPaintEvent *e)
{
    // A box is painted wherever something inside it is; its frame only where the area reaches it.
    const QRegion frame = QRegion(rect()).subtracted(rect().adjusted(1, 1, -1, -1));
    if (!e->region().intersects(frame))
        return;
    // One fill of the ring, so the corners are not shaded twice.
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    const QRectF outer(rect());
    ring.addRect(outer);
    ring.addRect(outer.adjusted(1, 1, -1, -1));
    QPainter p(this);
    p.fillPath(ring, kShade);
}

} // namespace velkora
