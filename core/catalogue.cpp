// SPDX-License-Identifier: MIT
#include "core/catalogue.h"

#include <QCoreApplication>

namespace velkora {

/* TRANSLATOR Catalogue

   Music names. The tonics Fb .. B# (b = flat, # = sharp, B = B natural) come in three forms:
   the one without disambiguation is the note alone, written large on a wrongly chosen staff (at
   most about three letters wide: use the usual short written form, such as "fa♯"); "key", the tonic
   as it begins a key name in a label; "key, lower case", the same for the modes your language
   writes with a small letter. The labels "%1 Major:" and so on name a key: %1 is the tonic in
   its "key" form; write %2 instead of %1 where the mode takes the "key, lower case" form (as
   German minor keys do: "%2-Moll:"). Labels end in a colon, written as your language writes
   one after a heading. The labels and mode buttons must fit the English width. */

namespace {

struct FormText {
    const char *source;
    const char *disambiguation;
};

constexpr std::array<FormText, kTonicCount> kKeyTonics{{
    QT_TRANSLATE_NOOP3("Catalogue", "Fb", "key"), QT_TRANSLATE_NOOP3("Catalogue", "Cb", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "Gb", "key"), QT_TRANSLATE_NOOP3("Catalogue", "Db", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "Ab", "key"), QT_TRANSLATE_NOOP3("Catalogue", "Eb", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "Bb", "key"), QT_TRANSLATE_NOOP3("Catalogue", "F", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "C", "key"),  QT_TRANSLATE_NOOP3("Catalogue", "G", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "D", "key"),  QT_TRANSLATE_NOOP3("Catalogue", "A", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "E", "key"),  QT_TRANSLATE_NOOP3("Catalogue", "B", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "F#", "key"), QT_TRANSLATE_NOOP3("Catalogue", "C#", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "G#", "key"), QT_TRANSLATE_NOOP3("Catalogue", "D#", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "A#", "key"), QT_TRANSLATE_NOOP3("Catalogue", "E#", "key"),
    QT_TRANSLATE_NOOP3("Catalogue", "B#", "key"),
}};

constexpr std::array<FormText, kTonicCount> kLowerCaseKeyTonics{{
    QT_TRANSLATE_NOOP3("Catalogue", "Fb", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "Cb", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "Gb", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "Db", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "Ab", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "Eb", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "Bb", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "F", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "C", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "G", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "D", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "A", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "E", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "B", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "F#", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "C#", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "G#", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "D#", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "A#", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "E#", "key, lower case"),
    QT_TRANSLATE_NOOP3("Catalogue", "B#", "key, lower case"),
}};

QString translated(const char *source, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("Catalogue", source, disambiguation);
}

} // namespace

QString PickLetter(int t)
{
    if (t < 0 || t >= kTonicCount)
        return {};
    return translated(kTonicNames[static_cast<std::size_t>(t)]);
}

QString tonicInKey(int t, TonicForm form)
{
    if (t < 0 || t >= kTonicCount)
        return {};
    const FormText &text =
        (form == TonicForm::Key ? kKeyTonics : kLowerCaseKeyTonics)[static_cast<std::size_t>(t)];
    return translated(text.source, text.disambiguation);
}

QString modeLabel(int mode)
{
    return translated(kModes[static_cast<std::size_t>(mode)].label);
}

QString keyLabel(int t, int mode)
{
    // Not arg(): a translation uses %1 or %2, whichever form of the tonic it wants.
    QString label = translated(kModes[static_cast<std::size_t>(mode)].keyLabel);
    label.replace(QLatin1String("%1"), tonicInKey(t, TonicForm::Key));
    label.replace(QLatin1String("%2"), tonicInKey(t, TonicForm::KeyLowerCase));
    return label;
}

QString keyLabelAround(const QString &tonic, int mode)
{
    QString lower = tonic;
    if (!lower.isEmpty())
        lower[0] = lower[0].toLower();
    QString label = translated(kModes[static_cast<std::size_t>(mode)].keyLabel);
    label.replace(QLatin1String("%1"), tonic);
    label.replace(QLatin1String("%2"), lower);
    return label;
}

QString modeButtonText(int mode)
{
    return translated(kModes[static_cast<std::size_t>(mode)].buttonText);
}

QString clefName(int clef)
{
    return translated(kClefNames[static_cast<std::size_t>(clef)]);
}

QString tonicName(Question q, int mode)
{
    return PickLetter(tonicIndex(q, mode));
}

QString tonicNameForOffset(Question q, int offset)
{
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

constexpr std::array<const char *, kClefCount> kSpokenClefNames{
    QT_TRANSLATE_NOOP("velkora::Notes", "Treble clef"),
    QT_TRANSLATE_NOOP("velkora::Notes", "Bass clef"),
    QT_TRANSLATE_NOOP("velkora::Notes", "Soprano clef"),
    QT_TRANSLATE_NOOP("velkora::Notes", "Alto clef"),
    QT_TRANSLATE_NOOP("velkora::Notes", "Tenor clef")};

} // namespace

QString spokenClefName(int clef)
{
    if (clef < 0 || clef >= kClefCount)
        return {};
    return QCoreApplication::translate("velkora::Notes",
                                       kSpokenClefNames[static_cast<std::size_t>(clef)]);
}

QString spokenTonicName(int t)
{
    if (t < 0 || t >= kTonicCount)
        return {};
    return QCoreApplication::translate("velkora::Notes",
                                       kSpokenTonicNames[static_cast<std::size_t>(t)]);
}

} // namespace velkora
