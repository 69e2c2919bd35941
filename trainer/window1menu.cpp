// SPDX-License-Identifier: MIT
// The main window's answers to the Help menu.
#include "trainer/window1.h"

#include "app/menu.h"
#include "app/module1.h"
#include "drawers/settings.h"
#include "windows/auxwindows.h"

#include <QCheckBox>

using velkora::MenuCommand;

bool Window1::handlesMenuCommand(MenuCommand) const
{
    return true;
}

void Window1::menuCommand(MenuCommand command)
{
    switch (command) {
    case MenuCommand::About:
        velkora::showAboutBox();
        break;
    case MenuCommand::MouseTips:
        // The drawer's hidden check box applies the change and brings the menus up to date.
        Module1::gBoxMouseVal = !Module1::gBoxMouseVal;
        if (Drawer)
            Drawer->BoxMouse->setChecked(Module1::gBoxMouseVal);
        break;
    case MenuCommand::License:
        velkora::showLicenseWindow();
        break;
    case MenuCommand::Instructions:
        velkora::toggleInstructionsWithin(this);
        break;
    }
}

void Window1::EnableMenuItems()
{
    velkora::Menu::get()->MouseTipsMenu->setText(Module1::gBoxMouseVal ? tr("Turn Mouse Tips OFF")
                                                                       : tr("Turn Mouse Tips ON"));
}
