// SPDX-License-Identifier: MIT
#include "controls/countdownbar.h"

#include "platform/pixel.h"

#include <QPainter>

namespace velkora {

CountdownBar::CountdownBar(QWidget *parent) : QProgressBar(parent)
{
    setTextVisible(false);
}

QColor CountdownBar::remainingColour() const
{
    return palette().color(QPalette::Highlight);
}

QColor CountdownBar::trackColour() const
{
    return palette().color(QPalette::Window).lighter(118);
}

int CountdownBar::remainingWidth(qreal devicePixelRatio) const
{
    const int span = maximum() - minimum();
    if (span <= 0)
        return value() > minimum() ? toPixel(width() * devicePixelRatio) : 0;
    const double fraction = double(value() - minimum()) / span;
    return toPixel(width() * devicePixelRatio * fraction);
}

void CountdownBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), trackColour());
    // The split falls on a device pixel, so on a dense screen the bar moves in finer steps.
    const qreal ratio = devicePixelRatioF();
    const int remaining = remainingWidth(ratio);
    if (remaining > 0)
        p.fillRect(QRectF(0, 0, remaining / ratio, height()), remainingColour());
}

} // namespace velkora
