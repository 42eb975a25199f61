// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "core/model/ChargeSystem.h"
#include "core/model/EnergyGradient.h"
#include "core/model/Polish.h"

namespace {

constexpr WallCharges kDefaultWalls{10.0f, 10.0f, 10.0f, 10.0f};

// n electrons placed by GenerateCharges from a fixed seed, the default walls;
// annealed until they settle when asked.
std::unique_ptr<CChargeSystem> Start(int n, bool annealed) {
    auto system = std::make_unique<CChargeSystem>(5u);
    system->m_pSettings->ApplyNewDefaults(n);
    system->GenerateCharges();
    if (annealed) {
        system->m_bAnnealDone = 0;
        for (int step = 0; step < 10000 && !system->m_bAnnealDone; ++step) system->AnnealStep();
    }
    return system;
}

// A whole polish, to the optimiser's end, with its iterates recorded.
void RunPolish(benchmark::State& state, bool annealed) {
    const auto system = Start(static_cast<int>(state.range(0)), annealed);
    PolishResult result;
    for (auto _ : state) {
        result = system->PolishCharges();
        benchmark::DoNotOptimize(result.energyAfter);
    }
    state.counters["iterations"] = result.iterations;
    state.counters["evaluations"] = result.evaluations;
    state.counters["lowered"] = result.energyBefore - result.energyAfter;
}

void BM_PolishRandom(benchmark::State& state) { RunPolish(state, false); }
void BM_PolishAnnealed(benchmark::State& state) { RunPolish(state, true); }
BENCHMARK(BM_PolishRandom)->ArgName("electrons")->Arg(9)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolishAnnealed)->ArgName("electrons")->Arg(9)->Arg(128)->Unit(benchmark::kMillisecond);

// One evaluation of the energy with its gradient, the optimiser's unit of work.
void BM_EnergyWithGradient(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 rng(7u);
    std::uniform_real_distribution<double> position(1.0, 201.0);
    std::vector<double> xy(static_cast<std::size_t>(2 * n)), gradient(xy.size());
    for (double& v : xy) v = position(rng);
    for (auto _ : state) {
        benchmark::DoNotOptimize(xy.data());
        benchmark::DoNotOptimize(EnergyWithGradient(xy.data(), n, kDefaultWalls, gradient.data()));
    }
}
BENCHMARK(BM_EnergyWithGradient)->ArgName("electrons")->Arg(9)->Arg(128);

}  // namespace
