// SPDX-License-Identifier: MIT
// The main window's way to the statistics window.
#include "trainer/window1.h"

void Window1::repaintStatsWindow() {}
