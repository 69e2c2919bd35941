// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace velkora {

// One graph of the Stats window. It raises its paint and mouse events, with its index, to the
// window; the pointer is followed without a button held.
class GraphCanvas : public QWidget {
    Q_OBJECT
public:
    GraphCanvas(int index, QWidget *parent);
    int index() const { return m_index; }

    // What assistive technology reads as the graph's description: its latest figures.
    // A function, as the answer is a value.
    std::function<QString(int index)> onDescribe;

Q_SIGNALS:
    // Direct connections only: the painter lives for the paint event.
    void Paint(int index, QPainter &p);
    void MouseMove(int index, QPoint pos);
    void MouseEnter(int index);
    void MouseExit(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    int m_index;
};

// The read-out's shapes and boxes: they take no mouse events, so the graph below keeps
// following the pointer.
class ReadOutBox : public QWidget { // Canvas1, Canvas2: painted #585858 all over
    Q_OBJECT
public:
    explicit ReadOutBox(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

class ReadOutOval : public QWidget { // Oval1: white, 1-pixel black border
    Q_OBJECT
public:
    explicit ReadOutOval(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

class ReadOutLine : public QWidget { // Line5, Line1..4: a 1-pixel line between two points
    Q_OBJECT
public:
    ReadOutLine(QColor colour, QWidget *parent);
    void setLine(QPoint from, QPoint to);
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_colour;
    QPoint m_from;
    QPoint m_to;
};

} // namespace velkora
