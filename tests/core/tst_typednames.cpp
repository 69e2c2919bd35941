// SPDX-License-Identifier: MIT
#include "core/catalogue.h"
#include "core/typednames.h"

#include <QTest>

using namespace velkora;

namespace {

// The tonic table index of an English note name ("Bb", "F#").
int tonicOf(const char *english)
{
    for (std::size_t i = 0; i < kTonicNames.size(); ++i)
        if (qstrcmp(kTonicNames[i], english) == 0)
            return static_cast<int>(i);
    // The same value stands for "names nothing" in the expected results, so an English name in the
    // rows below has to match kTonicNames exactly.
    return -1;
}

} // namespace

// The tests look at typed note names from three sides: what a finished spelling means, what the
// lookup tables contain, and how single key presses build up a name. A spelling added to a
// language needs a row in everySpelling_data and a higher count in the table test, which fails on
// any surplus entry.
class TestTypedNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySpelling_data();
    void everySpelling();
    void theTablesHoldExactlyTheListedSpellings_data();
    void theTablesHoldExactlyTheListedSpellings();
    void typingBuildsTheName_data();
    void typingBuildsTheName();
};

// Every spelling a student may type, in each language; "-" rows name nothing.
void TestTypedNames::everySpelling_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tonic");
    // The language is part of the row name because the same spelling occurs in several languages
    // with different results, such as B in English and German.
    const auto row = [&](const char *language, const QString &typed, const char *english) {
        const int tonic = qstrcmp(english, "-") == 0 ? -1 : tonicOf(english);
        QTest::addRow("%s %s", language, qPrintable(typed))
            << QString::fromLatin1(language) << typed << tonic;
    };
    // The names run in fifths, from the flats through the naturals to the sharps. Seven steps up
    // therefore add a sharp and seven steps down add a flat: C is at 8, C# at 15 and Cb at 1.
    const char *englishNames[] = {"Fb", "Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F",  "C",  "G", "D",
                                  "A",  "E",  "B",  "F#", "C#", "G#", "D#", "A#", "E#", "B#"};
    // English letters in every language; in German a lone B is B flat.
    for (const char *language : {"en", "de", "fr"})
        for (const char *name : englishNames) {
            const bool germanB = qstrcmp(language, "de") == 0 && qstrcmp(name, "B") == 0;
            row(language, QString::fromLatin1(name), germanB ? "Bb" : name);
        }
    // H is the natural and B the flat, as German names them. Es and As drop the e of the usual -es
    // ending, so they can't be formed by a rule that just appends it.
    const std::pair<const char *, const char *> german[] = {
        {"C", "C"},    {"D", "D"},    {"E", "E"},    {"F", "F"},    {"G", "G"},    {"A", "A"},
        {"H", "B"},    {"Cis", "C#"}, {"Dis", "D#"}, {"Eis", "E#"}, {"Fis", "F#"}, {"Gis", "G#"},
        {"Ais", "A#"}, {"His", "B#"}, {"Ces", "Cb"}, {"Des", "Db"}, {"Es", "Eb"},  {"Fes", "Fb"},
        {"Ges", "Gb"}, {"As", "Ab"},  {"B", "Bb"}};
    for (const auto &[typed, english] : german)
        row("de", QString::fromUtf8(typed), english);
    const std::pair<const char *, const char *> french[] = {
        {"do", "C"}, {"r\u00e9", "D"}, {"re", "D"}, {"mi", "E"},
        {"fa", "F"}, {"sol", "G"},     {"la", "A"}, {"si", "B"}};
    for (const auto &[syllable, english] : french) {
        const QString s = QString::fromUtf8(syllable);
        const int natural = tonicOf(english);
        row("fr", s, english);
        // The naturals occupy indexes 7 to 13, so adding or subtracting 7 stays within 0 to 20 and
        // needs no range check. For sol, at 9, this gives G# at 16 and Gb at 2.
        row("fr", s + u'#', kTonicNames[static_cast<std::size_t>(natural + 7)]);
        row("fr", s + u'b', kTonicNames[static_cast<std::size_t>(natural - 7)]);
    }
    // Case and the real signs do not matter.
    row("en", u"f\u266F"_qs, "F#");
    row("en", u"E\u266D"_qs, "Eb");
    row("de", u"CIS"_qs, "C#");
    row("fr", u"R\u00c9b"_qs, "Db");
    row("fr", u"Sol#"_qs, "G#");
    row("fr", u"re\u0301"_qs, "D"); // e and a combining accent
    // Names of another language, and what is no name.
    row("en", u"H"_qs, "-");
    row("en", u"Cis"_qs, "-");
    row("en", u"do"_qs, "-");
    row("fr", u"H"_qs, "-");
    row("fr", u"Es"_qs, "-");
    row("de", u"do"_qs, "-");
    row("de", u"Hes"_qs, "-");
    row("de", u"Eses"_qs, "-");
    row("en", u"C##"_qs, "-");
    row("en", u"Cb#"_qs, "-");
    // An unfinished syllable has no tonic, although typing sol has to pass through it.
    row("fr", u"so"_qs, "-");
    row("en", u""_qs, "-");
}

void TestTypedNames::everySpelling()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(int, tonic);
    QCOMPARE(typedTonic(typed, language), tonic);
    // A complete name must also count as a beginning, or it could not be entered key by key.
    // Nothing is asserted for the rows without a tonic, because some of them, like "so" in French,
    // are beginnings without being names.
    if (tonic >= 0)
        QVERIFY(startsTypedName(typed, language));
}

void TestTypedNames::theTablesHoldExactlyTheListedSpellings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    // English: 7 letters, each also with # and b. German adds H, the 7 names in -is and the 6 in
    // -es/-s (B, which English has, changes its meaning). French adds 8 syllables (re and ré)
    // with # and b.
    QTest::newRow("en") << "en" << 21;
    QTest::newRow("de") << "de" << 21 + 1 + 7 + 6;
    QTest::newRow("fr") << "fr" << 21 + 8 * 3;
}

void TestTypedNames::theTablesHoldExactlyTheListedSpellings()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QSet<QString> spellings;
    for (const auto &[spelling, tonic] : typedNameTable(language)) {
        // Entries must be stored in folded form, so that typed text, once folded, can match them
        // whatever its case or kind of sign.
        QCOMPARE(spelling, foldTypedName(spelling));
        // The duplicate check makes the size of the set equal to the number of table entries, so
        // the final count can't hide one repeated spelling behind one that is absent.
        QVERIFY2(!spellings.contains(spelling), qPrintable(spelling));
        spellings.insert(spelling);
        QVERIFY(tonic >= 0 && tonic < kTonicCount);
    }
    QCOMPARE(spellings.size(), count);
}

void TestTypedNames::typingBuildsTheName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter and sharp") << "en"
                                      << "f#"
                                      << "F#";
    QTest::newRow("letter and flat") << "en"
                                     << "Eb"
                                     << "Eb";
    QTest::newRow("a new letter starts again") << "en"
                                               << "cd"
                                               << "D";
    // After C#, neither "C##" nor "#" alone begins a name, so the last key leaves the text as it
    // was.
    QTest::newRow("a second sign starts nothing") << "en"
                                                  << "c##"
                                                  << "C#";
    // The text goes D, Db, and then the second b can't extend Db. It does begin a name by itself,
    // so it replaces the text with B.
    QTest::newRow("b after a flat is B") << "en"
                                         << "dbb"
                                         << "B";
    QTest::newRow("German is") << "de"
                               << "cis"
                               << "Cis";
    // "De" is no note name, but it has to be kept as the beginning of Des; otherwise the final s
    // would have nothing to complete.
    QTest::newRow("German es after a letter") << "de"
                                              << "des"
                                              << "Des";
    QTest::newRow("German s alone is nothing") << "de"
                                               << "s"
                                               << "";
    QTest::newRow("French syllable") << "fr"
                                     << "sol#"
                                     << "Sol#";
    QTest::newRow("French accent") << "fr" << u"r\u00e9b"_qs << u"R\u00e9b"_qs;
    QTest::newRow("French d then o") << "fr"
                                     << "do"
                                     << "Do";
    // No English name begins with "Do" or with O, so the second key is dropped and D stays.
    QTest::newRow("English d then o") << "en"
                                      << "do"
                                      << "D";
}

void TestTypedNames::typingBuildsTheName()
{
    QFETCH(QString, language);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QString typed;
    for (const QChar c : keys) {
        const QString next = continueTypedName(typed, c, language);
        // An empty result means that the key was refused, and the text typed so far must survive
        // it. Just the final text is compared, so a row does not show which step went wrong.
        if (!next.isEmpty())
            typed = next;
    }
    QCOMPARE(typed, shown);
}

// This main creates no application object, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TestTypedNames)
#include "tst_typednames.moc"
