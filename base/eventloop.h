// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace velkora {

// Lets the event loop breathe inside a retry loop. User input is held back so that no click
// is judged while a question is half drawn. Yields closer together than kYieldSpacingNs make
// one pass of the event loop.
void yieldToEventLoop();
inline constexpr long long kYieldSpacingNs = 1'000'000;

// Replaces the yield (tests count or suppress it); an empty function restores the default.
void setYieldHook(std::function<void()> hook);

} // namespace velkora
