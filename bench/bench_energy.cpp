#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/model/Energy.h"
#include "core/model/EnergyKernels.h"

namespace {

using EnergyKernels::EnergyFunction;

// A configuration as annealing sees it: positions in [1, 201], the default walls.
void RunEnergy(benchmark::State& state, EnergyFunction energy) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 rng(7u);
    std::uniform_real_distribution<float> position(1.0f, 201.0f);
    std::vector<float> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = position(rng);
        y[i] = position(rng);
    }
    const WallCharges walls{10.0f, 10.0f, 10.0f, 10.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(energy(x.data(), y.data(), n, walls));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EnergyReference(benchmark::State& state) { RunEnergy(state, ComputeEnergyReference); }
void BM_EnergyFast(benchmark::State& state) { RunEnergy(state, ComputeEnergyOf); }
void BM_EnergyBaseline(benchmark::State& state) { RunEnergy(state, EnergyKernels::ComputeEnergyBaseline); }
void BM_EnergyAvx2(benchmark::State& state) {
    if (!EnergyKernels::HasAvx2()) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    RunEnergy(state, EnergyKernels::ComputeEnergyAvx2);
}
void BM_EnergyAvx512(benchmark::State& state) {
    if (!EnergyKernels::HasAvx512()) {
        state.SkipWithError("no AVX-512 on this processor");
        return;
    }
    RunEnergy(state, EnergyKernels::ComputeEnergyAvx512);
}

}  // namespace

// The two wide builds also at 16 and 32: where the entry switches from one to
// the other.
BENCHMARK(BM_EnergyReference)->Arg(9)->Arg(128);
BENCHMARK(BM_EnergyFast)->Arg(9)->Arg(128);
BENCHMARK(BM_EnergyBaseline)->Arg(9)->Arg(128);
BENCHMARK(BM_EnergyAvx2)->Arg(9)->Arg(16)->Arg(32)->Arg(128);
BENCHMARK(BM_EnergyAvx512)->Arg(9)->Arg(16)->Arg(32)->Arg(128);
