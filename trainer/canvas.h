// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace velkora {

// A staff canvas of the main window: it shows its backdrop picture at natural size and hands its
// mouse events to the window. A refused press is passed on, and then no drag or release follows.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(int index, QWidget *parent);

    int index() const { return m_index; }
    // The picture by resource id (pictures/picturetable.h); -1 shows nothing.
    void setBackdrop(int pictureId);
    int backdropId() const { return m_backdropId; }

    // The press handler returns true to keep the drag and release.
    std::function<bool(int index, QPoint pos)> onMouseDown;
    std::function<void(int index, QPoint pos)> onMouseDrag;
    std::function<void(int index, QPoint pos)> onMouseUp;
    std::function<void(int index)> onMouseEnter;
    std::function<void(int index)> onMouseExit;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    int m_index;
    int m_backdropId = -1;
    bool m_tracking = false; // a press was accepted and its release has not come yet
};

} // namespace velkora
