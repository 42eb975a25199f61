// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/RaceRun.h"
#include "desktop/common/Vocabulary.h"

#include <QCoreApplication>

#include <chrono>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/FineGrid.h"
#include "core/field/Relaxation.h"
#include "core/field/SolverKind.h"
#include "core/field/SolverRun.h"
#include "core/field/StopRules.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/settings/RelaxMethod.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/MethodRelaxation.h"
#include "desktop/app/RunRecords.h"
#include "render/MapImage.h"

// Runs one solver per entry of kRelaxMethods on a common source grid and measures their errors
// against one exact solution. Begin puts a racer, which holds the solver, and a lane, which holds
// what the window shows, at the same index of m_racers and m_lanes. Step raises a shared sweep
// target, has Advance bring the unfinished lanes up to it and Show redraw them. Finish ends the
// race and sets m_nRow before each call of Record, which takes its lane from there.
struct CRaceRun::Racer {
    RelaxMethod method;
    double omega;
    std::unique_ptr<SolverRun> run;
};

CRaceRun::CRaceRun(CChargeApp& app) : CRun(app) {}
// Defined here, where Racer is complete, because destroying the unique_ptrs in m_racers needs its
// full type. The QPointer is null if the window has already been destroyed, so it is not deleted
// twice.
CRaceRun::~CRaceRun() {
    if (m_pWindow) delete m_pWindow.data();
}

void CRaceRun::Begin() {
    CChargeSystem& system = m_app.System();
    const CChargeSettings& s = *system.m_pSettings;
    m_source.assign(kCoarseCells, 0.0f);
    BuildSourceGrid(system.m_x, system.m_y, ElectronsInUse(s.m_nElectrons), s.Walls(), m_source.data());
    // Points into the race's own cache and must be set before the lanes are filled, since their
    // starting errors are measured against it.
    m_pExact = &m_exactSolutions.Solve(m_source.data());
    m_racers.clear();
    m_lanes.clear();
    for (const RelaxMethodTerms& terms : kRelaxMethods) {
        auto racer = std::make_unique<Racer>();
        racer->method = terms.method;
        // Every method that takes a factor runs at the one chosen.
        racer->omega = terms.takesOmega ? double(s.m_fOmega) : double(kOverRelaxationFactor);
        racer->run = std::make_unique<SolverRun>(SolverOfMethod(terms.method), racer->omega, m_source.data());
        RaceLane lane;
        lane.name = MethodDisplayName(terms.method, racer->omega);
        lane.largestError = m_pExact->ErrorOf(racer->run->Published()).largest;
        // Both curves start at zero work with the error of the potential before any step.
        lane.errorBySweeps << QPointF(0.0, lane.largestError);
        lane.errorByTime << QPointF(0.0, lane.largestError);
        m_racers.push_back(std::move(racer));
        m_lanes.push_back(lane);
    }
    // A window left from an earlier race is used again and keeps its size.
    if (!m_pWindow) {
        m_pWindow = new CRaceWindow(m_app.MainFrame());
        m_pWindow->resize(1100, 760);
    }
    m_pWindow->show();
    m_pWindow->raise();
    m_nFrameSweeps = 0;
    m_bRacing = true;
    Show();
}

bool CRaceRun::IsPending() const { return m_bRacing; }

void CRaceRun::Advance(Racer& racer, RaceLane& lane, long long sweeps) {
    const CChargeSettings& s = *m_app.System().m_pSettings;
    const StopRule rule = StopRuleOf(s);
    SolverRun& run = *racer.run;
    using Clock = std::chrono::steady_clock;
    // The target is the total since the start, not an increment: in the second frame it is 96, so
    // a method costing 6 sweeps a step goes from 8 steps to 16.
    while (!lane.finished && run.Sweeps() < sweeps) {
        const Clock::time_point start = Clock::now();
        run.Step();
        // Only the step itself is timed; the stop test, the error measurement and the drawing stay
        // out of the comparison.
        lane.milliseconds += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        lane.reached = StopRuleHolds(rule, s.m_fTolerance, run.MeanChange(), run.Published(), run.Source(), m_pExact);
        // A lane can finish without reaching the rule, by stalling or by spending its sweeps. The
        // limit is tested after each step, so 6-sweep steps end at 20004, not 20000.
        lane.finished = lane.reached || Stalled(run) || run.Sweeps() >= kMostSweeps;
    }
    lane.steps = run.Steps();
    lane.sweeps = run.Sweeps();
    lane.largestError = m_pExact->ErrorOf(run.Published()).largest;
    // One point a call, not one a step; the last one shows the state in which the lane finished.
    lane.errorBySweeps << QPointF(double(lane.sweeps), lane.largestError);
    lane.errorByTime << QPointF(lane.milliseconds, lane.largestError);
}

// The time budget is unused: a frame's work is fixed in sweeps, so a slow method gets as many as a
// fast one.
void CRaceRun::Step(std::int64_t) {
    if (!m_bRacing) return;
    // Closing or hiding the window is how the user abandons the race.
    if (!m_pWindow || !m_pWindow->isVisible()) {
        Finish(RunOutcome::Stopped);
        return;
    }
    m_nFrameSweeps += kSweepsPerFrame;
    bool all = true;
    for (std::size_t i = 0; i < m_racers.size(); ++i) {
        if (!m_lanes[i].finished) Advance(*m_racers[i], m_lanes[i], m_nFrameSweeps);
        all = all && m_lanes[i].finished;
    }
    Show();
    // Converged here means only that no lane is left running; Finish decides the outcome of each.
    if (all) Finish(RunOutcome::Converged);
}

void CRaceRun::Show() {
    if (!m_pWindow) return;
    std::vector<float> fine(kFineCells);
    const CChargeSettings& s = *m_app.System().m_pSettings;
    // Finished lanes are drawn again too, so they follow a change of palette while others still
    // run.
    for (std::size_t i = 0; i < m_racers.size(); ++i) {
        InterpolateFine(m_racers[i]->run->Published(), fine.data());
        m_lanes[i].map = MapImage::PotentialImage(fine.data(), m_app.Maps().Value().palette);
    }
    const QString rule = QCoreApplication::translate("Race", "%1 \u2264 %L2, at most %L3 sweeps")
                             .arg(VocabularyText(StopRuleName(StopRuleOf(s))))
                             .arg(double(s.m_fTolerance), 0, 'g', 3)
                             .arg(kMostSweeps);
    m_pWindow->Show(m_lanes, rule);
}

void CRaceRun::Stop() {
    if (m_bRacing) Finish(RunOutcome::Stopped);
}

void CRaceRun::Finish(RunOutcome how) {
    m_bRacing = false;
    for (std::size_t i = 0; i < m_lanes.size(); ++i) {
        m_nRow = int(i);
        const RaceLane& lane = m_lanes[i];
        // Stopping overrides the lanes' own results: even one that had met the rule is logged as
        // Stopped.
        const RunOutcome ended = how == RunOutcome::Stopped ? how
                                 : lane.reached             ? RunOutcome::Converged
                                                            : RunOutcome::NotReached;
        m_app.Records().Log().Add(Record(ended));
    }
    if (m_app.MainFrame() && FinishedByItself(how)) m_app.MainFrame()->SetResultText(ResultLine(how));
}

QString CRaceRun::ProgressText() const {
    if (!m_bRacing) return {};
    int left = 0;
    for (const RaceLane& lane : m_lanes) left += lane.finished ? 0 : 1;
    return QCoreApplication::translate("Race", "Race: %L1 sweeps, %L2 methods running").arg(m_nFrameSweeps).arg(left);
}

RunRecord CRaceRun::Record(RunOutcome how) const {
    const CChargeSystem& system = m_app.System();
    // Indexing with at() throws if no race has begun, as there is no lane to describe.
    const RaceLane& lane = m_lanes.at(std::size_t(m_nRow));
    // A record's numbers are C's, as the clipboard takes them.
    const QString run = QCoreApplication::translate("RunRecords", "race, %1, %2 sweeps, tolerance %3")
                            .arg(MethodDisplayName(m_racers.at(std::size_t(m_nRow))->method,
                                                   m_racers.at(std::size_t(m_nRow))->omega, QLocale::c()))
                            .arg(lane.sweeps)
                            .arg(double(system.m_pSettings->m_fTolerance), 0, 'g', 6);
    RunRecord record = CRunRecords::RecordOf(system, run, how, lane.steps);
    // Mean change and error come from this lane's solver, not from the simulation's own
    // relaxation.
    record.meanChange = m_racers.at(std::size_t(m_nRow))->run->MeanChange();
    record.largestError = lane.largestError;
    return record;
}

QString CRaceRun::ResultLine(RunOutcome) const {
    int reached = 0;
    // Lanes that stalled or ran out of sweeps count in the total but not here.
    for (const RaceLane& lane : m_lanes) reached += lane.reached ? 1 : 0;
    return QCoreApplication::translate("Race", "Race ended: %L1 of %L2 methods met the stop rule")
        .arg(reached)
        .arg(m_lanes.size());
}
