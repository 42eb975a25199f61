// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/OmegaCurveRun.h"

#include <QCoreApplication>

#include "core/field/Relaxation.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/RunRecords.h"
#include "desktop/views/OmegaCurveChart.h"

namespace {

// Steps between looks at the clock: a few hundred microseconds of sweeps.
constexpr int kStepsPerLook = 8;

// The texts of this file, in one context for Qt's translation tools.
struct OmegaCurveText {
    Q_DECLARE_TR_FUNCTIONS(OmegaCurve)
};

}  // namespace

COmegaCurveRun::COmegaCurveRun(CChargeApp& app) : CRun(app) {}

COmegaCurveRun::~COmegaCurveRun() { delete m_pChart; }

COmegaCurveChart* COmegaCurveRun::Chart() const { return m_pChart; }

SolverKind COmegaCurveRun::KindAt(int index) const { return index < kFactors ? SolverKind::Sor : SolverKind::RedBlack; }

double COmegaCurveRun::OmegaAt(int index) const { return kFirstOmega + (index % kFactors) * kOmegaStep; }

void COmegaCurveRun::Begin() {
    const CChargeSystem& system = m_app.System();
    // The same grid a relaxation of these charges would build.
    m_source.assign(kCoarseCells, 0.0f);
    BuildSourceGrid(system.m_x, system.m_y, ElectronsInUse(system.m_pSettings->m_nElectrons),
                    system.m_pSettings->Walls(), m_source.data());
    m_fTolerance = system.m_pSettings->m_fTolerance;
    if (!m_pChart) {
        // A window of its own beside the main one, closed with it.
        m_pChart = new COmegaCurveChart(m_app.MainFrame());
        m_pChart->setWindowFlag(Qt::Window);
        m_pChart->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pChart->Begin(OptimalSorOmega());
    m_pChart->show();
    m_pChart->raise();
    m_run.reset();
    m_nNext = 0;
    m_bActive = true;
}

bool COmegaCurveRun::IsPending() const { return m_bActive && m_pChart && m_nNext < 2 * kFactors; }

void COmegaCurveRun::Step(std::int64_t budgetNs) {
    if (!m_bActive) return;
    if (!m_pChart) {
        // The window was closed: the curve is given up.
        m_bActive = false;
        m_run.reset();
        End(RunOutcome::Stopped);
        return;
    }
    const std::int64_t start = m_app.PacingNow();
    while (m_nNext < 2 * kFactors) {
        if (!m_run) m_run = std::make_unique<SolverRun>(KindAt(m_nNext), OmegaAt(m_nNext), m_source.data());
        // Stepping to a limit a few steps on is the same as one run to the
        // whole limit: the rule is tested after every step either way.
        const SolveOutcome outcome = RunToStop(*m_run, StopRule::Change, m_fTolerance,
                                               std::min(m_run->Steps() + kStepsPerLook, kMaxSteps), nullptr);
        if (outcome.reached || outcome.stalled || outcome.steps >= kMaxSteps) {
            if (outcome.reached)
                m_pChart->AddPoint(
                    KindAt(m_nNext) == SolverKind::Sor ? COmegaCurveChart::Sor : COmegaCurveChart::RedBlack,
                    OmegaAt(m_nNext), outcome.steps);
            m_run.reset();
            ++m_nNext;
        }
        if (m_app.PacingNow() - start >= budgetNs) break;
    }
    if (m_nNext >= 2 * kFactors) {
        m_bActive = false;
        End(RunOutcome::Converged);
    }
}

void COmegaCurveRun::Stop() {
    if (IsPending()) End(RunOutcome::Stopped);
    m_bActive = false;
    m_run.reset();
}

QString COmegaCurveRun::ProgressText() const {
    if (!IsPending()) return {};
    return OmegaCurveText::tr("Omega curve: %L1 \u03c9 = %L2, step %L3")
        .arg(KindAt(m_nNext) == SolverKind::Sor ? OmegaCurveText::tr("SOR") : OmegaCurveText::tr("red-black SOR"))
        .arg(OmegaAt(m_nNext), 0, 'f', 2)
        .arg(m_run ? m_run->Steps() : 0);
}

RunRecord COmegaCurveRun::Record(RunOutcome how) const {
    const QString run = QCoreApplication::translate("RunRecords", "omega curve, SOR and red-black SOR, tolerance %1")
                            .arg(double(m_fTolerance), 0, 'g', 6);
    return CRunRecords::RecordOf(m_app.System(), run, how, m_nNext);
}

QString COmegaCurveRun::ResultLine(RunOutcome how) const {
    if (how == RunOutcome::Stopped)
        return OmegaCurveText::tr("Omega curve stopped after %L1 of %L2 factors").arg(m_nNext).arg(2 * kFactors);
    return OmegaCurveText::tr("Omega curve done: %1").arg(COmegaCurveChart::OptimumText(OptimalSorOmega()));
}
