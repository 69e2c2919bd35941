// SPDX-License-Identifier: MIT
#pragma once

#include "controls/picturebutton.h"

#include <QLabel>
#include <QPointer>

namespace velkora {

// A picture button whose pressed picture is its enabled picture darkened, unless the owner
// gives its own in its open handler (the enabled and disabled pictures are made before it
// announces the opening, the pressed one after). It chooses its picture only at the first paint
// after opening or a release, ignores hovering, may carry a label (myText) that is bold while it
// is held inside, and reports Action as a toggle rises at a press. A press while it shows another
// picture does nothing, and a release reports MouseUp unless the press was dragged outside.
class AutoButton3 : public PictureButton {
    Q_OBJECT

public:
    explicit AutoButton3(QWidget *parent) : PictureButton(parent) {}

    QPointer<QLabel> myText;
    // The picture has been chosen since the opening or the last release.
    bool mePainted = false;

    Picture makePressedIcon(const Picture &picture) const override;

protected:
    Picture pressedSource() const override { return enabledIcon; }
    void openSteps() override;
    void choosePictureForPaint() override;
    void toggleRose() override { Q_EMIT Action(); }
    void pressOnOtherPicture() override {}
    void releaseStarts() override { mePainted = false; }
    void releaseEnds() override;
    void hoverStarts() override {}
    void hoverEnds() override {}
    void showHeld(bool held) override;
};

} // namespace velkora
