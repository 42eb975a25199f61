// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FieldArrows.h"

#include <algorithm>
#include <cmath>

#include "core/field/Grid.h"
#include "core/field/Probe.h"

std::vector<FieldArrow> ComputeFieldArrows(const float* fine, int spacing) {
    std::vector<FieldArrow> arrows;
    if (spacing < 1 || spacing > kFineSide) return arrows;
    const int count = kFineSide / spacing;
    const int first = (kFineSide - count * spacing) / 2 + spacing / 2;  // cell index of the first point

    std::vector<ProbeReading> readings;
    double strongest = 0.0;
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            const ProbeReading p = ProbeAt(fine, first + i * spacing + 0.5, first + j * spacing + 0.5);
            if (!(p.strength > 0.0) || !std::isfinite(p.strength)) continue;
            readings.push_back(p);
            strongest = std::max(strongest, p.strength);
        }
    }
    const double longest = kFieldArrowLongest * spacing;
    const double shortest = kFieldArrowShortest * spacing;
    for (const ProbeReading& p : readings) {
        // 0 at kFieldArrowDecades below the strongest, 1 at the strongest.
        const double share =
            std::clamp((std::log10(p.strength / strongest) + kFieldArrowDecades) / kFieldArrowDecades, 0.0, 1.0);
        const double half = (shortest + (longest - shortest) * share) * 0.5;
        const double ux = p.fieldX / p.strength, uy = p.fieldY / p.strength;
        FieldArrow a;
        a.centreX = p.cellX + 0.5;
        a.centreY = p.cellY + 0.5;
        a.tailX = a.centreX - ux * half;
        a.tailY = a.centreY - uy * half;
        a.headX = a.centreX + ux * half;
        a.headY = a.centreY + uy * half;
        a.strength = p.strength;
        arrows.push_back(a);
    }
    return arrows;
}
