// SPDX-License-Identifier: MIT
#pragma once

#include "core/catalogue.h"

#include <QString>

// The names the practice aids show. A spelled key, by index into the tonic name table
// ("Fb" .. "B#"), as a label with real signs ("D♭"; in words it is spokenTonicName of the
// catalogue). Translated; an index outside 0..20 gives the empty text.
namespace velkora {

QString tonicLabel(int tonic);

// The mode as a word ("Dorian", "Minor"): its question label without the colon.
QString modeName(int mode);
// A key as the writing questions name it, without their colon ("Eb Dorian").
QString keyName(Question q, int mode);
// A key named around its tonic in a form of the caller's ("B♭ Phrygian", "as-Moll").
QString keyNameAround(const QString &tonic, int mode);
// "3 flats", "1 sharp", "no accidentals".
QString accidentalsText(Question q);

// The sign a label ends in, if any: U+266F sharp, U+266D flat.
inline constexpr char16_t kSharpSign = u'\u266F';
inline constexpr char16_t kFlatSign = u'\u266D';

} // namespace velkora
