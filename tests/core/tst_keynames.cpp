// SPDX-License-Identifier: MIT
#include "core/keyboard.h"
#include "core/keynames.h"

#include <QTest>

using namespace velkora;

// Checks the texts for keys in two steps: from a piano key through its tonic to a spoken name and
// a printed label, and from a question and mode to the name of the key and its accidentals.
class TestKeyNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySpelledKeyHasItsNames_data();
    void everySpelledKeyHasItsNames();
    void outsideTheTableThereIsNoName();
    void keysAndAccidentals_data();
    void keysAndAccidentals();
};

// Enharmonic spellings have key indices of their own: 3 is D flat and 4 is C sharp. Indices 0 and
// 31 are both C, so they must lead to the same names.
void TestKeyNames::everySpelledKeyHasItsNames_data()
{
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("label");
    QTest::newRow("C") << 0 << "C"
                       << "C";
    QTest::newRow("upper C") << 31 << "C"
                             << "C";
    QTest::newRow("D flat") << 3 << "D flat" << u"D\u266D"_qs;
    QTest::newRow("C sharp") << 4 << "C sharp" << u"C\u266F"_qs;
    QTest::newRow("F flat on E") << 11 << "F flat" << u"F\u266D"_qs;
    QTest::newRow("E sharp on F") << 15 << "E sharp" << u"E\u266F"_qs;
    QTest::newRow("C flat on B") << 29 << "C flat" << u"C\u266D"_qs;
    QTest::newRow("B sharp on C") << 33 << "B sharp" << u"B\u266F"_qs;
    QTest::newRow("B flat") << 26 << "B flat" << u"B\u266D"_qs;
    QTest::newRow("G sharp") << 22 << "G sharp" << u"G\u266F"_qs;
}

void TestKeyNames::everySpelledKeyHasItsNames()
{
    QFETCH(int, keyIndex);
    QFETCH(QString, spoken);
    QFETCH(QString, label);
    // The result is dereferenced unchecked, so a row may only use the index of an existing key.
    const int tonic = keyboardKey(keyIndex)->tonic;
    QCOMPARE(spokenTonicName(tonic), spoken);
    QCOMPARE(tonicLabel(tonic), label);
}

void TestKeyNames::outsideTheTableThereIsNoName()
{
    // The nearest values on either side of the valid range 0 to 20.
    for (int t : {-1, 21}) {
        QVERIFY(spokenTonicName(t).isEmpty());
        QVERIFY(tonicLabel(t).isEmpty());
    }
}

// Question 19 is 15 + 4, and 4 - 7 = -3 gives 3 flats, C in minor. Questions 53 and 66 cover the
// singular wording. Key names use plain b and #, unlike the labels above with their music symbols.
void TestKeyNames::keysAndAccidentals_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("accidentals");
    QTest::newRow("treble C major") << 7 << 0 << "C Major"
                                    << "no accidentals";
    QTest::newRow("bass three flats minor") << 19 << 5 << "C Minor"
                                            << "3 flats";
    QTest::newRow("alto one sharp Dorian") << 53 << 1 << "A Dorian"
                                           << "1 sharp";
    QTest::newRow("tenor one flat Lydian") << 66 << 3 << "Bb Lydian"
                                           << "1 flat";
    QTest::newRow("seven sharps Locrian") << 74 << 6 << "B# Locrian"
                                          << "7 sharps";
}

void TestKeyNames::keysAndAccidentals()
{
    QFETCH(int, question);
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(QString, accidentals);
    QCOMPARE(keyName(Question{question}, mode), key);
    QCOMPARE(accidentalsText(Question{question}), accidentals);
}

QTEST_GUILESS_MAIN(TestKeyNames)
#include "tst_keynames.moc"
