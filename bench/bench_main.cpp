// SPDX-License-Identifier: MIT
// Figures of the answer path, the scoring and the Stats window, on the offscreen platform.
#include "app/app.h"
#include "app/instance.h"
#include "app/module1.h"
#include "bench/session.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphwindow.h"
#include "trainer/canvas.h"
#include "trainer/window1.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <vector>

using Clock = std::chrono::steady_clock;
namespace B = velkora::bench;

namespace {

// Counts the paints of a widget: the next question is on screen when its staff has painted.
class PaintCounter : public QObject {
public:
    using QObject::QObject;
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void addPercentiles(benchmark::State &state, std::vector<double> &ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
}

// Every window that shows the answer is open: both drawers and the Stats window.
void openEverything()
{
    Window1 *w = window1();
    if (w->Drawer->IsClosed())
        w->toggleSettingsDrawer();
    if (w->Drawer2->IsClosed())
        w->toggleStatisticsDrawer();
    B::settle();
    B::openStatsWindow();
    w->activateWindow();
    B::settle();
}

// From the release on the right key (or staff) to the next question painted in every window.
void answerLatency(benchmark::State &state)
{
    const int gameType = static_cast<int>(state.range(0));
    Window1 *w = window1();
    openEverything();
    B::startGame(gameType);
    PaintCounter counter;
    Canvas *staff = w->StaffCanvas[0];
    staff->installEventFilter(&counter);
    std::vector<double> ms;
    int unpainted = 0;
    for (auto _ : state) {
        // A long series costs more (the averages run over it): a fresh game every 200 answers
        // keeps every iteration in the same range.
        if (w->series.Counter1 >= 200) {
            w->ButtonStop->click();
            w->ButtonPlay->click();
            B::settle();
        }
        if (!B::pressRightAnswer()) {
            state.SkipWithError("no question waits");
            break;
        }
        B::settle();
        const int before = counter.paints;
        const auto t0 = Clock::now();
        B::releaseAnswer();
        QCoreApplication::sendPostedEvents(); // the paints of every dirty window
        const auto t1 = Clock::now();
        if (counter.paints == before)
            ++unpainted;
        const double d = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(d);
        ms.push_back(d * 1e3);
        B::settle();
    }
    staff->removeEventFilter(&counter);
    addPercentiles(state, ms);
    state.counters["unpainted"] = unpainted;
}

// GetScore at a series index, with the drawers open as at start.
void getScore(benchmark::State &state)
{
    const int index = static_cast<int>(state.range(0));
    Window1 *w = window1();
    if (GraphWindow *g = velkora::Instance<GraphWindow>::existing())
        g->close();
    B::settle();
    w->ButtonStop->click();
    B::settle();
    for (int i = 0; i <= velkora::Series::kLastWritten; ++i) {
        w->series.Scores[static_cast<std::size_t>(i)] = i % 3 ? 100 : 0;
        w->series.TimeTo100s[static_cast<std::size_t>(i)] = i % 3 ? 600 - i % 7 : 800;
    }
    w->tempscore = 100;
    for (auto _ : state) {
        w->series.Counter1 = index;
        const auto t0 = Clock::now();
        w->GetScore();
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    w->series.Counter1 = 0;
    B::settle();
}

// A full repaint of the Stats window: 30 entries, every option on.
void statsRepaint(benchmark::State &state)
{
    Window1 *w = window1();
    w->ButtonStop->click();
    B::startGame(0);
    for (int i = 0; i < 30; ++i)
        B::answerRight();
    GraphWindow *g = B::openStatsWindow();
    for (QCheckBox *c : {g->CheckTicks, g->CheckColor, g->CheckStraight, g->CheckShadow, g->CheckMouse})
        c->setChecked(true);
    g->RadioGridSize[0]->setChecked(true);
    B::settle();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        g->repaint();
        const auto t1 = Clock::now();
        const double d = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(d);
        ms.push_back(d * 1e3);
    }
    state.counters["entries"] = w->series.Counter1;
    addPercentiles(state, ms);
}

} // namespace

int main(int argc, char **argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    B::startApp();

    benchmark::RegisterBenchmark("AnswerLatency/NormalIdentification", answerLatency)
        ->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
    benchmark::RegisterBenchmark("AnswerLatency/NormalWriting", answerLatency)
        ->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
    benchmark::RegisterBenchmark("GetScore", getScore)
        ->Arg(0)->Arg(500)->Arg(989)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StatsWindowRepaint/30entries/allOptions", statsRepaint)
        ->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
