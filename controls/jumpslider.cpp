// SPDX-License-Identifier: MIT
#include "controls/jumpslider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace velkora {

// Replaces the slider's left-button handling with a drag of its own. A press records where the
// pointer holds the thumb, moves subtract that grip from the pointer's position, and a release
// ends the drag. Geometry comes from the current style, so it fits whatever thumb and groove that
// style draws.
JumpSlider::JumpSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent)
{
}

// Asks the style about a slider with the given range and value, leaving the real one unchanged. A
// thumb 10 pixels wide starting at x = 20 gives 20 + 9 / 2 = 24.
QPoint JumpSlider::thumbCentre(int value, int minimum, int maximum) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.minimum = minimum;
    opt.maximum = maximum;
    opt.sliderPosition = value;
    opt.sliderValue = value;
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // The middle pixel of the thumb (the left one of the two middle pixels of an even thumb).
    return thumb.topLeft() + QPoint((thumb.width() - 1) / 2, (thumb.height() - 1) / 2);
}

// Only the groove's length less the thumb's is available for travel. With a groove from 0 to 99
// and a thumb of 10, last is 90, so a start of 45 in a range of 0 to 100 gives 50. Starts beyond
// either end give the value at that end.
void JumpSlider::moveThumbTo(int thumbStart)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int thumbLength = horizontal ? thumb.width() : thumb.height();
    const int first = horizontal ? groove.x() : groove.y();
    const int last = (horizontal ? groove.right() : groove.bottom()) - thumbLength + 1;
    setSliderPosition(QStyle::sliderValueFromPosition(minimum(), maximum(), thumbStart - first,
                                                      last - first, opt.upsideDown));
}

void JumpSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        minimum() == maximum()) {
        QSlider::mousePressEvent(event);
        return;
    }
    event->accept();
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const QPoint at = event->position().toPoint();
    // On the thumb the pointer keeps its grip; on the track it takes the thumb by its middle.
    m_grip = thumb.contains(at)
                 ? along(at) - along(thumb.topLeft())
                 : (orientation() == Qt::Horizontal ? thumb.width() : thumb.height()) / 2;
    m_dragging = true;
    // Set before the move, so that the first jump is also reported through sliderMoved.
    setSliderDown(true);
    moveThumbTo(along(at) - m_grip);
}

void JumpSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    event->accept();
    moveThumbTo(along(event->position().toPoint()) - m_grip);
}

void JumpSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    m_dragging = false;
    // With tracking off, this is where the dragged position becomes the slider's value.
    setSliderDown(false);
}

TickMark::TickMark(QWidget *parent) : QFrame(parent) {}

void TickMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::WindowText));
}

} // namespace velkora
