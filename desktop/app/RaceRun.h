// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "desktop/app/Run.h"
#include "desktop/views/RaceWindow.h"

#include "core/field/ExactSolution.h"

class SolverRun;

// Simulation > Race Methods: every method relaxes the same charges side by
// side in their own window, each given the same work (sweeps) a frame, until
// each meets the stop rule or has spent the race's limit of sweeps. At the end
// a Notebook row per method.
class CRaceRun : public CRun {
public:
    // The work every method is given a frame: a whole number of steps of each.
    static constexpr int kSweepsPerFrame = 48;
    // A method that has not met the rule after this much work is out.
    static constexpr long long kMostSweeps = 20000;

    explicit CRaceRun(CChargeApp& app);
    ~CRaceRun() override;

    // Takes the charges as they are, opens the window and starts every method.
    void Begin() override;
    bool IsPending() const override;
    void Step(std::int64_t budgetNs) override;
    void Stop() override;
    QString ProgressText() const override;
    RunRecord Record(RunOutcome how) const override;
    QString ResultLine(RunOutcome how) const override;

    const std::vector<RaceLane>& Lanes() const { return m_lanes; }
    CRaceWindow* Window() const { return m_pWindow; }

private:
    struct Racer;
    // Steps one method until its work reaches `sweeps` or it is out.
    void Advance(Racer& racer, RaceLane& lane, long long sweeps);
    void Show();
    // A row for every method in the Notebook and the result line.
    void Finish(RunOutcome how);

    std::vector<std::unique_ptr<Racer>> m_racers;
    std::vector<RaceLane> m_lanes;
    std::vector<float> m_source;
    // The race's own, so a relaxation of other charges meanwhile leaves it be.
    ExactSolutionCache m_exactSolutions;
    const ExactSolution* m_pExact = nullptr;
    QPointer<CRaceWindow> m_pWindow;
    bool m_bRacing = false;
    long long m_nFrameSweeps = 0;
    int m_nRow = 0;  // the lane Record describes
};
