// SPDX-License-Identifier: MIT
#include "history/progressstats.h"

#include <QTest>

#include <algorithm>

using namespace velkora;

namespace {

// Central European time in winter, without summer time: the tests' days do not depend on
// where they run.
const QTimeZone kPlusOne(3600);

// Reads a zone-less ISO string as UTC and returns milliseconds since the epoch. Fractions of a
// second are kept, which the row ending in 59.999 relies on.
qint64 utc(const char *isoUtc)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate);
    // The parsed value is in the machine's local time. setTimeZone() keeps the clock reading and
    // only changes the zone it is read in, where toUTC() would shift it by the local offset.
    t.setTimeZone(QTimeZone::utc());
    return t.toMSecsSinceEpoch();
}

// Builds one record. An attempt of 1 is a first try, and higher numbers are retries after a miss.
// The default item serves the tests that look only at days and totals.
PracticeRecord answer(const char *isoUtc, bool right, int attempt, qint64 ms,
                      PracticeItem item = {7, 0, Task::Identification})
{
    PracticeRecord r;
    r.utcMilliseconds = utc(isoUtc);
    r.item = item;
    r.right = right;
    r.attempt = attempt;
    r.milliseconds = ms;
    return r;
}

QList<QDate> dates(const QStringList &iso)
{
    QList<QDate> out;
    for (const QString &s : iso)
        out << QDate::fromString(s, Qt::ISODate);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. The tests that need a ProgressStats build their own, so none depends on the
// order they run in.
class TestProgressStats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void medianOfRightTimes_data()
    {
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<qint64>("median");
        // With no times there is no median, and -1 says so; dayFigures() expects the same value
        // for a day without a right answer.
        QTest::newRow("none") << QList<int>{} << qint64(-1);
        QTest::newRow("one") << QList<int>{1200} << qint64(1200);
        QTest::newRow("odd, unordered") << QList<int>{3000, 1000, 2000} << qint64(2000);
        QTest::newRow("even: the mean of the middle two")
            << QList<int>{4000, 1000, 3000, 2000} << qint64(2500);
        // The mean of 1 and 2 is 1.5, which comes out as 1: the fraction is dropped, not rounded
        // up.
        QTest::newRow("even, the mean cut to a millisecond") << QList<int>{1, 2} << qint64(1);
        // The middle two are 1000 and 1100, so the median is 1050, while the mean of all four
        // would be 15750.
        QTest::newRow("one slow answer does not pull it")
            << QList<int>{900, 1000, 1100, 60000} << qint64(1050);
    }
    void medianOfRightTimes()
    {
        QFETCH(QList<int>, times);
        QFETCH(qint64, median);
        std::vector<qint32> v(times.begin(), times.end());
        QCOMPARE(medianOf(v), median);
    }

    // One hour ahead of UTC, the local day changes at 23:00 UTC. The rows lie on both sides of
    // that moment: 22:59:59.999 is still 2 March, 23:00:00 is already 3 March.
    void answersFallOnTheLocalDay_data()
    {
        QTest::addColumn<QString>("utcTime");
        QTest::addColumn<QDate>("day");
        QTest::newRow("evening") << "2026-03-02T18:00:00" << QDate(2026, 3, 2);
        QTest::newRow("before midnight UTC, after it there")
            << "2026-03-02T23:30:00" << QDate(2026, 3, 3);
        QTest::newRow("the last moment of the day there")
            << "2026-03-02T22:59:59.999" << QDate(2026, 3, 2);
        QTest::newRow("the first moment of the next") << "2026-03-02T23:00:00" << QDate(2026, 3, 3);
    }
    void answersFallOnTheLocalDay()
    {
        QFETCH(QString, utcTime);
        QFETCH(QDate, day);
        ProgressStats s(kPlusOne);
        // An answer the day before, so that the cached bounds of that day are tried first.
        s.add(answer("2026-03-01T12:00:00", true, 1, 1000));
        // The temporary from toLatin1() lives until the end of the whole statement, so the pointer
        // stays valid while answer() parses it.
        s.add(answer(utcTime.toLatin1().constData(), true, 1, 1000));
        // Two days prove that the second answer was not put into 1 March. The size is checked
        // first because a failed QCOMPARE leaves the function before back() is reached.
        QCOMPARE(s.days().size(), std::size_t(2));
        QCOMPARE(s.days().back().day, day);
    }

    void summerTimeDaysAreLocalDays()
    {
        const QTimeZone berlin("Europe/Berlin");
        if (!berlin.isValid())
            QSKIP("no time zone data for Europe/Berlin");
        ProgressStats s(berlin);
        // 29 March 2026 has 23 hours there: 00:00 CET is 23:00 UTC the day before, 00:00 CEST
        // of the 30th is 22:00 UTC on the 29th.
        s.add(answer("2026-03-28T22:59:00", true, 1, 1000));
        // 00:01 CET on the 29th, two minutes after the answer before it, which fell at 23:59 on
        // the 28th.
        s.add(answer("2026-03-28T23:01:00", true, 1, 1000));
        // 23:59 CEST on the 29th, still the short day.
        s.add(answer("2026-03-29T21:59:00", true, 1, 1000));
        // 00:01 CEST on the 30th. Counting 24 hours from the start of the 29th would end that day
        // at 23:00 UTC and wrongly take this answer in.
        s.add(answer("2026-03-29T22:01:00", true, 1, 1000));
        const std::vector<DayFigures> &days = s.days();
        QCOMPARE(days.size(), std::size_t(3));
        QCOMPARE(days[0].day, QDate(2026, 3, 28));
        QCOMPARE(days[1].day, QDate(2026, 3, 29));
        // With a day of fixed length this would be 3, and the 30th would be missing.
        QCOMPARE(days[1].figures.answers, 2);
        QCOMPARE(days[2].day, QDate(2026, 3, 30));
    }

    void dayFigures()
    {
        ProgressStats s(kPlusOne);
        // Day one: wrong, then right at the second try; right at the first try twice.
        s.add(answer("2026-03-02T09:00:00", false, 1, 4000));
        // A retry adds to the answers and, being right, to the times behind the median, but not to
        // the first tries.
        s.add(answer("2026-03-02T09:00:05", true, 2, 6000));
        s.add(answer("2026-03-02T09:00:09", true, 1, 1500));
        s.add(answer("2026-03-02T09:00:12", true, 1, 2500));
        // A day without practice, then one wrong answer.
        s.add(answer("2026-03-04T09:00:00", false, 1, 3000));

        const std::vector<DayFigures> &days = s.days();
        QCOMPARE(days.size(), std::size_t(2));
        const AnswerFigures &one = days[0].figures;
        QCOMPARE(days[0].day, QDate(2026, 3, 2));
        QCOMPARE(one.answers, 4);
        QCOMPARE(one.firstTries, 3);
        QCOMPARE(one.rightFirstTries, 2);
        // Two right out of three first tries; the retry is in neither number. The share is an
        // optional value, hence the dereference.
        QCOMPARE(*one.firstTryShare(), 2.0 / 3.0);
        // The right answers took 6000, 1500 and 2500: the one after a miss counts too.
        QCOMPARE(one.medianRightMilliseconds, qint64(2500));
        const AnswerFigures &two = days[1].figures;
        QCOMPARE(days[1].day, QDate(2026, 3, 4));
        QCOMPARE(two.answers, 1);
        // One first try, and it was wrong: the share is present and zero. It is empty only where
        // there was no first try, as itemFigures() checks.
        QCOMPARE(*two.firstTryShare(), 0.0);
        // The wrong answer's 3000 ms do not enter the median, so the day has none.
        QCOMPARE(two.medianRightMilliseconds, qint64(-1));

        const AnswerFigures total = s.totals();
        QCOMPARE(total.answers, 5);
        QCOMPARE(total.firstTries, 4);
        QCOMPARE(total.rightFirstTries, 2);
        // The median over all days is taken from the single times 1500, 2500 and 6000, not from
        // the medians of the days, where the -1 of 4 March would spoil it.
        QCOMPARE(total.medianRightMilliseconds, qint64(2500));
        // A wrong answer counts as seen too: the latest record is the miss on 4 March.
        QCOMPARE(total.lastSeenUtcMilliseconds, utc("2026-03-04T09:00:00"));
        // Only days with answers count, so the empty 3 March between them is left out.
        QCOMPARE(s.daysPractised(), 2);
    }

    void anAnswerAddedLaterChangesItsDayAndMedian()
    {
        ProgressStats s(kPlusOne);
        s.add(answer("2026-03-02T09:00:00", true, 1, 1000));
        // Reading the median between the two additions matters: a value worked out here must not
        // be kept once another answer arrives.
        QCOMPARE(s.days().front().figures.medianRightMilliseconds, qint64(1000));
        s.add(answer("2026-03-02T10:00:00", true, 1, 3000));
        // The mean of 1000 and 3000. The day is fetched again after add() instead of through a
        // reference held from before.
        QCOMPARE(s.days().front().figures.medianRightMilliseconds, qint64(2000));
        QCOMPARE(s.totals().medianRightMilliseconds, qint64(2000));
        QCOMPARE(s.days().front().figures.answers, 2);
    }

    void orderOfAnswersDoesNotMatter()
    {
        // The days come out of order, and 2 March returns after 9 March, so an answer must find a
        // day that is neither new nor the last one.
        std::vector<PracticeRecord> records{answer("2026-03-05T09:00:00", true, 1, 1000),
                                            answer("2026-03-02T09:00:00", false, 1, 10),
                                            answer("2026-03-09T09:00:00", true, 1, 3000),
                                            answer("2026-03-02T10:00:00", true, 2, 700),
                                            answer("2026-03-05T11:00:00", true, 1, 1400)};
        ProgressStats unordered(kPlusOne);
        unordered.add(records);
        std::sort(records.begin(), records.end(), [](const auto &a, const auto &b) {
            return a.utcMilliseconds < b.utcMilliseconds;
        });
        ProgressStats ordered(kPlusOne);
        ordered.add(records);
        // The sizes must agree before the loop indexes both lists with the same i.
        QCOMPARE(unordered.days().size(), ordered.days().size());
        for (std::size_t i = 0; i < ordered.days().size(); ++i) {
            QCOMPARE(unordered.days()[i].day, ordered.days()[i].day);
            QCOMPARE(unordered.days()[i].figures.answers, ordered.days()[i].figures.answers);
            QCOMPARE(unordered.days()[i].figures.medianRightMilliseconds,
                     ordered.days()[i].figures.medianRightMilliseconds);
        }
        // Comparing the two objects would not notice a mistake common to both, so the first day is
        // also checked against a fixed date.
        QCOMPARE(unordered.days().front().day, QDate(2026, 3, 2));
        QCOMPARE(unordered.firstDay(), std::optional<QDate>(QDate(2026, 3, 2)));
    }

    void itemFigures()
    {
        const PracticeItem dorianInBass{15 + 10, 1, Task::Identification};
        const PracticeItem sameAsWriting{15 + 10, 1, Task::Writing};
        const PracticeItem otherModeWriting{15 + 10, 5, Task::Writing};
        ProgressStats s(kPlusOne);
        s.add(answer("2026-03-02T09:00:00", false, 1, 5000, dorianInBass));
        s.add(answer("2026-03-02T09:00:04", true, 2, 7000, dorianInBass));
        s.add(answer("2026-03-06T09:00:00", true, 1, 2000, dorianInBass));
        s.add(answer("2026-03-03T09:00:00", true, 1, 3000, sameAsWriting));
        s.add(answer("2026-03-04T09:00:00", false, 1, 3000, otherModeWriting));
        s.add(answer("2026-03-04T09:00:02", true, 2, 5000, otherModeWriting));

        // The first tries are the miss on 2 March and the right answer on 6 March. The right times
        // are 7000 and 2000, which gives the median 4500.
        const AnswerFigures id = s.item(dorianInBass);
        QCOMPARE(id.answers, 3);
        QCOMPARE(id.firstTries, 2);
        QCOMPARE(id.rightFirstTries, 1);
        QCOMPARE(id.right, 2);
        QCOMPARE(id.medianRightMilliseconds, qint64(4500));
        QCOMPARE(id.lastSeenUtcMilliseconds, utc("2026-03-06T09:00:00"));

        // Identification and writing are kept apart; writing is summed over its modes.
        QCOMPARE(s.item(sameAsWriting).answers, 1);
        // Takes the question alone and joins modes 1 and 5: one answer plus two. The right times
        // 3000 and 5000 give 4000.
        const AnswerFigures w = s.writing(15 + 10);
        QCOMPARE(w.answers, 3);
        QCOMPARE(w.firstTries, 2);
        QCOMPARE(w.rightFirstTries, 1);
        QCOMPARE(w.medianRightMilliseconds, qint64(4000));
        QCOMPARE(w.lastSeenUtcMilliseconds, utc("2026-03-04T09:00:02"));
        QCOMPARE(s.writing(15 + 9).answers, 0);
        // An item never answered has -1 as its last sighting, since 0 would be a real moment, the
        // epoch.
        QCOMPARE(s.item({0, 0, Task::Identification}).lastSeenUtcMilliseconds, qint64(-1));
        QVERIFY(!s.item({0, 0, Task::Identification}).firstTryShare());
    }

    void answersOutsideTheItemsAreLeftOut()
    {
        ProgressStats s(kPlusOne);
        // Everything but the question is valid, so the question alone decides that the record is
        // dropped.
        PracticeRecord r = answer("2026-03-02T09:00:00", true, 1, 1000);
        r.item.question = 75;
        s.add(r);
        r.item.question = -1;
        s.add(r);
        QCOMPARE(s.totals().answers, 0);
        QVERIFY(s.days().empty());
        // Asking for a question outside the range must give empty figures as well.
        QCOMPARE(s.writing(75).answers, 0);
    }

    void streak_data()
    {
        QTest::addColumn<QList<QDate>>("practised");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("streak");
        const QDate today(2026, 3, 10);
        QTest::newRow("never") << QList<QDate>{} << today << 0;
        QTest::newRow("today only") << dates({"2026-03-10"}) << today << 1;
        QTest::newRow("three days up to today")
            << dates({"2026-03-08", "2026-03-09", "2026-03-10"}) << today << 3;
        // A run may end yesterday, so 8 and 9 March still count 2 on the 10th.
        QTest::newRow("up to yesterday: today is not over")
            << dates({"2026-03-08", "2026-03-09"}) << today << 2;
        // Neither the 9th nor the 10th was practised, so the run is over, however recent the 8th
        // is.
        QTest::newRow("broken the day before yesterday")
            << dates({"2026-03-05", "2026-03-06", "2026-03-08"}) << today << 0;
        QTest::newRow("a gap ends the run")
            << dates({"2026-03-06", "2026-03-08", "2026-03-09", "2026-03-10"}) << today << 3;
        QTest::newRow("across a month's end")
            << dates({"2026-02-27", "2026-02-28", "2026-03-01"}) << QDate(2026, 3, 1) << 3;
        // The 12th is passed over, and the run is counted back from today: 10 and 9 March.
        QTest::newRow("answers dated after today (a clock put back) do not count")
            << dates({"2026-03-09", "2026-03-10", "2026-03-12"}) << today << 2;
    }
    void streak()
    {
        QFETCH(QList<QDate>, practised);
        QFETCH(QDate, today);
        QFETCH(int, streak);
        const QTimeZone zone = QTimeZone::utc();
        ProgressStats s(zone);
        // Noon in the zone given to ProgressStats keeps each answer well inside its day. Item and
        // attempt keep their defaults, as only the date matters here.
        for (const QDate &d : practised) {
            PracticeRecord r;
            r.utcMilliseconds = QDateTime(d, QTime(12, 0), zone).toMSecsSinceEpoch();
            r.right = true;
            s.add(r);
        }
        QCOMPARE(s.streak(today), streak);
    }

    void ranges_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QDate>("firstDay");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("span"); // -1: none stated
        // The range travels through the table as an int, and ranges() casts it back.
        const int last30 = static_cast<int>(DayRange::Last30);
        const int last90 = static_cast<int>(DayRange::Last90);
        const int all = static_cast<int>(DayRange::All);
        // Today is 10 March 2026.
        QTest::newRow("30 days, two years of data")
            << last30 << QDate(2024, 3, 1) << QDate(2026, 2, 9) << -1;
        // The range includes today, so 30 days start 29 days back, on 9 February. The data covers
        // 4 to 10 March, both ends counted: 7 days, fewer than 30, so the span is stated.
        QTest::newRow("30 days, a week of data")
            << last30 << QDate(2026, 3, 4) << QDate(2026, 2, 9) << 7;
        QTest::newRow("30 days, data from its first day")
            << last30 << QDate(2026, 2, 9) << QDate(2026, 2, 9) << -1;
        // The 90 days begin on 11 December; data from the 12th on covers 89, the longest span that
        // is still shorter than the range.
        QTest::newRow("90 days, data from a day after its first")
            << last90 << QDate(2025, 12, 12) << QDate(2025, 12, 11) << 89;
        QTest::newRow("all, a week") << all << QDate(2026, 3, 4) << QDate(2026, 3, 4) << 7;
        QTest::newRow("all, today only") << all << QDate(2026, 3, 10) << QDate(2026, 3, 10) << 1;
        QTest::newRow("all, two years") << all << QDate(2024, 3, 11) << QDate(2024, 3, 11) << 730;
        // An invalid date stands for no data. The start still follows from today, and no span is
        // stated.
        QTest::newRow("no data") << last30 << QDate() << QDate(2026, 2, 9) << -1;
        // Without a first day, the whole range falls back to today alone.
        QTest::newRow("all, no data") << all << QDate() << QDate(2026, 3, 10) << -1;
    }
    void ranges()
    {
        QFETCH(int, range);
        QFETCH(QDate, firstDay);
        QFETCH(QDate, start);
        QFETCH(int, span);
        const QDate today(2026, 3, 10);
        const auto first = firstDay.isValid() ? std::optional<QDate>(firstDay) : std::nullopt;
        const auto r = static_cast<DayRange>(range);
        QCOMPARE(rangeStart(r, today, first), start);
        const std::optional<int> stated = shorterDataSpan(r, today, first);
        // A stated span is at least 1, as today is counted, so -1 cannot be mistaken for one.
        QCOMPARE(stated.value_or(-1), span);
    }
};

// Nothing here draws, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestProgressStats)
#include "tst_progressstats.moc"
