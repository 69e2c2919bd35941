// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>

namespace velkora {

// The commands of the Help menu that a window may answer (Quit is answered by the application).
enum class MenuCommand { About, MouseTips, License, Instructions };

// A set of commands.
class MenuCommands {
public:
    constexpr MenuCommands() = default;
    constexpr MenuCommands(std::initializer_list<MenuCommand> commands)
    {
        for (MenuCommand c : commands)
            m_bits |= bit(c);
    }
    constexpr bool contains(MenuCommand c) const { return (m_bits & bit(c)) != 0; }

private:
    static constexpr unsigned bit(MenuCommand c) { return 1u << static_cast<unsigned>(c); }
    unsigned m_bits = 0;
};

// A window that carries the shared Help menu says through this which of its commands it
// answers; it carries none of them out itself. An answered command becomes the menu's one
// request (Menu::commandChosen, with the window), which the program's wiring carries out. A
// command the window does not answer does nothing while that window is in front, and its item
// is shown disabled. A window that is no MenuClient answers none.
class MenuClient {
public:
    virtual ~MenuClient() = default;
    virtual MenuCommands answeredCommands() const = 0;
};

} // namespace velkora
