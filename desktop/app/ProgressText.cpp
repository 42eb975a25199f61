// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ProgressText.h"

#include <QCoreApplication>
#include <QStringList>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ShownEnergy.h"

// Turns the state of a run into one translated line of text; the %L markers print numbers with the
// default locale's separators.
QString AnnealingProgress(const CChargeSystem& system, int steps) {
    return QCoreApplication::translate("ProgressText", "Annealing: step %L1, energy %L2, temperature %L3")
        .arg(steps)
        .arg(double(ShownEnergy(system)), 0, 'g', 6)
        .arg(double(system.m_fTemperature), 0, 'g', 4);
}

// Both values keep three significant digits, so a mean change of 0.000123456 reads 0.000123.
QString RelaxationProgress(const CChargeSystem& system, int relaxSteps) {
    return QCoreApplication::translate("ProgressText", "Relaxing: step %L1, mean change %L2 (tolerance %L3)")
        .arg(relaxSteps)
        .arg(double(system.m_fMeanChange), 0, 'g', 3)
        .arg(double(system.m_pSettings->m_fTolerance), 0, 'g', 3);
}

QString PolishProgress(int iteration, int iterations, double energy) {
    return QCoreApplication::translate("ProgressText", "Polishing: iteration %L1 of %L2, energy %L3")
        .arg(iteration)
        .arg(iterations)
        .arg(energy, 0, 'g', 6);
}

// Empty parts are not skipped: one between two others would leave six spaces, so callers pass only
// parts with text.
QString JoinedProgress(const QStringList& parts) { return parts.join(QStringLiteral("   ")); }
