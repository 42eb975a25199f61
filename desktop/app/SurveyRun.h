// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "core/model/Survey.h"
#include "desktop/app/Run.h"
#include "desktop/views/SurveyWindow.h"

// Simulation > Survey Annealing...: M seeded anneal-then-polish runs of the
// current count and walls (core/model/Survey) on a worker thread, itself on
// all cores, while the window stays responsive; each frame shows the runs
// finished, and at the end the histogram of their final energies with the
// lowest and, where the table has one, the best known energy. Optionally the
// same seeds at a second cooling factor, their histogram beside the first's.
class CSurveyRun : public CRun {
public:
    static constexpr int kDefaultRuns = 100;
    static constexpr int kBins = 20;

    explicit CSurveyRun(CChargeApp& app);
    ~CSurveyRun() override;

    // Asks for the number of runs, then starts them; nothing while a survey runs.
    void Begin() override;
    bool IsPending() const override { return m_bRunning; }
    void Step(std::int64_t budgetNs) override;
    void Stop() override;
    QString ProgressText() const override;
    RunRecord Record(RunOutcome how) const override;
    QString ResultLine(RunOutcome how) const override;

    // The runs that came back, by index (seed 0, 1, ...), once ended.
    const std::vector<SurveyRun>& Runs() const { return m_results; }
    // The runs at the second cooling factor, by index; empty without one.
    const std::vector<SurveyRun>& SecondRuns() const { return m_second; }
    CSurveyWindow* Window() const { return m_pWindow; }
    // The threads the runs go on: all cores unless a test sets fewer.
    void SetThreads(int threads) { m_nThreads = threads; }

private:
    // Both coolings' runs where there are two.
    int TotalRuns() const;
    // The worker is done (or stopped): its results are shown and recorded.
    void Conclude(RunOutcome how);

    SurveySettings m_settings;
    std::optional<float> m_secondCooling;
    int m_nRuns = 0;
    int m_nThreads = 0;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<int> m_finished{0};
    std::vector<SurveyRun> m_results;  // written by the worker, read once it is joined
    std::vector<SurveyRun> m_second;   // likewise, at the second cooling factor
    bool m_bRunning = false;
    QPointer<CSurveyWindow> m_pWindow;
};
