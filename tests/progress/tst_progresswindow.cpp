// SPDX-License-Identifier: MIT
#include "base/clock.h"
#include "core/catalogue.h"
#include "history/historyscheduler.h"
#include "history/practicehistory.h"
#include "progress/daychart.h"
#include "progress/masterymap.h"
#include "progress/progresswindow.h"
#include "progress/progresswindowlayout.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velkora;
namespace L = velkora::progresslayout;

namespace {

// The days are counted an hour east of UTC, whatever the machine's zone.
const QTimeZone kZone(3600);
// "Now" in the tests: 10 March 2026, 12:00 there.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0), kZone);

// The day and time are read in kZone and kept as UTC. The default of 09:00 lies before the noon of
// kNow, so an answer of today is already past. The default item shows in the treble map's cell(0,
// 7): its second number gives the row and its first the column.
PracticeRecord answer(QDate day, bool right, int attempt = 1, qint64 ms = 2000,
                      PracticeItem item = {7, 0, Task::Identification}, QTime at = QTime(9, 0))
{
    PracticeRecord r;
    r.utcMilliseconds = QDateTime(day, at, kZone).toMSecsSinceEpoch();
    r.item = item;
    r.right = right;
    r.attempt = attempt;
    r.milliseconds = ms;
    return r;
}

// Counts back from the date in kZone, so 0 is 10 March 2026 and 29 is 9 February.
QDate daysAgo(int n)
{
    return kNow.date().addDays(-n);
}

} // namespace

// Most tests build a window from a few made-up answers, act on it by clicks, keys or events, and
// read the result from its labels, chart and map. The range, the streak and the recall all count
// from the present, so init() fixes the clock before a window is built.
class TestProgressWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setUtcMillisecondsSource([] { return kNow.toMSecsSinceEpoch(); });
    }
    // Takes the fixed clock away after each test, also after one that failed halfway.
    void cleanup() { setUtcMillisecondsSource({}); }

    void totalsAndStreak()
    {
        const std::vector<PracticeRecord> h{
            answer(daysAgo(5), true, 1, 1000), answer(daysAgo(2), false),
            answer(daysAgo(2), true, 2, 3000), answer(daysAgo(1), true, 1, 2000),
            answer(daysAgo(0), false)};
        ProgressWindow w(h, kZone);
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("5"));
        // Four first tries, two of them right.
        QCOMPARE(w.TotalValue[ProgressWindow::TotalFirstTry]->text(), QStringLiteral("50%"));
        // The median of the right times 1, 2 and 3 s. The 3 s come from a second try, so retries
        // count here though not in the share above; without them it would be 1.5 s.
        QCOMPARE(w.TotalValue[ProgressWindow::TotalTime]->text(), QStringLiteral("2.0 sec."));
        // Practised 5, 2, 1 and 0 days ago; the two answers of one day count as a single day.
        QCOMPARE(w.TotalValue[ProgressWindow::TotalDays]->text(), QStringLiteral("4"));
        // Today, yesterday and the day before; the gap 3 days ago ends it. Today has just a wrong
        // answer, so a day counts whether or not anything was right.
        QCOMPARE(w.TotalValue[ProgressWindow::TotalStreak]->text(), QStringLiteral("3"));
        // The one item was reviewed; the screen reader hears the figure with its caption.
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->accessibleName(),
                 QStringLiteral("Answers: 5"));
    }

    void emptyHistorySaysSo()
    {
        ProgressWindow w(std::vector<PracticeRecord>{}, kZone);
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("0"));
        // Without a right answer there is no median, and a dash says so where a zero would read as
        // a time.
        QCOMPARE(w.TotalValue[ProgressWindow::TotalTime]->text(), QStringLiteral("–"));
        QCOMPARE(w.ChartCaption->text(), QStringLiteral("No answers kept yet"));
        QVERIFY(w.Chart->practised().empty());
        QCOMPARE(w.Map->cell(0, 0)->accessibleDescription(), QStringLiteral("Not practised yet"));
    }

    void chartCaption_data()
    {
        QTest::addColumn<int>("firstAgo");
        // The index in RangeButton: 0 is the last 30 days, 1 the last 90 and 3 all days.
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken"); // the month in full
        QTest::addColumn<QDate>("chartStart");
        // From 6 days ago to today makes 7 days, both ends counted. The history is shorter than
        // the range, so the caption says how much there is, while the chart still starts 29 days
        // back and has its 30 days.
        QTest::newRow("a week in the last 30 days")
            << 6 << 0 << "The last 30 days: 7 days of data, since 4 Mar 2026"
            << "The last 30 days: 7 days of data, since 4 March 2026" << daysAgo(29);
        // With all days chosen the chart starts at the first answer instead of a fixed number of
        // days back.
        QTest::newRow("a week, all of it")
            << 6 << 3 << "All days: 7 days of data, since 4 Mar 2026"
            << "All days: 7 days of data, since 4 March 2026" << daysAgo(6);
        // Both answers fall on the same day, and the caption has to say "1 day", not "1 days".
        QTest::newRow("today only")
            << 0 << 0 << "The last 30 days: 1 day of data, since 10 Mar 2026"
            << "The last 30 days: 1 day of data, since 10 March 2026" << daysAgo(29);
        // The history reaches back beyond the range, so the caption has no note on the amount of
        // data.
        QTest::newRow("a year in the last 90 days") << 364 << 1 << "The last 90 days"
                                                    << "The last 90 days" << daysAgo(89);
    }
    void chartCaption()
    {
        QFETCH(int, firstAgo);
        QFETCH(int, range);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QFETCH(QDate, chartStart);
        ProgressWindow w(
            std::vector<PracticeRecord>{answer(daysAgo(firstAgo), true), answer(daysAgo(0), true)},
            kZone);
        w.RangeButton[static_cast<std::size_t>(range)]->click();
        QCOMPARE(w.ChartCaption->text(), caption);
        QCOMPARE(w.ChartCaption->accessibleName(), spoken);
        QCOMPARE(w.Chart->firstDay(), chartStart);
        // The chart ends today whichever range is chosen.
        QCOMPARE(w.Chart->lastDay(), kNow.date());
    }

    void chartShowsOnlyTheDaysOfItsRange()
    {
        ProgressWindow w(std::vector<PracticeRecord>{answer(daysAgo(40), true),
                                                     answer(daysAgo(3), true),
                                                     answer(daysAgo(3), false)},
                         kZone);
        // The answer of 40 days ago lies outside the 30 days shown at first, and the two of 3 days
        // ago share one entry.
        QCOMPARE(w.Chart->practised().size(), std::size_t(1));
        QCOMPARE(w.Chart->practised().front().day, daysAgo(3));
        QCOMPARE(w.Chart->practised().front().figures.answers, 2);
        // The last 90 days take in the answer of 40 days ago as well.
        w.RangeButton[1]->click();
        QCOMPARE(w.Chart->practised().size(), std::size_t(2));
    }

    // A day without practice is a gap in the line, never a zero joined to its neighbours.
    void daysWithoutPracticeAreGaps()
    {
        // Right at the first try on days 9, 8, 6 and 5 ago: day 7 is not practised.
        std::vector<PracticeRecord> h;
        for (int ago : {9, 8, 6, 5})
            h.push_back(answer(daysAgo(ago), true));
        ProgressWindow w(h, kZone);
        DayChart *c = w.Chart;
        const QImage image = c->grab().toImage();
        const QRectF plot = DayChart::plotRect(DayChart::FirstTry);
        const auto inkAt = [&](double x, double y) {
            // White fails on its blue, and black or grey on green having to exceed red by 60, so
            // neither the background nor the axes count as ink.
            const QColor px = image.pixelColor(QPointF(x, y).toPoint());
            return px.green() > px.red() + 60 && px.blue() < 100; // the green line of 100 %
        };
        // Halfway between two practised days there is ink just if a line joins them; a dot on each
        // day would not reach it.
        const double joined = (c->columnCentre(daysAgo(9)) + c->columnCentre(daysAgo(8))) / 2;
        // A line drawn straight from day 8 to day 6 would cross this column at the height of 100
        // %.
        const double gap = c->columnCentre(daysAgo(7));
        QVERIFY(inkAt(joined, plot.top()));
        QVERIFY(!inkAt(gap, plot.top()));
        // And nothing runs down to the baseline there either.
        for (double y = plot.top() + 4; y < plot.bottom() - 2; y += 1)
            QVERIFY2(!inkAt(gap, y), qPrintable(QString::number(y)));
    }

    void pointingAtADayShowsItsFigures()
    {
        ProgressWindow w(std::vector<PracticeRecord>{answer(daysAgo(2), true, 1, 1500),
                                                     answer(daysAgo(2), false)},
                         kZone);
        DayChart *c = w.Chart;
        const int x = static_cast<int>(c->columnCentre(daysAgo(2)));
        // The window is never shown, so the pointer's move is made by hand and sent straight to
        // the chart. The height of 50 is not what chooses the day; the x of the column's centre
        // is.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 50), c->mapToGlobal(QPointF(x, 50)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &move);
        QCOMPARE(c->selectedDay(), std::optional<QDate>(daysAgo(2)));
        // Read out as written, but for the day, month and unit in full.
        QCOMPARE(c->description(),
                 QStringLiteral("Sunday 8 March 2026, Answers: 2, Right at the first try: 50%, "
                                "Median right time: 1.5 seconds"));
        // A day without practice shows nothing.
        const int empty = static_cast<int>(c->columnCentre(daysAgo(3)));
        QMouseEvent away(QEvent::MouseMove, QPointF(empty, 50), c->mapToGlobal(QPointF(empty, 50)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &away);
        // Moving to an empty day drops the day selected before instead of keeping it.
        QVERIFY(!c->selectedDay());
        // Then the chart reads as a whole, its one practised day as "1", not "1 days".
        QCOMPARE(c->description(),
                 QStringLiteral("From 9 February 2026 to 10 March 2026. Days practised: 1. "
                                "Answers: 2. The arrow keys step from day to day."));
    }

    void arrowKeysStepThroughThePractisedDays()
    {
        ProgressWindow w(std::vector<PracticeRecord>{answer(daysAgo(9), true),
                                                     answer(daysAgo(4), true),
                                                     answer(daysAgo(1), true)},
                         kZone);
        // The keyboard focus needs a window that is on the screen, so the test waits for it before
        // giving the chart the focus.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Chart->setFocus(Qt::TabFocusReason);
        // The focus brings the latest day.
        QCOMPARE(w.Chart->selectedDay(), std::optional<QDate>(daysAgo(1)));
        // One step goes from 1 to 4 days ago: the days between, without practice, are skipped.
        QTest::keyClick(w.Chart, Qt::Key_Left);
        QCOMPARE(w.Chart->selectedDay(), std::optional<QDate>(daysAgo(4)));
        QTest::keyClick(w.Chart, Qt::Key_Home);
        QCOMPARE(w.Chart->selectedDay(), std::optional<QDate>(daysAgo(9)));
        // At the earliest practised day a further step stays there and does not wrap round to the
        // latest.
        QTest::keyClick(w.Chart, Qt::Key_Left);
        QCOMPARE(w.Chart->selectedDay(), std::optional<QDate>(daysAgo(9)));
        QTest::keyClick(w.Chart, Qt::Key_End);
        QCOMPARE(w.Chart->selectedDay(), std::optional<QDate>(daysAgo(1)));
        QVERIFY(w.Chart->description().startsWith(QStringLiteral("Monday 9 March 2026")));
    }

    void followsTheHistoryLive()
    {
        ProgressWindow w(std::vector<PracticeRecord>{answer(daysAgo(1), true)}, kZone);
        // Yesterday's practice keeps the streak at 1 although today has no answer yet.
        QCOMPARE(w.TotalValue[ProgressWindow::TotalStreak]->text(), QStringLiteral("1"));
        // The same item as the default one, so its cell has two answers afterwards. At 11:00 it is
        // still before the fixed noon.
        w.addRecord(answer(daysAgo(0), true, 1, 2000, {7, 0, Task::Identification}, QTime(11, 0)));
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("2"));
        QCOMPARE(w.TotalValue[ProgressWindow::TotalStreak]->text(), QStringLiteral("2"));
        QCOMPARE(w.Chart->practised().size(), std::size_t(2));
        QVERIFY(
            w.Map->cell(0, 7)->accessibleDescription().startsWith(QStringLiteral("Answers: 2,")));
        // Replaces the whole history, where addRecord() adds to it: an empty list clears the
        // figures and the chart.
        w.setHistory({});
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("0"));
        QVERIFY(w.Chart->practised().empty());
    }

    // The program's history, on a real file: the window shows what it read and follows what it
    // keeps and forgets.
    void followsThePracticeHistory()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("history.sqlite"));
        {
            PracticeHistory first(file);
            // The file is read in the background. The spy has to be there before open(), or it
            // could miss the signal and the wait would run out.
            QSignalSpy loaded(&first, &PracticeHistory::loaded);
            first.open();
            QVERIFY(loaded.wait(20000));
            first.record(answer(daysAgo(2), true));
            first.record(answer(daysAgo(1), true));
            // record() does not wait for the file, so without this the second history could read
            // it before both answers are in. The block then ends the first history before the
            // other one opens the file.
            first.waitForWrites();
        }
        PracticeHistory h(file);
        HistoryScheduler schedule;
        // Followed before it is opened, so that what is read later reaches the schedule and,
        // through it, the window.
        schedule.follow(&h);
        // Opened while the file is still being read: empty, then what was read.
        ProgressWindow w(schedule, kZone);
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("0"));
        QSignalSpy loaded(&h, &PracticeHistory::loaded);
        h.open();
        QVERIFY(loaded.wait(20000));
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("2"));

        QSignalSpy added(&h, &PracticeHistory::recordAdded);
        // The window is not told of this answer directly: it comes by way of the history and the
        // schedule, once recordAdded is sent.
        h.record(answer(daysAgo(0), false));
        QVERIFY(added.wait(20000));
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("3"));
        QCOMPARE(w.TotalValue[ProgressWindow::TotalStreak]->text(), QStringLiteral("3"));
        // The schedule following no history, then this one again (Keep My Progress off and on).
        schedule.follow(nullptr);
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("0"));
        // All three answers are back without opening the file again, since the history still holds
        // them.
        schedule.follow(&h);
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("3"));

        QSignalSpy forgotten(&h, &PracticeHistory::forgotten);
        h.forget();
        QVERIFY(forgotten.wait(20000));
        QCOMPARE(w.TotalValue[ProgressWindow::TotalAnswers]->text(), QStringLiteral("0"));
        QCOMPARE(w.ChartCaption->text(), QStringLiteral("No answers kept yet"));
    }

    void cellsTellTheirFigures()
    {
        // Treble, no accidentals, Dorian: D Dorian; wrong, then right at the second try.
        const PracticeItem dDorian{7, 1, Task::Identification};
        // The first try was wrong, hence 0 % at the first try, while the median of 6 s comes from
        // the second try, the one right answer.
        ProgressWindow w(std::vector<PracticeRecord>{answer(daysAgo(3), false, 1, 4000, dDorian),
                                                     answer(daysAgo(3), true, 2, 6000, dDorian)},
                         kZone);
        // Row 1 and column 7, from the item's second and first number.
        MasteryCell *cell = w.Map->cell(1, 7);
        QCOMPARE(cell->accessibleName(), QStringLiteral("Treble clef, no accidentals, D Dorian"));
        // Written with signs, spoken in words.
        QCOMPARE(MasteryMap::cellName(0, 2, 1),
                 QStringLiteral("Treble clef, 6 flats, B♭ Phrygian"));
        QCOMPARE(MasteryMap::cellName(0, 2, 1, MasteryMap::NameForm::Spoken),
                 QStringLiteral("Treble clef, 6 flats, B flat Phrygian"));
        const QString figures = cell->accessibleDescription();
        // Compared just up to the recall, whose figure comes from the memory model and is not
        // fixed here.
        QVERIFY2(figures.startsWith(QStringLiteral("Answers: 2, Right at the first try: 0%, "
                                                   "Median right time: 6 seconds, Last seen: 7 "
                                                   "March 2026, Recall now: ")),
                 qPrintable(figures));
        // The tip is written short.
        QVERIFY2(cell->toolTip().contains(QStringLiteral("Median right time: 6.0 sec.")),
                 qPrintable(cell->toolTip()));
        QVERIFY2(figures.contains(QStringLiteral("Next review: ")), qPrintable(figures));
        // The tip starts with the cell's name on a line of its own, as a pointer shows no other
        // heading for it.
        QVERIFY(cell->toolTip().startsWith(MasteryMap::cellName(0, 1, 7) + QLatin1Char('\n')));
        QVERIFY(cell->state().reviewed);
        QCOMPARE(QAccessible::queryAccessibleInterface(cell)->role(), QAccessible::Cell);
        // The other clef's map does not show it.
        w.ClefButton[1]->click();
        // The map keeps its cells and fills them for the clef chosen, so the same place now stands
        // for another item, which has no answers.
        QCOMPARE(w.Map->clef(), 1);
        QCOMPARE(w.Map->cell(1, 7)->accessibleDescription(), QStringLiteral("Not practised yet"));
        QVERIFY(w.Map->cell(1, 7)->accessibleName().startsWith(QStringLiteral("Bass clef")));
    }

    void aScreenReaderMovesTheFocusOntoAnyCell()
    {
        ProgressWindow w(std::vector<PracticeRecord>{}, kZone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Not the map's Tab stop, yet focusable to assistive technology, which moves the focus
        // there as the arrow keys would: the cell shows its details and becomes the Tab stop.
        MasteryCell *cell = w.Map->cell(3, 5);
        QCOMPARE(cell->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(a->state().focusable);
        const QString setFocus = QAccessibleActionInterface::setFocusAction();
        QVERIFY(a->actionInterface()->actionNames().contains(setFocus));
        // Goes through the accessibility interface, not setFocus(), to take the path a screen
        // reader takes.
        a->actionInterface()->doAction(setFocus);
        QVERIFY(cell->hasFocus());
        QCOMPARE(w.Map->shownCell(), cell);
        QCOMPARE(cell->focusPolicy(), Qt::TabFocus);
        // The Tab stop moves instead of being added: the first cell gives it up when another takes
        // the focus.
        QCOMPARE(w.Map->cell(0, 0)->focusPolicy(), Qt::NoFocus);
    }

    void arrowKeysMoveThroughTheMapAndShowTheDetails()
    {
        ProgressWindow w(std::vector<PracticeRecord>{}, kZone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        MasteryCell *first = w.Map->cell(0, 0);
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.Map->shownCell(), first);
        // Right adds one to the column and Down one to the row: (0, 0), (0, 1), (1, 1). Each key
        // is sent to the cell that should have the focus by then.
        QTest::keyClick(first, Qt::Key_Right);
        QVERIFY(w.Map->cell(0, 1)->hasFocus());
        QTest::keyClick(w.Map->cell(0, 1), Qt::Key_Down);
        QVERIFY(w.Map->cell(1, 1)->hasFocus());
        QCOMPARE(w.Map->shownCell(), w.Map->cell(1, 1));
        // The map is one Tab stop: from it Tab goes on to the options.
        QTest::keyClick(w.Map->cell(1, 1), Qt::Key_Tab);
        QVERIFY(w.RangeButton[0]->hasFocus());
    }

    void recallColours_data()
    {
        QTest::addColumn<double>("recall");
        QTest::addColumn<QColor>("colour");
        // The Stats window's dots: red (100 - s) * 2.55, green 255 - (100 - s) * 2.
        QTest::newRow("forgotten") << 0.0 << QColor(254, 55, 0);
        // Recall from 0.5 to 1 is spread over s from 0 to 100, and anything below counts as 0. Red
        // is 254, not 255, because 2.55 has no exact binary form and the product just under 255 is
        // cut off.
        QTest::newRow("at the floor") << 0.5 << QColor(254, 55, 0);
        // (0.75 - 0.5) / 0.5 gives s = 50: red 127.5, cut to 127, and green 255 - 100 = 155.
        QTest::newRow("halfway up") << 0.75 << QColor(127, 155, 0);
        // Here s = 80: red 20 * 2.55 = 51 and green 255 - 40 = 215.
        QTest::newRow("at the target retention") << 0.9 << QColor(51, 215, 0);
        QTest::newRow("fully known") << 1.0 << QColor(0, 255, 0);
    }
    void recallColours()
    {
        QFETCH(double, recall);
        QFETCH(QColor, colour);
        QCOMPARE(recallColour(recall), colour);
    }

    void niceScaleTops_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("top");
        // The second argument of niceTop() is the least top it may give, so a chart without
        // answers still has a scale of some height.
        QTest::newRow("nothing: the least") << qint64(0) << qint64(5);
        QTest::newRow("five") << qint64(5) << qint64(5);
        // A value that is itself a round top keeps it, as five does above; one more goes on to the
        // next. The tops here are 1, 2 or 5 times a power of ten.
        QTest::newRow("six") << qint64(6) << qint64(10);
        QTest::newRow("eleven") << qint64(11) << qint64(20);
        QTest::newRow("a busy day") << qint64(437) << qint64(500);
        QTest::newRow("a very busy day") << qint64(1001) << qint64(2000);
    }
    void niceScaleTops()
    {
        QFETCH(qint64, value);
        QFETCH(qint64, top);
        QCOMPARE(niceTop(value, 5), top);
    }

    void contentShowsWholeOnALargeScreen()
    {
        ProgressWindow w(std::vector<PracticeRecord>{}, kZone);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *scroll = w.findChild<QScrollArea *>();
        QVERIFY(scroll);
        // The viewport has exactly the content's size, neither cut off nor with room to spare.
        // This holds just on a screen with room for the whole window.
        QCOMPARE(scroll->viewport()->size(), L::kContentSize);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
    }

    void returnAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void returnAndEscapeClose()
    {
        QFETCH(int, key);
        // On the heap, because the window deletes itself when it closes; one on the stack would be
        // destroyed twice.
        auto *w = new ProgressWindow(std::vector<PracticeRecord>{}, kZone);
        // Turns null when the window is destroyed, so the test can ask about it without touching a
        // deleted object.
        QPointer<ProgressWindow> alive(w);
        bool closed = false;
        connect(w, &ProgressWindow::closed, this, [&closed] { closed = true; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClick(w, static_cast<Qt::Key>(key));
        QVERIFY(closed);
        // Closing just schedules the deletion, and no event loop runs here to carry it out, so the
        // pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }
};

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
