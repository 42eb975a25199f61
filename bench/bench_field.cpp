// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/field/FieldKernels.h"
#include "core/field/FineGridReference.h"
#include "core/model/ChargeSystem.h"
#include "core/simd/KernelPick.h"

namespace {

using field_kernels::KernelSet;

// Nine electrons in a fixed pattern, grids built by one step, a tolerance
// that no step can meet so every measured step is a plain relaxation step.
std::unique_ptr<CChargeSystem> RelaxingSystem(int method) {
    auto system = std::make_unique<CChargeSystem>(11u);
    CChargeSettings& settings = *system->m_pSettings;
    settings.SetWallCharges(10.0f, 10.0f, 10.0f, 10.0f);
    settings.SetRelaxation(method, 50, -1.0f);
    settings.m_nElectrons = 9;
    for (int n = 0; n < 9; ++n) {
        // Column n % 3 and row n / 3 give a 3 by 3 lattice at 40, 100 and 160; electron 5, for
        // example, lands at (160, 100).
        system->m_x[n] = 40.0f + 60.0f * static_cast<float>(n % 3);
        system->m_y[n] = 40.0f + 60.0f * static_cast<float>(n / 3);
    }
    // Cleared only after the charges are placed, so that the RelaxStep below builds its grids from
    // these positions.
    system->m_bGridsBuilt = 0;
    system->RelaxStep();
    return system;
}

// One relaxation step: a double sweep, the convergence test and the
// publication with its interpolation to the fine grid.
void BM_RelaxStep(benchmark::State& state) {
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The system is kept between iterations, so each step carries on from the grids the
        // previous one left.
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
    // With the call inside RelaxingSystem, RelaxStep has run 201 times before timing starts.
    for (int step = 0; step < 200; ++step) system->RelaxStep();
    for (auto _ : state) {
        CChargeSystem::ComputeField(system->m_fineGrid, system->m_fieldGrid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeField);

// The kernels of every build beside the plain loops of before ("Today"):
// isa 0 baseline (SSE2), 1 AVX2, 2 AVX-512.
const field_kernels::KernelSet* KernelsOrSkip(benchmark::State& state, int index) {
    const simd::Kernel kernels[] = {simd::Kernel::kBaseline, simd::Kernel::kAvx2, simd::Kernel::kAvx512};
    if (!simd::CanRun(simd::ThisProcessor(), kernels[index])) {
        state.SkipWithError("the processor lacks these instructions");
        return nullptr;
    }
    return &field_kernels::BuildOf(kernels[index]);
}

void BM_InterpolateFineToday(benchmark::State& state) {
    auto system = RelaxingSystem(1);
    for (auto _ : state) {
        InterpolateFineReference(system->m_coarseGrid, system->m_fineGrid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InterpolateFineToday);

void BM_InterpolateFineKernels(benchmark::State& state) {
    const KernelSet* kernels = KernelsOrSkip(state, static_cast<int>(state.range(0)));
    // Returning here keeps the timed loop from being entered after the skip, and saves building a
    // system.
    if (kernels == nullptr) return;
    auto system = RelaxingSystem(1);
    for (auto _ : state) {
        kernels->interpolateFine(system->m_coarseGrid, system->m_fineGrid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InterpolateFineKernels)->ArgName("isa")->Arg(0)->Arg(1)->Arg(2);

// The field of a potential relaxed 250 steps: magnitude and normalisation.
void BM_ComputeFieldToday(benchmark::State& state) {
    auto system = RelaxingSystem(1);
    for (int step = 0; step < 200; ++step) system->RelaxStep();
    for (auto _ : state) {
        ComputeFieldReference(system->m_fineGrid, system->m_fieldGrid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeFieldToday);

void BM_ComputeFieldKernels(benchmark::State& state) {
    const KernelSet* kernels = KernelsOrSkip(state, static_cast<int>(state.range(0)));
    if (kernels == nullptr) return;
    auto system = RelaxingSystem(1);
    // The same warm-up as in BM_ComputeFieldToday, so both time the field of a potential prepared
    // alike.
    for (int step = 0; step < 200; ++step) system->RelaxStep();
    for (auto _ : state) {
        kernels->computeField(system->m_fineGrid, system->m_fieldGrid);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeFieldKernels)->ArgName("isa")->Arg(0)->Arg(1)->Arg(2);

}  // namespace
