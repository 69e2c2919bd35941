// SPDX-License-Identifier: MIT
// The main window's answers to the Help menu.
#include "trainer/window1.h"

#include "app/menu.h"
#include "app/module1.h"
#include "windows/auxwindows.h"

#include <QPushButton>

using velkora::MenuCommand;

namespace {

// Mouse tips take the value; what the settings drawer's hidden check box does on a change.
void setMouseTips(Window1 *w, bool on)
{
    Module1::gBoxMouseVal = on;
    velkora::Menu::get()->updateMenus();
    w->ButtonPlay->setToolTip(on ? QString::fromLatin1(Window1::kButtonPlayHelpTag) : QString());
}

} // namespace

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
        Module1::gBoxMouseVal = !Module1::gBoxMouseVal;
        setMouseTips(this, Module1::gBoxMouseVal);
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
