// SPDX-License-Identifier: MIT
// The draws that follow the practice history, against a generated history of 200,000 answers
// over two years (Google Benchmark): the Due for Review and My Weak Signatures draws as the game
// makes them (the scheduler's outlook at this moment, the weights, one random number), the
// replay of the whole history, and one answer added to it.
#include "base/random.h"
#include "core/practicepool.h"
#include "history/practiceoutlook.h"
#include "history/scheduler.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace velkora;

namespace {
constexpr int kAnswers = 200'000;
constexpr qint64 kTwoYearsMs = 730 * kMillisecondsPerDay;
constexpr qint64 kEnd = 1'750'000'000'000;

// Answers spread over two years, every clef, mode and task, most right; a wrong answer is
// followed by its retry.
std::vector<PracticeRecord> generatedHistory()
{
    std::mt19937_64 gen(2024);
    std::uniform_int_distribution<int> item(0, PracticeItem::kCount - 1);
    std::uniform_int_distribution<qint64> ms(700, 12000);
    std::bernoulli_distribution right(0.8);
    std::vector<PracticeRecord> out;
    out.reserve(kAnswers);
    const qint64 start = kEnd - kTwoYearsMs;
    while (static_cast<int>(out.size()) < kAnswers) {
        PracticeRecord r;
        r.utcMilliseconds = start + kTwoYearsMs * static_cast<qint64>(out.size()) / kAnswers;
        r.item = PracticeItem::fromIndex(item(gen));
        r.right = right(gen);
        r.milliseconds = ms(gen);
        out.push_back(r);
        if (!r.right && static_cast<int>(out.size()) < kAnswers) {
            r.attempt = 2;
            r.right = true;
            r.utcMilliseconds += 2000;
            out.push_back(r);
        }
    }
    return out;
}

const std::vector<PracticeRecord> &history()
{
    static const std::vector<PracticeRecord> h = generatedHistory();
    return h;
}

const Scheduler &replayed()
{
    static const Scheduler s = [] {
        Scheduler x;
        x.replay(history());
        return x;
    }();
    return s;
}

const ClefSwitches kClefs{true, true, false, false, false, false};
const ScaleSwitches kModes{true, true, true, true, true, true, true, false, false};

void drawSet(benchmark::State &state, SignatureSet set)
{
    const Scheduler &s = replayed();
    seedRnd(7);
    const CustomSelection none;
    for (auto _ : state) {
        const PracticeOutlook o = outlookOf(s, Task::Identification, kEnd);
        const auto item = drawFromPool(poolWeights(set, o, none, kClefs, kModes));
        benchmark::DoNotOptimize(item);
    }
}

void BM_DueForReviewDraw(benchmark::State &state)
{
    drawSet(state, SignatureSet::DueForReview);
}

void BM_WeakSignaturesDraw(benchmark::State &state)
{
    drawSet(state, SignatureSet::WeakSignatures);
}

void BM_ReplayHistory(benchmark::State &state)
{
    Scheduler s;
    for (auto _ : state) {
        s.replay(history());
        benchmark::DoNotOptimize(s.items().data());
    }
}

void BM_AddOneAnswer(benchmark::State &state)
{
    Scheduler s = replayed();
    PracticeRecord r = history().back();
    for (auto _ : state) {
        r.utcMilliseconds += 5000;
        s.add(r);
        benchmark::DoNotOptimize(s.items().data());
    }
}
} // namespace

BENCHMARK(BM_DueForReviewDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeakSignaturesDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddOneAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
