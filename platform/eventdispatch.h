// SPDX-License-Identifier: MIT
#pragma once

#include "platform/drawerservices.h"

namespace velkora::os {

// Hands a window event about the window (a drawer's motion) to the handlers on its own target;
// kStatusEventNotHandled when it has none.
OSStatus notify(WindowRef ref, quint32 kind);

} // namespace velkora::os
