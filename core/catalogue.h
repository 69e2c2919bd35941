// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>

// The 75 questions: fifteen key signatures (seven flats to seven sharps) in each of five clefs,
// and the seven modes in which a tonic can be asked.
namespace velkora {

enum class Clef : int { Treble, Bass, Soprano, Alto, Tenor };
inline constexpr int kClefCount = 5;
inline constexpr int kSignatureCount = 15; // per clef
inline constexpr int kQuestionCount = kClefCount * kSignatureCount;
inline constexpr int kModeCount = 7;
inline constexpr int kTonicCount = 21; // "Fb" .. "B#" in circle-of-fifths order

// A question number 0..74: clef = n div 15, signature = n mod 15.
struct Question {
    int n = 0;

    constexpr Clef clef() const { return static_cast<Clef>(n / kSignatureCount); }
    constexpr int clefIndex() const { return n / kSignatureCount; }
    // 0 = seven flats, 7 = no accidentals, 14 = seven sharps.
    constexpr int signature() const { return n % kSignatureCount; }
    // Negative for flats, positive for sharps.
    constexpr int accidentals() const { return signature() - 7; }
    friend constexpr bool operator==(Question, Question) = default;
};

// The English texts of the tables are the translation sources (context "Catalogue"); the
// functions below return them translated.
struct ModeInfo {
    const char *label;      // shown in the question label, ends in a colon
    int offset;             // entries toward the flat end from the major tonic
    const char *buttonText; // the settings drawer's segment caption
    const char *keyLabel;   // the writing question's label, %1 standing for the tonic
};

inline constexpr std::array<ModeInfo, kModeCount> kModes{{
    {QT_TRANSLATE_NOOP("Catalogue", "Major:"), 0, QT_TRANSLATE_NOOP("Catalogue", "Major/Ionian"),
     QT_TRANSLATE_NOOP("Catalogue", "%1 Major:")},
    {QT_TRANSLATE_NOOP("Catalogue", "Dorian:"), -2, QT_TRANSLATE_NOOP("Catalogue", "Dorian"),
     QT_TRANSLATE_NOOP("Catalogue", "%1 Dorian:")},
    {QT_TRANSLATE_NOOP("Catalogue", "Phrygian:"), -4, QT_TRANSLATE_NOOP("Catalogue", "Phrygian"),
     QT_TRANSLATE_NOOP("Catalogue", "%1 Phrygian:")},
    {QT_TRANSLATE_NOOP("Catalogue", "Lydian:"), 1, QT_TRANSLATE_NOOP("Catalogue", "Lydian"),
     QT_TRANSLATE_NOOP("Catalogue", "%1 Lydian:")},
    {QT_TRANSLATE_NOOP("Catalogue", "Mixolydian:"), -1,
     QT_TRANSLATE_NOOP("Catalogue", "Mixolydian"),
     QT_TRANSLATE_NOOP("Catalogue", "%1 Mixolydian:")},
    {QT_TRANSLATE_NOOP("Catalogue", "Minor:"), -3, QT_TRANSLATE_NOOP("Catalogue", "Minor/Aeolian"),
     QT_TRANSLATE_NOOP("Catalogue", "%1 Minor:")},
    {QT_TRANSLATE_NOOP("Catalogue", "Locrian:"), -5, QT_TRANSLATE_NOOP("Catalogue", "Locrian"),
     QT_TRANSLATE_NOOP("Catalogue", "%1 Locrian:")},
}};

// The tonic names as notes (the "note" form of the translations).
inline constexpr std::array<const char *, kTonicCount> kTonicNames{
    QT_TRANSLATE_NOOP("Catalogue", "Fb"), QT_TRANSLATE_NOOP("Catalogue", "Cb"),
    QT_TRANSLATE_NOOP("Catalogue", "Gb"), QT_TRANSLATE_NOOP("Catalogue", "Db"),
    QT_TRANSLATE_NOOP("Catalogue", "Ab"), QT_TRANSLATE_NOOP("Catalogue", "Eb"),
    QT_TRANSLATE_NOOP("Catalogue", "Bb"), QT_TRANSLATE_NOOP("Catalogue", "F"),
    QT_TRANSLATE_NOOP("Catalogue", "C"),  QT_TRANSLATE_NOOP("Catalogue", "G"),
    QT_TRANSLATE_NOOP("Catalogue", "D"),  QT_TRANSLATE_NOOP("Catalogue", "A"),
    QT_TRANSLATE_NOOP("Catalogue", "E"),  QT_TRANSLATE_NOOP("Catalogue", "B"),
    QT_TRANSLATE_NOOP("Catalogue", "F#"), QT_TRANSLATE_NOOP("Catalogue", "C#"),
    QT_TRANSLATE_NOOP("Catalogue", "G#"), QT_TRANSLATE_NOOP("Catalogue", "D#"),
    QT_TRANSLATE_NOOP("Catalogue", "A#"), QT_TRANSLATE_NOOP("Catalogue", "E#"),
    QT_TRANSLATE_NOOP("Catalogue", "B#")};

inline constexpr std::array<const char *, kClefCount> kClefNames{
    QT_TRANSLATE_NOOP("Catalogue", "Treble"), QT_TRANSLATE_NOOP("Catalogue", "Bass"),
    QT_TRANSLATE_NOOP("Catalogue", "Soprano"), QT_TRANSLATE_NOOP("Catalogue", "Alto"),
    QT_TRANSLATE_NOOP("Catalogue", "Tenor")};

// The tonic name at table index t as a note (on a wrongly chosen staff, on a key), or the empty
// text outside 0..20.
QString PickLetter(int t);

// How the tonic is written inside a key name: the form most labels use, and the form a language
// may want for some modes (German writes minor keys with a small letter: "fis-Moll").
enum class TonicForm { Key, KeyLowerCase };
QString tonicInKey(int t, TonicForm form);

constexpr int modeOffset(int mode)
{
    return kModes[static_cast<std::size_t>(mode)].offset;
}
QString modeLabel(int mode);
// A key: the tonic at table index t in the mode, "D Dorian:" (the writing question's label).
QString keyLabel(int t, int mode);
// The same label around a tonic already written out ("B♭", "B flat"); where the language writes
// the mode's tonic with a small letter, its first letter is made small ("as-Moll:").
QString keyLabelAround(const QString &tonic, int mode);
QString modeButtonText(int mode);
// The clef as its buttons caption it ("Treble"), shortened in some languages to fit ("Violin");
// and in full, as a screen reader says it and a sentence names it ("Treble clef",
// "Violinschlüssel").
QString clefName(int clef);
QString spokenClefName(int clef);

// Table index of the tonic of signature s in the mode with offset d: (s - d + 1) mod 21.
constexpr int tonicIndexForOffset(int signature, int offset)
{
    return ((signature - offset + 1) % kTonicCount + kTonicCount) % kTonicCount;
}
constexpr int tonicIndex(Question q, int mode)
{
    return tonicIndexForOffset(q.signature(), modeOffset(mode));
}
QString tonicName(Question q, int mode);
// The tonic at table index t as it is spoken ("C sharp", "D flat"), in the user's language; the
// empty text outside 0..20.
QString spokenTonicName(int t);
QString tonicNameForOffset(Question q, int offset);

} // namespace velkora
