// SPDX-License-Identifier: MIT
// The main window's side of its two drawers. Until the drawers exist these do nothing, except
// that the opening still selects game type 0 as the game-type slider would.
#include "app/module1.h"
#include "trainer/window1.h"

#include <QProgressBar>

void Window1::createDrawers()
{
    ButtonStop_Action();
    Module1::gGameNum = 0;
    mButtDn = false;
    HltOn = false;
    mousein = false;
    ProgressBar1->hide();
    IdentificationSetup();
    pressDrawerButtons();
}

void Window1::setDrawerTrailingOffset(int) {}

void Window1::refreshStatisticsDrawer() {}

void Window1::setStatsCountCaption(const QString &) {}

void Window1::toggleSettingsDrawer() {}

void Window1::toggleStatisticsDrawer() {}
