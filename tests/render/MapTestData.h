// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "core/field/FineGrid.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "render/MapPicture.h"

// What a map is drawn from, for a potential given as u(row, column) on the
// fine grid: the potential, its field and the field's strongest value.
template <typename Potential>
MapPicture::Data DataOfPotential(Potential u) {
    MapPicture::Data data;
    data.fine.resize(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c) data.fine[r * kFineSide + c] = static_cast<float>(u(r, c));
    data.field.resize(kFineCells);
    ComputeField(data.fine.data(), data.field.data());
    data.fieldStrength = FieldStrengthMaximum(data.fine.data());
    return data;
}

// A cone of potential, 1 at cell (101, 101) and falling by 0.004 a region unit.
inline MapPicture::Data ConePotential() {
    return DataOfPotential([](int r, int c) { return 1.0 - 0.004 * std::hypot(r - 101.0, c - 101.0); });
}
