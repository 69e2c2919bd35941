// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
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

// A control that paints one picture at its top-left corner.
class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget *parent);
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_picture;
};

// Lays a window out as the shared menu bar above its content area, and keeps the window at
// the size they need together.
BackdropArea *setUpWithMenu(QWidget *window, QSize contentSize, QColor colour);

// The system font at a pixel size: the layouts give sizes in pixels.
QFont systemFont(int pixelSize, bool bold = false);

// A copy of the picture in which its pure white pixels are see-through.
QPixmap whiteTransparent(const QPixmap &picture);

// Places the window in the middle of its screen's free area.
void centreOnScreen(QWidget *window);

// The window keeps its close button but offers no minimise button.
void removeMinimiseBox(QWidget *window);

} // namespace velkora
