// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QUrl>

#include <functional>

namespace velkora {

// Hands the address to the user's handler for its kind (mail program, browser); false when no
// program could take it.
bool openUrl(const QUrl &url);

// Receives every address instead of the user's handlers (tests); an empty function restores them.
void setUrlOpener(std::function<bool(const QUrl &)> opener);

// Without a session bus, Qt's desktop integration (the accessibility bridge, the probe for a
// global menu bar) makes libdbus autolaunch a dbus-daemon that stays after the program ends.
// When the environment names no session bus and the user has none at $XDG_RUNTIME_DIR/bus,
// this points libdbus at an address that fails at once instead. Programs started through
// openUrl still get the environment as it was. Call it before the application object exists.
void keepSessionBusFromAutolaunching();

// The window icon: the sizes of the installed hicolor icon named name up to largest pixels, or
// fallback when none is installed. A window manager shows 16 to 128 pixels; Qt hands every size an
// icon has to the window system as each window is created, so the large sizes, which are for the
// desktop's menus (they read the files themselves), would only cost start-up time and memory.
QIcon windowIcon(const QString &name, const QIcon &fallback, int largest = 128);

// Lowers the calling thread's share of the processor below that of the program's other threads
// (and of other programs): for work on a thread of its own that the main thread's next steps
// need less urgently than their own.
void lowerThreadPriority();

} // namespace velkora
