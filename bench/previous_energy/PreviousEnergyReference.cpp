// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "bench/previous_energy/PreviousEnergy.h"

float previous_energy::Reference(const float* x, const float* y, int n, const WallCharges& walls) {
    double pair = 0.0;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const double dx = static_cast<double>(x[i]) - x[j];
            const double dy = static_cast<double>(y[i]) - y[j];
            pair += 1.0 / std::sqrt(dx * dx + dy * dy);
        }
    }

    // Charge per unit length: the wall's charge times the float nearest 1/202.
    const float perLength = 1.0f / 202.0f;
    const double top = static_cast<double>(walls.top) * perLength;
    const double bottom = static_cast<double>(walls.bottom) * perLength;
    const double left = static_cast<double>(walls.left) * perLength;
    const double right = static_cast<double>(walls.right) * perLength;

    // Potential of a uniformly charged segment at perpendicular distance d whose
    // foot cuts it into lengths a and b.
    const auto segment = [](double a, double b, double d) {
        return std::log((a + std::sqrt(a * a + d * d)) / d) + std::log((b + std::sqrt(b * b + d * d)) / d);
    };

    double wall = 0.0;
    for (int i = 0; i < n; ++i) {
        const double px = x[i];
        const double py = y[i];
        const double toRight = 202.0 - px;
        const double toBottom = 202.0 - py;
        wall += top * segment(px, toRight, py);
        wall += bottom * segment(px, toRight, toBottom);
        wall += left * segment(py, toBottom, px);
        wall += right * segment(py, toBottom, toRight);
    }
    return static_cast<float>(100.0 * (pair + wall));
}
