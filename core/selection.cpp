// SPDX-License-Identifier: MIT
#include "core/selection.h"

#include "base/eventloop.h"
#include "base/random.h"

namespace velkora {

// Draws clefs, modes and staves by trying random numbers until one fits, which keeps the enabled
// choices equally likely. The two checks for an enabled switch come before the loops, since a loop
// with nothing enabled could not end. Writing questions fill four staves through a caller's pick,
// and PickDifferent names the staff to redraw.
bool anyClefEnabled(const ClefSwitches &clefs)
{
    for (int c = 0; c < kClefCount; ++c)
        if (clefs[static_cast<std::size_t>(c)])
            return true;
    return false;
}

bool anyModeEnabled(const ScaleSwitches &modes)
{
    for (int m = 0; m < kModeCount; ++m)
        if (modes[static_cast<std::size_t>(m)])
            return true;
    return false;
}

std::optional<int> drawQuestion(const ClefSwitches &clefs)
{
    if (!anyClefEnabled(clefs))
        return std::nullopt;
    for (;;) {
        const int n = RndIndex(kQuestionCount);
        if (clefs[static_cast<std::size_t>(Question{n}.clefIndex())])
            return n;
        yieldToEventLoop();
    }
}

std::optional<int> drawMode(const ScaleSwitches &modes)
{
    if (!anyModeEnabled(modes))
        return std::nullopt;
    for (;;) {
        const int b = RndIndex(kModeCount);
        if (modes[static_cast<std::size_t>(b)])
            return b;
        yieldToEventLoop();
    }
}

int drawTarget()
{
    return RndIndex(4);
}

int PickDifferent(const std::array<int, 4> &keypic)
{
    static constexpr std::array<std::array<int, 2>, 6> pairs{
        {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    // The later staff of a pair is returned, so a repeat is never 0 and staff 0 is never redrawn.
    // Signatures 4, 7, 4, 7 give 2 first, then 3 once staff 2 differs.
    for (const auto &[a, b] : pairs)
        if (Question{keypic[static_cast<std::size_t>(a)]}.signature() ==
            Question{keypic[static_cast<std::size_t>(b)]}.signature())
            return b;
    return 0;
}

bool drawFourStaves(const std::array<int, 4> &keypic, const std::function<bool(int)> &pick)
{
    for (int i = 0; i < 4; ++i)
        if (!pick(i))
            return false;
    for (;;) {
        // All pairs are checked again after each redraw, as the new signature may repeat another
        // staff's.
        const int i = PickDifferent(keypic);
        if (i == 0)
            return true;
        if (!pick(i))
            return false;
        yieldToEventLoop();
    }
}

QString questionLabel(bool writing, int mode, Question target)
{
    // Identification ignores target, so the label does not give away the tonic being asked.
    if (!writing)
        return modeLabel(mode);
    return keyLabel(tonicIndex(target, mode), mode);
}

} // namespace velkora
