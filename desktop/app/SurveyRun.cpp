// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/SurveyRun.h"

#include <QCoreApplication>

#include <QDialog>
#include <algorithm>
#include <cmath>

#include "core/model/BestKnownEnergies.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/SurveyHistogram.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/RunRecords.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/dialogs/SurveyDialog.h"

namespace {

// Starts a batch of survey runs on a worker thread, watches it from the GUI thread and turns the
// energies that come back into a histogram, a text and a record. Begin copies the settings and
// launches the worker; Step polls the atomic counter and, once m_done is set, calls Conclude; Stop
// raises m_stop and takes the same way out. The two result vectors have no lock: the worker writes
// them, and Conclude joins it before reading them or calling End.
QString SpreadText(const SurveySummary& summary) {
    return QObject::tr(
               "%L1 runs: lowest %L2 (run %L3), quartiles %L4, %L5, %L6, highest %L7; %L8% within a "
               "relative 1e-5 of the lowest")
        .arg(summary.runs)
        .arg(summary.lowest, 0, 'f', 6)
        .arg(summary.lowestRun)
        .arg(summary.lowerQuartile, 0, 'f', 6)
        .arg(summary.median, 0, 'f', 6)
        .arg(summary.upperQuartile, 0, 'f', 6)
        .arg(summary.highest, 0, 'f', 6)
        .arg(100.0 * summary.atLowest, 0, 'f', 0);
}

}  // namespace

CSurveyRun::CSurveyRun(CChargeApp& app) : CRun(app) {}

// The test is whether a second factor is present, not its value. Both RunSurvey calls are handed
// the same m_finished counter, so 100 runs with a second factor count towards 200.
int CSurveyRun::TotalRuns() const { return m_secondCooling ? 2 * m_nRuns : m_nRuns; }

CSurveyRun::~CSurveyRun() {
    // The flag goes up before the join, or closing would wait for the whole survey. The join
    // itself is needed because destroying a joinable std::thread ends the program.
    m_stop = true;
    if (m_worker.joinable()) m_worker.join();
    // The QPointer turns null when the window is deleted elsewhere, so it is not deleted twice.
    if (m_pWindow) delete m_pWindow.data();
}

void CSurveyRun::Begin() {
    if (m_bRunning) return;
    const CChargeSettings& s = *m_app.System().m_pSettings;
    CSurveyDialog dialog(kDefaultRuns, s.m_fCoolingFactor, m_app.MainFrame());
    if (UserPrompts::Current().RunModal(dialog) != QDialog::Accepted) return;
    m_settings = SurveySettings{};
    m_settings.electrons = ElectronsInUse(s.m_nElectrons);
    m_settings.walls = s.Walls();
    m_settings.coolingFactor = s.m_fCoolingFactor;
    m_settings.trialsPerTemp = s.m_nTrialsPerTemp;
    m_settings.tempStepRatio = s.m_nTempStepRatio;
    m_settings.autoCooling = s.m_bAutoCooling != 0;
    m_nRuns = dialog.Runs();
    m_secondCooling = dialog.SecondCooling();
    // An earlier Stop leaves m_stop set, and an earlier survey leaves m_done set. They are reset
    // before the thread starts, or the new survey would be stopped or concluded at once.
    m_stop = false;
    m_done = false;
    m_finished = 0;
    m_results.clear();
    m_second.clear();
    if (!m_pWindow) {
        m_pWindow = new CSurveyWindow(m_app.MainFrame());
        m_pWindow->resize(640, 420);
        // Connected only when the window is made, so a window used again does not stop the survey
        // twice. The window is also the context object, which ends the connection with it.
        QObject::connect(m_pWindow, &CSurveyWindow::stopRequested, m_pWindow, [this] {
            Stop();
            m_app.RefreshCommandState();
        });
    }
    m_pWindow->ShowProgress(0, TotalRuns());
    m_pWindow->show();
    m_pWindow->raise();
    // hardware_concurrency may return 0 when the count is unknown; the survey then goes on one
    // thread.
    const int threads = m_nThreads > 0 ? m_nThreads : int(std::max(1u, std::thread::hardware_concurrency()));
    // Assigning to a joinable std::thread would end the program. m_bRunning falls only after the
    // join in Conclude, so the guard at the top of Begin rules that out.
    m_worker = std::thread([this, threads] {
        m_results = RunSurvey(m_settings, m_nRuns, threads, &m_stop, &m_finished);
        // A stop during the first survey skips the second, which leaves m_second empty; Conclude
        // then shows the first alone.
        if (m_secondCooling && !m_stop) {
            SurveySettings second = m_settings;
            second.coolingFactor = *m_secondCooling;
            m_second = RunSurvey(second, m_nRuns, threads, &m_stop, &m_finished);
        }
        // Set last, after both vectors are written, so the join that follows in Conclude has next
        // to nothing to wait for.
        m_done = true;
    });
    m_bRunning = true;
}

void CSurveyRun::Step(std::int64_t) {
    if (!m_bRunning) return;
    if (m_pWindow) m_pWindow->ShowProgress(m_finished, TotalRuns());
    if (m_done) Conclude(RunOutcome::Done);
}

void CSurveyRun::Stop() {
    if (!m_bRunning) return;
    // Must come before Conclude, whose join blocks the calling thread until RunSurvey returns.
    m_stop = true;
    Conclude(RunOutcome::Stopped);
}

void CSurveyRun::Conclude(RunOutcome how) {
    if (m_worker.joinable()) m_worker.join();
    m_bRunning = false;
    if (m_pWindow && !m_results.empty()) {
        const SurveySummary summary = Summarise(m_results);
        const bool two = !m_second.empty();
        double lowest = summary.lowest;
        // The tolerance and the lowest mark span both surveys: lowest energies of 12.0 and 11.5
        // give 11.5. The percentage in each text still refers to that survey's own lowest.
        if (two) lowest = std::min(lowest, Summarise(m_second).lowest);
        // Energies within the relative tolerance of the lowest are one result.
        std::vector<std::vector<SurveyRun>> surveys{m_results};
        if (two) surveys.push_back(m_second);
        const std::vector<EnergyHistogram> histograms =
            HistogramsOnOneAxis(surveys, kBins, std::abs(lowest) * kSurveyRelativeTolerance);
        SurveyPicture picture;
        // The histograms share one axis, so the first one's low and width hold for the second's
        // counts too.
        picture.low = histograms[0].low;
        picture.width = histograms[0].width;
        picture.counts = histograms[0].counts;
        if (two) picture.secondCounts = histograms[1].counts;
        picture.cooling = m_settings.coolingFactor;
        picture.secondCooling = m_secondCooling.value_or(0.0f);
        picture.lowest = lowest;
        QString text = SpreadText(summary);
        if (two)
            text = QObject::tr("Cooling %L1: %L2\nCooling %L3: %L4")
                       .arg(double(m_settings.coolingFactor), 0, 'g', 4)
                       .arg(text)
                       .arg(double(*m_secondCooling), 0, 'g', 4)
                       .arg(SpreadText(Summarise(m_second)));
        if (const BestKnownEntry* best = FindBestKnown(m_settings.walls, m_settings.electrons)) {
            picture.bestKnown = best->energy;
            text += QObject::tr("; best known %L1").arg(best->energy, 0, 'f', 6);
        }
        // After a stop this is the number that came back, for instance 37 of 100.
        m_pWindow->ShowProgress(int(m_results.size() + m_second.size()), TotalRuns());
        m_pWindow->ShowResult(picture, text);
    }
    End(how);
}

QString CSurveyRun::ProgressText() const {
    return m_bRunning ? QObject::tr("Survey: %L1 of %L2 runs").arg(m_finished.load()).arg(TotalRuns()) : QString();
}

RunRecord CSurveyRun::Record(RunOutcome how) const {
    QString run = QCoreApplication::translate("RunRecords", "survey, %1 runs, cooling %2")
                      .arg(m_results.size())
                      .arg(double(m_settings.coolingFactor), 0, 'g', 6);
    if (!m_second.empty())
        run += QCoreApplication::translate("RunRecords", " against %1 runs at %2")
                   .arg(m_second.size())
                   .arg(double(*m_secondCooling), 0, 'g', 6);
    RunRecord record = CRunRecords::RecordOf(m_app.System(), run, how, int(m_results.size()));
    if (!m_results.empty()) {
        const SurveySummary summary = Summarise(m_results);
        // The record's energies come from the first survey even where the second went lower, in
        // line with the run count passed above.
        record.finalEnergy = float(summary.lowest);
        record.bestEnergy = float(summary.lowest);
    }
    return record;
}

QString CSurveyRun::ResultLine(RunOutcome how) const {
    if (!FinishedByItself(how) || m_results.empty()) return {};
    const SurveySummary summary = Summarise(m_results);
    return QObject::tr("Survey of %L1 runs: lowest %L2, %L3% of runs within a relative 1e-5 of it")
        .arg(summary.runs)
        .arg(summary.lowest, 0, 'f', 6)
        .arg(100.0 * summary.atLowest, 0, 'f', 0);
}
