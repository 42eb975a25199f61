// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/BestKnownEnergies.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/model/EnergyGradient.h"

namespace {

// Exact float equality, so a wall at 9.999 finds no entry, and neither does one differing wall.
bool AllWalls(const WallCharges& walls, float charge) {
    return walls.top == charge && walls.bottom == charge && walls.left == charge && walls.right == charge;
}

// The longest result, such as -1.23457e-308, takes 13 characters, well within the buffer.
std::string SixDigits(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Only the first %1 is replaced; a pattern without one comes back unchanged.
std::string Substitute(std::string_view pattern, const std::string& value) {
    std::string out(pattern);
    if (const auto at = out.find("%1"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

}  // namespace

const BestKnownEntry* FindBestKnown(const WallCharges& walls, int n) {
    // A linear scan; the pointer returned is into the static table, so the caller must not free
    // it.
    for (int k = 0; k < kBestKnownEntryCount; ++k) {
        const BestKnownEntry& entry = kBestKnownEntries[k];
        if (entry.electrons == n && AllWalls(walls, entry.walls)) return &entry;
    }
    return nullptr;
}

double EnergyInDouble(const float* x, const float* y, int n, const WallCharges& walls) {
    // A negative n counts as 0 here, since its conversion to size_t would ask for an enormous
    // vector.
    std::vector<double> xy(static_cast<std::size_t>(2 * (n > 0 ? n : 0)));
    for (std::size_t i = 0; i < xy.size() / 2; ++i) {
        xy[2 * i] = x[i];
        xy[2 * i + 1] = y[i];
    }
    return EnergyWithGradient(xy.data(), n, walls, nullptr);
}

BestKnownComparison CompareWithBestKnown(const float* x, const float* y, int n, const WallCharges& walls) {
    BestKnownComparison c;
    const BestKnownEntry* entry = FindBestKnown(walls, n);
    // Leaves before the positions are read, with standing still None and the numbers 0.
    if (entry == nullptr) return c;
    c.energy = EnergyInDouble(x, y, n, walls);
    c.best = entry->energy;
    c.difference = c.energy - c.best;
    // Tested first because a NaN fails both comparisons below and would end as Below. The
    // tolerance scales with the entry: for a best of 250, differences up to 0.00025 count as
    // Equal.
    if (!std::isfinite(c.energy))
        c.standing = BestKnownStanding::Above;
    else if (std::fabs(c.difference) <= kBestKnownTolerance * std::fabs(c.best))
        c.standing = BestKnownStanding::Equal;
    else
        c.standing = c.difference > 0.0 ? BestKnownStanding::Above : BestKnownStanding::Below;
    return c;
}

std::string DescribeBestKnown(const BestKnownComparison& c, const BestKnownWording& wording) {
    switch (c.standing) {
    case BestKnownStanding::None: return {};
    case BestKnownStanding::Equal: return wording.equal;
    case BestKnownStanding::Above: return Substitute(wording.above, SixDigits(c.difference));
    // The difference is negative here, so the sign is turned: -1.5e-05 reads "1.5e-05 below".
    case BestKnownStanding::Below: return Substitute(wording.below, SixDigits(-c.difference));
    }
    return {};
}
