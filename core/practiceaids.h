// SPDX-License-Identifier: MIT
#pragma once

#include "core/signatureset.h"

// The practice aids of the main window. All are off when Velkora starts and none is kept
// between runs; with all of them off the trainer behaves exactly as without them.
namespace velkora {

struct PracticeAids {
    bool labelKeys = false;
    bool namePressedKey = false;
    bool showAnswerAfterMisses = false;
    SignatureSet signatures = SignatureSet::All;
    bool summaryAfterTimedGame = false;
};

// The wrong answers to one question after which its answer is marked.
inline constexpr int kMissesBeforeAnswerShown = 3;

constexpr bool answerMarked(const PracticeAids &aids, int missesOnQuestion)
{
    return aids.showAnswerAfterMisses && missesOnQuestion >= kMissesBeforeAnswerShown;
}

} // namespace velkora
