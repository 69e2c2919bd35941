// SPDX-License-Identifier: MIT
// What the statistics button of the statistics drawer does.
#include "drawers/settings2.h"
#include "stats/graphwindow.h"

#include <QGuiApplication>

// The keys are read at the moment of the press, so a chord held while clicking fills or empties
// the graphs before the window shows them.
void Settings2::PushStats_Action()
{
    openStatsWindowFromButton(QGuiApplication::queryKeyboardModifiers());
}
