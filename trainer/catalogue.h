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

struct ModeInfo {
    const char16_t *label;      // shown in the question label, ends in a colon
    int offset;                 // entries toward the flat end from the major tonic
    const char16_t *buttonText; // the settings drawer's segment caption
};

inline constexpr std::array<ModeInfo, kModeCount> kModes{{
    {u"Major:", 0, u"Major/Ionian"},
    {u"Dorian:", -2, u"Dorian"},
    {u"Phrygian:", -4, u"Phrygian"},
    {u"Lydian:", 1, u"Lydian"},
    {u"Mixolydian:", -1, u"Mixolydian"},
    {u"Minor:", -3, u"Minor/Aeolian"},
    {u"Locrian:", -5, u"Locrian"},
}};

inline constexpr std::array<const char16_t *, kTonicCount> kTonicNames{
    u"Fb", u"Cb", u"Gb", u"Db", u"Ab", u"Eb", u"Bb", u"F",  u"C",  u"G", u"D",
    u"A",  u"E",  u"B",  u"F#", u"C#", u"G#", u"D#", u"A#", u"E#", u"B#"};

inline constexpr std::array<const char16_t *, kClefCount> kClefNames{u"Treble", u"Bass", u"Soprano",
                                                                     u"Alto", u"Tenor"};

// The tonic name at table index t, or the empty text outside 0..20.
QString PickLetter(int t);

constexpr int modeOffset(int mode)
{
    return kModes[static_cast<std::size_t>(mode)].offset;
}
QString modeLabel(int mode);
QString modeButtonText(int mode);
QString clefName(int clef);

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
