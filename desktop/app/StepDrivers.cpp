// The step drivers: each steps the simulation, records what happened (the
// application keeps the counters and sets g_bPotentialValid), then asks the
// view to repaint at once.
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"

// Relaxation frames are drawn after every second step.
static constexpr int kRedrawInterval = 2;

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
    if (m_pSystem->m_bRelaxDone) g_bPotentialValid = 1;
    return m_pSystem->m_bRelaxDone != 0;
}

void CChargeApp::IdleRelaxStep(CPotentialView& view, RedrawRule rule) {
    if (m_pSystem->m_bRelaxDone) return;
    const bool converged = RelaxOnce();
    if (converged || rule == DrawEveryStep || m_nRelaxRedrawCount % kRedrawInterval == 0) {
        view.SetStale(false);
        view.repaint();
    }
}

void CChargeApp::IdleRelaxBurst(CPotentialView& view, std::int64_t budgetNs) {
    if (m_pSystem->m_bRelaxDone) return;
    const std::int64_t start = PacingNow();
    while (!RelaxOnce() && PacingNow() - start < budgetNs) {
    }
    view.SetStale(false);
    view.repaint();
}
