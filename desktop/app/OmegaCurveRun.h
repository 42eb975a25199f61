// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "core/field/SolverRun.h"
#include "desktop/app/Run.h"

class COmegaCurveChart;

// Simulation > Omega Curve: the steps SOR and then red-black SOR need to
// reach the stop rule at each factor from 1.00 to 1.99 in steps of 0.01, on
// the charges as they stand, shown in the "Omega Curve" window as they come
// (the same runs as `ionoscape-cli sweep-omega`). The work goes a frame's
// budget at a time, so the program stays responsive; closing the window or
// Stop ends it.
class COmegaCurveRun : public CRun {
public:
    explicit COmegaCurveRun(CChargeApp& app);
    ~COmegaCurveRun() override;

    static constexpr double kFirstOmega = 1.0;
    static constexpr double kOmegaStep = 0.01;
    static constexpr int kFactors = 100;  // 1.00 to 1.99
    // As the command line's sweep-omega: a factor that needs more has no point.
    static constexpr int kMaxSteps = 20000;

    void Begin() override;
    bool IsPending() const override;
    void Step(std::int64_t budgetNs) override;
    void Stop() override;
    QString ProgressText() const override;
    RunRecord Record(RunOutcome how) const override;
    QString ResultLine(RunOutcome how) const override;

    // The window, while open (for tests).
    COmegaCurveChart* Chart() const;

private:
    // The run of factor m_nNext, made when it is first stepped.
    SolverKind KindAt(int index) const;
    double OmegaAt(int index) const;

    QPointer<COmegaCurveChart> m_pChart;
    std::vector<float> m_source;
    float m_fTolerance = 0.0f;
    std::unique_ptr<SolverRun> m_run;
    int m_nNext = 0;  // of 2 * kFactors: SOR's factors, then red-black's
    bool m_bActive = false;
};
