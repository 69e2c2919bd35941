// SPDX-License-Identifier: MIT
#include "trainer/keynames.h"

#include "trainer/catalogue.h"

#include <QCoreApplication>

#include <array>

namespace velkora {

namespace {

/* TRANSLATOR KeyNames

   The spelled keys of the keyboard, in words, as the practice aid "Name the Pressed Key" shows
   them under the red mark after a wrong answer: write them as a music teacher says them (in
   German "Des", "His"; B is "H" and B flat is "B"). */
constexpr std::array<const char *, kTonicCount> kSpoken{
    QT_TRANSLATE_NOOP("KeyNames", "F flat"),  QT_TRANSLATE_NOOP("KeyNames", "C flat"),
    QT_TRANSLATE_NOOP("KeyNames", "G flat"),  QT_TRANSLATE_NOOP("KeyNames", "D flat"),
    QT_TRANSLATE_NOOP("KeyNames", "A flat"),  QT_TRANSLATE_NOOP("KeyNames", "E flat"),
    QT_TRANSLATE_NOOP("KeyNames", "B flat"),  QT_TRANSLATE_NOOP("KeyNames", "F"),
    QT_TRANSLATE_NOOP("KeyNames", "C"),       QT_TRANSLATE_NOOP("KeyNames", "G"),
    QT_TRANSLATE_NOOP("KeyNames", "D"),       QT_TRANSLATE_NOOP("KeyNames", "A"),
    QT_TRANSLATE_NOOP("KeyNames", "E"),       QT_TRANSLATE_NOOP("KeyNames", "B"),
    QT_TRANSLATE_NOOP("KeyNames", "F sharp"), QT_TRANSLATE_NOOP("KeyNames", "C sharp"),
    QT_TRANSLATE_NOOP("KeyNames", "G sharp"), QT_TRANSLATE_NOOP("KeyNames", "D sharp"),
    QT_TRANSLATE_NOOP("KeyNames", "A sharp"), QT_TRANSLATE_NOOP("KeyNames", "E sharp"),
    QT_TRANSLATE_NOOP("KeyNames", "B sharp"),
};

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

QString spokenTonicName(int tonic)
{
    if (!valid(tonic))
        return {};
    return QCoreApplication::translate("KeyNames", kSpoken[static_cast<std::size_t>(tonic)]);
}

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
