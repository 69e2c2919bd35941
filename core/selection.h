// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"
#include "core/gametypes.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

// Drawing the questions. Every random number comes from Rnd() in the order written here, so a
// scripted generator replays a game exactly. A draw that finds nothing enabled returns nothing
// at once and consumes no random number; it never loops forever.
namespace velkora {

using ClefSwitches = std::array<bool, 6>;  // indices 0..4 are the clefs; 5 is never used
using ScaleSwitches = std::array<bool, 9>; // indices 0..6 are the modes; 7 and 8 are never used

bool anyClefEnabled(const ClefSwitches &clefs);
bool anyModeEnabled(const ScaleSwitches &modes);

// n = Int(Rnd * 75) until the clef of n is enabled, yielding to the event loop between tries.
std::optional<int> drawQuestion(const ClefSwitches &clefs);

// b = Int(Rnd * 7) until mode b is enabled, yielding between tries.
std::optional<int> drawMode(const ScaleSwitches &modes);

// Int(Rnd * 4): the staff a writing question names.
int drawTarget();

// The second staff of the first pair (0,1), (0,2), (0,3), (1,2), (1,3), (2,3) whose signatures
// are equal (the clef does not count); 0 when all four differ.
int PickDifferent(const std::array<int, 4> &keypic);

// Fills the four staves through pick (which draws staff i into keypic and returns false when
// there was nothing to draw), then redraws repeated signatures until all four differ.
bool drawFourStaves(const std::array<int, 4> &keypic, const std::function<bool(int)> &pick);

// "Dorian:" in identification games; "D Dorian:" (the target's tonic in that mode) in writing.
QString questionLabel(bool writing, int mode, Question target);

// An identification answer is right when the key's tonic index is s + 1 - d: only the written
// name counts, so "Gb" is wrong where "F#" is asked.
constexpr bool isRightIdentification(int keyTonic, Question q, int scaleOffset)
{
    return keyTonic == q.signature() + 1 - scaleOffset;
}

} // namespace velkora
