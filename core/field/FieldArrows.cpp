// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FieldArrows.h"

#include <algorithm>
#include <cmath>

#include "core/field/Grid.h"
#include "core/field/Probe.h"

// Samples the field of a fine grid on a square lattice and turns the readings into arrows centred
// on their cells. ComputeFieldArrows makes two passes, because the cap that scales the arrows is a
// quantile of all the strengths: the first gathers usable readings, the second sizes and places
// the arrows. RoundCapAbove raises that quantile to a round number, and FieldArrowLength grows
// linearly up to the cap and stays level beyond it.
double RoundCapAbove(double strength) {
    if (!(strength > 0.0) || !std::isfinite(strength)) return 0.0;
    double decade = std::pow(10.0, std::floor(std::log10(strength)));
    // log10 may land a hair off a power of ten either way.
    if (decade > strength) decade /= 10.0;
    // A strength of 0.034 has decade 0.01 and gets 0.05; the tolerance keeps a value a rounding
    // error above 0.02 from jumping to 0.05.
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (step * decade >= strength * (1.0 - 1e-12)) return step * decade;
    return 10.0 * decade;
}

double FieldArrowLength(double strength, double cap, double capLength) {
    if (!(cap > 0.0) || !(strength > 0.0)) return 0.0;
    return capLength * std::min(strength / cap, 1.0);
}

FieldArrows ComputeFieldArrows(const float* fine, int spacing) {
    FieldArrows result;
    if (spacing < 1 || spacing > kFineSide) return result;
    // The cells left over are split between both sides: for a side of 202 and spacing 20, 10
    // points run from cell 11 to 191.
    const int count = kFineSide / spacing;
    const int first = (kFineSide - count * spacing) / 2 + spacing / 2;  // cell index of the first point

    std::vector<ProbeReading> readings;
    std::vector<double> strengths;
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            const ProbeReading p = ProbeAt(fine, first + i * spacing + 0.5, first + j * spacing + 0.5);
            // Zero strengths must go, since the second pass divides by the strength to get a
            // direction.
            if (!(p.strength > 0.0) || !std::isfinite(p.strength)) continue;
            readings.push_back(p);
            strengths.push_back(p.strength);
        }
    }
    if (readings.empty()) return result;
    const auto quantile =
        strengths.begin() + static_cast<std::ptrdiff_t>(std::ceil(kFieldArrowCapShare * strengths.size()) - 1.0);
    // This reorders strengths, so its entries no longer line up with readings; the loop below uses
    // each reading's own strength.
    std::nth_element(strengths.begin(), quantile, strengths.end());
    result.cap = RoundCapAbove(*quantile);
    result.capLength = kFieldArrowLongest * spacing;
    for (const ProbeReading& p : readings) {
        if (p.strength < kFieldArrowWeakest * result.cap) continue;
        const double half = FieldArrowLength(p.strength, result.cap, result.capLength) * 0.5;
        const double ux = p.fieldX / p.strength, uy = p.fieldY / p.strength;
        FieldArrow a;
        a.centreX = p.cellX + 0.5;
        a.centreY = p.cellY + 0.5;
        a.tailX = a.centreX - ux * half;
        a.tailY = a.centreY - uy * half;
        a.headX = a.centreX + ux * half;
        a.headY = a.centreY + uy * half;
        a.strength = p.strength;
        a.capped = p.strength > result.cap;
        result.arrows.push_back(a);
    }
    return result;
}
