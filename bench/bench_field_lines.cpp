// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/FieldLines.h"
#include "core/field/Relaxation.h"

namespace {

// The lines of force over a solved map of n electrons scattered over the
// square: 8 lines an electron up to 32 electrons, 256 lines from there on.
void BM_FieldLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<float> x(n), y(n);
    std::uint32_t seed = 5u;
    for (int k = 0; k < n; ++k) {
        // A fixed scatter (a small linear congruential walk), away from the walls.
        seed = seed * 1664525u + 1013904223u;
        x[k] = 12.0f + static_cast<float>(seed % 178u);
        seed = seed * 1664525u + 1013904223u;
        y[k] = 12.0f + static_cast<float>(seed % 178u);
    }
    std::vector<float> source(kCoarseCells), fine(kFineCells);
    BuildSourceGrid(x.data(), y.data(), n, WallCharges{10.0f, 10.0f, 10.0f, 10.0f}, source.data());
    ExactSolutionCache cache;
    cache.Solve(source.data()).ToFine(fine.data());
    std::size_t points = 0;
    for (auto _ : state) {
        const std::vector<FieldLine> lines = ComputeFieldLines(fine.data(), x, y);
        points = 0;
        for (const FieldLine& line : lines) points += line.points.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_FieldLines)->ArgName("electrons")->Arg(1)->Arg(9)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
