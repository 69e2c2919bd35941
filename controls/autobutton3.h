// SPDX-License-Identifier: MIT
#pragma once

#include "controls/picturebutton.h"

namespace velkora {

// A picture button whose pressed picture is its enabled picture darkened; the owner may
// replace it in its open handler. It chooses its picture only at the first paint after
// opening or a release, and may carry a label (myText) that is bold while it is held inside.
class AutoButton3 : public PictureButton {
    Q_OBJECT

public:
    explicit AutoButton3(QWidget *parent) : PictureButton(Kind::AutoButton3, parent) {}

    using PictureButton::mePainted;
    using PictureButton::myText;

    Picture makePressedIcon(const Picture &picture) const override;

protected:
    Picture pressedSource() const override { return Backdrop(); }
};

} // namespace velkora
