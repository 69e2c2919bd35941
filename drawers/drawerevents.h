// SPDX-License-Identifier: MIT
#pragma once

#include "platform/drawerservices.h"

namespace velkora {

class DrawerWindow;

// Connects a drawer to the notifications of its motion; named after the system's event handlers
// that the drawer services stand in for.
namespace DrawerCarbonEvents {

// Installs the notification handler on the drawer's window; a missing drawer does nothing.
// A failed installation is only logged: the drawer then works without notifications.
void Register(DrawerWindow *drawer);

// Finds the drawer that a notification concerns among the open windows and passes the
// notification on. Answers -128 when the drawer refuses to close, -9874 for what it does not
// handle, 0 otherwise.
os::OSStatus DrawerEventHandler(os::EventHandlerCallRef call, os::EventRef event, void *userData);

} // namespace DrawerCarbonEvents

} // namespace velkora
