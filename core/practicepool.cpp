// SPDX-License-Identifier: MIT
#include "core/practicepool.h"

#include "base/eventloop.h"
#include "base/random.h"

#include <algorithm>
#include <vector>

namespace velkora {

// Turns a practice outlook or a ticked selection into one weight per pool item, then draws an item
// in proportion to those weights. The weightings visit items through one shared filter, so a
// disabled clef or mode leaves its items at weight 0 and out of the draw. For a writing question,
// drawStavesAround then fills the other staves around the drawn item. Nothing is kept between
// calls.
bool itemEnabled(PoolItem item, const ClefSwitches &clefs, const ScaleSwitches &modes)
{
    return clefs[static_cast<std::size_t>(Question{item.question}.clefIndex())] &&
           modes[static_cast<std::size_t>(item.mode)];
}

namespace {
template <typename F>
void forEachEnabled(const ClefSwitches &clefs, const ScaleSwitches &modes, F f)
{
    for (int i = 0; i < kPoolItemCount; ++i)
        if (itemEnabled(PoolItem::fromIndex(i), clefs, modes))
            f(static_cast<std::size_t>(i));
}
} // namespace

PoolWeights dueForReviewWeights(const PracticeOutlook &outlook, const ClefSwitches &clefs,
                                const ScaleSwitches &modes)
{
    PoolWeights w{};
    bool any = false;
    forEachEnabled(clefs, modes, [&](std::size_t i) {
        if (outlook[i].due) {
            w[i] = 1.0;
            any = true;
        }
    });
    // A single due item shuts out all that are not due; the recall fallback below runs only when
    // none was found.
    if (any)
        return w;
    std::vector<double> recalls;
    recalls.reserve(kPoolItemCount);
    forEachEnabled(clefs, modes, [&](std::size_t i) { recalls.push_back(outlook[i].recall); });
    if (recalls.empty())
        return w;
    // Position of the last recall to admit: 20 enabled items give position 7, while 3 give
    // position 2, the highest recall, so all three pass the cut.
    const auto nth =
        recalls.begin() + std::min<std::ptrdiff_t>(kLowestRecallCount, std::ssize(recalls)) - 1;
    std::nth_element(recalls.begin(), nth, recalls.end());
    const double cut = *nth;
    // nth_element has reordered recalls, so its positions no longer match items; comparing outlook
    // values with the cut finds the items again and lets ties in.
    forEachEnabled(clefs, modes, [&](std::size_t i) {
        if (outlook[i].recall <= cut)
            w[i] = 1.0;
    });
    return w;
}

PoolWeights weakWeights(const PracticeOutlook &outlook, const ClefSwitches &clefs,
                        const ScaleSwitches &modes)
{
    PoolWeights w{};
    forEachEnabled(clefs, modes, [&](std::size_t i) {
        const ItemOutlook &o = outlook[i];
        // Clamping keeps each weight between 0.05 and 1.55, so an out-of-range share cannot drop
        // an enabled item to 0. An error share of 0.5 with slowness 1 gives 1.05.
        w[i] =
            kWeakFloor + std::clamp(o.errorShare, 0.0, 1.0) + std::clamp(o.slowness, 0.0, 1.0) / 2;
    });
    return w;
}

PoolWeights customWeights(const CustomSelection &ticked, const ClefSwitches &clefs,
                          const ScaleSwitches &modes)
{
    PoolWeights w{};
    forEachEnabled(clefs, modes, [&](std::size_t i) {
        if (ticked.test(i))
            w[i] = 1.0;
    });
    return w;
}

std::optional<PoolItem> drawFromPool(const PoolWeights &weights)
{
    double total = 0.0;
    int last = -1;
    for (int i = 0; i < kPoolItemCount; ++i) {
        if (weights[static_cast<std::size_t>(i)] > 0.0) {
            total += weights[static_cast<std::size_t>(i)];
            last = i;
        }
    }
    if (last < 0)
        return std::nullopt;
    const double target = Rnd() * total;
    double sum = 0.0;
    for (int i = 0; i < kPoolItemCount; ++i) {
        const double wi = weights[static_cast<std::size_t>(i)];
        if (wi <= 0.0)
            continue;
        sum += wi;
        // The comparison is strict: with weights 0, 1 and 3 and Rnd 0.25 the target is 1, the sum
        // 1 does not pass it, and the third item is drawn.
        if (target < sum)
            return PoolItem::fromIndex(i);
    }
    // Rounding, or a scripted generator that answers 1: the last item is the nearest.
    return PoolItem::fromIndex(last);
}

PoolWeights poolWeights(SignatureSet set, const PracticeOutlook &outlook,
                        const CustomSelection &ticked, const ClefSwitches &clefs,
                        const ScaleSwitches &modes)
{
    switch (set) {
    case SignatureSet::DueForReview:
        return dueForReviewWeights(outlook, clefs, modes);
    case SignatureSet::WeakSignatures:
        return weakWeights(outlook, clefs, modes);
    case SignatureSet::Custom:
        return customWeights(ticked, clefs, modes);
    default:
        return {};
    }
}

// pick must write into the array keypic refers to, because each signature is read back from there
// after the call.
bool drawStavesAround(const std::array<int, 4> &keypic, int target,
                      const std::function<bool(int)> &pick)
{
    const auto signatureAt = [&](int i) {
        return Question{keypic[static_cast<std::size_t>(i)]}.signature();
    };
    std::array<bool, kSignatureCount> taken{};
    taken[static_cast<std::size_t>(signatureAt(target))] = true;
    for (int i = 0; i < kWritingStaves; ++i) {
        if (i == target)
            continue;
        for (;;) {
            if (!pick(i))
                return false;
            if (!taken[static_cast<std::size_t>(signatureAt(i))])
                break;
            yieldToEventLoop();
        }
        taken[static_cast<std::size_t>(signatureAt(i))] = true;
    }
    return true;
}

} // namespace velkora
