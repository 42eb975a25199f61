// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ProgressText.h"

#include <QStringList>

#include "core/model/ChargeSystem.h"

QString AnnealingProgress(const CChargeSystem& system) {
    return QStringLiteral("Annealing: step %1, energy %2, temperature %3")
        .arg(system.m_nAnnealSteps)
        .arg(double(system.m_fEnergy), 0, 'g', 6)
        .arg(double(system.m_fTemperature), 0, 'g', 4);
}

QString RelaxationProgress(const CChargeSystem& system, int relaxSteps) {
    return QStringLiteral("Relaxing: step %1, mean change %2 (tolerance %3)")
        .arg(relaxSteps)
        .arg(double(system.m_fMeanChange), 0, 'g', 3)
        .arg(double(system.m_pSettings->m_fTolerance), 0, 'g', 3);
}

QString JoinedProgress(const QStringList& parts) { return parts.join(QStringLiteral("   ")); }
