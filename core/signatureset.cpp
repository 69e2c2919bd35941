// SPDX-License-Identifier: MIT
#include "core/signatureset.h"

#include "base/random.h"

#include <QCoreApplication>

#include <algorithm>

namespace velkora {

// Names the signature sets for the menu and draws random questions limited by both the enabled
// clefs and a set. The name table is indexed by the enum's value, so its entries must keep the
// order of SignatureSet. Full and pool sets go to the plain clef draw, while the smaller sets
// first collect their eligible questions and then pick one by index.
QString signatureSetName(SignatureSet set)
{
    static constexpr std::array<const char *, kSignatureSetCount> names{
        QT_TRANSLATE_NOOP("Practice", "All Signatures"),
        QT_TRANSLATE_NOOP("Practice", "Up to 2 Accidentals"),
        QT_TRANSLATE_NOOP("Practice", "Up to 4 Accidentals"),
        QT_TRANSLATE_NOOP("Practice", "Up to 6 Accidentals"),
        QT_TRANSLATE_NOOP("Practice", "Sharps Only"),
        QT_TRANSLATE_NOOP("Practice", "Flats Only"),
        QT_TRANSLATE_NOOP("Practice", "Due for Review"),
        QT_TRANSLATE_NOOP("Practice", "My Weak Signatures"),
        QT_TRANSLATE_NOOP("Practice", "Custom…"),
    };
    return QCoreApplication::translate("Practice", names[static_cast<std::size_t>(set)]);
}

std::optional<int> drawQuestion(const ClefSwitches &clefs, SignatureSet set)
{
    if (set == SignatureSet::All || isPoolSet(set))
        return drawQuestion(clefs);
    std::array<int, kQuestionCount> eligible{};
    int count = 0;
    for (int n = 0; n < kQuestionCount; ++n) {
        const Question q{n};
        if (clefs[static_cast<std::size_t>(q.clefIndex())] && inSignatureSet(set, q.signature()))
            eligible[static_cast<std::size_t>(count++)] = n;
    }
    // Without an enabled clef nothing is eligible. Leaving here spends no random number and keeps
    // count - 1 from becoming -1 as an index.
    if (count == 0)
        return std::nullopt;
    // A scripted generator may answer 1; the last question is the nearest.
    return eligible[static_cast<std::size_t>(std::min(RndIndex(count), count - 1))];
}

} // namespace velkora
