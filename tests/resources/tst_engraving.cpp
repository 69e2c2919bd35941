// SPDX-License-Identifier: MIT
#include "resources/generator/engraving.h"

#include <QStringList>
#include <QTest>

using namespace velkora;
using namespace velkora::engraving;

// Checks where clefs and accidentals stand on the staff, for five clefs, and the order in which
// layoutSignature() writes them. Positions are staff steps: 0 is the bottom line, each line or
// space adds one, and the top line is 8. The tables from clefEngraving() are first tested on their
// own, partly by turning steps into note names through pitchAt(), and then serve as the expected
// values for the layout. Each _data slot fills the rows for the slot of the same name.
class TestEngraving : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void accidentalsStandOnTheirNotes_data();
    void accidentalsStandOnTheirNotes();
    void noAccidentalNeedsALedgerLine_data();
    void noAccidentalNeedsALedgerLine();
    void signaturesZigzagByFifthsAndFourths_data();
    void signaturesZigzagByFifthsAndFourths();
    void clefsSitOnTheLineTheyName_data();
    void clefsSitOnTheLineTheyName();
    void layoutWritesTheClefThenTheAccidentalsLeftToRight_data();
    void layoutWritesTheClefThenTheAccidentalsLeftToRight();
};

namespace {

// "F5" for the pitch at a staff step.
QString noteName(Clef clef, int step)
{
    // Pitches count letters, not semitones, with seven to an octave: any pitch from 35 to 41 is in
    // octave 5, and letter index 3 makes it F5.
    const int pitch = pitchAt(clef, step);
    return QString(QLatin1Char("CDEFGAB"[letterOf(pitch)])) + QString::number(pitch / 7);
}

QString names(Clef clef, const std::array<int, 7> &steps)
{
    QStringList list;
    for (int step : steps)
        list << noteName(clef, step);
    return list.join(QLatin1Char(' '));
}

// Shared by the slots that need only a clef. The column name has to match the variable in their
// QFETCH, which looks it up by that name.
void addClefRows()
{
    QTest::addColumn<Clef>("clef");
    QTest::newRow("treble") << Clef::Treble;
    QTest::newRow("bass") << Clef::Bass;
    QTest::newRow("soprano") << Clef::Soprano;
    QTest::newRow("alto") << Clef::Alto;
    QTest::newRow("tenor") << Clef::Tenor;
}

} // namespace

void TestEngraving::accidentalsStandOnTheirNotes_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<QString>("sharps");
    QTest::addColumn<QString>("flats");
    // Sharps come in the order F C G D A E B and flats in the reverse, whatever the clef; only the
    // octaves vary. Alto matches treble one octave down, and bass matches it two octaves down.
    QTest::newRow("treble") << Clef::Treble << "F5 C5 G5 D5 A4 E5 B4"
                            << "B4 E5 A4 D5 G4 C5 F4";
    QTest::newRow("bass") << Clef::Bass << "F3 C3 G3 D3 A2 E3 B2"
                          << "B2 E3 A2 D3 G2 C3 F2";
    QTest::newRow("soprano") << Clef::Soprano << "F4 C5 G4 D5 A4 E5 B4"
                             << "B4 E4 A4 D4 G4 C4 F4";
    QTest::newRow("alto") << Clef::Alto << "F4 C4 G4 D4 A3 E4 B3"
                          << "B3 E4 A3 D4 G3 C4 F3";
    QTest::newRow("tenor") << Clef::Tenor << "F3 C4 G3 D4 A3 E4 B3"
                           << "B3 E4 A3 D4 G3 C4 F3";
}

void TestEngraving::accidentalsStandOnTheirNotes()
{
    QFETCH(Clef, clef);
    QFETCH(QString, sharps);
    QFETCH(QString, flats);
    QCOMPARE(names(clef, clefEngraving(clef).sharps), sharps);
    QCOMPARE(names(clef, clefEngraving(clef).flats), flats);
}

void TestEngraving::noAccidentalNeedsALedgerLine_data()
{
    addClefRows();
}

void TestEngraving::noAccidentalNeedsALedgerLine()
{
    QFETCH(Clef, clef);
    // Step -1 is the space just under the bottom line and 9 the one just over the top line. Both
    // limits are reached: F2 in the bass flats is -1, G5 in the treble sharps is 9.
    for (const auto &steps : {clefEngraving(clef).sharps, clefEngraving(clef).flats})
        for (int step : steps)
            QVERIFY2(step >= -1 && step <= 9, qPrintable(noteName(clef, step)));
}

void TestEngraving::signaturesZigzagByFifthsAndFourths_data()
{
    addClefRows();
}

// Each sharp lies a fifth above or a fourth below the one before it; each flat a fourth above
// or a fifth below.
void TestEngraving::signaturesZigzagByFifthsAndFourths()
{
    QFETCH(Clef, clef);
    const ClefEngraving &e = clefEngraving(clef);
    for (std::size_t i = 1; i < 7; ++i) {
        // A fifth spans four steps and a fourth three. The two moves differ by seven steps, an
        // octave, so either one reaches the same letter. Treble starts F5 (8), C5 (5), G5 (9): -3,
        // then +4.
        const int sharpMove = e.sharps[i] - e.sharps[i - 1];
        QVERIFY2(sharpMove == 4 || sharpMove == -3, qPrintable(QString::number(i)));
        // The same distances with the signs swapped: treble flats start B4 (4), E5 (7), A4 (3),
        // which is +3, then -4.
        const int flatMove = e.flats[i] - e.flats[i - 1];
        QVERIFY2(flatMove == 3 || flatMove == -4, qPrintable(QString::number(i)));
    }
}

void TestEngraving::clefsSitOnTheLineTheyName_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<Glyph>("glyph");
    QTest::addColumn<int>("line"); // counted from 1 at the bottom
    QTest::addColumn<QString>("note");
    QTest::newRow("treble") << Clef::Treble << Glyph::GClef << 2 << "G4";
    QTest::newRow("bass") << Clef::Bass << Glyph::FClef << 4 << "F3";
    QTest::newRow("soprano") << Clef::Soprano << Glyph::CClef << 1 << "C4";
    QTest::newRow("alto") << Clef::Alto << Glyph::CClef << 3 << "C4";
    QTest::newRow("tenor") << Clef::Tenor << Glyph::CClef << 4 << "C4";
}

void TestEngraving::clefsSitOnTheLineTheyName()
{
    QFETCH(Clef, clef);
    QFETCH(Glyph, glyph);
    QFETCH(int, line);
    QFETCH(QString, note);
    const ClefEngraving &e = clefEngraving(clef);
    QCOMPARE(e.glyph, glyph);
    QCOMPARE(e.clefStep, 2 * (line - 1));
    // Ties the clef's position to pitchAt(): if only one of the two changed, the clef would sit on
    // a line of another name.
    QCOMPARE(noteName(clef, e.clefStep), note);
}

void TestEngraving::layoutWritesTheClefThenTheAccidentalsLeftToRight_data()
{
    QTest::addColumn<Clef>("clef");
    QTest::addColumn<int>("accidentals");
    // The sign picks the kind, positive for sharps and negative for flats, and the size gives how
    // many.
    QTest::newRow("treble, none") << Clef::Treble << 0;
    QTest::newRow("bass, seven flats") << Clef::Bass << -7;
    QTest::newRow("tenor, seven sharps") << Clef::Tenor << 7;
    QTest::newRow("soprano, one flat") << Clef::Soprano << -1;
    QTest::newRow("alto, three sharps") << Clef::Alto << 3;
}

void TestEngraving::layoutWritesTheClefThenTheAccidentalsLeftToRight()
{
    QFETCH(Clef, clef);
    QFETCH(int, accidentals);
    const std::vector<Symbol> symbols = layoutSignature(clef, accidentals);
    // The clef adds one, so -7 gives 8 symbols. A failed comparison leaves the slot, so symbols[0]
    // below is there to read.
    QCOMPARE(symbols.size(), static_cast<std::size_t>(1 + std::abs(accidentals)));
    QCOMPARE(symbols[0].glyph, clefEngraving(clef).glyph);
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        QCOMPARE(symbols[i].glyph, accidentals > 0 ? Glyph::Sharp : Glyph::Flat);
        // For i = 1 this also puts the first accidental to the right of the clef.
        QVERIFY(symbols[i].x > symbols[i - 1].x);
        const auto &steps =
            accidentals > 0 ? clefEngraving(clef).sharps : clefEngraving(clef).flats;
        // Symbol 0 is the clef, so symbol 1 takes steps[0] and symbol 7 takes steps[6].
        QCOMPARE(symbols[i].step, steps[i - 1]);
    }
}

QTEST_GUILESS_MAIN(TestEngraving)
#include "tst_engraving.moc"
