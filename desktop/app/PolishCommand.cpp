// SPDX-License-Identifier: GPL-3.0-or-later
// Polish: the electrons slide from where they are down to the nearest minimum
// of the energy. The optimiser runs to its end at once; its iterates are then
// replayed a few a frame, so the student sees the slide.
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ResultText.h"
#include "desktop/views/ElectronChargesView.h"

namespace {

// A replay takes about this many frames, whatever the number of iterates.
constexpr int kReplayFrames = 45;

}  // namespace

void CChargeApp::OnPolish() {
    if (IsAnnealingPending()) return;  // offered only while the charges rest
    m_polish = m_pSystem->PolishCharges();
    m_nPolishIterate = 0;
    ChargesChanged();
    if (m_polish->iterations == 0) EndPolish(QStringLiteral("done"));
}

void CChargeApp::ReplayPolish() {
    const int last = m_polish->iterations;
    CElectronChargesView* view = LookUpChargesView();
    // Without a window to watch the slide in, the polish ends at once.
    const int stride = view ? std::max(1, (last + kReplayFrames - 1) / kReplayFrames) : last;
    m_nPolishIterate = std::min(last, m_nPolishIterate + stride);
    m_pSystem->ApplyPolish(*m_polish, m_nPolishIterate);
    if (view) view->RefreshNow();
    if (m_nPolishIterate == last) EndPolish(QStringLiteral("done"));
}

void CChargeApp::EndPolish(const QString& how) {
    const PolishResult& polish = *m_polish;
    const CChargeSystem& system = *m_pSystem;
    RunRecord record;
    record.time = QTime::currentTime();
    record.electrons = system.GetElectronCount();
    record.walls = system.m_pSettings->Walls();
    record.run = QStringLiteral("polish");
    record.ended = how;
    record.steps = m_nPolishIterate;
    record.finalEnergy = system.m_fEnergy;
    record.bestEnergy = system.m_fBestEnergy;
    m_runLog.Add(record);
    m_pMainFrame->SetResultText(
        PolishResultText(polish.energyBefore, polish.Energy(m_nPolishIterate), m_nPolishIterate));
    m_polish.reset();
}
