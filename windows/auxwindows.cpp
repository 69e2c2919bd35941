// SPDX-License-Identifier: MIT
#include "windows/auxwindows.h"

#include "base/instance.h"
#include "base/module1.h"
#include "platform/windowservices.h"
#include "windows/alertwindow.h"
#include "windows/aquaaboutbox.h"
#include "windows/infowindow.h"
#include "windows/license.h"
#include "windows/summarysheet.h"

namespace velkora {

namespace {

// show() alone leaves a window that is already visible where it is in the stack, so it is raised
// and activated too.
void bringUp(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

void showAboutBox()
{
    // Asked before get(), which makes the box when there is none. Only a new box is centred; an
    // open one keeps its place.
    const bool fresh = !Instance<AquaAboutBox>::exists();
    AquaAboutBox *box = Instance<AquaAboutBox>::get();
    if (fresh)
        centreOnScreen(box);
    bringUp(box);
}

void showLicenseWindow()
{
    bringUp(Instance<License>::get());
}

void showInstructions()
{
    bringUp(Instance<InfoWindow>::get());
}

void toggleInstructionsWithin(QWidget *window)
{
    if (Module1::ginfowindowOpen) {
        if (InfoWindow *open = Instance<InfoWindow>::existing())
            open->close();
        return;
    }
    Instance<InfoWindow>::get()->showWithin(window);
}

void showAlertWithin(QWidget *window)
{
    Instance<AlertWindow>::get()->showModalWithin(window);
}

void showMessageWithin(QWidget *window, const QString &message, const QString &copyable)
{
    // Each message gets an alert of its own, outside Instance, which deletes itself on closing.
    // Without a window it is centred and shown without being modal.
    auto *alert = new AlertWindow(message, copyable, window ? window->window() : nullptr);
    if (window) {
        alert->showModalWithin(window);
    } else {
        centreOnScreen(alert);
        alert->show();
    }
}

void showSummaryWithin(QWidget *window, const GameSummary &summary)
{
    SummarySheet *sheet = Instance<SummarySheet>::get();
    // The sheet is filled before it is shown, so it never appears with an earlier game's figures.
    sheet->showSummary(summary);
    sheet->showModalWithin(window);
}

} // namespace velkora
