// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"
#include "core/selection.h"

#include <QString>

#include <array>
#include <optional>

// The signatures a student practises: all fifteen, or a smaller set of the few-accidental keys
// or of one kind of accidental. C major (no accidentals) belongs to every set, and every set
// holds at least five signatures, so a writing question always finds four different ones.
// The last three sets choose whole items (a signature in a clef, asked in a mode) rather than
// signatures: from the practice history, or as ticked; their draws are in practicepool.h, and
// the other staves of a writing question may show any signature.
namespace velkora {

enum class SignatureSet : int {
    All,
    UpToTwo,
    UpToFour,
    UpToSix,
    SharpsOnly,
    FlatsOnly,
    DueForReview,
    WeakSignatures,
    Custom
};
inline constexpr int kSignatureSetCount = 9;
inline constexpr int kFirstPoolSet = static_cast<int>(SignatureSet::DueForReview);
inline constexpr int kWritingStaves = 4;

constexpr bool isPoolSet(SignatureSet set)
{
    return static_cast<int>(set) >= kFirstPoolSet;
}

constexpr bool inSignatureSet(SignatureSet set, int signature)
{
    const int accidentals = Question{signature}.accidentals();
    const int count = accidentals < 0 ? -accidentals : accidentals;
    switch (set) {
    case SignatureSet::All:
    case SignatureSet::DueForReview:
    case SignatureSet::WeakSignatures:
    case SignatureSet::Custom:
        return true;
    case SignatureSet::UpToTwo:
        return count <= 2;
    case SignatureSet::UpToFour:
        return count <= 4;
    case SignatureSet::UpToSix:
        return count <= 6;
    case SignatureSet::SharpsOnly:
        return accidentals >= 0;
    case SignatureSet::FlatsOnly:
        return accidentals <= 0;
    }
    return false;
}

constexpr int signatureCount(SignatureSet set)
{
    int n = 0;
    for (int s = 0; s < kSignatureCount; ++s)
        n += inSignatureSet(set, s) ? 1 : 0;
    return n;
}

constexpr bool everySetHoldsAWritingQuestion()
{
    for (int i = 0; i < kSignatureSetCount; ++i) {
        const auto set = static_cast<SignatureSet>(i);
        if (!inSignatureSet(set, 7) || signatureCount(set) <= kWritingStaves)
            return false;
    }
    return true;
}
static_assert(everySetHoldsAWritingQuestion());

// The menu text of a set ("Up to 2 Accidentals"), translated.
QString signatureSetName(SignatureSet set);

// A question of an enabled clef whose signature is in the set, uniform over all of them. "All"
// and the item sets draw exactly as drawQuestion(clefs) does, random number for random number; a
// smaller set takes one number, Int(Rnd * count), over its questions in ascending order, and never
// yields.
std::optional<int> drawQuestion(const ClefSwitches &clefs, SignatureSet set);

} // namespace velkora
