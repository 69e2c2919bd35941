// SPDX-License-Identifier: MIT
#pragma once

#include "trainer/canvas.h"

namespace velkora {

// A transparent keyboard hit area: a canvas without a picture, so the keyboard picture below
// stays visible, handing press and release to the main window like any canvas.
class KeyHitArea : public Canvas {
    Q_OBJECT
public:
    KeyHitArea(int index, QWidget *parent);
};

} // namespace velkora
