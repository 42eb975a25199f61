// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/SolverRun.h"

#include <cmath>

#include "core/field/ConjugateGradient.h"
#include "core/field/Grid.h"
#include "core/field/Multigrid.h"
#include "core/field/OverRelaxation.h"
#include "core/field/Relaxation.h"

namespace {

// Advances one relaxation step by step and keeps its float potential and mean change comparable
// between methods. The constructor builds just the state its method needs; Step then sweeps the
// float pair m_published and m_other, or advances a double grid that PublishDouble rounds into
// m_published. Either way m_meanChange is renewed, and RunToStop reads it through the stop rule
// and the stall test.
constexpr auto kCells = static_cast<std::size_t>(kCoarseCells);

// The settings' sweep order of methods 0 to 2.
SweepMode ClassicMode(SolverKind kind) { return SweepOf(*MethodOfSolver(kind)); }

}  // namespace

// m_source is declared before m_published, so it is already filled when copied. Starting from the
// source also gives the published grid its walls, which PublishDouble never writes.
SolverRun::SolverRun(SolverKind kind, double omega, const float* source)
    : m_kind(kind), m_omega(omega), m_source(source, source + kCells), m_published(m_source) {
    switch (kind) {
    case SolverKind::Jacobi:
    case SolverKind::GaussSeidel:
    // The second grid needs the walls too: the sweeps read the edges but never write them.
    case SolverKind::Sor: m_other = m_source; break;
    case SolverKind::RedBlack: m_grid.assign(m_source.begin(), m_source.end()); break;
    case SolverKind::Multigrid:
        m_grid.assign(m_source.begin(), m_source.end());
        m_zero.assign(kCells, 0.0);
        m_multigrid = std::make_unique<Multigrid>(source);
        break;
    case SolverKind::MultigridCg:
        m_multigrid = std::make_unique<Multigrid>(source);
        // The solver gets a raw pointer, so the multigrid is made first; declared before m_cg, it
        // is also destroyed after it.
        m_cg = std::make_unique<ConjugateGradient>(source, m_multigrid.get());
        break;
    case SolverKind::ConjugateGradient: m_cg = std::make_unique<ConjugateGradient>(source, nullptr); break;
    }
}

// Defined here because unique_ptr needs the complete solver types to delete them, and the header
// only declares them.
SolverRun::~SolverRun() = default;

void SolverRun::Step() {
    ++m_steps;
    switch (m_kind) {
    case SolverKind::Jacobi:
    case SolverKind::GaussSeidel:
    case SolverKind::Sor:
        // Method 2's factor goes through the simulation's own kernels.
        if (m_kind == SolverKind::Sor && static_cast<float>(m_omega) != kClassicOmega)
            SorDoubleSweep(static_cast<float>(m_omega), m_source.data(), m_published.data(), m_other.data());
        else
            DoubleSweep(ClassicMode(m_kind), m_source.data(), m_published.data(), m_other.data());
        // The double sweep ends in m_published, so this measures its second half against its
        // first. The leading :: reaches the free function, which the member of that name hides.
        m_meanChange = ::MeanChange(SumOfChanges(m_published.data(), m_other.data()));
        return;
    case SolverKind::RedBlack: RedBlackSorStep(m_omega, m_source.data(), m_grid.data()); break;
    case SolverKind::Multigrid: m_multigrid->VCycle(m_grid.data(), m_zero.data()); break;
    case SolverKind::ConjugateGradient:
    case SolverKind::MultigridCg: m_cg->Step(); break;
    }
    PublishDouble(m_cg ? m_cg->Potential() : m_grid.data());
}

void SolverRun::FinishUp(int passes) {
    if (!SolverIsClassic(m_kind)) return;
    for (int pass = 0; pass < passes; ++pass)
        DoubleSweep({false, false}, m_source.data(), m_published.data(), m_other.data());
}

void SolverRun::PublishDouble(const double* grid) {
    double changes = 0.0;
    for (int i = 1; i < kCoarseSide - 1; ++i)
        for (int j = 1; j < kCoarseSide - 1; ++j) {
            const auto p = static_cast<std::size_t>(i * kCoarseSide + j);
            const auto value = static_cast<float>(grid[p]);
            // Taken before the old value is overwritten on the next line.
            changes += std::fabs(static_cast<double>(value) - m_published[p]);
            m_published[p] = value;
        }
    m_meanChange = static_cast<float>(changes / kCoarseCells);
}

SolveOutcome RunToStop(SolverRun& run, StopRule rule, float tolerance, int maxSteps, const ExactSolution* exact) {
    SolveOutcome outcome;
    while (run.Steps() < maxSteps) {
        run.Step();
        if (StopRuleHolds(rule, tolerance, run.MeanChange(), run.Published(), run.Source(), exact)) {
            outcome.reached = true;
            break;
        }
        // Tested after the rule, so a last step that meets both counts as reached, not stalled.
        if (Stalled(run)) {
            outcome.stalled = true;
            break;
        }
    }
    outcome.steps = run.Steps();
    return outcome;
}
