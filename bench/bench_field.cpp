#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/model/ChargeSystem.h"

namespace {

// Nine electrons in a fixed pattern, grids built by one step, a tolerance
// that no step can meet so every measured step is a plain relaxation step.
std::unique_ptr<CChargeSystem> RelaxingSystem(int method) {
    auto system = std::make_unique<CChargeSystem>(11u);
    CChargeSettings& settings = *system->m_pSettings;
    settings.SetWallCharges(10.0f, 10.0f, 10.0f, 10.0f);
    settings.SetRelaxation(method, 50, -1.0f);
    settings.m_nElectrons = 9;
    for (int n = 0; n < 9; ++n) {
        system->m_x[n] = 40.0f + 60.0f * static_cast<float>(n % 3);
        system->m_y[n] = 40.0f + 60.0f * static_cast<float>(n / 3);
    }
    system->m_bGridsBuilt = 0;
    system->RelaxStep();
    return system;
}

// One relaxation step: a double sweep, the convergence test and the
// publication with its interpolation to the fine grid.
void BM_RelaxStep(benchmark::State& state) {
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        system->RelaxStep();
        benchmark::DoNotOptimize(system->m_fineGrid[0]);
    }
}
BENCHMARK(BM_RelaxStep)->ArgName("method")->Arg(0)->Arg(1)->Arg(2);

void BM_InterpolateFine(benchmark::State& state) {
    auto system = RelaxingSystem(1);
    for (auto _ : state) {
        CChargeSystem::InterpolateFine(system->m_coarseGrid, system->m_fineGrid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InterpolateFine);

void BM_ComputeField(benchmark::State& state) {
    auto system = RelaxingSystem(1);
    for (int step = 0; step < 200; ++step) system->RelaxStep();
    for (auto _ : state) {
        CChargeSystem::ComputeField(system->m_fineGrid, system->m_fieldGrid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeField);

}  // namespace
