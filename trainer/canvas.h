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

    // The press handler returns true to keep the drag and release; without one every press
    // is refused.
    using MouseDownHandler = std::function<bool(int index, QPoint pos)>;
    void setMouseDownHandler(MouseDownHandler handler) { m_mouseDown = std::move(handler); }

    // What assistive technology is told it is: a graphic (the question, the keyboard) or a
    // button that answers (a key, a writing staff). Its name is its accessibleName.
    enum class Role { Graphic, Button };
    void setRole(Role role);
    Role role() const { return m_role; }
    // A click in the middle of the canvas, press and release, as the mouse makes it.
    void click();
    // Return went down here and has not come up.
    bool keyHeld() const { return m_keyHeld; }

Q_SIGNALS:
    // The canvas's events after an accepted press: the drag, the release (judged where it
    // comes up), and the pointer coming in and going out.
    void MouseDrag(int index, QPoint pos);
    void MouseUp(int index, QPoint pos);
    void MouseEnter(int index);
    void MouseExit(int index);
    // A press made with Return ended without its release: focus went elsewhere.
    void pressCancelled(int index);
    // The canvas took or lost the focus.
    void focusChanged(int index);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void updateOpaque();
    bool pressed(QPoint pos) { return m_mouseDown && m_mouseDown(m_index, pos); }

    MouseDownHandler m_mouseDown;
    int m_index;
    int m_backdropId = -1;
    bool m_tracking = false; // a press was accepted and its release has not come yet
    bool m_keyHeld = false;
    Role m_role = Role::Graphic;
};

} // namespace velkora
