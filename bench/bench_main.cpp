// SPDX-License-Identifier: MIT
// Figures of the answer path, the scoring and the Stats window, on the offscreen platform.
#include "app/app.h"
#include "app/instance.h"
#include "app/module1.h"
#include "app/wiring.h"
#include "bench/session.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "platform/eventloop.h"
#include "stats/graphcanvas.h"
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
using namespace velkora;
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

double quantile(std::vector<double> ms, double q)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1,
                       static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
}

void addPercentiles(benchmark::State &state, const std::vector<double> &ms)
{
    if (ms.empty())
        return;
    state.counters["median_ms"] = quantile(ms, 0.5);
    state.counters["p99_ms"] = quantile(ms, 0.99);
    state.counters["max_ms"] = quantile(ms, 1.0);
}

// Which windows show the answer: all of them (both drawers and the Stats window), or the main
// window alone (to tell where the time goes).
void openWindows(bool everything)
{
    Window1 *w = window1();
    if (w->Drawer->IsClosed() == everything)
        w->Drawer->Toggle();
    if (w->Drawer2->IsClosed() == everything)
        w->Drawer2->Toggle();
    B::settle();
    // The drawers slide: let them arrive.
    for (int i = 0; i < 200 && (QCoreApplication::processEvents(), true); ++i)
        B::settle();
    if (everything) {
        B::openStatsWindow();
    } else if (GraphWindow *g = velkora::Instance<GraphWindow>::existing()) {
        g->close();
    }
    w->activateWindow();
    B::settle();
}

// From the release on the right key (or staff) to the next question painted in every window.
void answerLatency(benchmark::State &state)
{
    const int gameType = static_cast<int>(state.range(0));
    Window1 *w = window1();
    openWindows(state.range(1) != 0);
    B::startGame(gameType);
    PaintCounter counter;
    Canvas *staff = w->StaffCanvas[0];
    staff->installEventFilter(&counter);
    std::vector<double> ms;
    std::vector<double> handling;
    int unpainted = 0;
    // The draw loops yield to the event loop on every turn; count the turns.
    long yields = 0;
    velkora::setYieldHook([&yields] {
        ++yields;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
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
        const auto th = Clock::now();
        QCoreApplication::sendPostedEvents(); // the paints of every dirty window
        const auto t1 = Clock::now();
        handling.push_back(std::chrono::duration<double>(th - t0).count() * 1e3);
        if (counter.paints == before)
            ++unpainted;
        const double d = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(d);
        ms.push_back(d * 1e3);
        B::settle();
    }
    staff->removeEventFilter(&counter);
    velkora::setYieldHook({});
    state.counters["yields_per_answer"] =
        static_cast<double>(yields) / static_cast<double>(ms.size() ? ms.size() : 1);
    addPercentiles(state, ms);
    state.counters["handler_median_ms"] = quantile(handling, 0.5);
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
    if (!g->isVisible()) {
        state.SkipWithError("the Stats window is not shown");
        return;
    }
    for (QCheckBox *c :
         {g->CheckTicks, g->CheckColor, g->CheckStraight, g->CheckShadow, g->CheckMouse})
        c->setChecked(true);
    g->RadioGridSize[0]->setChecked(true);
    B::settle();
    std::vector<double> ms;
    PaintCounter graphs;
    for (QWidget *c : g->GraphCanvas)
        c->installEventFilter(&graphs);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // What the main window asks for after an answer, painted at once.
        g->repaintWindow();
        g->repaint();
        const auto t1 = Clock::now();
        const double d = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(d);
        ms.push_back(d * 1e3);
    }
    for (QWidget *c : g->GraphCanvas)
        c->removeEventFilter(&graphs);
    state.counters["entries"] = w->series.Counter1;
    state.counters["graph_paints"] =
        static_cast<double>(graphs.paints) / static_cast<double>(state.iterations());
    addPercentiles(state, ms);
}

} // namespace

int main(int argc, char **argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    B::startApp();

    // Arguments: game type, every window open (1) or the main window alone (0).
    benchmark::RegisterBenchmark("AnswerLatency/Identification/allWindows", answerLatency)
        ->Args({0, 1})
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
    benchmark::RegisterBenchmark("AnswerLatency/Writing/allWindows", answerLatency)
        ->Args({3, 1})
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
    benchmark::RegisterBenchmark("AnswerLatency/Identification/mainWindowOnly", answerLatency)
        ->Args({0, 0})
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
    benchmark::RegisterBenchmark("AnswerLatency/Writing/mainWindowOnly", answerLatency)
        ->Args({3, 0})
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
    benchmark::RegisterBenchmark("GetScore", getScore)
        ->Arg(0)
        ->Arg(500)
        ->Arg(989)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StatsWindowRepaint/30entries/allOptions", statsRepaint)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(300);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
