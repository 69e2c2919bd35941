// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

// The exerciser's own knowledge of what a user sees and what the right answer is, worked out
// from the music (scales, signatures, the keyboard as it is drawn), not from the program's
// tables, so that a wrong table in the program shows up as a disagreement.
namespace velkora::exerciser::music {

// The question a staff shows, read from the picture on it: picture ids 190 onward are the
// 75 signature staves in the text order of their names "k0", "k1", "k10" ... "k9".
struct Staff {
    int clef = 0;        // 0 treble, 1 bass, 2 soprano, 3 alto, 4 tenor
    int accidentals = 0; // -7 (seven flats) .. 7 (seven sharps)
};
std::optional<Staff> staffOfPicture(int pictureId);
// The empty staff.
constexpr int kBlankStaff = 273;

// The degree of the major scale a mode starts on (Ionian 1 .. Locrian 7), from the label word
// ("Dorian:"); nothing for a text that names no mode.
std::optional<int> degreeOfModeLabel(const QString &label);

// The tonic, spelled, of the mode on that degree of the major scale the signature belongs to:
// two sharps, degree 2 gives "E".
QString tonic(int accidentals, int degree);

// The spelled note a keyboard hit area stands for, by its index in the main window's key
// array, as the picture shows it; nothing for an index without a key.
std::optional<QString> keyName(int index);

} // namespace velkora::exerciser::music
