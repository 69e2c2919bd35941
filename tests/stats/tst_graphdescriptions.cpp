// SPDX-License-Identifier: MIT
// What a screen reader learns of the Stats window's graphs: each is described by its latest
// figures, in the user's language, and says so when an answer changes them.
#include "base/translation.h"
#include "controls/accessible.h"
#include "core/series.h"
#include "stats/graphcanvas.h"
#include "stats/graphwindow.h"

#include <QAccessible>
#include <QTest>

using namespace velkora;

namespace {

// One answer to replay into a series. The tests use 100 for a right answer and 0 for a wrong one.
struct Answer {
    int score;
    qint64 seconds;
};

// Records the answers in list order, so the last in the list is the latest one the descriptions
// speak of.
Series seriesOf(const QList<Answer> &answers)
{
    Series s;
    for (const Answer &a : answers)
        s.record(a.score, a.seconds, QStringLiteral("Major:"));
    return s;
}

// Asks through the accessibility interface, as a screen reader would, and keeps the order of the
// window's canvases, which the expected lists must follow.
QStringList descriptions(const GraphWindow &w)
{
    QStringList d;
    for (GraphCanvas *g : w.GraphCanvas)
        d << QAccessible::queryAccessibleInterface(g)->text(QAccessible::Description);
    return d;
}

} // namespace

// Lets a list of answers be a column of the test table and be fetched from it. It has to stand
// after the struct is complete and before the first use in a column.
Q_DECLARE_METATYPE(QList<Answer>)

class TestGraphDescriptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachGraphIsDescribedByItsLatestFigures_data();
    void eachGraphIsDescribedByItsLatestFigures();
    void aNewAnswerIsAnnouncedOnEveryGraph();
};

void TestGraphDescriptions::eachGraphIsDescribedByItsLatestFigures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("described"); // scores, times, average score, average time

    // With nothing recorded, all four graphs give the same text.
    const QString none = QStringLiteral("No answers yet");
    QTest::newRow("no answers") << "en" << QList<Answer>{} << QStringList{none, none, none, none};
    QTest::newRow("one right") << "en" << QList<Answer>{{100, 4}}
                               << QStringList{"Last answer right, 1 of 1 right",
                                              "Last answer in 4 seconds, median 4 seconds, "
                                              "1 of 1 right",
                                              "Average score: 100%, 1 of 1 right",
                                              "Average time of a right answer: 4 seconds, "
                                              "1 of 1 right"};
    // The wrong answer's 9 seconds count in neither time figure: the right ones took 2, 5 and 3
    // seconds, so the median is 3 and the average 10 / 3, shown as 3.3. The score does count it:
    // 300 / 4 = 75%. The translated rows reuse this list, so only wording and number format
    // differ.
    const QList<Answer> mixed{{100, 2}, {0, 9}, {100, 5}, {100, 3}};
    QTest::newRow("three of four right") << "en" << mixed
                                         << QStringList{"Last answer right, 3 of 4 right",
                                                        "Last answer in 3 seconds, median 3 "
                                                        "seconds, 3 of 4 right",
                                                        "Average score: 75%, 3 of 4 right",
                                                        "Average time of a right answer: 3.3 "
                                                        "seconds, 3 of 4 right"};
    // An even number of right answers: the median lies midway between 2 and 5, at 3.5, and the 7
    // seconds of the wrong answer are left out. The score 200 / 3 is rounded to 67%. After a wrong
    // answer the times graph says so instead of giving its seconds.
    QTest::newRow("last wrong, median of two") << "en" << QList<Answer>{{100, 2}, {100, 5}, {0, 7}}
                                               << QStringList{"Last answer wrong, 2 of 3 right",
                                                              "Last answer wrong, median 3.5 "
                                                              "seconds, 2 of 3 right",
                                                              "Average score: 67%, 2 of 3 right",
                                                              "Average time of a right answer: "
                                                              "3.5 seconds, 2 of 3 right"};
    // Without a right answer there is no time to take a median or average of, so the times graph
    // drops its median and the last graph says there is none yet, while the score is a plain 0%.
    QTest::newRow("none right") << "en" << QList<Answer>{{0, 3}}
                                << QStringList{"Last answer wrong, 0 of 1 right",
                                               "Last answer wrong, 0 of 1 right",
                                               "Average score: 0%, 0 of 1 right",
                                               "No right answer yet, 0 of 1 right"};
    // Numbers follow the language too: a decimal comma, and a no-break space before the percent
    // sign.
    QTest::newRow("de") << "de" << mixed
                        << QStringList{"Letzte Antwort richtig, 3 von 4 richtig",
                                       "Letzte Antwort in 3 Sekunden, Median 3 Sekunden, "
                                       "3 von 4 richtig",
                                       "Punktedurchschnitt: 75\u00a0%, 3 von 4 richtig",
                                       "Mittlere Zeit einer richtigen Antwort: 3,3 Sekunden, "
                                       "3 von 4 richtig"};
    // French also puts a no-break space before the colon.
    QTest::newRow("fr") << "fr" << mixed
                        << QStringList{"Dernière réponse juste, 3 sur 4 justes",
                                       "Dernière réponse en 3 secondes, médiane 3 secondes, "
                                       "3 sur 4 justes",
                                       "Score moyen\u00a0: 75\u00a0%, 3 sur 4 justes",
                                       "Temps moyen d’une réponse juste\u00a0: 3,3 secondes, "
                                       "3 sur 4 justes"};
}

void TestGraphDescriptions::eachGraphIsDescribedByItsLatestFigures()
{
    QFETCH(QString, language);
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, described);
    // Installed before the window is built, so its texts are made in the row's language.
    installTranslations(QStringList{language});
    const Series series = seriesOf(answers);
    GraphWindow w(series, false);
    const QStringList found = descriptions(w);
    // English is restored before the comparison because a failing QCOMPARE returns at once, which
    // would leave this row's language in place for the tests after it.
    installTranslations(QStringList{QStringLiteral("en")});
    QCOMPARE(found, described);
}

void TestGraphDescriptions::aNewAnswerIsAnnouncedOnEveryGraph()
{
    Series series = seriesOf({{100, 2}});
    GraphWindow w(series, false);
    QList<QObject *> described;
    // Set only once the window exists, so announcements made while building it are not collected.
    // Other kinds of event are ignored.
    setAnnouncementListener([&described](QAccessibleEvent *e) {
        if (e->type() == QAccessible::DescriptionChanged)
            described << e->object();
    });
    // The answer goes into the same series the window was given, and the repaint is what brings
    // the graphs up to date with it.
    series.record(0, 6, QStringLiteral("Major:"));
    w.repaintWindow();
    // The listener holds a reference to a local list, so it is removed before any comparison can
    // leave the function.
    setAnnouncementListener({});
    // Compares the whole list: each graph must announce exactly once and in this order, so a
    // missing or repeated announcement fails.
    QCOMPARE(described, (QList<QObject *>{w.GraphCanvas[0], w.GraphCanvas[1], w.GraphCanvas[2],
                                          w.GraphCanvas[3]}));
    QCOMPARE(descriptions(w).first(), QStringLiteral("Last answer wrong, 1 of 2 right"));
}

// Supplies the application object, which must exist before any widget is created.
QTEST_MAIN(TestGraphDescriptions)
#include "tst_graphdescriptions.moc"
