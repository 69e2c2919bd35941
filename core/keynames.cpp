// SPDX-License-Identifier: MIT
#include "core/keynames.h"

#include "core/catalogue.h"

#include <QCoreApplication>

#include <array>

namespace velkora {

namespace {

/* TRANSLATOR KeyNames

   How many accidentals a key signature has ("3 flats"), the tip of a staff in the Missed
   Signatures window. */

/* TRANSLATOR KeyLabels

   The labels of the keyboard's keys with the real sharp and flat signs (♯ U+266F, ♭ U+266D),
   drawn in tiny type on the keys: a black key is 9 pixels wide, so keep each to a letter (or
   a short note name) and its sign. Also the tonic in the lists of the practice windows. */
constexpr std::array<const char *, kTonicCount> kLabels{
    QT_TRANSLATE_NOOP("KeyLabels", "F♭"), QT_TRANSLATE_NOOP("KeyLabels", "C♭"),
    QT_TRANSLATE_NOOP("KeyLabels", "G♭"), QT_TRANSLATE_NOOP("KeyLabels", "D♭"),
    QT_TRANSLATE_NOOP("KeyLabels", "A♭"), QT_TRANSLATE_NOOP("KeyLabels", "E♭"),
    QT_TRANSLATE_NOOP("KeyLabels", "B♭"), QT_TRANSLATE_NOOP("KeyLabels", "F"),
    QT_TRANSLATE_NOOP("KeyLabels", "C"),  QT_TRANSLATE_NOOP("KeyLabels", "G"),
    QT_TRANSLATE_NOOP("KeyLabels", "D"),  QT_TRANSLATE_NOOP("KeyLabels", "A"),
    QT_TRANSLATE_NOOP("KeyLabels", "E"),  QT_TRANSLATE_NOOP("KeyLabels", "B"),
    QT_TRANSLATE_NOOP("KeyLabels", "F♯"), QT_TRANSLATE_NOOP("KeyLabels", "C♯"),
    QT_TRANSLATE_NOOP("KeyLabels", "G♯"), QT_TRANSLATE_NOOP("KeyLabels", "D♯"),
    QT_TRANSLATE_NOOP("KeyLabels", "A♯"), QT_TRANSLATE_NOOP("KeyLabels", "E♯"),
    QT_TRANSLATE_NOOP("KeyLabels", "B♯"),
};

bool valid(int tonic)
{
    return tonic >= 0 && tonic < kTonicCount;
}

} // namespace

QString tonicLabel(int tonic)
{
    if (!valid(tonic))
        return {};
    return QCoreApplication::translate("KeyLabels", kLabels[static_cast<std::size_t>(tonic)]);
}

namespace {
// Without the colon (and the space before it, as French writes it) that ends a label.
QString withoutColon(QString label)
{
    while (!label.isEmpty() && (label.back() == u':' || label.back().isSpace()))
        label.chop(1);
    return label;
}
} // namespace

QString modeName(int mode)
{
    return withoutColon(modeLabel(mode));
}

QString keyName(Question q, int mode)
{
    return withoutColon(keyLabel(tonicIndex(q, mode), mode));
}

QString keyNameAround(const QString &tonic, int mode)
{
    return withoutColon(keyLabelAround(tonic, mode));
}

QString accidentalsText(Question q)
{
    const int a = q.accidentals();
    if (a == 0)
        return QCoreApplication::translate("KeyNames", "no accidentals");
    if (a == 1)
        return QCoreApplication::translate("KeyNames", "1 sharp");
    if (a == -1)
        return QCoreApplication::translate("KeyNames", "1 flat");
    if (a > 0)
        return QCoreApplication::translate("KeyNames", "%1 sharps").arg(a);
    return QCoreApplication::translate("KeyNames", "%1 flats").arg(-a);
}

} // namespace velkora
