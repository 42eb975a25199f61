// SPDX-License-Identifier: GPL-3.0-or-later
// The idle-time driver: the only place where annealing and relaxation make
// progress. It runs on the user-interface thread from a timer that is active
// only while work is requested and not done, one tick per displayed frame, so
// every annealing step is seen and an idle program uses no processor time.
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProgressText.h"
#include "desktop/views/ConvergencePanel.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"

bool CChargeApp::IsWorkPending() const { return IsAnnealingPending() || IsRelaxationPending() || IsPolishPending(); }

void CChargeApp::UpdateDriver() {
    if (IsWorkPending()) {
        if (!m_idleTimer.isActive()) m_idleTimer.start();
    } else {
        m_idleTimer.stop();
    }
}

void CChargeApp::OnIdle() {
    ++m_nTicks;
    CChargeSystem& system = *m_pSystem;

    if (IsPolishPending()) ReplayPolish();

    if (!system.m_bAnnealDone) {
        CElectronChargesView* view = LookUpChargesView();
        if (!view && IsAnnealingPending()) EndAnnealing(RunOutcome::Stopped);
        if (!view) m_bAnnealing = 0;
        if (m_bAnnealing && !system.m_bAnnealDone) {
            AnnealAndRedraw(*view);
            m_pMainFrame->ConvergencePanel()->AddAnnealingStep(system.m_nAnnealSteps - m_nAnnealStepsAtStart,
                                                               system.m_fCurrentEnergy, system.m_fBestEnergy,
                                                               system.m_fTemperature, system.m_fAcceptRatio);
            if (system.m_bAnnealDone) EndAnnealing(RunOutcome::Settled);
        }
    }

    if (!system.m_bRelaxDone) {
        CPotentialView* view = LookUpPotentialView();
        if (!view && IsRelaxationPending()) EndRelaxation(RunOutcome::Stopped);
        if (!view) m_bRelaxing = 0;
        if (m_bRelaxing && !system.m_bRelaxDone) {
            // Steps fill at most half a frame, leaving the rest to the window.
            const std::int64_t budgetNs = std::int64_t(FrameIntervalMs()) * 500000;
            const bool annealing = m_bAnnealing && !system.m_bAnnealDone;
            if (annealing)
                // The charges still move: one step behind each annealing step.
                IdleRelaxStep(*view);
            else if (system.m_pSettings->m_bAnimateRelaxation)
                IdleRelaxAnimated(*view, budgetNs);
            else
                IdleRelaxBurst(*view, budgetNs);
        }
    }

    RefreshCommandState();
}

void CChargeApp::UpdateProgress() {
    if (!m_pMainFrame) return;
    const CChargeSystem& system = *m_pSystem;
    const bool annealing = m_bAnnealing && !system.m_bAnnealDone;
    const bool relaxing = m_bRelaxing && !system.m_bRelaxDone;
    m_pMainFrame->SetProgressText(
        annealing || relaxing ? ProgressText(system, annealing, relaxing, m_nRelaxStepsThisRun) : QString());
}
