// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/PolishRun.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/ProgressText.h"
#include "desktop/app/ResultText.h"
#include "desktop/app/RunRecords.h"
#include "desktop/app/UndoHistory.h"
#include "desktop/views/ElectronChargesView.h"

namespace {

// A replay takes about this many frames, whatever the number of iterates.
constexpr int kReplayFrames = 45;

}  // namespace

void CPolishRun::Begin() {
    if (m_app.ChargesMove()) return;
    m_polish = m_app.System().PolishCharges();
    m_nPolishIterate = 0;
    // The whole slide is one step of the history.
    m_app.History().Open(QCoreApplication::translate("Edit", "Polish"));
    m_app.ChargesChanged();
    if (m_polish->Refused()) {
        EndPolish(RunOutcome::Refused);
        return;
    }
    // A start moved into the box or apart is shown at once, so even a polish
    // with nothing left to descend leaves the arrangement it reports.
    if (m_polish->StartMoved()) {
        m_app.System().ApplyPolish(*m_polish, 0);
        if (CElectronChargesView* view = m_app.LookUpChargesView()) view->RefreshNow();
    }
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
    if (view) view->RefreshNow();
    if (m_nPolishIterate == last) EndPolish(RunOutcome::Done);
}

void CPolishRun::Stop() {
    if (IsPending()) EndPolish(RunOutcome::Stopped);
}

void CPolishRun::EndPolish(RunOutcome how) {
    End(how);
    m_polish.reset();
    m_app.History().Close();
}

RunRecord CPolishRun::Record(RunOutcome how) const {
    return CRunRecords::RecordOf(m_app.System(), QCoreApplication::translate("RunRecords", "polish"), how,
                                 m_nPolishIterate);
}

QString CPolishRun::ProgressText() const {
    return IsPending() ? PolishProgress(m_nPolishIterate, m_polish->iterations, m_polish->Energy(m_nPolishIterate))
                       : QString();
}

// Kept also when the replay was stopped: the energy it reached, and that it
// was stopped short of the end.
QString CPolishRun::ResultLine(RunOutcome how) const {
    if (how == RunOutcome::Refused)
        return QCoreApplication::translate("Polish", "Polish refused: %1")
            .arg(QString::fromStdString(m_polish->refusal));
    const float before = m_polish->energyBefore;
    const float reached = m_polish->Energy(m_nPolishIterate);
    if (how == RunOutcome::Stopped)
        return WithBestKnown(PolishStoppedText(before, reached, m_nPolishIterate, m_polish->iterations),
                             m_app.System());
    return WithBestKnown(PolishResultText(before, reached, m_nPolishIterate), m_app.System());
}
