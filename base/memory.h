// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace velkora {

// Hands back to the system the memory pages that lie wholly inside [bytes, bytes + size) of
// constant data in the program file (the embedded pictures): they stay in the file, and a later
// read brings them in again, unchanged. Never for data that is written.
void releaseProgramPages(const void *bytes, std::size_t size);

// Returns the heap's free memory to the system, at a point where nothing waits.
void trimHeap();

} // namespace velkora
