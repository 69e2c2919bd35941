// SPDX-License-Identifier: MIT
#include "progress/progresstexts.h"

#include "base/translation.h"
#include "core/series.h"

#include <QCoreApplication>

namespace velkora::progresstext {

QLocale locale()
{
    const QString language = uiLanguage();
    return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                              : QLocale(language);
}

QString none()
{
    //: A figure there is none of yet (no right answer, no first try)
    return QCoreApplication::translate("ProgressText", "–");
}

QString count(int n)
{
    return locale().toString(n);
}

QString share(std::optional<double> share)
{
    if (!share)
        return none();
    return percentText(*share * 100.0);
}

QString milliseconds(qint64 ms)
{
    if (ms < 0)
        return none();
    //: A median answer time in seconds with one decimal
    return QCoreApplication::translate("ProgressText", "%1 sec.")
        .arg(locale().toString(static_cast<double>(ms) / 1000.0, 'f', 1));
}

QString date(QDate day)
{
    //: Date format (QDate::toString) of the Progress window: day, short month name, year
    return locale().toString(day, QCoreApplication::translate("ProgressText", "d MMM yyyy"));
}

QString shortDate(QDate day)
{
    //: Date format (QDate::toString) under the Progress window's chart: day and short month
    return locale().toString(day, QCoreApplication::translate("ProgressText", "d MMM"));
}

QString weekdayDate(QDate day)
{
    //: Date format (QDate::toString) of a day's read-out: short weekday, day, month, year
    return locale().toString(day, QCoreApplication::translate("ProgressText", "ddd d MMM yyyy"));
}

namespace {
QString spokenNone()
{
    //: What screen readers say for a figure there is none of yet (shown as a dash)
    return QCoreApplication::translate("ProgressText", "none");
}
} // namespace

QString spokenShare(std::optional<double> share)
{
    return share ? percentText(*share * 100.0) : spokenNone();
}

QString spokenMilliseconds(qint64 ms)
{
    return ms < 0 ? spokenNone() : spokenTime(static_cast<double>(ms) / 1000.0);
}

QString spokenDate(QDate day)
{
    //: Date format (QDate::toString) as screen readers say it: day, month name, year
    return locale().toString(day, QCoreApplication::translate("ProgressText", "d MMMM yyyy"));
}

QString spokenWeekdayDate(QDate day)
{
    //: Date format (QDate::toString) as screen readers say it: weekday, day, month name, year
    return locale().toString(day, QCoreApplication::translate("ProgressText", "dddd d MMMM yyyy"));
}

} // namespace velkora::progresstext
