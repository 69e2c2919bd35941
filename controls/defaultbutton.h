// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;
class QWidget;

namespace velkora {

// For a window that is no dialog: Return and Enter press its default button, as in a dialog,
// and Escape presses it too, the button being the one that closes the window. Keys a control
// inside takes for itself do not reach the window and are left alone.
void pressDefaultButtonOnReturn(QWidget *window, QAbstractButton *defaultButton);

} // namespace velkora
