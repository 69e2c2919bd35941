// SPDX-License-Identifier: MIT
// The main window's side of its two drawers.
#include "app/module1.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "trainer/window1.h"

#include <QLabel>
#include <QSlider>

namespace {
// Edges as the drawer services number them.
constexpr int kBottomEdge = 4;
constexpr int kRightEdge = 8;
constexpr int kStatisticsTrailingOffset = 78;
} // namespace

// Call after createDrawerButtons(), because pressDrawerButtons() uses both button pointers
// unchecked.
void Window1::createDrawers()
{
    Drawer = new Settings(this);
    Drawer->TrailingOffset(0);
    Drawer->PreferredEdge(kBottomEdge);
    Drawer2 = new Settings2(this);
    Drawer2->TrailingOffset(kStatisticsTrailingOffset);
    Drawer2->PreferredEdge(kRightEdge);
    // Set once both drawer pointers are assigned, so code that the slider's change sets off can
    // reach them.
    Drawer->Slidergame->setValue(0);
    pressDrawerButtons();
    Drawer->show();
    Drawer2->show();
}

// A call before createDrawers() is dropped, not stored; the drawer then starts at offset 0.
void Window1::setDrawerTrailingOffset(int offset)
{
    if (Drawer)
        Drawer->TrailingOffset(offset);
}

void Window1::refreshStatisticsDrawer()
{
    // While the flag is false the refresh is skipped, not queued.
    if (Module1::gSettingsWindowOpen2 && Drawer2)
        Drawer2->getvars();
}

void Window1::setStatsCountCaption(const QString &caption)
{
    if (Drawer2)
        Drawer2->StaticText4->setText(caption);
}

// Reached through the member pointer given to createDrawerButtons().
void Window1::toggleSettingsDrawer()
{
    if (Drawer)
        Drawer->Toggle();
}

void Window1::toggleStatisticsDrawer()
{
    if (Drawer2)
        Drawer2->Toggle();
}
