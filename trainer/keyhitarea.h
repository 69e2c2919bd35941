// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>

// A transparent keyboard hit area: it paints nothing, so the keyboard picture below stays
// visible, and it hands press and release to the main window.
class KeyHitArea : public QWidget {
    Q_OBJECT
public:
    KeyHitArea(int index, QWidget *parent);
    int index() const { return m_index; }

    std::function<bool(int index, QPoint pos)> onMouseDown;
    std::function<void(int index, QPoint pos)> onMouseUp;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    int m_index;
    bool m_tracking = false;
};
