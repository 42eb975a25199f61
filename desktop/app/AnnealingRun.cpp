// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/AnnealingRun.h"

#include <QCoreApplication>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProgressText.h"
#include "desktop/app/ResultText.h"
#include "desktop/app/RunRecords.h"
#include "desktop/app/ShownEnergy.h"
#include "desktop/app/UndoHistory.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/ElectronChargesView.h"

// Drives annealing one step per tick and reports it to the plot, the undo history and the run
// records. Two flags hold the state: m_bAnnealing here says a run was asked for, and the
// simulation's m_bAnnealDone says it ended; a run is pending while the first is set and the second
// clear. Begin opens a history step, and settling, Stop or a lost window closes it.
void CAnnealingRun::Begin() {
    CChargeSystem& system = m_app.System();
    // Tested before the flags change, since afterwards a run is always pending. Beginning again
    // during a run keeps its starting count, its curve and its open history step.
    if (!IsPending()) {
        m_nAnnealStepsAtStart = system.m_nAnnealSteps;
        m_app.MainFrame()->ConvergencePanel()->BeginAnnealing();
        // The run, from here to where it stops or settles, is one step of the history.
        m_app.History().Open(QCoreApplication::translate("Edit", "Anneal"));
    }
    m_bAnnealing = 1;
    system.m_bAnnealDone = 0;
}

bool CAnnealingRun::IsPending() const { return m_bAnnealing && !m_app.System().m_bAnnealDone; }

bool CAnnealingRun::OffersStop() const { return !m_app.System().m_bAnnealDone; }

void CAnnealingRun::Step(std::int64_t) {
    CChargeSystem& system = m_app.System();
    if (system.m_bAnnealDone) return;
    // The window is looked up at every tick, so the step goes to the view that exists now.
    CElectronChargesView* view = m_app.LookUpChargesView();
    // Without a window the request is dropped but m_bAnnealDone stays clear, so OffersStop still
    // holds while IsPending does not. A window opened later does not resume the run; that takes
    // another Begin.
    if (!view) {
        if (IsPending()) End(RunOutcome::Stopped);
        m_bAnnealing = 0;
        m_app.History().Close();
        return;
    }
    if (!IsPending()) return;
    AnnealAndRedraw(*view);
    m_app.MainFrame()->ConvergencePanel()->AddAnnealingStep(
        StepsThisRun(), system.m_fCurrentEnergy, system.m_fBestEnergy, system.m_fTemperature, system.m_fAcceptRatio);
    // Read again because the step just taken may have settled the electrons. That last step is
    // already on the plot when the run ends.
    if (system.m_bAnnealDone) {
        End(RunOutcome::Settled);
        m_app.History().Close();
    }
}

void CAnnealingRun::AnnealAndRedraw(CElectronChargesView& view) {
    CChargeSystem& system = m_app.System();
    if (system.m_bAnnealDone) return;
    system.AnnealStep();
    view.RefreshNow();
}

void CAnnealingRun::Stop() {
    // The pending test has to precede the next line, which makes IsPending false; a stop with no
    // run pending ends nothing but still sets the flag.
    if (IsPending()) End(RunOutcome::Stopped);
    m_app.System().m_bAnnealDone = 1;
    m_app.History().Close();
}

QString CAnnealingRun::ProgressText() const {
    return IsPending() ? AnnealingProgress(m_app.System(), StepsThisRun()) : QString();
}

// The simulation's counter runs on across runs, so the count at Begin is subtracted: begun at 120
// and now at 150, this run has taken 30 steps.
int CAnnealingRun::StepsThisRun() const { return m_app.System().m_nAnnealSteps - m_nAnnealStepsAtStart; }

RunRecord CAnnealingRun::Record(RunOutcome how) const {
    const CChargeSettings& s = *m_app.System().m_pSettings;
    const QString run =
        QCoreApplication::translate("RunRecords", "anneal, cooling %1%2, %3 trials")
            .arg(double(s.m_fCoolingFactor), 0, 'g', 6)
            .arg(s.m_bAutoCooling ? QString() : QCoreApplication::translate("RunRecords", " (not automatic)"))
            .arg(s.m_nTrialsPerTemp);
    return CRunRecords::RecordOf(m_app.System(), run, how, StepsThisRun());
}

QString CAnnealingRun::ResultLine(RunOutcome how) const {
    // A stopped run gets an empty line; any other outcome gets the result text.
    if (!FinishedByItself(how)) return {};
    const CChargeSystem& system = m_app.System();
    return WithBestKnown(AnnealingResult(StepsThisRun(), ShownEnergy(system), system.m_fBestEnergy), system);
}
