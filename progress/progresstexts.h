// SPDX-License-Identifier: MIT
#pragma once

#include "history/progressstats.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The Progress window's figures as texts, in the language of the interface.
namespace velkora::progresstext {

// The locale of the interface's language: its month names and digit groups.
QLocale locale();

QString count(int n);                       // "200,000"
QString share(std::optional<double> share); // "87%", "–" when there is none
QString milliseconds(qint64 ms);            // "2.3 sec.", "–" when negative
QString date(QDate day);                    // "15 Dec 2026"
QString shortDate(QDate day);               // "15 Dec", under the chart
QString weekdayDate(QDate day);             // "Tue 15 Dec 2026"
QString none();                             // "–"

// The same as a screen reader says them: units, months and days in full, "none" for a dash.
QString spokenShare(std::optional<double> share); // "87%", "none"
QString spokenMilliseconds(qint64 ms);            // "2.3 seconds", "none"
QString spokenDate(QDate day);                    // "15 December 2026"
QString spokenWeekdayDate(QDate day);             // "Tuesday 15 December 2026"

} // namespace velkora::progresstext
