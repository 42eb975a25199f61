// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/Relaxation.h"
#include "core/field/SolverKind.h"
#include "core/field/SolverRun.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"

// The relaxation methods on equal terms: one step of each, and whole solves,
// from the source grid of `ionoscape-cli generate --electrons N --seed 1`
// (N = 9 and 128) with the File New walls.
//   - Step/kind/electrons: one step, part of the way to the solution (steps 6
//     to 10).
//   - ToError/kind/electrons: set-up and the steps that bring the largest
//     error of the published float grid against the exact solution to 2e-6
//     (counted once beforehand, so the timing holds no error checks); for the
//     four methods in double only, the float sweeps stall above it.
//   - ToChange/kind/electrons/omega: a run to a mean change of 1e-6, the
//     simulation's own rule; "omega" is x1000 and read by SOR and red-black SOR.
// The counters give the steps and the sweeps of work they cost.

namespace {

constexpr double kTargetError = 2e-6;

std::vector<float> SourceOf(int electrons) {
    CChargeSystem system(1u);
    system.m_pSettings->ApplyNewDefaults(electrons);
    system.GenerateCharges();
    std::vector<float> source(kCoarseCells);
    BuildSourceGrid(system.m_x, system.m_y, ElectronsInUse(electrons), system.m_pSettings->Walls(), source.data());
    return source;
}

SolverKind KindOf(const benchmark::State& state) { return kAllSolverKinds[state.range(0)]; }

void BM_SolverStep(benchmark::State& state) {
    const auto source = SourceOf(static_cast<int>(state.range(1)));
    // Steps 6 to 10 of fresh runs: a converged conjugate gradient has nothing
    // left to do, so later steps would measure an empty one.
    auto run = std::make_unique<SolverRun>(KindOf(state), OptimalSorOmega(), source.data());
    for (auto _ : state) {
        if (run->Steps() == 10) {
            state.PauseTiming();
            run = std::make_unique<SolverRun>(KindOf(state), OptimalSorOmega(), source.data());
            for (int k = 0; k < 5; ++k) run->Step();
            state.ResumeTiming();
        }
        run->Step();
        benchmark::DoNotOptimize(run->Published()[5050]);
    }
    state.counters["sweeps"] = SweepsPerStep(KindOf(state));
}
BENCHMARK(BM_SolverStep)->ArgNames({"kind", "electrons"})->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {9, 128}});

void BM_SolverToError(benchmark::State& state) {
    const SolverKind kind = KindOf(state);
    const auto source = SourceOf(static_cast<int>(state.range(1)));
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    int steps = 0;
    {
        SolverRun probe(kind, OptimalSorOmega(), source.data());
        const SolveOutcome outcome = RunToStop(probe, StopRule::Error, static_cast<float>(kTargetError), 20000, &exact);
        if (!outcome.reached) {
            state.SkipWithError("does not reach the error");
            return;
        }
        steps = outcome.steps;
    }
    double error = 0.0;
    for (auto _ : state) {
        SolverRun run(kind, OptimalSorOmega(), source.data());
        for (int k = 0; k < steps; ++k) run.Step();
        benchmark::DoNotOptimize(run.Published()[5050]);
        state.PauseTiming();
        error = exact.ErrorOf(run.Published()).largest;
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["sweeps"] = steps * SweepsPerStep(kind);
    state.counters["error"] = error;
    state.SetLabel(SolverName(kind));
}
BENCHMARK(BM_SolverToError)
    ->ArgNames({"kind", "electrons"})
    ->ArgsProduct({{3, 4, 5, 6}, {9, 128}})
    ->Unit(benchmark::kMillisecond);

void BM_SolverToChange(benchmark::State& state) {
    const SolverKind kind = KindOf(state);
    const double omega = static_cast<double>(state.range(2)) / 1000.0;
    const auto source = SourceOf(static_cast<int>(state.range(1)));
    SolveOutcome outcome;
    for (auto _ : state) {
        SolverRun run(kind, omega, source.data());
        outcome = RunToStop(run, StopRule::Change, 1e-6f, 20000, nullptr);
        benchmark::DoNotOptimize(run.Published()[5050]);
    }
    state.counters["steps"] = outcome.steps;
    state.counters["sweeps"] = static_cast<double>(outcome.steps) * SweepsPerStep(kind);
    state.counters["reached"] = outcome.reached ? 1 : 0;
    state.SetLabel(SolverName(kind));
}
BENCHMARK(BM_SolverToChange)
    ->ArgNames({"kind", "electrons", "omega"})
    ->ArgsProduct({{0, 1, 4, 5, 6}, {9, 128}, {1300}})
    ->ArgsProduct({{2, 3}, {9, 128}, {1300, 1939}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
