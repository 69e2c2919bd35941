// SPDX-License-Identifier: MIT
#include "trainer/catalogue.h"

namespace velkora {

QString PickLetter(int t)
{
    if (t < 0 || t >= kTonicCount)
        return {};
    return QString::fromUtf16(kTonicNames[static_cast<std::size_t>(t)]);
}

QString modeLabel(int mode)
{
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
    return PickLetter(tonicIndex(q, mode));
}

QString tonicNameForOffset(Question q, int offset)
{
    return PickLetter(tonicIndexForOffset(q.signature(), offset));
}

} // namespace velkora
