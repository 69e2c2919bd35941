// SPDX-License-Identifier: MIT
#pragma once

#include "controls/picturebutton.h"

namespace velkora {

// A picture button whose pressed picture is a copy of `temp`, which the owner sets in its
// open handler. It shows the pressed picture while hovered and chooses its picture at every
// paint, so enabling or disabling it by code shows at the next paint.
class AutoButton : public PictureButton {
    Q_OBJECT

public:
    explicit AutoButton(QWidget *parent) : PictureButton(parent) {}

    Picture temp;

    Picture makePressedIcon(const Picture &picture) const override;

protected:
    Picture pressedSource() const override { return temp; }
};

} // namespace velkora
