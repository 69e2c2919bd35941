// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace velkora {

// A window's content area: a fixed size, a background colour and a backdrop picture drawn
// at its top-left corner at natural size. Its child controls sit at fixed coordinates.
class BackdropArea : public QWidget {
    Q_OBJECT
public:
    BackdropArea(QSize size, QColor colour, QWidget *parent);
    void setBackdrop(const QPixmap &picture);
    const QPixmap &backdrop() const { return m_backdrop; }

Q_SIGNALS:
    // A press on the area itself, not on one of its controls.
    void backgroundPressed();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QPixmap m_backdrop;
};

// Lays a window out as the shared menu bar above its content area, and keeps the window at
// the size they need together.
BackdropArea *setUpWithMenu(QWidget *window, QSize contentSize, QColor colour);

} // namespace velkora
