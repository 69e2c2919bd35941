// SPDX-License-Identifier: MIT
#pragma once

#include "core/selection.h"
#include "core/signatureset.h"

#include <array>
#include <bitset>
#include <functional>
#include <optional>

// The draws that follow the practice history. The core knows nothing of the history itself: the
// wiring hands it what the history knows of each item of the task being played (an outlook),
// the draw turns that into weights over the enabled clefs and modes and takes one random number.
namespace velkora {

// One signature in one clef (a question) asked in one mode.
struct PoolItem {
    int question = 0;
    int mode = 0;
    constexpr int index() const { return question * kModeCount + mode; }
    static constexpr PoolItem fromIndex(int i) { return {i / kModeCount, i % kModeCount}; }
    friend constexpr bool operator==(PoolItem, PoolItem) = default;
};
inline constexpr int kPoolItemCount = kQuestionCount * kModeCount;

// What the history knows of one item of the task now.
struct ItemOutlook {
    bool seen = false;       // answered at a first try at least once
    bool due = false;        // its predicted recall has fallen to the target
    double recall = 0.0;     // predicted probability of recall now; 0 when never seen
    double errorShare = 0.0; // of its recent first tries, the share answered wrongly
    double slowness = 0.0;   // its recent right answers' median time: 0 fast, 1 slow
};
using PracticeOutlook = std::array<ItemOutlook, kPoolItemCount>;

// The signatures a teacher or student ticked, per clef and mode.
using CustomSelection = std::bitset<kPoolItemCount>;

// A weight per item; 0 keeps it out of the draw.
using PoolWeights = std::array<double, kPoolItemCount>;

bool itemEnabled(PoolItem item, const ClefSwitches &clefs, const ScaleSwitches &modes);

// Due for Review: the due items of the enabled clefs and modes, all alike; when none is due,
// the enabled items whose predicted recall is lowest (the kLowestRecallCount lowest and any
// that tie with the last of them). Never-seen items count as recall 0, so a new student meets
// new items.
inline constexpr int kLowestRecallCount = 8;
PoolWeights dueForReviewWeights(const PracticeOutlook &outlook, const ClefSwitches &clefs,
                                const ScaleSwitches &modes);

// My Weak Signatures: every enabled item, weighted kWeakFloor + errorShare + slowness / 2, so
// that an item always missed comes about twenty times as often as one never missed and always
// fast, and slowness counts half as much as being wrong. Unseen items get the floor.
inline constexpr double kWeakFloor = 0.05;
PoolWeights weakWeights(const PracticeOutlook &outlook, const ClefSwitches &clefs,
                        const ScaleSwitches &modes);

// Custom: the ticked items of the enabled clefs and modes, all alike.
PoolWeights customWeights(const CustomSelection &ticked, const ClefSwitches &clefs,
                          const ScaleSwitches &modes);

// One item, with a chance in proportion to its weight, from one random number: the first item
// whose running sum of weights passes Rnd × total. Nothing when every weight is 0; it never
// loops and never yields.
std::optional<PoolItem> drawFromPool(const PoolWeights &weights);

// The weights of an item set (Due for Review, My Weak Signatures, Custom); all 0 for the others.
PoolWeights poolWeights(SignatureSet set, const PracticeOutlook &outlook,
                        const CustomSelection &ticked, const ClefSwitches &clefs,
                        const ScaleSwitches &modes);

// The staves of a writing question around a drawn item, whose question keypic[target] already
// holds: the other staves are drawn through pick in order, each again while its signature repeats
// one already on the staves (the clef does not count), yielding between tries. False as soon as
// pick has nothing to draw.
bool drawStavesAround(const std::array<int, 4> &keypic, int target,
                      const std::function<bool(int)> &pick);

} // namespace velkora
