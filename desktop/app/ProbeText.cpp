// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ProbeText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/display/ElectronProbe.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "core/model/ChargeSystem.h"

namespace {

// Turns a place on a map into the text of the probe. For the potential, ReadPotentialProbe fills a
// PotentialProbe with separate pieces of text, which Line joins into one line and ReadoutLines
// lists one below the other. The charges map and the error and residual maps build their single
// line directly. The position comes first in each text, and where there is nothing to read it can
// stand alone.
QString Position(double x, double y) {
    return QCoreApplication::translate("ProbeText", "x %L1, y %L2").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
}

}  // namespace

// Filled in stages, so an early return leaves the later pieces empty: without a full grid there is
// only the position, and without pins there are no pin texts.
PotentialProbe ReadPotentialProbe(const std::vector<float>& fine, const QPointF& region,
                                  const std::vector<QPointF>& pins) {
    PotentialProbe probe;
    probe.position = Position(region.x(), region.y());
    // ProbeAt gets a bare pointer and cannot see the length, so a grid of another size, an empty
    // one included, must stop here.
    if (fine.size() != std::size_t(kFineCells)) return probe;
    const ProbeReading here = ProbeAt(fine.data(), region.x(), region.y());
    // U is the potential energy of a test electron, the map's value; F =
    // -grad U the force on it, which points away from the electrons.
    probe.potential = QCoreApplication::translate("ProbeText", "U %L1").arg(double(here.potential), 0, 'f', 4);
    probe.force = QCoreApplication::translate("ProbeText", "|F| %L1 per unit at %L2\u00b0")
                      .arg(here.strength, 0, 'g', 3)
                      .arg(here.directionDegrees, 0, 'f', 0);
    if (pins.empty()) return probe;
    // The first pin is the reference for the others. Pins are kept oldest first, so when AddPin
    // drops the oldest, the differences are taken from the next one.
    const ProbeReading first = ProbeAt(fine.data(), pins[0].x(), pins[0].y());
    for (std::size_t k = 0; k < pins.size(); ++k) {
        const ProbeReading pin = k == 0 ? first : ProbeAt(fine.data(), pins[k].x(), pins[k].y());
        const QString number = QString::number(k + 1);
        if (k == 0) {
            probe.pins << QCoreApplication::translate("ProbeText", "pin %1: U %L2")
                              .arg(number)
                              .arg(double(pin.potential), 0, 'f', 4);
            continue;
        }
        const ProbeDifference d = CompareReadings(first, pin);
        probe.pins << QCoreApplication::translate("ProbeText", "pin %1: U %L2, \u0394U %L3 over %L4 from pin 1")
                          .arg(number)
                          .arg(double(pin.potential), 0, 'f', 4)
                          .arg(d.potentialChange, 0, 'f', 4)
                          .arg(d.distance, 0, 'f', 1);
        // Only the second pin fills pinPair. With three pins the readout has three pin lines,
        // while the single line still compares just pins 1 and 2.
        if (k == 1)
            probe.pinPair = QCoreApplication::translate("ProbeText", "pin 1 to 2: \u0394U %L1 over %L2")
                                .arg(d.potentialChange, 0, 'f', 4)
                                .arg(d.distance, 0, 'f', 1);
    }
    return probe;
}

QString PotentialProbe::Line() const {
    // An empty potential is the sign that no grid was read; force is empty then too.
    if (potential.isEmpty()) return position;
    QString line = QCoreApplication::translate("ProbeText", "%1: %2, %3").arg(position, potential, force);
    if (!pinPair.isEmpty()) line += QStringLiteral("   ") + pinPair;
    return line;
}

QStringList PotentialProbe::ReadoutLines() const {
    QStringList lines{position};
    if (!potential.isEmpty()) lines << potential << force;
    // With a grid and three pins this gives six lines: position, potential, force and one for each
    // pin.
    return lines + pins;
}

QString PotentialProbeText(const std::vector<float>& fine, const QPointF& region, const std::vector<QPointF>& pins) {
    return ReadPotentialProbe(fine, region, pins).Line();
}

QString ChargesProbeText(const CChargeSystem& system, const QPointF& region) {
    QString text = Position(region.x(), region.y());
    const int n = system.GetElectronCount();
    const int k = ElectronNear(system.m_x, system.m_y, n, region.x(), region.y());
    // A negative index means that no electron was found near the place, so it must not reach the
    // arrays below.
    if (k < 0) return text;
    const double nearest = NearestNeighbourDistance(system.m_x, system.m_y, n, k);
    // Indices count from 0 and the text from 1: index 0 is shown as electron 1.
    text += QCoreApplication::translate("ProbeText", ": electron %1 at (%L2, %L3)")
                .arg(k + 1)
                .arg(double(system.m_x[k]), 0, 'f', 1)
                .arg(double(system.m_y[k]), 0, 'f', 1);
    // A distance that is not finite is left out, so the text never shows "inf" or "nan".
    if (std::isfinite(nearest))
        text += QCoreApplication::translate("ProbeText", ", nearest neighbour %L1 away").arg(nearest, 0, 'f', 1);
    return text;
}

// Any map other than Error is worded as the residual. Without a coarse grid the error map says why
// it has no value, and the residual gives the position alone.
QString LabProbeText(const MapPicture::Data& data, MapPicture::Map map, const QPointF& region) {
    QString text = Position(region.x(), region.y());
    const bool error = map == MapPicture::Map::Error;
    if (data.coarse.size() != static_cast<std::size_t>(kCoarseCells))
        return error ? text + QCoreApplication::translate("ProbeText", ": no exact solution to compare with") : text;
    // The coarse cell the map draws at this place: fine cell (2i, 2j) and its neighbours.
    const int i = std::clamp(static_cast<int>(std::floor(region.x())) / 2, 0, kCoarseSide - 1);
    // Two fine cells share one coarse cell: y 37.6 floors to 37 and gives j = 18. The clamp keeps
    // a place on or beyond the edge inside the array.
    const int j = std::clamp(static_cast<int>(std::floor(region.y())) / 2, 0, kCoarseSide - 1);
    // The x index selects the block and y runs within it: i = 2, j = 3 reads cell 2 * kCoarseSide
    // + 3.
    const double value = data.coarse[static_cast<std::size_t>(i * kCoarseSide + j)];
    // The arg call binds to the bracketed clause, not to the whole sum, so the value goes into the
    // chosen wording only.
    return text + (error ? QCoreApplication::translate("ProbeText", ": error %1")
                         : QCoreApplication::translate("ProbeText", ": residual %1"))
                      .arg(value, 0, 'g', 4);
}
