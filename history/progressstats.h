// SPDX-License-Identifier: MIT
#pragma once

#include "history/practicerecord.h"

#include <QDate>
#include <QTimeZone>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace velkora {

// What a set of kept answers comes to: how many, how many right at the first try, how fast the
// right ones were and when the last was given.
struct AnswerFigures {
    int answers = 0;
    int firstTries = 0;      // answers given at the first try (attempt 1)
    int rightFirstTries = 0; // of those, the right ones
    int right = 0;
    qint64 lastSeenUtcMilliseconds = -1; // -1: never answered
    // The median of the right answers' milliseconds (the mean of the middle two for an even
    // count); -1 when there is no right answer.
    qint64 medianRightMilliseconds = -1;

    // Right at the first try as a share 0..1; none without a first try.
    std::optional<double> firstTryShare() const;
};

// The figures of one local calendar day.
struct DayFigures {
    QDate day;
    AnswerFigures figures;
};

// The calendar day a moment falls on where the student is. Kept answers come in time order,
// so the day's bounds are kept and only a moment outside them asks the time zone again.
class LocalDays {
public:
    // No zone: the system's local time.
    explicit LocalDays(std::optional<QTimeZone> zone = std::nullopt);
    QDate dayOf(qint64 utcMilliseconds);
    // The first moment of a day there, in UTC milliseconds.
    qint64 startOf(QDate day) const;

private:
    QDateTime at(qint64 utcMilliseconds) const;
    std::optional<QTimeZone> m_zone;
    QDate m_day;
    qint64 m_start = 0;
    qint64 m_end = 0; // m_day covers [m_start, m_end)
};

// The statistics over a practice history: per local day, per item, per signature of the
// writing task (all its modes together) and in total. Answers are added one by one, in any
// order; the medians are worked out when asked for.
class ProgressStats {
public:
    explicit ProgressStats(std::optional<QTimeZone> zone = std::nullopt);

    void add(const PracticeRecord &r);
    void add(std::span<const PracticeRecord> records);

    // Days with at least one answer, earliest first.
    const std::vector<DayFigures> &days();
    AnswerFigures totals();
    AnswerFigures item(PracticeItem item);
    // The writing task of one signature (a question number), over all seven modes.
    AnswerFigures writing(int question);

    int daysPractised() const { return static_cast<int>(m_dayKeys.size()); }
    std::optional<QDate> firstDay() const;
    // Days practised in a row up to today; a run that reached yesterday still counts today,
    // which is not over yet.
    int streak(QDate today) const;

    LocalDays &localDays() { return m_localDays; }

private:
    // Counts plus the right answers' milliseconds, kept for the median.
    struct Group {
        AnswerFigures figures;
        std::vector<qint32> rightTimes;
        bool medianStale = false;
        void add(const PracticeRecord &r);
        const AnswerFigures &settled();
    };
    Group &dayGroup(QDate day);

    LocalDays m_localDays;
    std::vector<QDate> m_dayKeys; // earliest first, beside m_dayGroups
    std::vector<Group> m_dayGroups;
    std::vector<DayFigures> m_days;
    bool m_daysStale = false;
    Group m_total;
    std::vector<Group> m_items;   // by PracticeItem::index()
    std::vector<Group> m_writing; // by question
};

// The median of a list of milliseconds, -1 for an empty one. Reorders the list.
qint64 medianOf(std::vector<qint32> &times);

// The chart's choice of days.
enum class DayRange { Last30, Last90, Last365, All };
inline constexpr int kDayRangeCount = 4;

// The first day a range shows, up to today: today and the days before it, or, for All, from the
// first day practised (today when there is none).
QDate rangeStart(DayRange range, QDate today, std::optional<QDate> firstDay);

// How many days the history spans (from the first day practised to today) when it begins inside
// the range, and always for All; none when the history covers the whole range or is empty.
std::optional<int> shorterDataSpan(DayRange range, QDate today, std::optional<QDate> firstDay);

} // namespace velkora
