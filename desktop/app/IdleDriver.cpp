// SPDX-License-Identifier: GPL-3.0-or-later
// The idle-time driver: the only place where the runs make progress. It runs
// on the user-interface thread from a timer that is active only while a run
// is pending, one tick per displayed frame, so every annealing step is seen
// and an idle program uses no processor time.
#include <QStringList>
#include <algorithm>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProgressText.h"

bool CChargeApp::IsWorkPending() const {
    return std::any_of(m_runs.begin(), m_runs.end(), [](const auto& run) { return run->IsPending(); });
}

void CChargeApp::UpdateDriver() {
    if (IsWorkPending()) {
        if (!m_idleTimer.isActive()) m_idleTimer.start();
    } else {
        m_idleTimer.stop();
    }
}

void CChargeApp::OnIdle() {
    ++m_nTicks;
    // Steps fill at most half a frame, leaving the rest to the window.
    const std::int64_t budgetNs = std::int64_t(FrameIntervalMs()) * 500000;
    for (const std::unique_ptr<CRun>& run : m_runs) run->Step(budgetNs);
    RefreshCommandState();
}

void CChargeApp::OnStop() {
    for (const std::unique_ptr<CRun>& run : m_runs) run->Stop();
}

void CChargeApp::UpdateProgress() {
    if (!m_pMainFrame) return;
    QStringList parts;
    for (const std::unique_ptr<CRun>& run : m_runs)
        if (const QString part = run->ProgressText(); !part.isEmpty()) parts << part;
    m_pMainFrame->SetProgressText(JoinedProgress(parts));
}
