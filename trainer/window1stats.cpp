// SPDX-License-Identifier: MIT
// The main window's way to the statistics window.
#include "trainer/window1.h"

#include "app/instance.h"
#include "stats/graphwindow.h"

void Window1::repaintStatsWindow()
{
    // Only an open window is repainted; new statistics never create one.
    if (!StatsOpen)
        return;
    if (GraphWindow *w = velkora::Instance<GraphWindow>::existing())
        w->repaintWindow();
}
