// SPDX-License-Identifier: MIT
#include "trainer/staffdescription.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace velkora {

/* TRANSLATOR velkora::StaffDescription

   What a screen reader says of a staff: its clef (the spoken clef names of velkora::Notes),
   then its key signature as a music teacher names it, then the accidentals in the order they
   are written. These texts are only heard, never shown: write the words in full, as they are
   spoken. */

namespace {

constexpr std::array<const char *, 7> kFlats{
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "one flat"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "two flats"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "three flats"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "four flats"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "five flats"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "six flats"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "seven flats")};

constexpr std::array<const char *, 7> kSharps{
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "one sharp"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "two sharps"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "three sharps"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "four sharps"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "five sharps"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "six sharps"),
    QT_TRANSLATE_NOOP("velkora::StaffDescription", "seven sharps")};

// The accidentals in the order a signature writes them, as tonic table indices ("Fb" .. "B#"):
// B flat, E flat ... F flat, and F sharp, C sharp ... B sharp.
constexpr std::array<int, 7> kFlatOrder{6, 5, 4, 3, 2, 1, 0};
constexpr std::array<int, 7> kSharpOrder{14, 15, 16, 17, 18, 19, 20};

QString translated(const char *source)
{
    return QCoreApplication::translate("velkora::StaffDescription", source);
}

} // namespace

QString staffDescription(Question q)
{
    const QString clef = spokenClefName(q.clefIndex());
    const int a = q.accidentals();
    if (a == 0)
        //: A staff without accidentals; %1 is the clef ("Treble clef")
        return QCoreApplication::translate("velkora::StaffDescription", "%1, no sharps or flats")
            .arg(clef);
    const auto count = static_cast<std::size_t>(a < 0 ? -a : a);
    const auto &order = a < 0 ? kFlatOrder : kSharpOrder;
    QStringList names;
    for (std::size_t i = 0; i < count; ++i)
        names << spokenTonicName(order[i]);
    const QString accidentals = translated((a < 0 ? kFlats : kSharps)[count - 1]);
    //: A staff with accidentals: %1 the clef, %2 how many ("three flats"), %3 their names in
    //: the order they are written ("B flat, E flat, A flat")
    return QCoreApplication::translate("velkora::StaffDescription", "%1, %2: %3")
        .arg(clef, accidentals, names.join(QStringLiteral(", ")));
}

} // namespace velkora
