// SPDX-License-Identifier: GPL-3.0-or-later
// Relaxation as the idle driver runs it, and its step drivers: each steps the
// simulation, records what happened, then has the view repaint at once.
#include "desktop/app/RelaxationRun.h"
#include "desktop/common/Vocabulary.h"

#include <QCoreApplication>

#include "core/field/SolverKind.h"

#include <algorithm>
#include <climits>

#include "core/field/SolverKind.h"
#include "core/field/StopRules.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/AnnealingRun.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProgressText.h"
#include "desktop/app/ResultText.h"
#include "desktop/app/RunRecords.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/PotentialView.h"

namespace {

// A key for the source grid a relaxation builds: a hash of what it is built
// from (the electrons in use and the walls), so runs of the same charges are
// plotted together.
std::uint64_t SourceKey(const CChargeSystem& system) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    const auto mix = [&hash](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 1099511628211ull;
        }
    };
    const int n = system.GetElectronCount();
    const WallCharges walls = system.m_pSettings->Walls();
    mix(&n, sizeof n);
    mix(system.m_x, sizeof(float) * static_cast<std::size_t>(std::clamp(n, 0, MAX_ELECTRONS)));
    mix(system.m_y, sizeof(float) * static_cast<std::size_t>(std::clamp(n, 0, MAX_ELECTRONS)));
    mix(&walls, sizeof walls);
    return hash;
}

}  // namespace

CRelaxationRun::CRelaxationRun(CChargeApp& app) : CRun(app) { g_bPotentialValid = 0; }

void CRelaxationRun::Begin() {
    m_app.FindOrCreateView(WindowKind::Potential);
    // The map becomes the relaxation's: no longer the exact one.
    if (CPotentialView* view = m_app.LookUpPotentialView()) view->SetExact(false);
    m_bRelaxing = 1;
    m_bPaused = false;
    m_app.System().m_bRelaxDone = 0;
    m_nRelaxStepsThisRun = 0;
    m_nFinishupSweeps = 0;
    m_relaxPacing.Restart();
}

bool CRelaxationRun::IsPending() const { return m_bRelaxing && !m_bPaused && !m_app.System().m_bRelaxDone; }

void CRelaxationRun::StepOnce() {
    CChargeSystem& system = m_app.System();
    const bool inProgress = m_bRelaxing && !system.m_bRelaxDone && m_app.LookUpPotentialView();
    if (!inProgress) Begin();
    m_bPaused = true;
    CPotentialView* view = m_app.LookUpPotentialView();
    if (!view) return;
    RelaxOnce();
    view->SetStale(false);
    view->RefreshNow();
}

bool CRelaxationRun::OffersStop() const { return !m_app.System().m_bRelaxDone; }

bool CRelaxationRun::AnnealingRuns() const { return m_app.RunOf<CAnnealingRun>().IsPending(); }

void CRelaxationRun::WithdrawPotential() { g_bPotentialValid = 0; }

bool CRelaxationRun::PotentialValid() const { return g_bPotentialValid != 0; }

void CRelaxationRun::Step(std::int64_t budgetNs) {
    CChargeSystem& system = m_app.System();
    if (system.m_bRelaxDone) return;
    CPotentialView* view = m_app.LookUpPotentialView();
    if (!view) {
        if (IsPending()) End(RunOutcome::Stopped);
        m_bRelaxing = 0;
        return;
    }
    if (!IsPending()) return;
    if (AnnealingRuns())
        // The charges still move: one step behind each annealing step.
        IdleRelaxStep(*view);
    else if (system.m_pSettings->m_bAnimateRelaxation && system.m_pSettings->m_nRelaxSpeed == 2)
        IdleRelaxFast(*view, budgetNs);
    else if (system.m_pSettings->m_bAnimateRelaxation)
        IdleRelaxAnimated(*view, budgetNs);
    else
        IdleRelaxBurst(*view, budgetNs);
}

void CRelaxationRun::Stop() {
    if (IsPending() || (m_bPaused && m_bRelaxing && !m_app.System().m_bRelaxDone)) End(RunOutcome::Stopped);
    m_bPaused = false;
    m_app.System().m_bRelaxDone = 1;
}

bool CRelaxationRun::RelaxOnce() {
    CChargeSystem& system = m_app.System();
    const bool chargesMove = AnnealingRuns();
    if (!system.m_bGridsBuilt) BeginRelaxationRun(chargesMove);
    // The step and its publication apart, so the plot shows the step's own
    // error and the finish-up sweeps of a converged step on their own. A
    // method the simulation's sweeps do not run publishes its step itself,
    // without finish-up sweeps.
    const bool byMethod = CMethodRelaxation::Needed(*system.m_pSettings);
    if (byMethod)
        m_methodRelaxation.Step(system, m_pExact);
    else
        system.SweepAndTest();
    ++m_nRelaxRedrawCount;
    ++m_nRelaxStepsThisRun;
    if (!chargesMove) PlotRelaxationStep(byMethod ? system.m_coarseGrid : system.m_relaxGridA);
    m_nFinishupSweeps = byMethod ? 0 : std::max(0, int(system.m_nFinishupCount));
    if (!byMethod) system.PublishPotential();
    if (!chargesMove && m_nFinishupSweeps > 0) PlotFinishup();
    if (!system.m_bRelaxDone) return false;
    g_bPotentialValid = 1;
    End(RunOutcome::Converged);
    return true;
}

bool CRelaxationRun::RelaxSteps(int count, std::int64_t budgetNs) {
    const std::int64_t start = m_app.PacingNow();
    for (int done = 1;; ++done) {
        if (RelaxOnce()) return true;
        if (done >= count || m_app.PacingNow() - start >= budgetNs) return false;
    }
}

void CRelaxationRun::BeginRelaxationRun(bool chargesMove) {
    CChargeSystem& system = m_app.System();
    // Solved only for charges at rest: while annealing runs the grids are
    // rebuilt at every step.
    m_pExact = chargesMove ? nullptr : &system.ExactSolutionOfCharges();
    const CChargeSettings& s = *system.m_pSettings;
    // The method the grids about to be built will be relaxed with.
    m_method = RelaxMethodAt(s.m_nMethod).value_or(system.MethodInUse());
    m_omega = TakesOmega(m_method) ? double(s.m_fOmega) : double(kOverRelaxationFactor);
    if (chargesMove) return;
    m_app.MainFrame()->ConvergencePanel()->BeginRelaxation(m_method, s.m_fTolerance, SourceKey(system), m_omega);
}

// The plot's abscissa: the work of the steps so far in double sweeps, so a
// multigrid cycle counts as the three double sweeps it costs.
int CRelaxationRun::WorkOfSteps(int steps) const { return steps * SweepsPerStep(SolverOfMethod(m_method)) / 2; }

void CRelaxationRun::PlotRelaxationStep(const float* potential) {
    const CChargeSystem& system = m_app.System();
    std::optional<double> largest, mean;
    // Whether or not the plot is shown: it may be opened later, and the pass
    // over the grid costs a sixth of a step.
    if (m_pExact) {
        const PotentialError error = m_pExact->ErrorOf(potential);
        largest = error.largest;
        mean = error.mean;
    }
    m_app.MainFrame()->ConvergencePanel()->AddRelaxationStep(WorkOfSteps(m_nRelaxStepsThisRun), system.m_fMeanChange,
                                                             largest, mean);
}

void CRelaxationRun::PlotFinishup() {
    if (!m_pExact) return;
    const PotentialError error = m_pExact->ErrorOf(m_app.System().m_coarseGrid);
    m_app.MainFrame()->ConvergencePanel()->AddRelaxationFinishup(WorkOfSteps(m_nRelaxStepsThisRun), m_nFinishupSweeps,
                                                                 error.largest, error.mean);
}

void CRelaxationRun::IdleRelaxStep(CPotentialView& view) {
    if (m_app.System().m_bRelaxDone) return;
    RelaxOnce();
    view.SetStale(false);
    view.RefreshNow();
}

void CRelaxationRun::IdleRelaxAnimated(CPotentialView& view, std::int64_t budgetNs) {
    if (m_app.System().m_bRelaxDone) return;
    // One step a frame, or the pacing that speeds up.
    const int steps = m_app.System().m_pSettings->m_nRelaxSpeed == 0 ? 1 : m_relaxPacing.NextFrameSteps();
    RelaxSteps(steps, budgetNs);
    view.SetStale(false);
    view.RefreshNow();
}

void CRelaxationRun::IdleRelaxFast(CPotentialView& view, std::int64_t budgetNs) {
    if (m_app.System().m_bRelaxDone) return;
    RelaxSteps(INT_MAX, budgetNs);
    view.SetStale(false);
    view.RefreshNow();
}

void CRelaxationRun::IdleRelaxBurst(CPotentialView& view, std::int64_t budgetNs) {
    if (m_app.System().m_bRelaxDone) return;
    if (!RelaxSteps(INT_MAX, budgetNs)) return;
    view.SetStale(false);
    view.RefreshNow();
}

QString CRelaxationRun::MethodName() const { return MethodDisplayName(m_method, m_omega); }

QString CRelaxationRun::ProgressText() const {
    return IsPending() ? RelaxationProgress(m_app.System(), m_nRelaxStepsThisRun) : QString();
}

RunRecord CRelaxationRun::Record(RunOutcome how) const {
    const CChargeSystem& system = m_app.System();
    // A record's numbers are C's, as the clipboard takes them.
    QString run = QCoreApplication::translate("RunRecords", "relax, %1, tolerance %2")
                      .arg(MethodDisplayName(m_method, m_omega, QLocale::c()))
                      .arg(double(system.m_pSettings->m_fTolerance), 0, 'g', 6);
    // The rule, where it is not the mean change: "stop error".
    if (system.m_pSettings->m_nStopRule != 0)
        run += QCoreApplication::translate("RunRecords", ", stop %1")
                   .arg(VocabularyText(StopRuleName(StopRuleOf(*system.m_pSettings))));
    RunRecord record = CRunRecords::RecordOf(system, run, how, m_nRelaxStepsThisRun);
    record.meanChange = system.m_fMeanChange;
    if (m_pExact) record.largestError = m_pExact->ErrorOf(system.m_coarseGrid).largest;
    return record;
}

QString CRelaxationRun::ResultLine(RunOutcome how) const {
    if (!FinishedByItself(how)) return {};
    const CChargeSystem& system = m_app.System();
    std::optional<double> largestError;
    if (m_pExact) largestError = m_pExact->ErrorOf(system.m_coarseGrid).largest;
    const CChargeSettings& s = *system.m_pSettings;
    QString line =
        RelaxationResult(m_nRelaxStepsThisRun, m_nFinishupSweeps, system.m_fMeanChange, s.m_fTolerance, largestError);
    // Stopped by another measure than the mean change: the line says which.
    if (s.m_nStopRule == 1 && largestError)
        line = QCoreApplication::translate("ResultText", "Converged after %L1 steps: largest error %2 \u2264 %3")
                   .arg(m_nRelaxStepsThisRun)
                   .arg(ShortNumber(*largestError), ShortNumber(s.m_fTolerance));
    else if (s.m_nStopRule == 2)
        line = QCoreApplication::translate("ResultText", "Converged after %L1 steps: largest residual %2 \u2264 %3")
                   .arg(m_nRelaxStepsThisRun)
                   .arg(ShortNumber(LargestResidual(system.m_coarseGrid, system.m_sourceGrid)),
                        ShortNumber(s.m_fTolerance));
    // The method last, so the line still begins with what happened.
    return line + QStringLiteral(" \u2014 ") + MethodName();
}
