// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/model/Survey.h"

// The annealing survey end to end: 1000 seeded anneal-then-polish runs of 12
// electrons with the File New values, on 1 to 16 threads, in wall-clock time
// (the speed-up is the ratio of two lines; the time per run is the line's
// time over 1000). On a machine shared with other
// work the wider runs measure the cores that are free, not the code.

namespace {

void BM_Survey(benchmark::State& state) {
    SurveySettings settings;
    settings.electrons = 12;
    const int threads = static_cast<int>(state.range(0));
    const int runs = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const auto results = RunSurvey(settings, runs, threads);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_Survey)
    ->ArgNames({"threads", "runs"})
    ->ArgsProduct({{1, 2, 4, 8, 16}, {1000}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
