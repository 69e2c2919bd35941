// SPDX-License-Identifier: MIT
#include "core/catalogue.h"

#include <QTest>

using namespace velkora;

// Checks the arithmetic that turns a question number into clef, signature and accidentals, and
// then, with a mode, into the name of the tonic. The tests go from splitting the number, through
// the tonic names, to the bounds of the name table, so an error in an early step also shows in the
// later ones.
class TestCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void questionSplitsIntoClefAndSignature_data();
    void questionSplitsIntoClefAndSignature();
    void tonicInEveryMode_data();
    void tonicInEveryMode();
    void pickLetterOutsideTableIsEmpty_data();
    void pickLetterOutsideTableIsEmpty();
    void labelsAndButtonTexts();
    void everyTonicIndexLiesInTheTable();
};

// Each clef takes 15 consecutive numbers, from seven flats to seven sharps. So 22 is 1 * 15 + 7:
// clef 1, signature 7, and 7 - 7 = 0 accidentals. Flats count as negative.
void TestCatalogue::questionSplitsIntoClefAndSignature_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("signature");
    QTest::addColumn<int>("accidentals");
    QTest::newRow("0 treble seven flats") << 0 << 0 << 0 << -7;
    QTest::newRow("14 treble seven sharps") << 14 << 0 << 14 << 7;
    QTest::newRow("22 bass no accidentals") << 22 << 1 << 7 << 0;
    QTest::newRow("30 soprano seven flats") << 30 << 2 << 0 << -7;
    QTest::newRow("59 alto seven sharps") << 59 << 3 << 14 << 7;
    QTest::newRow("74 tenor seven sharps") << 74 << 4 << 14 << 7;
}

void TestCatalogue::questionSplitsIntoClefAndSignature()
{
    QFETCH(int, n);
    QFETCH(int, clef);
    QFETCH(int, signature);
    QFETCH(int, accidentals);
    const Question q{n};
    QCOMPARE(q.clefIndex(), clef);
    // The enum's numeric values must follow the same order as the clef index.
    QCOMPARE(static_cast<int>(q.clef()), clef);
    QCOMPARE(q.signature(), signature);
    QCOMPARE(q.accidentals(), accidentals);
}

// The rows with the same signature in different clefs, 7 and 22, expect the same tonics: the clef
// has no part in the name. Question 70 is 4 * 15 + 10, so 10 - 7 = 3 sharps, which gives A in
// major.
void TestCatalogue::tonicInEveryMode_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>(
        "tonics"); // major, Dorian, Phrygian, Lydian, Mixolydian, minor, Locrian
    QTest::newRow("seven flats") << 0 << QStringList{"Cb", "Db", "Eb", "Fb", "Gb", "Ab", "Bb"};
    QTest::newRow("no accidentals") << 7 << QStringList{"C", "D", "E", "F", "G", "A", "B"};
    QTest::newRow("seven sharps") << 14 << QStringList{"C#", "D#", "E#", "F#", "G#", "A#", "B#"};
    QTest::newRow("bass C major") << 22 << QStringList{"C", "D", "E", "F", "G", "A", "B"};
    QTest::newRow("tenor three sharps") << 70 << QStringList{"A", "B", "C#", "D", "E", "F#", "G#"};
    QTest::newRow("alto two flats") << 50 << QStringList{"Bb", "C", "D", "Eb", "F", "G", "A"};
}

void TestCatalogue::tonicInEveryMode()
{
    QFETCH(int, n);
    QFETCH(QStringList, tonics);
    // The mode number is also the position in the row's list, so the columns of names must keep
    // the order of the modes.
    for (int m = 0; m < kModeCount; ++m)
        QCOMPARE(tonicName(Question{n}, m), tonics[m]);
}

// The valid indices are 0 to 20; -1 and 21 are the nearest values outside. QCOMPARE treats a null
// and an empty QString as equal, so these rows check for emptiness alone.
void TestCatalogue::pickLetterOutsideTableIsEmpty_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("name");
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("0") << 0 << QStringLiteral("Fb");
    QTest::newRow("8") << 8 << QStringLiteral("C");
    QTest::newRow("20") << 20 << QStringLiteral("B#");
    QTest::newRow("21") << 21 << QString();
}

void TestCatalogue::pickLetterOutsideTableIsEmpty()
{
    QFETCH(int, t);
    QFETCH(QString, name);
    QCOMPARE(PickLetter(t), name);
}

void TestCatalogue::labelsAndButtonTexts()
{
    const QStringList labels{
        "Major:", "Dorian:", "Phrygian:", "Lydian:", "Mixolydian:", "Minor:", "Locrian:"};
    const QStringList buttons{"Major/Ionian", "Dorian",        "Phrygian", "Lydian",
                              "Mixolydian",   "Minor/Aeolian", "Locrian"};
    for (int m = 0; m < kModeCount; ++m) {
        QCOMPARE(modeLabel(m), labels[m]);
        QCOMPARE(modeButtonText(m), buttons[m]);
    }
    QCOMPARE(clefName(0), QStringLiteral("Treble"));
    QCOMPARE(clefName(4), QStringLiteral("Tenor"));
}

void TestCatalogue::everyTonicIndexLiesInTheTable()
{
    // s - d + 1 never needs the wrap: the ends are Lydian of seven flats and Locrian of seven
    // sharps.
    for (int s = 0; s < kSignatureCount; ++s)
        for (int m = 0; m < kModeCount; ++m) {
            // With no accidentals (s = 7) and major, whose offset is 0, this gives 8, the index of
            // C.
            const int raw = s - modeOffset(m) + 1;
            QVERIFY(raw >= 0 && raw < kTonicCount);
            QCOMPARE(tonicIndex(Question{s}, m), raw);
        }
    // These two are the ends of the table, index 0 and index 20. A further flat or sharp, or a
    // mode with a larger offset either way, would run past them.
    QCOMPARE(tonicName(Question{0}, 3), QStringLiteral("Fb"));
    QCOMPARE(tonicName(Question{14}, 6), QStringLiteral("B#"));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
