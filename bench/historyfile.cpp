// SPDX-License-Identifier: MIT
// The practice history's file with a generated two-year history of 200,000 answers: its size,
// how long writing it, opening it (with its integrity check) and reading it back take, and one
// answer's write (its own transaction, synchronised), the way Velkora's writer does it off the
// GUI thread.
#include "bench/generatedhistory.h"
#include "history/historystore.h"
#include "history/practicehistory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velkora;

namespace {

// Fills a temporary history file with generated answers and times each way of using it. One bulk
// write comes first, then five rounds of opening, reading everything and appending 40 single
// answers, and last a load through PracticeHistory. One timer is restarted before each step, so a
// reading covers that step alone. The repeated steps are reported as medians, while the bulk write
// and the last load are single figures.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // An even count takes the upper of the two middle values: 5 runs give index 2, the true
    // middle, and 200 appends give index 100.
    return v.empty() ? 0 : v[v.size() / 2];
}

double msSince(const QElapsedTimer &t)
{
    // Nanoseconds keep the fraction that whole milliseconds would drop: 1,250,000 ns becomes 1.25.
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype jsonAt = args.indexOf(QStringLiteral("--json"));
    constexpr int kAnswers = 200000;
    constexpr int kDays = 730;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    const std::vector<PracticeRecord> history =
        bench::generatedHistory(kAnswers, kDays, QDateTime::currentMSecsSinceEpoch());

    QElapsedTimer t;
    t.start();
    {
        // The block destroys the store before the clock and the file size are read, so the write
        // time includes creating and closing it.
        HistoryStore store(file);
        store.open();
        store.appendMany(history);
    }
    const double writeMs = msSince(t);
    const double sizeMb = static_cast<double>(QFileInfo(file).size()) / (1024.0 * 1024.0);

    std::vector<double> opens, loads, appends;
    for (int run = 0; run < 5; ++run) {
        HistoryStore store(file);
        t.start();
        store.open();
        opens.push_back(msSince(t));
        t.start();
        const auto all = store.loadAll();
        loads.push_back(msSince(t));
        // Earlier rounds have appended to the same file, so it may hold more than the generated
        // history, up to 160 more by the fifth round. Only a shorter result is reported.
        if (all.size() < history.size())
            std::fprintf(stderr, "read back %zu answers of %zu\n", all.size(), history.size());
        for (int i = 0; i < 40; ++i) {
            t.start();
            store.append(history[static_cast<std::size_t>(i)]);
            appends.push_back(msSince(t));
        }
    }
    // What the program waits for: the history open and read, in the background.
    double loadedMs = 0;
    {
        PracticeHistory h(file);
        QEventLoop loop;
        // Connected before open() so that the signal has a receiver. quit() only ends a loop that
        // is running, so loaded has to be delivered once exec() has begun.
        QObject::connect(&h, &PracticeHistory::loaded, &loop, &QEventLoop::quit);
        t.start();
        h.open();
        loop.exec();
        loadedMs = msSince(t);
    }

    std::printf("history file: %d answers over %d days, %.2f MB; written in one transaction in "
                "%.0f ms; open (with its check) median %.1f ms, read back median %.1f ms; one "
                "answer's own transaction median %.2f ms; opened and read in the background in "
                "%.1f ms\n",
                kAnswers, kDays, sizeMb, writeMs, median(opens), median(loads), median(appends),
                loadedMs);
    // indexOf gives -1 without the option, and an option with no file name after it writes
    // nothing.
    if (jsonAt >= 0 && jsonAt + 1 < args.size()) {
        QJsonObject o{{"answers", kAnswers},
                      {"days", kDays},
                      {"size_mb", sizeMb},
                      {"write_ms", writeMs},
                      {"open_ms", median(opens)},
                      {"load_ms", median(loads)},
                      {"append_ms", median(appends)},
                      {"loaded_ms", loadedMs}};
        QFile out(args[jsonAt + 1]);
        if (out.open(QIODevice::WriteOnly))
            out.write(QJsonDocument(o).toJson());
    }
    return 0;
}
