// SPDX-License-Identifier: MIT
#include "base/translation.h"
#include "controls/menu.h"
#include "core/catalogue.h"
#include "core/selection.h"
#include "core/series.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "progress/masterymap.h"
#include "stats/graphwindow.h"
#include "trainer/window1.h"
#include "windows/alertwindow.h"
#include "windows/aquaaboutbox.h"
#include "windows/infowindow.h"
#include "windows/license.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace velkora;

namespace {
// Checks which language the program picks and what its texts, note names, times and pictures
// become in it. Typically a _data() function fills a table of languages, inputs and expected
// results, and its test installs the row's language, asks for the text and compares. The installed
// translation is shared by the whole process, so cleanup() takes it out again after each run. The
// environment cases start this same program as a child, which main() recognises by a variable and
// lets print its language instead of testing. An empty language string stands for English, the
// source text.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void languageComesFromTheLocale_data();
    void languageComesFromTheLocale();
    void firstSpokenLanguageInTheUsersOrderWins_data();
    void firstSpokenLanguageInTheUsersOrderWins();
    void languageComesFromTheEnvironment_data();
    void languageComesFromTheEnvironment();
    void everyLanguageIsEmbedded();
    void windowsTextsAreTranslated_data();
    void windowsTextsAreTranslated();
    void tonicNamesInEveryForm_data();
    void tonicNamesInEveryForm();
    void spokenTimesTakeTheLanguagesSingular_data();
    void spokenTimesTakeTheLanguagesSingular();
    void questionLabelsTakeTheLanguagesForm_data();
    void questionLabelsTakeTheLanguagesForm();
    void masteryCellsNameTheKeyAsTheLanguageDoes_data();
    void masteryCellsNameTheKeyAsTheLanguageDoes();
    void timesTakeTheLanguagesUnitsAndSeparator_data();
    void timesTakeTheLanguagesUnitsAndSeparator();
    void englishIsLeftWhenATranslationIsRemoved();
    void picturesWithWordsComeInEveryLanguage_data();
    void picturesWithWordsComeInEveryLanguage();
};

// Qt Test runs this after each data row, failed ones included. An empty list matches no language,
// so the next row starts from the English source text and not from the last row's translation.
void TestTranslation::cleanup()
{
    installTranslations(QStringList{});
}

// The country plays no part: Austria and Switzerland get the same "de" as Germany, and Canada the
// same "fr" as France. English, the C locale and a language without a translation all give the
// empty string.
void TestTranslation::languageComesFromTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "de";
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << "de";
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << "de";
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "fr";
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << "fr";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "";
    QTest::newRow("C") << QLocale::c() << "";
    QTest::newRow("ja_JP, no translation") << QLocale(QLocale::Japanese, QLocale::Japan) << "";
}

void TestTranslation::languageComesFromTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    // The language is reported twice, as the result of installing and later through uiLanguage();
    // the two must agree, also when nothing was installed.
    QCOMPARE(installTranslations(locale), language);
    QCOMPARE(uiLanguage(), language);
}

// The list is in the user's order of preference. An entry without a translation is passed over,
// and the first one that can be served ends the search.
void TestTranslation::firstSpokenLanguageInTheUsersOrderWins_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringList{"de"} << "de";
    // "ja-JP" has no translation and is passed over; "fr-BE" matches by its language part, so "de"
    // after it is not reached.
    QTest::newRow("unknown before fr") << QStringList{"ja-JP", "fr-BE", "de"} << "fr";
    // English needs no translation but still counts as a language the program speaks. It ends the
    // search with an empty result; passing over it would show German to someone who prefers
    // English.
    QTest::newRow("English before de") << QStringList{"en-GB", "de"} << "";
    // A leading "C" means English, as here. After a language Qt does not know it is passed over
    // instead, as in the rows below, or the "fr" behind it would never be reached.
    QTest::newRow("C before fr") << QStringList{"C", "fr"} << "";
    // What Qt lists for LANGUAGE=csb:fr and tlh:de: a language it does not know, then "C".
    QTest::newRow("unknown to Qt before fr")
        << QStringList{"csb", "C", "fr", "fr-Latn-FR", "fr-FR"} << "fr";
    QTest::newRow("unknown to Qt before de")
        << QStringList{"tlh", "C", "de", "de-Latn-DE", "de-DE"} << "de";
    // With nothing usable after the "C", the search runs out and English remains.
    QTest::newRow("unknown to Qt alone") << QStringList{"csb-PL", "C"} << "";
    // The "C" is passed over but "en" is not, so the "de" behind it does not win.
    QTest::newRow("unknown to Qt before en") << QStringList{"tlh", "C", "en", "de"} << "";
    // Locale names are written with an underscore as well as with a hyphen; both spellings have to
    // match.
    QTest::newRow("underscore spelling") << QStringList{"de_DE"} << "de";
    QTest::newRow("none") << QStringList{} << "";
}

void TestTranslation::firstSpokenLanguageInTheUsersOrderWins()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(installTranslations(uiLanguages), language);
}

// The whole road from the environment, in a child process: the system locale is read once.
void TestTranslation::languageComesFromTheEnvironment_data()
{
    QTest::addColumn<QString>("LANGUAGE");
    QTest::addColumn<QString>("LANG");
    QTest::addColumn<QString>("language");
    // LANGUAGE is a list of languages split by colons, in order of preference, while LANG names a
    // single locale. The rows with a LANGUAGE keep LANG at C.UTF-8, so a French or German result
    // can come from the list alone.
    QTest::newRow("csb:fr") << "csb:fr"
                            << "C.UTF-8"
                            << "fr";
    QTest::newRow("tlh:de") << "tlh:de"
                            << "C.UTF-8"
                            << "de";
    QTest::newRow("csb alone") << "csb"
                               << "C.UTF-8"
                               << "";
    QTest::newRow("ja:fr") << "ja:fr"
                           << "C.UTF-8"
                           << "fr";
    // English ahead of German ends the search here too, as it does in the list given directly.
    QTest::newRow("en:de") << "en:de"
                           << "C.UTF-8"
                           << "";
    // An empty LANGUAGE has to count as none, leaving the choice to LANG.
    QTest::newRow("LANG de, no LANGUAGE") << ""
                                          << "de_DE.UTF-8"
                                          << "de";
    QTest::newRow("LANG C") << ""
                            << "C.UTF-8"
                            << "";
    QTest::newRow("LANG unknown to Qt") << ""
                                        << "csb_PL.UTF-8"
                                        << "";
}

void TestTranslation::languageComesFromTheEnvironment()
{
    QFETCH(QString, LANGUAGE);
    QFETCH(QString, LANG);
    QFETCH(QString, language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the tester's own settings. LC_ALL and LC_MESSAGES take
    // precedence over LANG, so one left in place would decide the result instead of the row.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANGUAGE"), LANGUAGE);
    env.insert(QStringLiteral("LANG"), LANG);
    // Makes the child's main() print its language and leave. Without it the child would run the
    // whole test program, this test included, and start children of its own.
    env.insert(QStringLiteral("VELKORA_PRINT_LANGUAGE"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this very executable, so it uses the same translations and the same selection
    // code as the tests.
    child.start(QCoreApplication::applicationFilePath(), {});
    // Waits at most 30 seconds; a child that fails to start or hangs fails the row instead of
    // blocking the run.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // The child ends its output with a line break, which trimmed() removes. For English it prints
    // the line break alone, which becomes the expected empty string.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), language);
}

// Asks whether the two languages are contained, not whether the list equals them, so another
// translation can be added without touching this test.
void TestTranslation::everyLanguageIsEmbedded()
{
    const QStringList languages = availableLanguages();
    QVERIFY(languages.contains(QStringLiteral("de")));
    QVERIFY(languages.contains(QStringLiteral("fr")));
}

// Each row names a window class, an English source text and its translation. The wording must
// match the source exactly, punctuation and mnemonic marks included, because Qt looks a
// translation up by context and source text.
void TestTranslation::windowsTextsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("expected");
    // The context is the class whose tr() shows the text, as the window asks for it.
    const auto row = [](const char *language, const QMetaObject &window, const char *source,
                        const QString &expected) {
        // className() gives the name with its namespace, such as "velkora::Window1", which is the
        // context tr() uses in that class. Taking it from the meta-object keeps the row in step
        // when a class is renamed.
        QTest::addRow("%s %s %s", language, window.className(), source)
            << QString::fromLatin1(language) << QByteArray(window.className()) << QByteArray(source)
            << expected;
    };
    row("de", velkora::Window1::staticMetaObject, "Start", S("Start"));
    row("de", velkora::Window1::staticMetaObject, "Reset", S("Stopp"));
    row("de", velkora::Window1::staticMetaObject, "Settings", S("Optionen"));
    // The %1 stays in the expected text, since translate() only looks the text up; putting the
    // number in is left to whoever shows it.
    row("de", velkora::Window1::staticMetaObject, "Running for %1 minutes",
        S("Läuft seit %1 Minuten"));
    row("de", velkora::Settings::staticMetaObject, "30-Second Writing", S("Schreiben – 30 Sek."));
    row("de", velkora::Settings2::staticMetaObject, "Average Score:", S("Ø Punkte:"));
    row("de", velkora::GraphWindow::staticMetaObject, "Close", S("Schließen"));
    row("de", velkora::GraphWindow::staticMetaObject, "Shadow", S("Schatten"));
    row("de", velkora::InfoWindow::staticMetaObject, "General/Test Mode", S("Allgemein/Testmodus"));
    row("de", velkora::InfoWindow::staticMetaObject, "Keyboard", S("Klaviatur"));
    row("de", velkora::License::staticMetaObject, "Velkora(R) End User License Agreement",
        S("Velkora – Lizenz (MIT)"));
    row("de", velkora::AlertWindow::staticMetaObject, "Select at least one clef and one scale!",
        S("Bitte mindestens einen Schlüssel und Modus wählen!"));
    row("de", velkora::AquaAboutBox::staticMetaObject, "Email the author",
        S("E-Mail an den Autor"));
    // The "&" marks the keyboard mnemonic, and the translation carries one of its own.
    row("de", velkora::Menu::staticMetaObject, "&Help", S("&Hilfe"));
    row("fr", velkora::Window1::staticMetaObject, "Start", S("Jouer"));
    row("fr", velkora::Window1::staticMetaObject, "Scores", S("Résultats"));
    row("fr", velkora::Settings::staticMetaObject, "Normal Identification",
        S("Identification normale"));
    row("fr", velkora::Settings2::staticMetaObject, "Score:", S("Score\u00a0:"));
    row("fr", velkora::GraphWindow::staticMetaObject, "Stats", S("Statistiques"));
    row("fr", velkora::InfoWindow::staticMetaObject, "Help", S("Aide"));
    row("fr", velkora::License::staticMetaObject, "Close", S("Fermer"));
    row("fr", velkora::AlertWindow::staticMetaObject, "Alert!", S("Attention\u00a0!"));
    row("fr", velkora::AquaAboutBox::staticMetaObject, "Email the author", S("Contacter l’auteur"));
    row("fr", velkora::Menu::staticMetaObject, "Quit", S("Quitter"));
}

void TestTranslation::windowsTextsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QString, expected);
    // Checked first, so that a language that could not be installed shows up as such and not as a
    // wrong text.
    QCOMPARE(installTranslations(QStringList{language}), language);
    // Goes straight to Qt's lookup with the class as context, so no window has to be built to
    // check its texts.
    QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), expected);
}

// The figure is rounded to one decimal before the word is chosen: 1.75 is shown as 1.8 and stays
// singular in French, while 1.96 becomes 2 and takes the plural. From 60 seconds on the figure is
// in minutes, so 90 gives 1.5 and 119.9 gives 2.
void TestTranslation::spokenTimesTakeTheLanguagesSingular_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("spoken");
    // English and German take the singular for exactly one; French for every figure below two.
    const struct {
        const char *language;
        double seconds;
        const char *spoken;
    } rows[] = {
        {"en", 0, "0 seconds"},       {"en", 1, "1 second"},       {"en", 1.75, "1.8 seconds"},
        {"en", 90, "1.5 minutes"},    {"de", 0, "0 Sekunden"},     {"de", 1, "1 Sekunde"},
        {"de", 1.75, "1,8 Sekunden"}, {"de", 60, "1 Minute"},      {"fr", 0, "0 seconde"},
        {"fr", 1, "1 seconde"},       {"fr", 1.75, "1,8 seconde"}, {"fr", 1.96, "2 secondes"},
        {"fr", 4.5, "4,5 secondes"},  {"fr", 90, "1,5 minute"},    {"fr", 119.9, "2 minutes"},
        {"fr", 600, "10 minutes"},
    };
    // The row name joins language and seconds, such as "fr 1.75", and so tells the rows apart in
    // the report.
    for (const auto &r : rows)
        QTest::addRow("%s %g", r.language, r.seconds)
            << QString::fromLatin1(r.language) << r.seconds << QString::fromUtf8(r.spoken);
}

void TestTranslation::spokenTimesTakeTheLanguagesSingular()
{
    QFETCH(QString, language);
    QFETCH(double, seconds);
    QFETCH(QString, spoken);
    // English is the source text: no translation is installed for it.
    QCOMPARE(installTranslations(QStringList{language}),
             language == QLatin1String("en") ? QString() : language);
    // Covers the number too: German and French write 1,8 with a comma where English has 1.8.
    QCOMPARE(spokenTime(seconds), spoken);
}

// The lists run in fifths from F flat to B sharp: seven flats, seven naturals, seven sharps, so
// index 7 is F and 14 is F sharp. All the lists must keep this order, as the test compares them by
// index.
void TestTranslation::tonicNamesInEveryForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("lowerCaseKeys");
    const QStringList english{"Fb", "Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F",  "C",  "G", "D",
                              "A",  "E",  "B",  "F#", "C#", "G#", "D#", "A#", "E#", "B#"};
    // English uses one spelling for all three forms, so one list serves three columns.
    QTest::newRow("en") << QString() << english << english << english;
    // German calls B flat "B" and B natural "H": index 6 is "B" and index 13 is "H". Translating
    // letter by letter would confuse the two.
    const QStringList german{"Fes", "Ces", "Ges", "Des", "As",  "Es",  "B",
                             "F",   "C",   "G",   "D",   "A",   "E",   "H",
                             "Fis", "Cis", "Gis", "Dis", "Ais", "Eis", "His"};
    // The lower-case form is the German way to write a minor key, as in "fis-Moll", and differs
    // from the key name by case alone.
    QStringList germanLower;
    for (const QString &n : german)
        germanLower << n.toLower();
    QTest::newRow("de") << "de" << german << german << germanLower;
    // Note names carry the ♭ and ♯ signs, whereas the key names below spell them out as "bémol"
    // and "dièse".
    const QStringList frenchNotes{S("fa♭"), S("do♭"), S("sol♭"), S("ré♭"), S("la♭"),  S("mi♭"),
                                  S("si♭"), S("fa"),  S("do"),   S("sol"), S("ré"),   S("la"),
                                  S("mi"),  S("si"),  S("fa♯"),  S("do♯"), S("sol♯"), S("ré♯"),
                                  S("la♯"), S("mi♯"), S("si♯")};
    const QStringList frenchLower{
        S("fa bémol"), S("do bémol"), S("sol bémol"), S("ré bémol"), S("la bémol"),  S("mi bémol"),
        S("si bémol"), S("fa"),       S("do"),        S("sol"),      S("ré"),        S("la"),
        S("mi"),       S("si"),       S("fa dièse"),  S("do dièse"), S("sol dièse"), S("ré dièse"),
        S("la dièse"), S("mi dièse"), S("si dièse")};
    // Just the first letter is raised, so "sol bémol" becomes "Sol bémol". The accidental keeps
    // its small letter, which a change of the whole string would lose.
    QStringList frenchKeys;
    for (const QString &n : frenchLower)
        frenchKeys << n.left(1).toUpper() + n.mid(1);
    QTest::newRow("fr") << "fr" << frenchNotes << frenchKeys << frenchLower;
}

void TestTranslation::tonicNamesInEveryForm()
{
    QFETCH(QString, language);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, lowerCaseKeys);
    // The empty language of the English row is installed as "en", and that returns the empty
    // string again, so one comparison fits all the rows.
    QCOMPARE(installTranslations(QStringList{language.isEmpty() ? S("en") : language}), language);
    // The same index is asked for in all three forms. Each expected list needs an entry for every
    // index below kTonicCount.
    for (int t = 0; t < kTonicCount; ++t) {
        QCOMPARE(PickLetter(t), notes[t]);
        QCOMPARE(tonicInKey(t, TonicForm::Key), keys[t]);
        QCOMPARE(tonicInKey(t, TonicForm::KeyLowerCase), lowerCaseKeys[t]);
    }
    // The lists end at index 20, so 21 is the first number without a name; it must give an empty
    // string.
    QCOMPARE(PickLetter(21), QString());
}

// Questions count up from seven flats at 0 through no accidentals at 7 to seven sharps at 14. The
// mode is the degree of the major scale on which the tonic lies: 0 major, 1 Dorian, 5 minor, 6
// Locrian. The writing flag decides whether the label names the tonic or the mode alone.
void TestTranslation::questionLabelsTakeTheLanguagesForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("writing");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("label");
    // Question 4: treble, three flats (E flat major, C minor); 10: three sharps (A major).
    QTest::newRow("en major") << "" << true << 0 << 4 << "Eb Major:";
    QTest::newRow("de major") << "de" << true << 0 << 4 << "Es-Dur:";
    // Three sharps belong to A major, whose sixth degree is F sharp, hence "fis"; German writes
    // the tonic of a minor key in lower case.
    QTest::newRow("de minor lower case") << "de" << true << 5 << 10 << "fis-Moll:";
    // Question 7 has no accidentals, and the second degree of C major is D. The tonic keeps its
    // capital here: Dorian does not take the small letter that minor does.
    QTest::newRow("de Dorian") << "de" << true << 1 << 7 << "D-Dorisch:";
    // Seven sharps give C sharp major, whose seventh degree is B sharp, in German "His". This
    // reaches the last of the tonic names.
    QTest::newRow("de Locrian of seven sharps") << "de" << true << 6 << 14 << "His-Lokrisch:";
    // For identification the label leaves out the tonic, so question 4 shows the mode alone and
    // not "As".
    QTest::newRow("de identification") << "de" << false << 3 << 4 << "Lydisch:";
    // French starts the label with a capital, keeps the mode in small letters, joins them with a
    // space instead of a hyphen and puts a no-break space before the colon.
    QTest::newRow("fr major") << "fr" << true << 0 << 4 << S("Mi bémol majeur\u00a0:");
    QTest::newRow("fr minor") << "fr" << true << 5 << 10 << S("Fa dièse mineur\u00a0:");
    QTest::newRow("fr Mixolydian") << "fr" << true << 4 << 7 << S("Sol mixolydien\u00a0:");
    // With no tonic in front, the mode itself starts the label and takes the capital, unlike
    // "mineur" in the row before last.
    QTest::newRow("fr identification") << "fr" << false << 5 << 4 << S("Mineur\u00a0:");
}

void TestTranslation::questionLabelsTakeTheLanguagesForm()
{
    QFETCH(QString, language);
    QFETCH(bool, writing);
    QFETCH(int, mode);
    QFETCH(int, question);
    QFETCH(QString, label);
    // The rows give English as an empty string, while installTranslations() is handed the name
    // "en".
    installTranslations(QStringList{language.isEmpty() ? S("en") : language});
    QCOMPARE(questionLabel(writing, mode, Question{question}), label);
}

// The row number is the mode, counted as for the question labels. Written and spoken forms differ
// where the tonic has an accidental sign, "A♭" against "A flat"; German B flat is plain "B" in
// both.
void TestTranslation::masteryCellsNameTheKeyAsTheLanguageDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");
    // The treble clef's cells of four flats: A flat major, F minor, B flat Dorian; written with
    // the keyboard's labels, spoken in words, around the language's own key names.
    const struct {
        const char *language;
        int row;
        // Uses the sign even in German, "A♭-Dur", where the spoken text has the German name
        // "As-Dur".
        const char *written;
        const char *spoken;
    } rows[] = {
        {"en", 0, "Treble clef, 4 flats, A♭ Major", "Treble clef, 4 flats, A flat Major"},
        {"en", 5, "Treble clef, 4 flats, F Minor", "Treble clef, 4 flats, F Minor"},
        {"de", 0, "Violinschlüssel, 4 Be, A♭-Dur", "Violinschlüssel, 4 Be, As-Dur"},
        {"de", 5, "Violinschlüssel, 4 Be, f-Moll", "Violinschlüssel, 4 Be, f-Moll"},
        {"de", 1, "Violinschlüssel, 4 Be, B-Dorisch", "Violinschlüssel, 4 Be, B-Dorisch"},
        {"fr", 0, "Clé de sol, 4 bémols, la♭ majeur", "Clé de sol, 4 bémols, la bémol majeur"},
        {"fr", 5, "Clé de sol, 4 bémols, fa mineur", "Clé de sol, 4 bémols, fa mineur"},
    };
    for (const auto &r : rows)
        QTest::addRow("%s %d", r.language, r.row)
            << QString::fromLatin1(r.language) << r.row << S(r.written) << S(r.spoken);
}

void TestTranslation::masteryCellsNameTheKeyAsTheLanguageDoes()
{
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    installTranslations(QStringList{language});
    // Columns count from seven flats at 0, as the question numbers do, so four flats lie at 7 - 4
    // = 3.
    constexpr int kFourFlats = 3;
    // Clef 0 is the treble clef. Without a fourth argument cellName() gives the written form.
    QCOMPARE(MasteryMap::cellName(0, row, kFourFlats), written);
    QCOMPARE(MasteryMap::cellName(0, row, kFourFlats, MasteryMap::NameForm::Spoken), spoken);
}

// Below a minute the text counts seconds, and 90 seconds become 90 / 60 = 1.5 minutes. The decimal
// comma and the unit both depend on the language; the French units have no full stop.
void TestTranslation::timesTakeTheLanguagesUnitsAndSeparator_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("en seconds") << "" << qint64(42) << "42 sec.";
    QTest::newRow("en minutes") << "" << qint64(90) << "1.5 min.";
    QTest::newRow("de seconds") << "de" << qint64(42) << "42 Sek.";
    QTest::newRow("de minutes") << "de" << qint64(90) << "1,5 Min.";
    QTest::newRow("fr seconds") << "fr" << qint64(42) << "42 s";
    QTest::newRow("fr minutes") << "fr" << qint64(90) << "1,5 min";
}

void TestTranslation::timesTakeTheLanguagesUnitsAndSeparator()
{
    QFETCH(QString, language);
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    installTranslations(QStringList{language.isEmpty() ? S("en") : language});
    QCOMPARE(FormatSec(seconds), text);
}

// Switching from German to English has to take the German translation out, as English brings none
// of its own to put over it.
void TestTranslation::englishIsLeftWhenATranslationIsRemoved()
{
    QCOMPARE(installTranslations(QStringList{"de"}), QStringLiteral("de"));
    // Shows that German was really in use; otherwise the English label further down would prove
    // nothing about the removal.
    QCOMPARE(modeLabel(5), QStringLiteral("Moll:"));
    QCOMPARE(installTranslations(QStringList{"en"}), QString());
    QCOMPARE(modeLabel(5), QStringLiteral("Minor:"));
    // The remembered language must be cleared along with the texts.
    QCOMPARE(uiLanguage(), QString());
}

void TestTranslation::picturesWithWordsComeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    // The rows come from the languages actually embedded, so a new translation is asked for its
    // own two pictures without a change here.
    for (const QString &language : availableLanguages())
        for (const char *picture : {"Graphs2e", "mykey12"})
            QTest::addRow("%s %s", qPrintable(language), picture) << language << picture;
}

void TestTranslation::picturesWithWordsComeInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    // The English picture lies directly under :/pictures, a translated one under the same name in
    // a folder named after the language.
    const QImage english(QStringLiteral(":/pictures/%1.png").arg(picture));
    const QImage translated(QStringLiteral(":/pictures/%1/%2.png").arg(language, picture));
    // Both checks below compare with the English picture, so it has to exist first. A missing
    // translated picture loads as a null image and fails on its size.
    QVERIFY(!english.isNull());
    QCOMPARE(translated.size(), english.size());
    // Catches an English picture that was merely copied into the language's folder.
    QVERIFY(translated != english);
}

// Written out instead of using QTEST_MAIN, because the child's branch has to come before the
// application object and the tests.
int main(int argc, char **argv)
{
    // The child of languageComesFromTheEnvironment: the language its environment gives.
    if (qEnvironmentVariableIsSet("VELKORA_PRINT_LANGUAGE")) {
        // A QCoreApplication is enough to choose a language and needs no display.
        QCoreApplication app(argc, argv);
        // Called without arguments, so the choice comes from the system locale and not from a
        // list. The parent reads this line from standard output, so nothing else may be printed
        // there.
        std::printf("%s\n", qPrintable(installTranslations()));
        return 0;
    }
    QApplication app(argc, argv);
    TestTranslation test;
    // QTEST_MAIN would add this by itself; it records the folder of this source file, which Qt
    // Test uses to find test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translation.moc"
