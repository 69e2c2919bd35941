// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QSlider>

namespace velkora {

// A slider whose track answers a left click by moving the thumb straight to the clicked
// position (one change), instead of stepping towards it; the thumb then follows the pointer
// until the button is released, as when the thumb itself is dragged.
class JumpSlider : public QSlider {
    Q_OBJECT
public:
    JumpSlider(Qt::Orientation orientation, QWidget *parent);

    // The centre of the thumb, in the slider's coordinates, when it stands at `value` of the
    // range minimum..maximum (which need not be the slider's range now).
    QPoint thumbCentre(int value, int minimum, int maximum) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int along(QPoint p) const { return orientation() == Qt::Horizontal ? p.x() : p.y(); }
    // Puts the thumb's leading edge as near `thumbStart` as the positions allow.
    void moveThumbTo(int thumbStart);

    bool m_dragging = false;
    int m_grip = 0; // where in the thumb the pointer holds it
};

// A short tick mark: a line that fills the whole control, in the text colour. Unlike a frame's
// line it cannot fall between device pixels on a screen of fractional density.
class TickMark : public QFrame {
    Q_OBJECT
public:
    explicit TickMark(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace velkora
