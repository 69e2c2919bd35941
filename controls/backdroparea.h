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

// Which windows carry the shared menu bar: every one, or only where the bar is global.
enum class MenuBarUse { Always, OnlyWhereGlobal };

// Lays a window out as the shared menu bar above its content area, and keeps the window at
// the size they need together.
BackdropArea *setUpWithMenu(QWidget *window, QSize contentSize, QColor colour,
                            MenuBarUse use = MenuBarUse::Always);

} // namespace velkora
