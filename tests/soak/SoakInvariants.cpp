// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/SoakInvariants.h"

#include <cmath>
#include <cstdio>

#include "core/model/ChargeSystem.h"

namespace {

// A coordinate at or beyond a wall line has an infinite or undefined energy,
// so the annealing never accepts one; folding alone may leave a coordinate
// anywhere in (0, 202).
bool InsideRegion(float v) { return std::isfinite(v) && v > 0.0f && v < kRegionSize; }

std::string Describe(const char* what, int index, float value) {
    char text[128];
    // Nine significant digits tell any two floats apart: the largest float below 202 prints as
    // 201.999985, where plain %g would round it to 202 and hide why it passed or failed.
    std::snprintf(text, sizeof text, "%s[%d] = %.9g", what, index, static_cast<double>(value));
    return text;
}

// Goes electron by electron, x before y, and stops at the first bad coordinate; an empty string
// means all n pairs are inside.
std::string FindOutsidePosition(const char* xName, const float* x, const char* yName, const float* y, int n) {
    for (int i = 0; i < n; ++i) {
        if (!InsideRegion(x[i])) return Describe(xName, i, x[i]) + " is outside the region (0, 202)";
        if (!InsideRegion(y[i])) return Describe(yName, i, y[i]) + " is outside the region (0, 202)";
    }
    return {};
}

std::string FindNonFinite(const char* name, const float* grid, int cells) {
    for (int i = 0; i < cells; ++i)
        if (!std::isfinite(grid[i])) return Describe(name, i, grid[i]) + " is not finite";
    return {};
}

}  // namespace

std::string FindBrokenInvariant(const CChargeSystem& system) {
    const int n = system.GetElectronCount();
    // The count bounds the loops over the position arrays, so a bad one returns before any
    // position is read.
    if (n < 1 || n > MAX_ELECTRONS) return "the electron count " + std::to_string(n) + " is outside 1 to 128";
    std::string broken = FindOutsidePosition("m_x", system.m_x, "m_y", system.m_y, n);
    // Each later check runs only while nothing has been found, so the first breach is the one
    // reported. Position slots from n up are not examined, whereas the grids are scanned over all
    // kFineCells.
    if (broken.empty()) broken = FindOutsidePosition("m_bestX", system.m_bestX, "m_bestY", system.m_bestY, n);
    if (broken.empty()) broken = FindNonFinite("m_fineGrid", system.m_fineGrid, kFineCells);
    if (broken.empty()) broken = FindNonFinite("m_fieldGrid", system.m_fieldGrid, kFineCells);
    return broken;
}
