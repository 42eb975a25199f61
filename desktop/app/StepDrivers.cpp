// The step drivers: each steps the simulation, records what happened (the
// application keeps the counters and sets g_bPotentialValid), then asks the
// view to repaint at once.
#include <climits>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"

void CChargeApp::GenerateAndRedraw(CElectronChargesView* view) {
    m_pSystem->GenerateCharges();
    if (view) view->repaint();
}

void CChargeApp::AnnealAndRedraw(CElectronChargesView& view) {
    if (m_pSystem->m_bAnnealDone) return;
    m_pSystem->AnnealStep();
    view.repaint();
}

bool CChargeApp::RelaxOnce() {
    m_pSystem->RelaxStep();
    ++m_nRelaxRedrawCount;
    ++m_nRelaxStepsThisRun;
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

void CChargeApp::IdleRelaxStep(CPotentialView& view) {
    if (m_pSystem->m_bRelaxDone) return;
    RelaxOnce();
    view.SetStale(false);
    view.repaint();
}

void CChargeApp::IdleRelaxAnimated(CPotentialView& view, std::int64_t budgetNs) {
    if (m_pSystem->m_bRelaxDone) return;
    RelaxSteps(m_relaxPacing.NextFrameSteps(), budgetNs);
    view.SetStale(false);
    view.repaint();
}

void CChargeApp::IdleRelaxBurst(CPotentialView& view, std::int64_t budgetNs) {
    if (m_pSystem->m_bRelaxDone) return;
    if (!RelaxSteps(INT_MAX, budgetNs)) return;
    view.SetStale(false);
    view.repaint();
}
