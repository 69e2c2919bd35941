// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <utility>

// The names a student may type for a tonic in an identification game. English letters with # or
// b work in every language; German adds its own names (C D E F G A H, B for B flat, Cis, Es, As,
// Fes ...), French the syllables (do ré mi fa sol la si, the accent optional, then # or b).
// Letters are matched in any case; ♯ and ♭ count as # and b.
namespace velkora {

// Every spelling for the language ("de", "fr"; anything else is English), in lower case, with the
// index into the tonic name table it names. In German a lone "b" is B flat.
QList<std::pair<QString, int>> typedNameTable(const QString &language);

// The typed text folded for matching: lower case, composed, real signs as # and b.
QString foldTypedName(const QString &typed);

// The tonic the typed text names, or -1.
int typedTonic(const QString &typed, const QString &language);

// Whether some spelling begins with the typed text (a name being typed).
bool startsTypedName(const QString &typed, const QString &language);

// The text a name gets after one more typed character: the name continued when that still begins
// a spelling, else a new name from the character alone, else nothing (the character is no part of
// a name). Shown with its first letter in capitals ("F#", "Cis", "Do").
QString continueTypedName(const QString &typed, QChar c, const QString &language);

} // namespace velkora
