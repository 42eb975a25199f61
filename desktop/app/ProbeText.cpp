// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ProbeText.h"

#include <cmath>

#include "core/display/ElectronProbe.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "core/model/ChargeSystem.h"

namespace {

QString Position(double x, double y) { return QStringLiteral("x %1, y %2").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1); }

}  // namespace

QString PotentialProbeText(const std::vector<float>& fine, const QPointF& region, const std::vector<QPointF>& pins) {
    if (fine.size() != std::size_t(kFineCells)) return Position(region.x(), region.y());
    const ProbeReading here = ProbeAt(fine.data(), region.x(), region.y());
    QString text = QStringLiteral("%1: V %2, |E| %3 per unit at %4\u00b0")
                       .arg(Position(region.x(), region.y()))
                       .arg(double(here.potential), 0, 'f', 4)
                       .arg(here.strength, 0, 'g', 3)
                       .arg(here.directionDegrees, 0, 'f', 0);
    if (pins.size() == 2) {
        const ProbeReading a = ProbeAt(fine.data(), pins[0].x(), pins[0].y());
        const ProbeReading b = ProbeAt(fine.data(), pins[1].x(), pins[1].y());
        const ProbeDifference d = CompareReadings(a, b);
        text += QStringLiteral("   pin 1 to 2: \u0394V %1 over %2")
                    .arg(d.potentialChange, 0, 'f', 4)
                    .arg(d.distance, 0, 'f', 1);
    }
    return text;
}

QString ChargesProbeText(const CChargeSystem& system, const QPointF& region) {
    QString text = Position(region.x(), region.y());
    const int n = system.GetElectronCount();
    const int k = ElectronNear(system.m_x, system.m_y, n, region.x(), region.y());
    if (k < 0) return text;
    const double nearest = NearestNeighbourDistance(system.m_x, system.m_y, n, k);
    text += QStringLiteral(": electron %1 at (%2, %3)")
                .arg(k + 1)
                .arg(double(system.m_x[k]), 0, 'f', 1)
                .arg(double(system.m_y[k]), 0, 'f', 1);
    if (std::isfinite(nearest)) text += QStringLiteral(", nearest neighbour %1 away").arg(nearest, 0, 'f', 1);
    return text;
}
