// SPDX-License-Identifier: MIT
#include "base/translation.h"
#include "core/catalogue.h"
#include "trainer/staffdescription.h"

#include <QTest>

using namespace velkora;

namespace {
// Question number of the clef (0 treble .. 4 tenor) with this many accidentals (flats < 0).
int questionOf(int clef, int accidentals)
{
    // The 7 moves accidentals from -7..7 to 0..14, the place within one clef's block of
    // signatures. With 15 signatures to a clef, treble with three flats is 0 * 15 + 7 - 3 = 4, and
    // tenor with seven sharps is 4 * 15 + 7 + 7 = 74.
    return clef * kSignatureCount + 7 + accidentals;
}
} // namespace

// Qt Test runs each test once for every row of the function with the same name and the suffix
// _data.
class TestStaffDescription : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each row, so a German or French row can't leave its language behind for the next
    // one.
    void cleanup() { installTranslations(QStringList{QStringLiteral("en")}); }

    void saysTheClefAndTheSignatureAsATeacherWould_data();
    void saysTheClefAndTheSignatureAsATeacherWould();
    void translationsLeaveNoEnglishWordInAnyDescription_data();
    void translationsLeaveNoEnglishWordInAnyDescription();
};

void TestStaffDescription::saysTheClefAndTheSignatureAsATeacherWould_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("description");
    // French sets a no-break space before the colon. Named by its code here, since in a literal it
    // would look like a plain space.
    const QString nbsp(QChar(0x00A0));
    auto row = [](const char *name, const char *language, int clef, int accidentals,
                  const QString &description) {
        QTest::newRow(name) << QString::fromLatin1(language) << questionOf(clef, accidentals)
                            << description;
    };
    row("en treble, three flats", "en", 0, -3, "Treble clef, three flats: B flat, E flat, A flat");
    row("en bass, none", "en", 1, 0, "Bass clef, no sharps or flats");
    row("en soprano, one sharp", "en", 2, 1, "Soprano clef, one sharp: F sharp");
    row("en alto, seven sharps", "en", 3, 7,
        "Alto clef, seven sharps: F sharp, C sharp, G sharp, D sharp, A sharp, E sharp, B sharp");
    row("en tenor, seven flats", "en", 4, -7,
        "Tenor clef, seven flats: B flat, E flat, A flat, D flat, G flat, C flat, F flat");
    // In German, B is both the word for the flat sign and the name of the note B flat, so this
    // line starts its notes with B as well.
    row("de treble, three flats", "de", 0, -3, "Violinschlüssel, drei B: B, Es, As");
    row("de bass, none", "de", 1, 0, "Bassschlüssel, ohne Vorzeichen");
    row("de soprano, one flat", "de", 2, -1, "Sopranschlüssel, ein B: B");
    row("de alto, one sharp", "de", 3, 1, "Altschlüssel, ein Kreuz: Fis");
    // German calls B natural H, so B sharp is His.
    row("de tenor, seven sharps", "de", 4, 7,
        "Tenorschlüssel, sieben Kreuze: Fis, Cis, Gis, Dis, Ais, Eis, His");
    row("de treble, seven flats", "de", 0, -7,
        "Violinschlüssel, sieben B: B, Es, As, Des, Ges, Ces, Fes");
    row("fr treble, three flats", "fr", 0, -3,
        "Clé de sol, trois bémols" + nbsp + ": si bémol, mi bémol, la bémol");
    row("fr bass, none", "fr", 1, 0, "Clé de fa, sans altération");
    // The three C clefs share one French name and are told apart by the line they sit on: 1re, 3e
    // and 4e.
    row("fr soprano, one sharp", "fr", 2, 1, "Clé d’ut 1re ligne, un dièse" + nbsp + ": fa dièse");
    row("fr alto, two flats", "fr", 3, -2,
        "Clé d’ut 3e ligne, deux bémols" + nbsp + ": si bémol, mi bémol");
    row("fr tenor, four sharps", "fr", 4, 4,
        "Clé d’ut 4e ligne, quatre dièses" + nbsp + ": fa dièse, do dièse, sol dièse, ré dièse");
}

void TestStaffDescription::saysTheClefAndTheSignatureAsATeacherWould()
{
    QFETCH(QString, language);
    QFETCH(int, question);
    QFETCH(QString, description);
    // The language goes in before the description is built, so that the text compared is in that
    // language.
    installTranslations(QStringList{language});
    QCOMPARE(staffDescription(Question{question}), description);
}

void TestStaffDescription::translationsLeaveNoEnglishWordInAnyDescription_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

void TestStaffDescription::translationsLeaveNoEnglishWordInAnyDescription()
{
    QFETCH(QString, language);
    // A language that did not load fails here, apart from the case of a single word left
    // untranslated.
    QCOMPARE(installTranslations(QStringList{language}), language);
    // Goes through every question, as the rows above try only some of the signatures.
    for (int n = 0; n < kQuestionCount; ++n) {
        const QString d = staffDescription(Question{n});
        // The percent sign catches a placeholder such as %1 that was never filled in. The search
        // is case-sensitive and finds parts of words, so "flat" also finds "flats".
        for (const char *english : {"clef", "flat", "sharp", "%"})
            QVERIFY2(!d.contains(QLatin1String(english)), qPrintable(d));
    }
}

QTEST_MAIN(TestStaffDescription)
#include "tst_staffdescription.moc"
