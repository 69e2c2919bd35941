// SPDX-License-Identifier: MIT
#pragma once

#include "controls/picture.h"

#include <QWidget>

namespace velkora {

// A button made only of pictures: it shows its enabled, pressed or disabled picture as its
// backdrop, swaps them as the mouse presses, drags and releases, and raises Action when a
// click is completed inside it. It is a push button or, with Toggle, a toggle that stays down
// until the next click. AutoButton and AutoButton3 are its two kinds; where they behave
// differently, AutoButton's way is the base's and AutoButton3 overrides it.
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
    explicit PictureButton(QWidget *parent);

    // The picture that the pressed picture is made from at opening.
    virtual Picture pressedSource() const = 0;

    // Opening: announces open, then makes the derived pictures.
    virtual void openSteps();
    // Makes the enabled, disabled and (given a source) pressed pictures from the backdrop.
    void makePictures();
    // The enabled and disabled pictures alone.
    void makeRestingPictures();
    // At every paint: the resting picture, unless the button is held or toggled down.
    virtual void choosePictureForPaint();
    // The picture the button rests on: enabled or disabled.
    const Picture &restingPicture() const { return isEnabled() ? enabledIcon : disabledIcon; }
    // Shows the picture from inside a paint, without asking for another.
    void setPictureForPaint(const Picture &picture) { m_backdrop = picture; }
    // A toggle rose at a press; nothing more by default.
    virtual void toggleRose() {}
    // A push button showing neither its enabled nor pressed picture is pressed: it reports
    // MouseDown and follows the press.
    virtual void pressOnOtherPicture();
    // The steps a release begins and ends with, inside the button or not.
    virtual void releaseStarts() {}
    virtual void releaseEnds() {}
    // The pointer came over or left the button: the pressed picture shows while it is over.
    virtual void hoverStarts();
    virtual void hoverEnds();
    // The press is held inside (true) or not; no label by default.
    virtual void showHeld(bool) {}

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

    void showPicture(const Picture &picture);
    void ensurePressedIcon();

private:
    void dragTo(int x, int y);
    QColor faceUnderRing() const;
    bool isOutside(int x, int y) const;
    bool isWellInside(int x, int y) const;
    void pressAt();
    void pressSteps();
    void releaseAt(int x, int y);
    void releaseSteps(int x, int y);
    void announceToggle(bool wasOn);

    Picture m_backdrop;
    bool m_open = false;
    bool m_tracking = false;
    bool m_keyHeld = false; // Return went down on the button and has not come up
};

} // namespace velkora
