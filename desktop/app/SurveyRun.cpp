// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/SurveyRun.h"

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

CSurveyRun::CSurveyRun(CChargeApp& app) : CRun(app) {}

CSurveyRun::~CSurveyRun() {
    m_stop = true;
    if (m_worker.joinable()) m_worker.join();
    if (m_pWindow) delete m_pWindow.data();
}

void CSurveyRun::Begin() {
    if (m_bRunning) return;
    const std::optional<int> runs =
        UserPrompts::Current().AskInteger(m_app.MainFrame(), QObject::tr("Survey Annealing"),
                                          QObject::tr("Runs (seeds 0 and up)"), kDefaultRuns, 1, 100000);
    if (!runs) return;
    const CChargeSettings& s = *m_app.System().m_pSettings;
    m_settings = SurveySettings{};
    m_settings.electrons = ElectronsInUse(s.m_nElectrons);
    m_settings.walls = s.Walls();
    m_settings.coolingFactor = s.m_fCoolingFactor;
    m_settings.trialsPerTemp = s.m_nTrialsPerTemp;
    m_settings.tempStepRatio = s.m_nTempStepRatio;
    m_settings.autoCooling = s.m_bAutoCooling != 0;
    m_nRuns = *runs;
    m_stop = false;
    m_done = false;
    m_finished = 0;
    m_results.clear();
    if (!m_pWindow) {
        m_pWindow = new CSurveyWindow(m_app.MainFrame());
        m_pWindow->resize(640, 420);
        QObject::connect(m_pWindow, &CSurveyWindow::stopRequested, m_pWindow, [this] {
            Stop();
            m_app.RefreshCommandState();
        });
    }
    m_pWindow->ShowProgress(0, m_nRuns);
    m_pWindow->show();
    m_pWindow->raise();
    const int threads = m_nThreads > 0 ? m_nThreads : int(std::max(1u, std::thread::hardware_concurrency()));
    m_worker = std::thread([this, threads] {
        m_results = RunSurvey(m_settings, m_nRuns, threads, &m_stop, &m_finished);
        m_done = true;
    });
    m_bRunning = true;
}

void CSurveyRun::Step(std::int64_t) {
    if (!m_bRunning) return;
    if (m_pWindow) m_pWindow->ShowProgress(m_finished, m_nRuns);
    if (m_done) Conclude(RunOutcome::Done);
}

void CSurveyRun::Stop() {
    if (!m_bRunning) return;
    m_stop = true;
    Conclude(RunOutcome::Stopped);
}

void CSurveyRun::Conclude(RunOutcome how) {
    if (m_worker.joinable()) m_worker.join();
    m_bRunning = false;
    if (m_pWindow && !m_results.empty()) {
        const SurveySummary summary = Summarise(m_results);
        // Energies within the relative tolerance of the lowest are one result.
        const EnergyHistogram histogram =
            HistogramOf(m_results, kBins, std::abs(summary.lowest) * kSurveyRelativeTolerance);
        SurveyPicture picture;
        picture.low = histogram.low;
        picture.width = histogram.width;
        picture.counts = histogram.counts;
        picture.lowest = summary.lowest;
        QString text = QObject::tr(
                           "%1 runs: lowest %2 (run %3), quartiles %4, %5, %6, highest %7; %8% within a "
                           "relative 1e-5 of the lowest")
                           .arg(summary.runs)
                           .arg(summary.lowest, 0, 'f', 6)
                           .arg(summary.lowestRun)
                           .arg(summary.lowerQuartile, 0, 'f', 6)
                           .arg(summary.median, 0, 'f', 6)
                           .arg(summary.upperQuartile, 0, 'f', 6)
                           .arg(summary.highest, 0, 'f', 6)
                           .arg(100.0 * summary.atLowest, 0, 'f', 0);
        if (const BestKnownEntry* best = FindBestKnown(m_settings.walls, m_settings.electrons)) {
            picture.bestKnown = best->energy;
            text += QObject::tr("; best known %1").arg(best->energy, 0, 'f', 6);
        }
        m_pWindow->ShowProgress(int(m_results.size()), m_nRuns);
        m_pWindow->ShowResult(picture, text);
    }
    End(how);
}

QString CSurveyRun::ProgressText() const {
    return m_bRunning ? QObject::tr("Survey: %1 of %2 runs").arg(m_finished.load()).arg(m_nRuns) : QString();
}

RunRecord CSurveyRun::Record(RunOutcome how) const {
    const QString run = QStringLiteral("survey, %1 runs, cooling %2")
                            .arg(m_results.size())
                            .arg(double(m_settings.coolingFactor), 0, 'g', 6);
    RunRecord record = CRunRecords::RecordOf(m_app.System(), run, how, int(m_results.size()));
    if (!m_results.empty()) {
        const SurveySummary summary = Summarise(m_results);
        record.finalEnergy = float(summary.lowest);
        record.bestEnergy = float(summary.lowest);
    }
    return record;
}

QString CSurveyRun::ResultLine(RunOutcome how) const {
    if (!FinishedByItself(how) || m_results.empty()) return {};
    const SurveySummary summary = Summarise(m_results);
    return QObject::tr("Survey of %1 runs: lowest %2, %3% of runs within a relative 1e-5 of it")
        .arg(summary.runs)
        .arg(summary.lowest, 0, 'f', 6)
        .arg(100.0 * summary.atLowest, 0, 'f', 0);
}
