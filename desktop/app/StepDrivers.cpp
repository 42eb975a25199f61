// SPDX-License-Identifier: GPL-3.0-or-later
// The step drivers: each steps the simulation, records what happened (the
// application keeps the counters and sets g_bPotentialValid), then asks the
// view to repaint at once.
#include <QDockWidget>
#include <algorithm>
#include <climits>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/dialogs/SettingsDialog.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"

void CChargeApp::GenerateAndRedraw(CElectronChargesView* view) {
    m_pSystem->GenerateCharges();
    if (view) view->RefreshNow();
}

void CChargeApp::AnnealAndRedraw(CElectronChargesView& view) {
    if (m_pSystem->m_bAnnealDone) return;
    m_pSystem->AnnealStep();
    view.RefreshNow();
}

bool CChargeApp::RelaxOnce() {
    const bool chargesMove = IsAnnealingPending();
    if (!m_pSystem->m_bGridsBuilt) BeginRelaxationRun(chargesMove);
    m_pSystem->RelaxStep();
    ++m_nRelaxRedrawCount;
    ++m_nRelaxStepsThisRun;
    if (!chargesMove) PlotRelaxationStep();
    if (!m_pSystem->m_bRelaxDone) return false;
    g_bPotentialValid = 1;
    EndRelaxation(QStringLiteral("converged"));
    return true;
}

bool CChargeApp::RelaxSteps(int count, std::int64_t budgetNs) {
    const std::int64_t start = PacingNow();
    for (int done = 1;; ++done) {
        if (RelaxOnce()) return true;
        if (done >= count || PacingNow() - start >= budgetNs) return false;
    }
}

// A key for the source grid a relaxation builds: a hash of what it is built
// from (the electrons in use and the walls), so runs of the same charges are
// plotted together.
static std::uint64_t SourceKey(const CChargeSystem& system) {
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

void CChargeApp::BeginRelaxationRun(bool chargesMove) {
    // Solved only for charges at rest: while annealing runs the grids are
    // rebuilt at every step.
    m_pExact = chargesMove ? nullptr : &m_pSystem->ExactSolutionOfCharges();
    if (chargesMove) return;
    const CChargeSettings& s = *m_pSystem->m_pSettings;
    const QStringList& methods = CSettingsDialog::MethodNames();
    const QString method = s.m_nMethod >= 0 && s.m_nMethod < methods.size() ? methods[s.m_nMethod] : QString();
    m_pMainFrame->ConvergencePanel()->BeginRelaxation(method, s.m_fTolerance, SourceKey(*m_pSystem));
}

void CChargeApp::PlotRelaxationStep() {
    CConvergencePanel* panel = m_pMainFrame->ConvergencePanel();
    std::optional<double> largest, mean;
    // The true error costs a pass over the grid: only while the plot is shown.
    if (m_pExact && m_pMainFrame->ConvergenceDock()->isVisible()) {
        const PotentialError error = m_pExact->ErrorOf(m_pSystem->m_coarseGrid);
        largest = error.largest;
        mean = error.mean;
    }
    panel->AddRelaxationStep(m_nRelaxStepsThisRun, m_pSystem->m_fMeanChange, largest, mean);
}

void CChargeApp::IdleRelaxStep(CPotentialView& view) {
    if (m_pSystem->m_bRelaxDone) return;
    RelaxOnce();
    view.SetStale(false);
    view.RefreshNow();
}

void CChargeApp::IdleRelaxAnimated(CPotentialView& view, std::int64_t budgetNs) {
    if (m_pSystem->m_bRelaxDone) return;
    RelaxSteps(m_relaxPacing.NextFrameSteps(), budgetNs);
    view.SetStale(false);
    view.RefreshNow();
}

void CChargeApp::IdleRelaxBurst(CPotentialView& view, std::int64_t budgetNs) {
    if (m_pSystem->m_bRelaxDone) return;
    if (!RelaxSteps(INT_MAX, budgetNs)) return;
    view.SetStale(false);
    view.RefreshNow();
}
