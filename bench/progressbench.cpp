// SPDX-License-Identifier: MIT
// The Progress window's first frame over a generated history, with the main window up as when
// the Practice menu opens it: from the window's creation (the history already in memory, as
// the program holds it) to the end of the paint pass that shows its chart and map. Prints median,
// p99 and max; with --json FILE, the figures for the README. --show MS keeps one window open that
// long (for screenshots).
//   velkora_progressbench [--answers N] [--days D] [--runs R] [--json FILE] [--show MS]
#include "app/app.h"
#include "app/wiring.h"
#include "base/clock.h"
#include "base/translation.h"
#include "bench/generatedhistory.h"
#include "controls/accessible.h"
#include "controls/menu.h"
#include "progress/daychart.h"
#include "progress/masterymap.h"
#include "progress/progresswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace velkora;

namespace {

class Painted : public QObject {
public:
    int seen = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++seen;
        return false;
    }
};

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(v.size() - 1, at)];
}

} // namespace

int main(int argc, char **argv)
{
    velkora::App app(argc, argv);
    velkora::installTranslations();
    velkora::Menu::get();
    velkora::installControlAccessibility();
    int answers = 200000;
    int days = 730;
    int runs = 15;
    int show = 0;
    QString json;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--answers"))
            answers = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--days"))
            days = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--show"))
            show = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--json"))
            json = QString::fromLocal8Bit(argv[i + 1]);
    }
    const std::vector<PracticeRecord> history =
        bench::generatedHistory(answers, days, UtcMilliseconds());

    if (show > 0) {
        auto *w = new ProgressWindow(history);
        w->show();
        QTimer::singleShot(show, &app, &QCoreApplication::quit);
        return app.exec();
    }

    window1();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        Painted painted;
        QElapsedTimer t;
        t.start();
        auto *w = new ProgressWindow(history);
        w->Chart->installEventFilter(&painted);
        w->Map->installEventFilter(&painted);
        w->show();
        while (painted.seen < 2)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The paint pass that began with them has ended here.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        w->close();
        delete w;
        QCoreApplication::processEvents();
    }
    const double median = quantile(ms, 0.5), p99 = quantile(ms, 0.99), max = quantile(ms, 1.0);
    std::printf("Progress window first frame, %d answers over %d days: median %.1f ms, p99 %.1f "
                "ms, max %.1f ms (n %d)\n",
                answers, days, median, p99, max, runs);
    if (!json.isEmpty()) {
        QFile f(json);
        if (f.open(QIODevice::WriteOnly))
            f.write(QJsonDocument(QJsonObject{{QStringLiteral("answers"), answers},
                                              {QStringLiteral("days"), days},
                                              {QStringLiteral("median"), median},
                                              {QStringLiteral("p99"), p99},
                                              {QStringLiteral("max"), max},
                                              {QStringLiteral("n"), runs}})
                        .toJson());
    }
    return 0;
}
