// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/previous_energy/PreviousEnergy.h"
#include "core/model/Energy.h"
#include "core/model/EnergyKernels.h"
#include "core/simd/KernelPick.h"

// Each energy kernel beside the same kernel as it was before every kernel gave
// the same float ("Today"): BM_Energy/kernel/N and BM_EnergyToday/kernel/N,
// kernel 0 reference, 1 baseline (SSE2), 2 AVX2, 3 AVX-512. bench/ratios.py
// prints the ratios of one run.

namespace {

using energy_kernels::EnergyFunction;

struct Kernel {
    simd::Kernel now;
    EnergyFunction previous;
    bool needsFma;  // the previous AVX2 build fuses its multiply-adds
};

const Kernel kKernels[] = {
    {simd::Kernel::kReference, previous_energy::Reference, false},
    {simd::Kernel::kBaseline, previous_energy::Baseline, false},
    {simd::Kernel::kAvx2, previous_energy::Avx2, true},
    {simd::Kernel::kAvx512, previous_energy::Avx512, false},
};

// A configuration as annealing sees it: positions in [1, 201], the default walls.
void RunEnergy(benchmark::State& state, EnergyFunction energy) {
    const int n = static_cast<int>(state.range(1));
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

const Kernel* KernelOrSkip(benchmark::State& state) {
    const Kernel& k = kKernels[state.range(0)];
    if (!simd::CanRun(simd::ThisProcessor(), k.now) || (k.needsFma && !__builtin_cpu_supports("fma"))) {
        state.SkipWithError("the processor lacks these instructions");
        return nullptr;
    }
    return &k;
}

void BM_Energy(benchmark::State& state) {
    if (const Kernel* k = KernelOrSkip(state)) RunEnergy(state, energy_kernels::BuildOf(k->now));
}
void BM_EnergyToday(benchmark::State& state) {
    if (const Kernel* k = KernelOrSkip(state)) RunEnergy(state, k->previous);
}
// What the program calls: the build the family picked.
void BM_EnergyDispatched(benchmark::State& state) { RunEnergy(state, ComputeEnergyOf); }

}  // namespace

BENCHMARK(BM_Energy)->ArgNames({"kernel", "n"})->ArgsProduct({{0, 1, 2, 3}, {9, 16, 32, 128}});
BENCHMARK(BM_EnergyToday)->ArgNames({"kernel", "n"})->ArgsProduct({{0, 1, 2, 3}, {9, 16, 32, 128}});
BENCHMARK(BM_EnergyDispatched)->ArgNames({"unused", "n"})->ArgsProduct({{0}, {9, 128}});
