// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/RunRecords.h"

#include <QApplication>
#include <QClipboard>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ResultText.h"
#include "desktop/app/Run.h"
#include "desktop/app/ShownEnergy.h"

// Turns the end of a run into a log row and a status line. CRun::End hands the run to Keep, which
// asks it for its record and then for its line. RecordOf reads positions, walls and energies at
// the moment of the call, so it must run before the charges change.
RunRecord CRunRecords::RecordOf(const CChargeSystem& system, const QString& run, RunOutcome how, int steps) {
    RunRecord record;
    record.time = QTime::currentTime();
    record.electrons = system.GetElectronCount();
    record.walls = system.m_pSettings->Walls();
    record.run = run;
    record.ended = how;
    record.steps = steps;
    record.finalEnergy = ShownEnergy(system);
    record.bestEnergy = system.m_fBestEnergy;
    record.bestKnown = BestKnownPhrase(system.m_x, system.m_y, record.electrons, record.walls);
    return record;
}

void CRunRecords::Keep(const CRun& run, RunOutcome how) {
    m_log.Add(run.Record(how));
    const QString line = run.ResultLine(how);
    // An empty line leaves the text already shown; without a frame the run is still logged.
    if (!line.isEmpty() && m_pFrame) m_pFrame->SetResultText(line);
}

void CRunRecords::CopyAscii() const { QApplication::clipboard()->setText(m_log.AsText()); }

void CRun::End(RunOutcome how) { m_app.Records().Keep(*this, how); }
