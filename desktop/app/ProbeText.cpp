// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ProbeText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/field/Grid.h"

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
    // U is the potential energy of a test electron, the map's value; F =
    // -grad U the force on it, which points away from the electrons.
    QString text = QCoreApplication::translate("ProbeText", "%1: U %2, |F| %3 per unit at %4\u00b0")
                       .arg(Position(region.x(), region.y()))
                       .arg(double(here.potential), 0, 'f', 4)
                       .arg(here.strength, 0, 'g', 3)
                       .arg(here.directionDegrees, 0, 'f', 0);
    if (pins.size() == 2) {
        const ProbeReading a = ProbeAt(fine.data(), pins[0].x(), pins[0].y());
        const ProbeReading b = ProbeAt(fine.data(), pins[1].x(), pins[1].y());
        const ProbeDifference d = CompareReadings(a, b);
        text += QCoreApplication::translate("ProbeText", "   pin 1 to 2: \u0394U %1 over %2")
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

QString LabProbeText(const MapPicture::Data& data, MapPicture::Map map, const QPointF& region) {
    QString text = Position(region.x(), region.y());
    const bool error = map == MapPicture::Map::Error;
    if (data.coarse.size() != static_cast<std::size_t>(kCoarseCells))
        return error ? text + QCoreApplication::translate("ProbeText", ": no exact solution to compare with") : text;
    // The coarse cell the map draws at this place: fine cell (2i, 2j) and its neighbours.
    const int i = std::clamp(static_cast<int>(std::floor(region.x())) / 2, 0, kCoarseSide - 1);
    const int j = std::clamp(static_cast<int>(std::floor(region.y())) / 2, 0, kCoarseSide - 1);
    const double value = data.coarse[static_cast<std::size_t>(i * kCoarseSide + j)];
    return text + (error ? QCoreApplication::translate("ProbeText", ": error %1")
                         : QCoreApplication::translate("ProbeText", ": residual %1"))
                      .arg(value, 0, 'g', 4);
}
