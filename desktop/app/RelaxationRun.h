// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "desktop/app/MethodRelaxation.h"
#include "desktop/app/RelaxPacing.h"
#include "desktop/app/Run.h"

class ExactSolution;
class CPotentialView;

// Relaxation of the potential on the potential view, until it converges or
// Stop. The one owner of whether a relaxation is pending: the request
// (m_bRelaxing), the simulation's done flag as the commands set it, and
// g_bPotentialValid, which it sets when a relaxation converges and clears
// when the charges change. Closing the window clears the request for good.
class CRelaxationRun : public CRun {
public:
    explicit CRelaxationRun(CChargeApp& app);

    // Calculate Potential: brings up the potential window; asked for, not
    // done, and the step count and the animation's pacing start again. Work
    // already done is kept: the relaxation resumes from the grids it has.
    void Begin() override;
    bool IsPending() const override;
    void Step(std::int64_t budgetNs) override;
    void Stop() override;
    bool OffersStop() const override;
    QString ProgressText() const override;
    RunRecord Record(RunOutcome how) const override;
    QString ResultLine(RunOutcome how) const override;

    // The step drivers, each drawing the map at once when it draws. One step,
    // the potential of charges that still move:
    void IdleRelaxStep(CPotentialView& view);
    // One frame of an animated relaxation: the steps the pacing gives this
    // frame, fewer where the budget is spent or the relaxation converges
    // first, at least one; then a drawing.
    void IdleRelaxAnimated(CPotentialView& view, std::int64_t budgetNs);
    // As fast as possible: steps until it converges or the budget is spent,
    // then a drawing, every frame.
    void IdleRelaxFast(CPotentialView& view, std::int64_t budgetNs);
    // Without animation: steps until it converges or the budget is spent, at
    // least one; the map is drawn only once it has converged.
    void IdleRelaxBurst(CPotentialView& view, std::int64_t budgetNs);

    // Simulation > Step: one step of the relaxation in progress, or of a new
    // one when none is, drawn at once; the relaxation then waits for the next
    // Step or Calculate Potential.
    void StepOnce();
    bool Paused() const { return m_bPaused; }

    // The charges changed: the potential no longer belongs to them.
    void WithdrawPotential();
    bool PotentialValid() const;

    int Requested() const { return m_bRelaxing; }
    // Relaxation steps run since the program started.
    int RedrawCount() const { return m_nRelaxRedrawCount; }
    // Relaxation steps since the last Calculate Potential.
    int StepsThisRun() const { return m_nRelaxStepsThisRun; }
    // The method and factor of the relaxation in progress or last run, as
    // every name of it shows them.
    RelaxMethod MethodOfRun() const { return m_method; }
    double OmegaOfRun() const { return m_omega; }
    QString MethodName() const;

private:
    // One step and its bookkeeping; true when it converged.
    bool RelaxOnce();
    // Steps until one converges, count steps have run, or budgetNs is spent
    // (at least one); true when it converged.
    bool RelaxSteps(int count, std::int64_t budgetNs);
    // The first step on freshly built grids: the exact solution of charges
    // at rest and a new run on the plot.
    void BeginRelaxationRun(bool chargesMove);
    // A step on the plot, with the true error of the potential it left
    // (before any finish-up sweeps).
    int WorkOfSteps(int steps) const;
    void PlotRelaxationStep(const float* potential);
    // The finish-up sweeps of the converged step, marked with their error.
    void PlotFinishup();
    // The charges move under the relaxation: annealing is pending.
    bool AnnealingRuns() const;

    int m_bRelaxing = 0;
    bool m_bPaused = false;  // stepped by hand: the driver leaves it
    int m_nRelaxRedrawCount = 0;
    int m_nRelaxStepsThisRun = 0;
    // The finish-up sweeps run after the last step (0 before it converges).
    int m_nFinishupSweeps = 0;
    CRelaxPacing m_relaxPacing;
    // The exact solution of the relaxation in progress; null while the
    // charges move, when there is none to compare with.
    const ExactSolution* m_pExact = nullptr;
    // The lab's methods, and the sweeps the simulation runs only at its own
    // factor and stop rule.
    CMethodRelaxation m_methodRelaxation;
    RelaxMethod m_method = RelaxMethod::DirectSor;
    double m_omega = kOverRelaxationFactor;
};
