// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/field/FieldKernels.h"
#include "core/field/FineGridReference.h"
#include "core/field/Relaxation.h"
#include "core/field/RelaxationReference.h"
#include "core/model/ChargeSystem.h"
#include "core/simd/KernelPick.h"

// The relaxation's kernels side by side with the plain loops the program ran
// before (RelaxationReference, FineGridReference): "Today" is those loops,
// "Kernels/isa:0|1|2" the baseline (SSE2), AVX2 and AVX-512 builds. The ratio
// of the two on one run is the speed-up; bench/ratios.py prints it. The fine
// grid's and the field's are in bench_field.cpp.

namespace {

using field_kernels::KernelSet;

// Nine electrons in a fixed pattern, grids built and relaxed 50 steps, so the
// measured steps see a potential part of the way there.
std::unique_ptr<CChargeSystem> RelaxingSystem(int method) {
    auto system = std::make_unique<CChargeSystem>(11u);
    CChargeSettings& settings = *system->m_pSettings;
    settings.SetWallCharges(10.0f, 10.0f, 10.0f, 10.0f);
    settings.SetRelaxation(method, 0, -1.0f);
    settings.m_nElectrons = 9;
    for (int n = 0; n < 9; ++n) {
        system->m_x[n] = 40.0f + 60.0f * static_cast<float>(n % 3);
        system->m_y[n] = 40.0f + 60.0f * static_cast<float>(n / 3);
    }
    system->m_bGridsBuilt = 0;
    for (int step = 0; step < 50; ++step) system->RelaxStep();
    return system;
}

SweepMode ModeOf(const CChargeSystem& s) { return {s.m_bGaussSeidel != 0, s.m_bOverRelax != 0}; }

// One relaxation step as RelaxStep runs it: a double sweep, the convergence
// sum, the publication with its interpolation to the fine grid.
void StepWith(const KernelSet& k, CChargeSystem& s) {
    k.doubleSweep(ModeOf(s), s.m_sourceGrid, s.m_relaxGridA, s.m_relaxGridB);
    s.m_fChangeSum = k.sumOfChanges(s.m_relaxGridA, s.m_relaxGridB);
    s.m_fMeanChange = MeanChange(s.m_fChangeSum);
    for (int p = 0; p < kCoarseCells; ++p) s.m_coarseGrid[p] = s.m_relaxGridA[p];
    k.interpolateFine(s.m_coarseGrid, s.m_fineGrid);
}

// The same step with the loops of before, which held the published grid's
// cells at 1.0 (the same cells here: the walls are below 99).
void StepToday(CChargeSystem& s) {
    DoubleSweepReference(ModeOf(s), s.m_coarseGrid, s.m_relaxGridA, s.m_relaxGridB);
    s.m_fChangeSum = SumOfChangesReference(s.m_relaxGridA, s.m_relaxGridB);
    s.m_fMeanChange = MeanChange(s.m_fChangeSum);
    for (int p = 0; p < kCoarseCells; ++p) s.m_coarseGrid[p] = s.m_relaxGridA[p];
    InterpolateFineReference(s.m_coarseGrid, s.m_fineGrid);
}

const field_kernels::KernelSet* KernelsOrSkip(benchmark::State& state, int index) {
    const simd::Kernel kernels[] = {simd::Kernel::kBaseline, simd::Kernel::kAvx2, simd::Kernel::kAvx512};
    if (!simd::CanRun(simd::ThisProcessor(), kernels[index])) {
        state.SkipWithError("the processor lacks these instructions");
        return nullptr;
    }
    return &field_kernels::BuildOf(kernels[index]);
}

void BM_RelaxStepToday(benchmark::State& state) {
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        StepToday(*system);
        benchmark::DoNotOptimize(system->m_fineGrid[0]);
    }
}
BENCHMARK(BM_RelaxStepToday)->ArgName("method")->Arg(0)->Arg(1)->Arg(2);

void BM_RelaxStepKernels(benchmark::State& state) {
    const KernelSet* kernels = KernelsOrSkip(state, static_cast<int>(state.range(1)));
    if (kernels == nullptr) return;
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        StepWith(*kernels, *system);
        benchmark::DoNotOptimize(system->m_fineGrid[0]);
    }
}
BENCHMARK(BM_RelaxStepKernels)->ArgNames({"method", "isa"})->ArgsProduct({{0, 1, 2}, {0, 1, 2}});

// The pieces of a step, to see where its time goes.
void BM_DoubleSweepToday(benchmark::State& state) {
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DoubleSweepReference(ModeOf(*system), system->m_coarseGrid, system->m_relaxGridA, system->m_relaxGridB);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DoubleSweepToday)->ArgName("method")->Arg(0)->Arg(1)->Arg(2);

void BM_DoubleSweepKernels(benchmark::State& state) {
    const KernelSet* kernels = KernelsOrSkip(state, static_cast<int>(state.range(1)));
    if (kernels == nullptr) return;
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        kernels->doubleSweep(ModeOf(*system), system->m_sourceGrid, system->m_relaxGridA, system->m_relaxGridB);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DoubleSweepKernels)->ArgNames({"method", "isa"})->ArgsProduct({{0, 1, 2}, {0, 1, 2}});

void BM_SumOfChangesToday(benchmark::State& state) {
    auto system = RelaxingSystem(1);
    for (auto _ : state) benchmark::DoNotOptimize(SumOfChangesReference(system->m_relaxGridA, system->m_relaxGridB));
}
BENCHMARK(BM_SumOfChangesToday);

void BM_SumOfChangesKernels(benchmark::State& state) {
    const KernelSet* kernels = KernelsOrSkip(state, static_cast<int>(state.range(0)));
    if (kernels == nullptr) return;
    auto system = RelaxingSystem(1);
    for (auto _ : state) benchmark::DoNotOptimize(kernels->sumOfChanges(system->m_relaxGridA, system->m_relaxGridB));
}
BENCHMARK(BM_SumOfChangesKernels)->ArgName("isa")->Arg(0)->Arg(1)->Arg(2);

}  // namespace

namespace {

// A relaxation step as the window runs it on charges at rest: the step alone,
// and the step with its true error against the exact solution, which the plot
// and the Notebook read. The ratio of the two is what the error costs a step.
void BM_RelaxStepAlone(benchmark::State& state) {
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        system->RelaxStep();
        benchmark::DoNotOptimize(system->m_fineGrid[0]);
    }
}
BENCHMARK(BM_RelaxStepAlone)->ArgName("method")->Arg(0)->Arg(1)->Arg(2);

void BM_RelaxStepWithTrueError(benchmark::State& state) {
    auto system = RelaxingSystem(static_cast<int>(state.range(0)));
    const ExactSolution& exact = system->ExactSolutionOfCharges();
    for (auto _ : state) {
        system->RelaxStep();
        benchmark::DoNotOptimize(exact.ErrorOf(system->m_coarseGrid));
    }
}
BENCHMARK(BM_RelaxStepWithTrueError)->ArgName("method")->Arg(0)->Arg(1)->Arg(2);

void BM_TrueError(benchmark::State& state) {
    auto system = RelaxingSystem(1);
    const ExactSolution& exact = system->ExactSolutionOfCharges();
    for (auto _ : state) benchmark::DoNotOptimize(exact.ErrorOf(system->m_coarseGrid));
}
BENCHMARK(BM_TrueError);

}  // namespace
