// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "core/field/SolverKind.h"
#include "core/field/StopRules.h"

class ConjugateGradient;
class ExactSolution;
class Multigrid;

// One relaxation of one source grid by any method, a step at a time, with the
// published float potential after every step.
//
// Methods 0 to 2 sweep their float grids exactly as the simulation's own
// relaxation does (the same kernels, the same mean change; at omega 1.3 SOR is
// method 2 bit for bit), without its finish-up passes. The other methods keep
// their grid in double and publish it rounded once to float; their mean
// change is that of the published grid, summed in double over the interior
// and divided by every cell of the grid (10201), as the sweeps' is.
class SolverRun {
public:
    // `source` is the grid BuildSourceGrid makes; it is copied. `omega` is
    // used by SOR and red-black SOR only.
    SolverRun(SolverKind kind, double omega, const float* source);
    ~SolverRun();
    SolverRun(const SolverRun&) = delete;
    SolverRun& operator=(const SolverRun&) = delete;

    void Step();

    // The simulation's finish-up after a converged relaxation by methods 0 to
    // 2: plain double sweeps without a convergence test, which leave the mean
    // change as it was. The other methods have none; for them it does nothing.
    void FinishUp(int passes);

    SolverKind Kind() const { return m_kind; }
    int Steps() const { return m_steps; }
    long long Sweeps() const { return static_cast<long long>(m_steps) * SweepsPerStep(m_kind); }
    float MeanChange() const { return m_meanChange; }
    const float* Published() const { return m_published.data(); }
    const float* Source() const { return m_source.data(); }

private:
    void PublishDouble(const double* grid);

    SolverKind m_kind;
    double m_omega;
    std::vector<float> m_source;
    std::vector<float> m_published;  // for methods 0 to 2 also their grid A
    std::vector<float> m_other;      // methods 0 to 2: grid B
    std::vector<double> m_grid;      // red-black SOR and multigrid
    std::vector<double> m_zero;      // multigrid's right-hand side
    std::unique_ptr<Multigrid> m_multigrid;
    std::unique_ptr<ConjugateGradient> m_cg;
    int m_steps = 0;
    float m_meanChange = 0.0f;
};

// How a relaxation to a stop rule ended.
struct SolveOutcome {
    int steps = 0;
    bool reached = false;  // the rule held before the limit
    bool stalled = false;  // a step left the published potential as it was
};

// True when the last step changed no published cell: the run has come as
// close as float allows, and a rule that does not hold now never will.
inline bool Stalled(const SolverRun& run) { return run.Steps() > 0 && run.MeanChange() == 0.0f; }

// Steps the run until the rule holds, the run stalls or `maxSteps` steps have
// been made in all. `exact` is read by the error rule only.
SolveOutcome RunToStop(SolverRun& run, StopRule rule, float tolerance, int maxSteps, const ExactSolution* exact);
