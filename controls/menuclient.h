// SPDX-License-Identifier: MIT
#pragma once

namespace velkora {

// The commands of the Help menu that a window may answer (Quit is answered by the application).
enum class MenuCommand { About, MouseTips, License, Instructions };

// A window that carries the shared Help menu implements this to answer its commands.
// A command the window does not handle does nothing while that window is in front.
class MenuClient {
public:
    virtual ~MenuClient() = default;
    virtual bool handlesMenuCommand(MenuCommand) const { return false; }
    virtual void menuCommand(MenuCommand) {}
    // Runs before the menu is shown and whenever the menus are brought up to date.
    virtual void EnableMenuItems() {}
};

} // namespace velkora
