// SPDX-License-Identifier: MIT
#include "windows/summarysheet.h"

#include "app/wiring.h"
#include "base/instance.h"
#include "base/translation.h"
#include "controls/backdroparea.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace velkora;

namespace {
// A consistent game: 11 right and 4 wrong make 15 answers, and 11 in half a minute make 22 a
// minute. The mean of 1.75 has to be rounded to one decimal, 1.8. Question 19 in mode 5 reads as C
// minor in the bass clef, answered in 4 seconds.
GameSummary scripted()
{
    GameSummary s;
    s.gameNum = 5;
    s.answers = 15;
    s.right = 11;
    s.wrong = 4;
    s.rightPerMinute = 22;
    s.meanRightSeconds = 1.75;
    s.slowest = AnswerRecord{Question{19}, 5, true, 4};
    return s;
}
} // namespace

class TestSummarySheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheFiguresOfTheGame();
    void withoutARightAnswerTheTimesReadNone();
    void screenReadersReadEachFigureWithItsName_data();
    void screenReadersReadEachFigureWithItsName();
    void theSlowestKeyIsReadInWords_data();
    void theSlowestKeyIsReadInWords();
    void blocksTheMainWindowUntilDismissed_data();
    void blocksTheMainWindowUntilDismissed();
};

// Installs no language, so it expects the English source texts. The tests after it that change the
// language put English back.
void TestSummarySheet::showsTheFiguresOfTheGame()
{
    SummarySheet sheet;
    sheet.showSummary(scripted());
    QCOMPARE(sheet.Title->text(), QStringLiteral("Time's up: 30-Second Writing"));
    QStringList names, values;
    for (int i = 0; i < SummarySheet::kRows; ++i) {
        names << sheet.Names[static_cast<std::size_t>(i)]->text();
        values << sheet.Values[static_cast<std::size_t>(i)]->text();
    }
    QCOMPARE(names, (QStringList{"Answers:", "Right:", "Wrong:", "Right answers per minute:",
                                 "Average time of a right answer:", "Took longest:"}));
    // The last value has two lines, key and time; the tests for screen readers expect a comma in
    // place of the break.
    QCOMPARE(values,
             (QStringList{"15", "11", "4", "22", "1.8 sec.", "C minor, bass clef\n4 sec."}));
    // The default button is the one Return presses in a dialog.
    QVERIFY(sheet.PushButton1->isDefault());
    // The title lies directly on the area that paints the backdrop; the dismissal test clicks on
    // this same parent.
    const auto *content = qobject_cast<BackdropArea *>(sheet.Title->parentWidget());
    QVERIFY(content);
    QVERIFY(!content->backdrop().isNull());
}

void TestSummarySheet::withoutARightAnswerTheTimesReadNone()
{
    // Three wrong answers and no right one: the mean and the slowest answer keep their defaults. A
    // rate of nothing is still 0, but there is no average or longest time to give, so those rows
    // must say so and not show 0 seconds.
    GameSummary s;
    s.gameNum = 2;
    s.answers = s.wrong = 3;
    SummarySheet sheet;
    sheet.showSummary(s);
    QCOMPARE(sheet.Values[3]->text(), QStringLiteral("0"));
    QCOMPARE(sheet.Values[4]->text(), QStringLiteral("none"));
    QCOMPARE(sheet.Values[5]->text(), QStringLiteral("none"));
}

void TestSummarySheet::screenReadersReadEachFigureWithItsName_data()
{
    // The rows are what is heard, name and figure together and units in full, where the sheet
    // itself shows "1.8 sec.".
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("en") << "en"
                        << "Time's up: 30-Second Writing"
                        << QStringList{"Answers: 15",
                                       "Right: 11",
                                       "Wrong: 4",
                                       "Right answers per minute: 22",
                                       "Average time of a right answer: 1.8 seconds",
                                       "Took longest: C minor, bass clef, 4 seconds"};
    // The decimal mark follows the language: 1,8 with a comma, in French too.
    QTest::newRow("de") << "de"
                        << "Die Zeit ist um: Schreiben – 30 Sekunden"
                        << QStringList{"Antworten: 15",
                                       "Richtig: 11",
                                       "Falsch: 4",
                                       "Richtige Antworten pro Minute: 22",
                                       "Mittlere Zeit einer richtigen Antwort: 1,8 Sekunden",
                                       "Langsamste Antwort: c-Moll, Bassschlüssel, 4 Sekunden"};
    QTest::newRow("fr") << "fr"
                        << "Temps écoulé\u00a0: Écriture en 30 secondes"
                        << QStringList{"Réponses\u00a0: 15",
                                       "Justes\u00a0: 11",
                                       "Fausses\u00a0: 4",
                                       "Réponses justes par minute\u00a0: 22",
                                       "Temps moyen d’une réponse juste\u00a0: 1,8 seconde",
                                       "La plus lente\u00a0: Do mineur, clé de fa, 4 secondes"};
}

void TestSummarySheet::screenReadersReadEachFigureWithItsName()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    installTranslations(QStringList{language});
    SummarySheet sheet;
    sheet.showSummary(scripted());
    // English is put back before the first comparison, because a failed one returns at once and
    // would leave the language to the next test. The sheet must keep the texts it was filled with,
    // as the checks below still expect the row's language.
    installTranslations(QStringList{QStringLiteral("en")});

    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&sheet);
    QCOMPARE(dialog->text(QAccessible::Name), title);
    // Opening, the sheet is read whole: its name, then every row.
    QCOMPARE(dialog->text(QAccessible::Description), rows.join(QStringLiteral(", ")));
    for (int i = 0; i < SummarySheet::kRows; ++i) {
        QAccessibleInterface *value =
            QAccessible::queryAccessibleInterface(sheet.Values[static_cast<std::size_t>(i)]);
        // Each figure is labelled by its name: read as one, the row.
        const auto labels = value->relations(QAccessible::Label);
        // Checked before first() is called, which needs a list that is not empty. A second label
        // would have the figure announced under two names.
        QCOMPARE(labels.size(), 1);
        // The name's own colon is kept and one space joins the two: "Right:" and "11" give "Right:
        // 11".
        QCOMPARE(labels.first().first->text(QAccessible::Name) + u' ' +
                     value->text(QAccessible::Name),
                 rows[i]);
    }
    // The title says what the sheet's name says.
    QCOMPARE(QAccessible::queryAccessibleInterface(sheet.Title)->text(QAccessible::Name), title);
}

void TestSummarySheet::theSlowestKeyIsReadInWords_data()
{
    // shown is the text on the sheet and heard the accessible name of the same label. The two
    // differ in the unit, in the line break and, in English, in the sign after the tonic.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    // Bass clef, three flats (n 19); treble clef, three sharps (n 10).
    QTest::newRow("en flat") << "en" << 19 << 0 << "Eb major, bass clef\n4 sec."
                             << "E flat major, bass clef, 4 seconds";
    // Mode 0 names the major key of the signature and mode 5 its relative minor, so three sharps
    // give F# minor here and not A major. The # must be heard as "sharp".
    QTest::newRow("en sharp") << "en" << 10 << 5 << "F# minor, treble clef\n4 sec."
                              << "F sharp minor, treble clef, 4 seconds";
    QTest::newRow("de flat") << "de" << 19 << 0 << "Es-Dur, Bassschlüssel\n4 Sek."
                             << "Es-Dur, Bassschlüssel, 4 Sekunden";
    // German key names carry the accidental in the word, Es or fis, and the case tells major from
    // minor; only "Sek." is spelled out.
    QTest::newRow("de minor") << "de" << 10 << 5 << "fis-Moll, Violinschlüssel\n4 Sek."
                              << "fis-Moll, Violinschlüssel, 4 Sekunden";
    // French writes the tonics in words already.
    QTest::newRow("fr flat") << "fr" << 19 << 0 << "Mi bémol majeur, clé de fa\n4 s"
                             << "Mi bémol majeur, clé de fa, 4 secondes";
    QTest::newRow("fr sharp") << "fr" << 10 << 5 << "Fa dièse mineur, clé de sol\n4 s"
                              << "Fa dièse mineur, clé de sol, 4 secondes";
}

void TestSummarySheet::theSlowestKeyIsReadInWords()
{
    QFETCH(QString, language);
    QFETCH(int, question);
    QFETCH(int, mode);
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    GameSummary s = scripted();
    // Replaces only the slowest answer. The other figures stay as scripted, and this test reads
    // just the last row.
    s.slowest = AnswerRecord{Question{question}, mode, true, 4};
    installTranslations(QStringList{language});
    SummarySheet sheet;
    sheet.showSummary(s);
    installTranslations(QStringList{QStringLiteral("en")});
    QCOMPARE(sheet.Values[5]->text(), shown);
    QCOMPARE(QAccessible::queryAccessibleInterface(sheet.Values[5])->text(QAccessible::Name),
             heard);
}

void TestSummarySheet::blocksTheMainWindowUntilDismissed_data()
{
    // Each row is one way to dismiss the sheet; all of them must end in the same state.
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("click on the background") << "background";
    QTest::newRow("click on a figure") << "figure";
    QTest::newRow("OK") << "OK";
}

void TestSummarySheet::blocksTheMainWindowUntilDismissed()
{
    QFETCH(QString, how);
    Window1 *main = window1();
    showSummaryWithin(main, scripted());
    // The sheet frees itself after it is dismissed, so a plain pointer would dangle in the checks
    // at the end.
    QPointer<SummarySheet> sheet = Instance<SummarySheet>::existing();
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    // Window modality blocks the parent it belongs to, which is why the parent is checked as well.
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    QCOMPARE(sheet->parentWidget(), main);

    // The main window takes no clicks meanwhile.
    QSignalSpy starts(main->ButtonPlay(), &QPushButton::clicked);
    // The click is sent to the native window, where Qt decides whether a modal sheet blocks it.
    // QTest::mouseClick() on the widget would deliver it straight to the button, and the block
    // would not be tested.
    const auto systemClick = [](QWidget *w, QPoint at) {
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(w->window(), at));
    };
    systemClick(main->ButtonPlay(), main->ButtonPlay()->rect().center());
    QCOMPARE(starts.size(), 0);

    // A click at once is a student still answering: it leaves the sheet up.
    systemClick(sheet->Title->parentWidget(), QPoint(4, SummarySheet::kHeight - 6));
    // This click and the one before hit the very points that the "figure" and "background" rows
    // use later, so only the guard can make the difference.
    systemClick(sheet->Values[1], QPoint(2, 4));
    QVERIFY(sheet);
    QVERIFY(sheet->ClickGuard->isActive());
    QCOMPARE(sheet->ClickGuard->interval(), SummarySheet::kClickGuardMs);
    // Makes the guard time out without waiting for its interval: a QTimer accepts a timer event
    // that carries its own id. From here on a click may dismiss the sheet.
    QTimerEvent fire(sheet->ClickGuard->timerId());
    QCoreApplication::sendEvent(sheet->ClickGuard, &fire);

    if (how == "Return")
        QTest::keyClick(sheet, Qt::Key_Return);
    else if (how == "Escape")
        QTest::keyClick(sheet, Qt::Key_Escape);
    else if (how == "background")
        systemClick(sheet->Title->parentWidget(), QPoint(4, SummarySheet::kHeight - 6));
    else if (how == "figure")
        systemClick(sheet->Values[1], QPoint(2, 4));
    else
        systemClick(sheet->PushButton1, sheet->PushButton1->rect().center());
    // Carries out the pending deletion, which would otherwise wait for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sheet.isNull());

    // The same click as at the start now counts. This shows that it was aimed correctly and that
    // the sheet alone held it back.
    systemClick(main->ButtonPlay(), main->ButtonPlay()->rect().center());
    QCOMPARE(starts.size(), 1);
    // That click began a game, which is stopped so that it does not run on into the next row.
    main->ButtonStop_Action();
}

QTEST_MAIN(TestSummarySheet)
#include "tst_summarysheet.moc"
