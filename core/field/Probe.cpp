// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/Probe.h"

#include <cmath>

#include "core/field/Grid.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cell whose block covers the coordinate.
int CellOf(double coordinate) {
    if (!(coordinate >= 0.0)) return 0;  // below the square, or not a number
    if (coordinate >= kFineSide - 1) return kFineSide - 1;
    return static_cast<int>(coordinate);
}

double At(const float* fine, int r, int c) { return fine[r * kFineSide + c]; }

// dV along one axis at cell index i of a line of kFineSide values, per region
// unit: central over two units inside, one-sided over one unit at the ends.
template <class Value>
double Slope(int i, Value value) {
    if (i == 0) return value(1) - value(0);
    if (i == kFineSide - 1) return value(kFineSide - 1) - value(kFineSide - 2);
    return (value(i + 1) - value(i - 1)) * 0.5;
}

}  // namespace

ProbeReading ProbeAt(const float* fine, double x, double y) {
    ProbeReading p;
    p.x = x;
    p.y = y;
    p.cellX = CellOf(x);
    p.cellY = CellOf(y);
    p.potential = fine[p.cellX * kFineSide + p.cellY];
    const double dvdx = Slope(p.cellX, [&](int r) { return At(fine, r, p.cellY); });
    const double dvdy = Slope(p.cellY, [&](int c) { return At(fine, p.cellX, c); });
    p.fieldX = -dvdx;
    p.fieldY = -dvdy;
    p.strength = std::hypot(p.fieldX, p.fieldY);
    if (p.strength > 0.0) {
        // The screen's y runs downward: counter-clockwise on the screen is
        // toward -y in the region.
        double degrees = std::atan2(-p.fieldY, p.fieldX) * (180.0 / kPi);
        if (degrees < 0.0) degrees += 360.0;
        if (degrees >= 360.0) degrees -= 360.0;
        p.directionDegrees = degrees;
    }
    return p;
}

double FieldStrengthMaximum(const float* fine) {
    // The field map's magnitude before its normalisation, formed as the map
    // forms it (differences over two cells, rounded once to float), so that
    // the map's 1.0 is exactly this strength.
    float largest = 0.0f;
    for (int r = 1; r <= kFineSide - 2; ++r) {
        for (int c = 1; c <= kFineSide - 2; ++c) {
            const double dx = At(fine, r + 1, c) - At(fine, r - 1, c);
            const double dy = At(fine, r, c + 1) - At(fine, r, c - 1);
            const auto magnitude = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            if (magnitude > largest) largest = magnitude;
        }
    }
    return largest * 0.5;
}

ProbeDifference CompareReadings(const ProbeReading& a, const ProbeReading& b) {
    return {static_cast<double>(b.potential) - a.potential, std::hypot(b.x - a.x, b.y - a.y)};
}
