// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

#include "render/MapData.h"

class CChargeSystem;

// The probe's line in the status bar while the pointer is over a map.

// The probe's reading over the potential or the field map, read from the
// fine potential grid that map was drawn from (kFineCells values; none: the
// position alone): the position (one decimal, as given), the potential
// energy U of a test electron there and the force F = -grad U on it (|F| in
// U per region unit, its direction in degrees from +x, counter-clockwise as
// seen on the screen), and each pin's U with its change from pin 1 and the
// distance to it. The status bar's line and the large readout are both made
// of these pieces, so they cannot disagree.
struct PotentialProbe {
    QString position;   // "x 60.0, y 40.0"
    QString potential;  // "U 0.7000"; empty without a grid
    QString force;      // "|F| 0.005 per unit at 0°"; empty without a grid
    QStringList pins;   // "pin 1: U …", "pin 2: U …, ΔU … over … from pin 1", …
    QString pinPair;    // pins 1 and 2, as the status line ends: "pin 1 to 2: ΔU … over …"

    // The status bar's line.
    QString Line() const;
    // The readout's lines: the position, U, |F|, then every pin.
    QStringList ReadoutLines() const;
};
PotentialProbe ReadPotentialProbe(const std::vector<float>& fine, const QPointF& region,
                                  const std::vector<QPointF>& pins);
// The status bar's line of that reading.
QString PotentialProbeText(const std::vector<float>& fine, const QPointF& region, const std::vector<QPointF>& pins);

// Over the electron-charges map: the position and, near an electron, its
// number (from 1), its position and the distance to its nearest neighbour.
QString ChargesProbeText(const CChargeSystem& system, const QPointF& region);

// Over the error or residual map: the position and the value that map shows
// at the coarse cell under it (its own grid, as drawn); without an exact
// solution, that the error map has none.
QString LabProbeText(const MapPicture::Data& data, MapPicture::Map map, const QPointF& region);
