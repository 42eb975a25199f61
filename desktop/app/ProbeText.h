// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "render/MapData.h"

class CChargeSystem;

// The probe's line in the status bar while the pointer is over a map.

// Over the potential or the field map, read from the fine potential grid that
// map was drawn from (kFineCells values; none: the position alone): the
// position (one decimal, as given), the potential V there and E = -grad V of
// that same potential (|E| in potential units per region unit, its direction
// in degrees from +x, counter-clockwise as seen on the screen); with two pins,
// also the potential's change from the first to the second and their distance.
QString PotentialProbeText(const std::vector<float>& fine, const QPointF& region, const std::vector<QPointF>& pins);

// Over the electron-charges map: the position and, near an electron, its
// number (from 1), its position and the distance to its nearest neighbour.
QString ChargesProbeText(const CChargeSystem& system, const QPointF& region);

// Over the error or residual map: the position and the value that map shows
// at the coarse cell under it (its own grid, as drawn); without an exact
// solution, that the error map has none.
QString LabProbeText(const MapPicture::Data& data, MapPicture::Map map, const QPointF& region);
