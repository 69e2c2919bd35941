// SPDX-License-Identifier: MIT
#include "history/progressstats.h"

#include "core/catalogue.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace velkora {

// Sorts kept answers into groups and works out their figures on demand. ProgressStats::add passes
// a record to its day, the total, its item and, for writing, its signature. Each Group counts at
// once but only marks its median stale; settled() recomputes it at the next read. days() caches
// its list the same way, so reading figures can change state and those methods are not const.
std::optional<double> AnswerFigures::firstTryShare() const
{
    if (firstTries <= 0)
        return std::nullopt;
    return static_cast<double>(rightFirstTries) / firstTries;
}

qint64 medianOf(std::vector<qint32> &times)
{
    if (times.empty())
        return -1;
    const auto mid = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    // A full sort is not needed: afterwards nothing before mid is larger than *mid, so the lower
    // middle value of an even list is the largest one in front of it. For 4, 1, 3, 2 upper is 3,
    // lower is 2 and the result 2, the half being cut off.
    std::nth_element(times.begin(), mid, times.end());
    const qint64 upper = *mid;
    if (times.size() % 2 == 1)
        return upper;
    const qint64 lower = *std::max_element(times.begin(), mid);
    return (lower + upper) / 2;
}

LocalDays::LocalDays(std::optional<QTimeZone> zone) : m_zone(std::move(zone)) {}

QDateTime LocalDays::at(qint64 utcMilliseconds) const
{
    return m_zone ? QDateTime::fromMSecsSinceEpoch(utcMilliseconds, *m_zone)
                  : QDateTime::fromMSecsSinceEpoch(utcMilliseconds, Qt::LocalTime);
}

qint64 LocalDays::startOf(QDate day) const
{
    // Where a zone skips midnight, Qt moves the moment to the first that exists.
    const QDateTime start =
        m_zone ? QDateTime(day, QTime(0, 0), *m_zone) : QDateTime(day, QTime(0, 0), Qt::LocalTime);
    return start.toMSecsSinceEpoch();
}

QDate LocalDays::dayOf(qint64 utcMilliseconds)
{
    // m_day starts invalid, so the first call goes on to ask the zone.
    if (m_day.isValid() && utcMilliseconds >= m_start && utcMilliseconds < m_end)
        return m_day;
    const QDate day = at(utcMilliseconds).date();
    const qint64 start = startOf(day);
    // Taken from the next day's start, not by adding 24 hours, since a day on which the clocks
    // change is shorter or longer.
    const qint64 end = startOf(day.addDays(1));
    // Keep the bounds only where they agree with the moment (they always should).
    if (utcMilliseconds >= start && utcMilliseconds < end) {
        m_day = day;
        m_start = start;
        m_end = end;
    }
    return day;
}

void ProgressStats::Group::add(const PracticeRecord &r)
{
    ++figures.answers;
    if (r.attempt == 1) {
        ++figures.firstTries;
        if (r.right)
            ++figures.rightFirstTries;
    }
    if (r.right) {
        ++figures.right;
        constexpr qint64 kMost = std::numeric_limits<qint32>::max();
        // Clamped before narrowing, so a time above 2147483647 ms (almost 25 days) cannot wrap to
        // a negative one.
        rightTimes.push_back(static_cast<qint32>(std::clamp<qint64>(r.milliseconds, 0, kMost)));
        medianStale = true;
    }
    // The maximum, because an older answer may be added after a newer one.
    figures.lastSeenUtcMilliseconds = std::max(figures.lastSeenUtcMilliseconds, r.utcMilliseconds);
}

const AnswerFigures &ProgressStats::Group::settled()
{
    if (medianStale) {
        // medianOf() reorders rightTimes, which is harmless as nothing relies on their order.
        figures.medianRightMilliseconds = medianOf(rightTimes);
        medianStale = false;
    }
    return figures;
}

ProgressStats::ProgressStats(std::optional<QTimeZone> zone)
    : m_localDays(std::move(zone)), m_items(PracticeItem::kCount), m_writing(kQuestionCount)
{
}

// The reference holds only until the next new day is inserted, which may move the groups.
ProgressStats::Group &ProgressStats::dayGroup(QDate day)
{
    // Answers come in time order: the newest day first.
    if (!m_dayKeys.empty() && m_dayKeys.back() == day)
        return m_dayGroups.back();
    const auto at = std::lower_bound(m_dayKeys.begin(), m_dayKeys.end(), day);
    // The position is taken as a number because the insertion invalidates the iterator. Both
    // vectors get their new entry at i, which keeps each day beside its own group.
    const auto i = at - m_dayKeys.begin();
    if (at == m_dayKeys.end() || *at != day) {
        m_dayKeys.insert(at, day);
        m_dayGroups.insert(m_dayGroups.begin() + i, Group{});
    }
    return m_dayGroups[static_cast<std::size_t>(i)];
}

void ProgressStats::add(const PracticeRecord &r)
{
    const int index = r.item.index();
    if (index < 0 || index >= PracticeItem::kCount)
        return;
    dayGroup(m_localDays.dayOf(r.utcMilliseconds)).add(r);
    m_total.add(r);
    m_items[static_cast<std::size_t>(index)].add(r);
    if (r.item.task == Task::Writing)
        m_writing[static_cast<std::size_t>(r.item.question)].add(r);
    m_daysStale = true;
}

void ProgressStats::add(std::span<const PracticeRecord> records)
{
    // Room for the case that every record is right; wrong answers store no time.
    m_total.rightTimes.reserve(m_total.rightTimes.size() + records.size());
    for (const PracticeRecord &r : records)
        add(r);
}

const std::vector<DayFigures> &ProgressStats::days()
{
    if (m_daysStale) {
        m_days.resize(m_dayKeys.size());
        for (std::size_t i = 0; i < m_dayKeys.size(); ++i)
            m_days[i] = {m_dayKeys[i], m_dayGroups[i].settled()};
        m_daysStale = false;
    }
    return m_days;
}

AnswerFigures ProgressStats::totals()
{
    return m_total.settled();
}

AnswerFigures ProgressStats::item(PracticeItem item)
{
    const int index = item.index();
    if (index < 0 || index >= PracticeItem::kCount)
        return {};
    return m_items[static_cast<std::size_t>(index)].settled();
}

AnswerFigures ProgressStats::writing(int question)
{
    if (question < 0 || question >= kQuestionCount)
        return {};
    return m_writing[static_cast<std::size_t>(question)].settled();
}

std::optional<QDate> ProgressStats::firstDay() const
{
    if (m_dayKeys.empty())
        return std::nullopt;
    return m_dayKeys.front();
}

int ProgressStats::streak(QDate today) const
{
    const auto practised = [this](QDate d) {
        return std::binary_search(m_dayKeys.begin(), m_dayKeys.end(), d);
    };
    // When neither today nor yesterday was practised, the walk below stops at once and the streak
    // is 0.
    QDate d = practised(today) ? today : today.addDays(-1);
    int run = 0;
    // Walk back through the kept days from d while they follow one another.
    auto at = std::upper_bound(m_dayKeys.begin(), m_dayKeys.end(), d);
    // With days 3, 4, 5 and 7 kept and today the 8th, d starts at 7 and run becomes 1; the next
    // kept day is 5, not 6, so the streak is 1.
    while (at != m_dayKeys.begin()) {
        --at;
        if (*at != d)
            break;
        ++run;
        d = d.addDays(-1);
    }
    return run;
}

namespace {
int rangeDays(DayRange range)
{
    switch (range) {
    case DayRange::Last30:
        return 30;
    case DayRange::Last90:
        return 90;
    case DayRange::Last365:
        return 365;
    case DayRange::All:
        break;
    }
    // Reached for All, which rangeStart() handles before it asks for a length.
    return 0;
}
} // namespace

QDate rangeStart(DayRange range, QDate today, std::optional<QDate> firstDay)
{
    // A first day later than today gives today, so the range never starts after its end.
    if (range == DayRange::All)
        return firstDay && *firstDay < today ? *firstDay : today;
    // Today is one of the days, so Last30 starts 29 days back.
    return today.addDays(1 - rangeDays(range));
}

std::optional<int> shorterDataSpan(DayRange range, QDate today, std::optional<QDate> firstDay)
{
    if (!firstDay || *firstDay > today)
        return std::nullopt;
    const QDate start = rangeStart(range, today, firstDay);
    if (range != DayRange::All && *firstDay <= start)
        return std::nullopt;
    // Both ends count: a first day of yesterday gives 2.
    return static_cast<int>(firstDay->daysTo(today)) + 1;
}

} // namespace velkora
