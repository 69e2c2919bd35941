// SPDX-License-Identifier: MIT
// Handler times of the random-event exerciser: how long each event takes from its delivery to
// the end of what it posted, against a per-event budget. An event over the budget counts only
// when it is over it three times again from a fresh start, so a busy machine does not count;
// only the first few are retried.
//
//   velkora_handlertimes [--seed N] [--events N] [--budget-ms MS]
#include "app/app.h"
#include "exerciser/exerciser.h"
#include "exerciser/replay.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velkora::exerciser;

namespace {

constexpr double kDefaultBudgetMs = 50.0;
constexpr int kRetried = 3;
constexpr int kRounds = 3;

QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

// The value at percent of the way up the sorted times.
double percentile(std::vector<double> ms, std::size_t percent)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, ms.size() * percent / 100)];
}

} // namespace

int main(int argc, char **argv)
{
    velkora::App app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (isReplay(args))
        return replayMain(args);
    const quint64 seed = option(args, QStringLiteral("--seed"), QStringLiteral("1")).toULongLong();
    const int count = option(args, QStringLiteral("--events"), QStringLiteral("2000")).toInt();
    const double budget =
        option(args, QStringLiteral("--budget-ms"), QString::number(kDefaultBudgetMs)).toDouble();

    const std::vector<Event> events = makeEvents(seed, count);
    Exerciser exerciser(seed);
    const auto failure = exerciser.run(events);
    if (failure) {
        std::printf(
            "handler times: seed %llu: event %d (%s) broke an invariant: %s; run tst_exerciser\n",
            static_cast<unsigned long long>(seed), failure->position,
            qPrintable(describe(events[static_cast<std::size_t>(failure->position)])),
            qPrintable(failure->message));
        return 1;
    }

    // The slowest event and the budget leave out the one that brings up the main window: it is
    // start-up, with a target of its own.
    const std::vector<double> &ms = exerciser.eventMs();
    const int opened = exerciser.mainWindowOpenedAt();
    double max = 0;
    int slowest = -1;
    std::vector<int> slow;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        const int at = static_cast<int>(i);
        if (opened >= 0 && at > opened && ms[i] > max) {
            max = ms[i];
            slowest = at;
        }
        if (ms[i] > budget && at != opened)
            slow.push_back(at);
    }

    std::vector<int> slowEveryTime;
    QString slowReport;
    int retried = 0;
    for (int position : slow) {
        if (retried++ == kRetried)
            break;
        std::vector<int> prefix;
        for (int i = 0; i <= position; ++i)
            prefix.push_back(i);
        double fastest = 1e9;
        for (int round = 0; round < kRounds && fastest > budget; ++round)
            fastest = std::min(fastest, replayInChild(seed, count, prefix, true).lastMs);
        if (fastest > budget) {
            slowEveryTime.push_back(position);
            slowReport += QStringLiteral("  event %1 (%2) takes %3 ms every time\n")
                              .arg(position)
                              .arg(describe(events[static_cast<std::size_t>(position)]))
                              .arg(fastest);
        }
    }

    std::printf(
        "handler times: seed %llu, %d events: median %.3f ms, p99 %.3f ms, max %.2f ms (event %d); "
        "opening the main window took %.1f ms; %zu over %g ms once, %zu of the first %d again "
        "every time from a fresh start: budget %s\n%s",
        static_cast<unsigned long long>(seed), static_cast<int>(ms.size()), percentile(ms, 50),
        percentile(ms, 99), max, slowest, opened >= 0 ? ms[static_cast<std::size_t>(opened)] : 0.0,
        slow.size(), budget, slowEveryTime.size(), kRetried,
        slowEveryTime.empty() ? "met" : "not met", qPrintable(slowReport));
    return 0;
}
