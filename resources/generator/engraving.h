// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"

#include <array>
#include <cstddef>
#include <vector>

// Where the clef and the sharps or flats of a key signature go on a five-line staff.
// Staff step 0 is the bottom line, 8 the top line; odd steps are the spaces, -1 the space below
// the staff and 9 the space above it. Pitches are diatonic numbers: octave * 7 + letter, with the
// letters C=0 D=1 E=2 F=3 G=4 A=5 B=6 and octave 4 holding middle C (so middle C is 28).
namespace velkora::engraving {

enum class Glyph : int { GClef, FClef, CClef, Sharp, Flat };
inline constexpr int kGlyphCount = static_cast<int>(Glyph::Flat) + 1;

// Glyph names in the music font.
inline constexpr std::array<const char *, kGlyphCount> kGlyphNames{
    "clefs.G", "clefs.F", "clefs.C", "accidentals.sharp", "accidentals.flat"};

enum Letter : int { C, D, E, F, G, A, B };

// The order in which sharps are added (fifths upward) and flats (fifths downward).
inline constexpr std::array<Letter, 7> kSharpOrder{F, C, G, D, A, E, B};
inline constexpr std::array<Letter, 7> kFlatOrder{B, E, A, D, G, C, F};

struct ClefEngraving {
    Glyph glyph;
    int clefStep;   // the line the clef names: G for the treble, F for the bass, C for the C clefs
    int bottomLine; // pitch of the bottom line
    std::array<int, 7> sharps; // step of each sharp, in the order F C G D A E B
    std::array<int, 7> flats;  // step of each flat, in the order B E A D G C F
};

// Every accidental sits within the staff or in the space just above or below it, so none needs a
// ledger line, and the zigzag of fifths and fourths is kept wherever the staff allows:
// - treble: sharps F5 C5 G5 D5 A4 E5 B4 (A drops a fifth rather than climb onto a ledger line),
//   flats B4 E5 A4 D5 G4 C5 F4;
// - bass: the treble's shapes two steps lower, so the last flat, F2, hangs in the space below;
// - alto: the treble's shapes one step lower;
// - tenor: the treble's shape would put G4 on a ledger line above the staff, so the sharps start
//   low, F3 on the second line, and climb by a fifth and fall by a fourth throughout:
//   F3 C4 G3 D4 A3 E4 B3; the flats keep the treble's shape one step higher: B3 E4 A3 D4 G3 C4 F3;
// - soprano (C on the bottom line): the treble's shapes would climb two steps above the staff,
//   so the sharps rise like the tenor's, F4 C5 G4 D5 A4 E5 B4, and the flats fall a fifth and
//   rise a fourth from B4 on the fourth line: B4 E4 A4 D4 G4 C4 F4, ending on the second space.
inline constexpr std::array<ClefEngraving, kClefCount> kClefs{{
    // treble: G clef on the second line, E4 on the bottom line
    {Glyph::GClef, 2, 4 * 7 + E, {8, 5, 9, 6, 3, 7, 4}, {4, 7, 3, 6, 2, 5, 1}},
    // bass: F clef on the fourth line, G2 on the bottom line
    {Glyph::FClef, 6, 2 * 7 + G, {6, 3, 7, 4, 1, 5, 2}, {2, 5, 1, 4, 0, 3, -1}},
    // soprano: C clef on the bottom line
    {Glyph::CClef, 0, 4 * 7 + C, {3, 7, 4, 8, 5, 9, 6}, {6, 2, 5, 1, 4, 0, 3}},
    // alto: C clef on the middle line, F3 on the bottom line
    {Glyph::CClef, 4, 3 * 7 + F, {7, 4, 8, 5, 2, 6, 3}, {3, 6, 2, 5, 1, 4, 0}},
    // tenor: C clef on the fourth line, D3 on the bottom line
    {Glyph::CClef, 6, 3 * 7 + D, {2, 6, 3, 7, 4, 8, 5}, {5, 8, 4, 7, 3, 6, 2}},
}};
static_assert(kClefs.size() == static_cast<std::size_t>(Clef::Tenor) + 1,
              "one engraving row per clef");

constexpr const ClefEngraving &clefEngraving(Clef clef)
{
    return kClefs[static_cast<std::size_t>(clef)];
}

// The pitch written at a staff step in a clef.
constexpr int pitchAt(Clef clef, int step)
{
    return clefEngraving(clef).bottomLine + step;
}

constexpr Letter letterOf(int pitch)
{
    return static_cast<Letter>(((pitch % 7) + 7) % 7);
}

// One symbol of a staff picture: x is the glyph origin in staff spaces from the start of the
// staff lines; the glyph's origin sits on the line or space of its step.
struct Symbol {
    Glyph glyph;
    double x;
    int step;
};

// Horizontal spacing of a key signature, in staff spaces.
struct Spacing {
    double clefX = 0.6;
    double signatureX = 4.3; // first accidental, the same after every clef so the staves line up
    double sharpPitch = 1.25;
    double flatPitch = 1.0;
};

// The clef, then the accidentals of the signature in the order they are written.
// accidentals < 0 counts flats, > 0 sharps (-7..7).
std::vector<Symbol> layoutSignature(Clef clef, int accidentals, const Spacing &spacing = {});

} // namespace velkora::engraving
