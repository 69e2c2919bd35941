// SPDX-License-Identifier: MIT
#pragma once

#include "controls/picture.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace velkora {

// A button made only of pictures: it shows its enabled, pressed or disabled picture as its
// backdrop, swaps them as the mouse presses, drags and releases, and raises Action when a
// click is completed inside it. It is a push button or, with Toggle, a toggle that stays down
// until the next click. AutoButton and AutoButton3 are its two kinds.
//
// Which picture shows is the button's state: the backdrop is compared with enabledIcon,
// pressedIcon and disabledIcon by identity.
//
// Opening: the owner sets the geometry and the backdrop (the enabled picture), connects the
// events and calls openControl(); the derived pictures take the control's size.
class PictureButton : public QWidget {
    Q_OBJECT

public:
    Picture enabledIcon;
    Picture pressedIcon;
    Picture disabledIcon;
    // For a toggle, whether it is down; during any press, whether the pointer is inside.
    bool toggleOn = false;
    bool Toggle = false;
    // The pointer left the control during the current press.
    bool dragOutside = false;

    const Picture &Backdrop() const { return m_backdrop; }
    void setBackdrop(const Picture &picture);
    bool isShowing(const Picture &picture) const { return m_backdrop == picture; }

    void openControl();
    bool isOpen() const { return m_open; }

    // The disabled look: the shape faded to a little over half opacity. Makes the given
    // picture's own white see-through as well.
    Picture makeDisabledIcon(const Picture &picture) const;
    virtual Picture makePressedIcon(const Picture &picture) const = 0;

    // A click in the middle of the button, press and release, as the mouse makes it; Return
    // makes the same click from the keyboard (pressed while the key is held).
    void click();

Q_SIGNALS:
    void open();
    void Action();
    void MouseDown();
    void MouseUp();

protected:
    // Which of the two buttons this is: AutoButton3 opens its pictures before announcing the
    // opening, chooses its picture only at the first paint after opening or a release, ignores
    // hovering, carries the label and reports Action as a toggle rises, among others.
    enum class Kind { AutoButton, AutoButton3 };
    PictureButton(Kind kind, QWidget *parent);

    // The picture that the pressed picture is made from at opening.
    virtual Picture pressedSource() const = 0;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // Used by AutoButton3 only.
    QPointer<QLabel> myText;
    bool mePainted = false;

private:
    bool isAutoButton3() const { return m_kind == Kind::AutoButton3; }
    void showPicture(const Picture &picture);
    void ensurePressedIcon();
    void choosePictureForPaint();
    void dragTo(int x, int y);
    void setLabelBold(bool bold);
    QColor faceUnderRing() const;
    bool isOutside(int x, int y) const;
    bool isWellInside(int x, int y) const;
    void pressAt();
    void pressSteps();
    void releaseAt(int x, int y);
    void releaseSteps(int x, int y);
    void announceToggle(bool wasOn);

    const Kind m_kind;
    Picture m_backdrop;
    bool m_open = false;
    bool m_tracking = false;
    bool m_keyHeld = false; // Return went down on the button and has not come up
};

} // namespace velkora
