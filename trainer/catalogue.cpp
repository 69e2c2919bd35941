// SPDX-License-Identifier: MIT
#include "trainer/catalogue.h"

#include <QCoreApplication>

namespace velkora {

// Turns table indices into display text. Tonic lookups first reduce a question and a mode or
// offset to an index with the header's arithmetic, then pass through the range check here, which
// gives an empty string outside the table. Mode and clef lookups have no such check, and only the
// spoken names go through translation.
QString PickLetter(int t)
{
    if (t < 0 || t >= kTonicCount)
        return {};
    return QString::fromUtf16(kTonicNames[static_cast<std::size_t>(t)]);
}

QString modeLabel(int mode)
{
    // The mode must be 0 to 6: a negative one becomes a huge index in the cast.
    return QString::fromUtf16(kModes[static_cast<std::size_t>(mode)].label);
}

QString modeButtonText(int mode)
{
    return QString::fromUtf16(kModes[static_cast<std::size_t>(mode)].buttonText);
}

QString clefName(int clef)
{
    return QString::fromUtf16(kClefNames[static_cast<std::size_t>(clef)]);
}

QString tonicName(Question q, int mode)
{
    // Signature 7 in mode 5 (offset -3) gives 7 + 3 + 1 = 11, "A".
    return PickLetter(tonicIndex(q, mode));
}

QString tonicNameForOffset(Question q, int offset)
{
    // Offsets past the table's end wrap round: signature 0 with offset 2 gives -1, which becomes
    // 20, "B#".
    return PickLetter(tonicIndexForOffset(q.signature(), offset));
}

namespace {

// In the order of kTonicNames. Spelled as the keys are: a sharp and a flat of one pitch are
// different names.
constexpr std::array<const char *, kTonicCount> kSpokenTonicNames{
    QT_TRANSLATE_NOOP("velkora::Notes", "F flat"),  QT_TRANSLATE_NOOP("velkora::Notes", "C flat"),
    QT_TRANSLATE_NOOP("velkora::Notes", "G flat"),  QT_TRANSLATE_NOOP("velkora::Notes", "D flat"),
    QT_TRANSLATE_NOOP("velkora::Notes", "A flat"),  QT_TRANSLATE_NOOP("velkora::Notes", "E flat"),
    QT_TRANSLATE_NOOP("velkora::Notes", "B flat"),  QT_TRANSLATE_NOOP("velkora::Notes", "F"),
    QT_TRANSLATE_NOOP("velkora::Notes", "C"),       QT_TRANSLATE_NOOP("velkora::Notes", "G"),
    QT_TRANSLATE_NOOP("velkora::Notes", "D"),       QT_TRANSLATE_NOOP("velkora::Notes", "A"),
    QT_TRANSLATE_NOOP("velkora::Notes", "E"),       QT_TRANSLATE_NOOP("velkora::Notes", "B"),
    QT_TRANSLATE_NOOP("velkora::Notes", "F sharp"), QT_TRANSLATE_NOOP("velkora::Notes", "C sharp"),
    QT_TRANSLATE_NOOP("velkora::Notes", "G sharp"), QT_TRANSLATE_NOOP("velkora::Notes", "D sharp"),
    QT_TRANSLATE_NOOP("velkora::Notes", "A sharp"), QT_TRANSLATE_NOOP("velkora::Notes", "E sharp"),
    QT_TRANSLATE_NOOP("velkora::Notes", "B sharp")};

} // namespace

QString spokenTonicName(int t)
{
    if (t < 0 || t >= kTonicCount)
        return {};
    // Translated at each call, so the text follows the translator installed then; the context must
    // match the one marked in the table.
    return QCoreApplication::translate("velkora::Notes",
                                       kSpokenTonicNames[static_cast<std::size_t>(t)]);
}

} // namespace velkora
