// SPDX-License-Identifier: MIT
#include "exerciser/music.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace velkora::exerciser::music {

namespace {

constexpr char kLetters[] = "CDEFGAB";
constexpr char kSharpOrder[] = "FCGDAEB"; // each new sharp a fifth above the last
constexpr char kFlatOrder[] = "BEADGCF";  // each new flat a fifth below

// The accidental the signature puts on a letter: +1 sharp, -1 flat, 0 natural.
int signatureOn(char letter, int accidentals)
{
    const char *order = accidentals > 0 ? kSharpOrder : kFlatOrder;
    const int count = accidentals > 0 ? accidentals : -accidentals;
    for (int i = 0; i < count; ++i)
        if (order[i] == letter)
            return accidentals > 0 ? 1 : -1;
    return 0;
}

} // namespace

std::optional<Staff> staffOfPicture(int pictureId)
{
    static const std::array<int, 75> byId = [] {
        QStringList names;
        for (int n = 0; n < 75; ++n)
            names << QStringLiteral("k%1").arg(n);
        names.sort();
        std::array<int, 75> questions{};
        for (int i = 0; i < 75; ++i)
            questions[static_cast<std::size_t>(i)] = names[i].mid(1).toInt();
        return questions;
    }();
    const int at = pictureId - 190;
    if (at < 0 || at >= 75)
        return std::nullopt;
    const int n = byId[static_cast<std::size_t>(at)];
    // Fifteen signatures a clef, from seven flats up to seven sharps.
    return Staff{n / 15, n % 15 - 7};
}

std::optional<int> degreeOfModeLabel(const QString &label)
{
    static const char *const words[] = {
        "Major:", "Dorian:", "Phrygian:", "Lydian:", "Mixolydian:", "Minor:", "Locrian:"};
    for (int i = 0; i < 7; ++i)
        if (label == QLatin1String(words[i]))
            return i + 1;
    return std::nullopt;
}

QString tonic(int accidentals, int degree)
{
    // The major key: every sharp moves it a fifth up from C, every flat a fifth down.
    const int fifths = ((accidentals * 4) % 7 + 7) % 7;
    const char letter = kLetters[(fifths + degree - 1) % 7];
    QString name{QLatin1Char(letter)};
    const int accidental = signatureOn(letter, accidentals);
    if (accidental > 0)
        name += QLatin1Char('#');
    else if (accidental < 0)
        name += QLatin1Char('b');
    return name;
}

std::optional<QString> keyName(int index)
{
    // The eight white keys from C to C, left to right, their lower parts the naturals; the
    // upper parts of E, F, B and the top C name Fb, E#, Cb and B#; each black key a sharp
    // above and a flat below.
    struct Key {
        int index;
        const char *name;
    };
    static const Key keys[] = {
        {0, "C"},  {5, "D"},   {10, "E"},  {13, "F"},  {18, "G"},  {23, "A"},
        {28, "B"}, {31, "C"},  {11, "Fb"}, {15, "E#"}, {29, "Cb"}, {33, "B#"},
        {4, "C#"}, {9, "D#"},  {17, "F#"}, {22, "G#"}, {27, "A#"}, {3, "Db"},
        {8, "Eb"}, {16, "Gb"}, {21, "Ab"}, {26, "Bb"},
    };
    for (const Key &k : keys)
        if (k.index == index)
            return QString::fromLatin1(k.name);
    return std::nullopt;
}

} // namespace velkora::exerciser::music
