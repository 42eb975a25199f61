// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapData.h"

#include <algorithm>

#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "core/settings/Region.h"

namespace MapPicture {

// Copies out of the simulation's arrays just what one kind of map is drawn from, returning early
// for the charges map and for the two coarse-grid maps, which take nothing else.
Data DataOf(Map map, const Source& source) {
    Data data;
    if (map == Map::Charges || map == Map::Potential || map == Map::Field) {
        // A missing x or y array counts as no electrons.
        const int count = source.x && source.y ? std::clamp(source.count, 0, MAX_ELECTRONS) : 0;
        data.electrons.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) data.electrons.push_back({source.x[k], source.y[k]});
    }
    if (map == Map::Charges) return data;
    if (map == Map::Error || map == Map::Residual) {
        if (source.coarse) data.coarse.assign(source.coarse, source.coarse + kCoarseCells);
        return data;
    }
    // Only the coarse array may be null: here fine, and for the field map field, must hold
    // kFineCells values.
    data.fine.assign(source.fine, source.fine + kFineCells);
    if (map == Map::Field) {
        data.field.assign(source.field, source.field + kFineCells);
        data.fieldStrength = FieldStrengthMaximum(source.fine);
    }
    return data;
}

}  // namespace MapPicture
