// SPDX-License-Identifier: MIT
#include "base/memory.h"

#include <cstdint>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace velkora {

// Gives memory back to the system in two independent ways, dropping whole pages of constant data
// and trimming the heap; where the platform checks fail, each does nothing.
void releaseProgramPages(const void *bytes, std::size_t size)
{
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(bytes);
    // Start rounds up and end rounds down, so bytes sharing an edge page are left alone: with
    // 4096-byte pages, 10000 bytes from 5000 give 8192 to 12288, one page.
    const std::uintptr_t first = (from + page - 1) / page * page;
    const std::uintptr_t last = (from + size) / page * page;
    // The program file's read-only pages are clean: dropping them loses nothing.
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
#else
    (void)bytes;
    (void)size;
#endif
}

void trimHeap()
{
#if defined(__linux__) && defined(__GLIBC__)
    // The 0 is the padding to keep at the top of the heap, so no spare room is held back.
    malloc_trim(0);
#endif
}

} // namespace velkora
