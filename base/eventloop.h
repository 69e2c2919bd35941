// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace velkora {

// Lets the event loop breathe inside a retry loop. User input is held back so that no click
// is judged while a question is half drawn.
void yieldToEventLoop();

// Replaces the yield (tests count or suppress it); an empty function restores the default.
void setYieldHook(std::function<void()> hook);

} // namespace velkora
