// SPDX-License-Identifier: GPL-3.0-or-later
// What is kept of a run that ended: a row of the Notebook, and for a run that
// finished by itself, a result line the status bar keeps until the next command.
#include <QApplication>
#include <QClipboard>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ResultText.h"

namespace {

RunRecord RecordOf(const CChargeSystem& system, const QString& run, RunOutcome how, int steps) {
    RunRecord record;
    record.time = QTime::currentTime();
    record.electrons = system.GetElectronCount();
    record.walls = system.m_pSettings->Walls();
    record.run = run;
    record.ended = how;
    record.steps = steps;
    record.finalEnergy = system.m_fEnergy;
    record.bestEnergy = system.m_fBestEnergy;
    return record;
}

}  // namespace

bool CChargeApp::IsAnnealingPending() const { return m_bAnnealing && !m_pSystem->m_bAnnealDone; }

bool CChargeApp::IsRelaxationPending() const { return m_bRelaxing && !m_pSystem->m_bRelaxDone; }

void CChargeApp::EndAnnealing(RunOutcome how) {
    const CChargeSystem& system = *m_pSystem;
    const CChargeSettings& s = *system.m_pSettings;
    const int steps = system.m_nAnnealSteps - m_nAnnealStepsAtStart;
    const QString run = QStringLiteral("anneal, cooling %1%2, %3 trials")
                            .arg(double(s.m_fCoolingFactor), 0, 'g', 6)
                            .arg(s.m_bAutoCooling ? QString() : QStringLiteral(" (not automatic)"))
                            .arg(s.m_nTrialsPerTemp);
    m_runLog.Add(RecordOf(system, run, how, steps));
    if (FinishedByItself(how))
        m_pMainFrame->SetResultText(AnnealingResult(steps, system.m_fEnergy, system.m_fBestEnergy));
}

void CChargeApp::EndRelaxation(RunOutcome how) {
    const CChargeSystem& system = *m_pSystem;
    const CChargeSettings& s = *system.m_pSettings;
    const QString run = QStringLiteral("relax, %1, tolerance %2")
                            .arg(QString::fromLatin1(ListText(system.MethodInUse())))
                            .arg(double(s.m_fTolerance), 0, 'g', 6);
    RunRecord record = RecordOf(system, run, how, m_nRelaxStepsThisRun);
    record.meanChange = system.m_fMeanChange;
    if (m_pExact) record.largestError = m_pExact->ErrorOf(system.m_coarseGrid).largest;
    m_runLog.Add(record);
    if (FinishedByItself(how))
        m_pMainFrame->SetResultText(
            RelaxationResult(m_nRelaxStepsThisRun, system.m_fMeanChange, s.m_fTolerance, record.largestError));
}

void CChargeApp::OnNotebookClear() { m_runLog.Clear(); }

void CChargeApp::OnNotebookCopyAscii() { QApplication::clipboard()->setText(m_runLog.AsText()); }
