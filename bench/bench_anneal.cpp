// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <memory>

#include "core/model/ChargeSystem.h"

namespace {

// One annealing step with the File New values and the given electron count
// and trials per temperature. The done flag is cleared before every step so
// each one runs its trials in full.
void BM_AnnealStep(benchmark::State& state) {
    const int electrons = static_cast<int>(state.range(0));
    const int trials = static_cast<int>(state.range(1));
    auto system = std::make_unique<CChargeSystem>(12345u);
    system->m_pSettings->ApplyNewDefaults(electrons);
    system->m_pSettings->m_nTrialsPerTemp = trials;
    system->GenerateCharges();
    for (auto _ : state) {
        system->m_bAnnealDone = 0;
        system->AnnealStep();
        benchmark::DoNotOptimize(system->m_fEnergy);
    }
    state.counters["trials/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * trials, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnnealStep)->Args({9, 50})->Args({128, 1000})->Unit(benchmark::kMicrosecond);

// The per-trial work outside the energy: one fill of 2N + 1 random numbers.
void BM_FillRandomBuffer(benchmark::State& state) {
    auto system = std::make_unique<CChargeSystem>(12345u);
    for (auto _ : state) {
        system->FillRandomBuffer(2 * MAX_ELECTRONS + 1);
        benchmark::DoNotOptimize(system->m_pRandom[0]);
    }
}
BENCHMARK(BM_FillRandomBuffer);

}  // namespace
