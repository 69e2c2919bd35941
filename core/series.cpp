// SPDX-License-Identifier: MIT
#include "core/series.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace velkora {

Series::Entry Series::record(int tempscore, qint64 seconds, const QString &label)
{
    const int k = Counter1;
    const auto at = static_cast<std::size_t>(k);
    Entry e;
    e.index = k;

    Scores[at] = tempscore;
    e.score = Scores[at];
    Answers[at] = label;

    // Plain sums over at most 991 entries: recording is one step, so no other event can slip
    // in between the score and its averages.
    double sum = 0;
    for (int i = 0; i <= k; ++i)
        sum += Scores[static_cast<std::size_t>(i)];
    AverageScores[at] = sum / (k + 1);
    e.averageScore = AverageScores[at];

    if (Scores[at] == 100) {
        TimeTo100s[at] = kTimeBase - static_cast<double>(seconds);
        e.seconds = seconds;
    } else {
        TimeTo100s[at] = kNoTime;
    }

    int j = 0;
    double total = 0;
    for (int i = 0; i <= k; ++i) {
        const double t = TimeTo100s[static_cast<std::size_t>(i)];
        if (t < kTimeBase) {
            ++j;
            total += kTimeBase - t;
        }
    }
    if (j > 0) {
        Average100s[at] = kTimeBase - total / j;
        e.meanSeconds = total / j;
    } else {
        Average100s[at] = kNoTime;
    }

    Counter1 = k < kLastWritten ? k + 1 : 0;
    return e;
}

qint64 roundToWhole(double v)
{
    return static_cast<qint64>(std::round(v));
}

QString decimalText(double v)
{
    return QString::number(v, 'g', 7);
}

QString withDecimalSeparator(QString number)
{
    //: The decimal separator of numbers such as "1.5 min." and "33.3".
    return number.replace(u'.', QCoreApplication::translate("Series", ".", "decimal separator"));
}

QString FormatSec(qint64 seconds)
{
    if (seconds < 60)
        //: An answer's time in seconds, in the Scores drawer (88 pixels) and the graph read-out.
        return QCoreApplication::translate("Series", "%1 sec.").arg(seconds);
    const QString minutes = decimalText(static_cast<double>(seconds) / 60.0).left(3);
    //: An answer's time in minutes with one decimal; as short as "%1 sec.".
    return QCoreApplication::translate("Series", "%1 min.").arg(withDecimalSeparator(minutes));
}

bool saidInSingular(double figure)
{
    //: Which figures take the singular of a unit: "one" for exactly 1 ("1 second", "1.5 seconds"),
    //: "below two" for every figure under 2 ("0 minute", "1,8 seconde"). Keep one of the two in
    //: English.
    const QString rule = QCoreApplication::translate("Series", "one", "singular rule");
    return rule == QLatin1String("below two") ? figure < 2 : figure == 1;
}

QString spokenTime(double seconds)
{
    const bool minutes = std::round(seconds * 10) >= 600;
    const double tenths = std::round((minutes ? seconds / 60 : seconds) * 10);
    const bool one = saidInSingular(tenths / 10);
    const QString figure =
        withDecimalSeparator(QString::number(tenths / 10, 'f', std::fmod(tenths, 10) == 0 ? 0 : 1));
    if (minutes)
        //: A time as screen readers say it, in minutes, one decimal at most: "1.5 minutes"; the
        //: singular comes with the figures the singular rule names
        return (one ? QCoreApplication::translate("Series", "%1 minute")
                    : QCoreApplication::translate("Series", "%1 minutes"))
            .arg(figure);
    //: A time as screen readers say it, in seconds, one decimal at most: "4.5 seconds"; the
    //: singular comes with the figures the singular rule names
    return (one ? QCoreApplication::translate("Series", "%1 second")
                : QCoreApplication::translate("Series", "%1 seconds"))
        .arg(figure);
}

QString spokenFormatSec(const QString &written)
{
    const QString separator = QCoreApplication::translate("Series", ".", "decimal separator");
    for (const auto &[unit, factor] : {std::pair{"%1 sec.", 1.0}, std::pair{"%1 min.", 60.0}}) {
        const QStringList around =
            QCoreApplication::translate("Series", unit).split(QStringLiteral("%1"));
        if (around.size() != 2 || !written.startsWith(around[0]) || !written.endsWith(around[1]))
            continue;
        QString figure =
            written.mid(around[0].size(), written.size() - around[0].size() - around[1].size());
        bool ok = false;
        const double v = figure.replace(separator, QStringLiteral(".")).toDouble(&ok);
        if (ok)
            return spokenTime(v * factor);
    }
    return written;
}

QString percentText(double v)
{
    //: A percentage, "100%"; German and French set a no-break space before the sign.
    return QCoreApplication::translate("Series", "%1%").arg(roundToWhole(v));
}

} // namespace velkora
