// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/PolishRun.h"

#include <algorithm>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/ResultText.h"
#include "desktop/app/RunRecords.h"
#include "desktop/views/ElectronChargesView.h"

namespace {

// A replay takes about this many frames, whatever the number of iterates.
constexpr int kReplayFrames = 45;

}  // namespace

void CPolishRun::Begin() {
    if (m_app.ChargesMove()) return;
    m_polish = m_app.System().PolishCharges();
    m_nPolishIterate = 0;
    m_app.ChargesChanged();
    if (m_polish->iterations == 0) EndPolish(RunOutcome::Done);
}

void CPolishRun::Step(std::int64_t) {
    if (!IsPending()) return;
    const int last = m_polish->iterations;
    CElectronChargesView* view = m_app.LookUpChargesView();
    // Without a window to watch the slide in, the polish ends at once.
    const int stride = view ? std::max(1, (last + kReplayFrames - 1) / kReplayFrames) : last;
    m_nPolishIterate = std::min(last, m_nPolishIterate + stride);
    m_app.System().ApplyPolish(*m_polish, m_nPolishIterate);
    if (view) view->repaint();
    if (m_nPolishIterate == last) EndPolish(RunOutcome::Done);
}

void CPolishRun::Stop() {
    if (IsPending()) EndPolish(RunOutcome::Stopped);
}

void CPolishRun::EndPolish(RunOutcome how) {
    End(how);
    m_polish.reset();
}

RunRecord CPolishRun::Record(RunOutcome how) const {
    return CRunRecords::RecordOf(m_app.System(), QStringLiteral("polish"), how, m_nPolishIterate);
}

// Kept also when the replay was stopped: the energy it reached.
QString CPolishRun::ResultLine(RunOutcome) const {
    return WithBestKnown(PolishResultText(m_polish->energyBefore, m_polish->Energy(m_nPolishIterate), m_nPolishIterate),
                         m_app.System());
}
