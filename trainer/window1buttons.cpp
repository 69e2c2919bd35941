// SPDX-License-Identifier: MIT
// The "Settings" and "Scores" drawer buttons of the main window.
#include "trainer/window1.h"

void Window1::createDrawerButtons() {}

void Window1::pressDrawerButtons() {}
