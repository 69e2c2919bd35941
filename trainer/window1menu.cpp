// SPDX-License-Identifier: MIT
// The main window's answers to the Help menu.
#include "trainer/window1.h"

bool Window1::handlesMenuCommand(velkora::MenuCommand) const
{
    return false;
}

void Window1::menuCommand(velkora::MenuCommand) {}

void Window1::EnableMenuItems() {}
