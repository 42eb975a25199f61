// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/EnergyGradient.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr double kScale = 100.0;
constexpr double kLength = kRegionSize;
// The float nearest 1/202, as the energy kernel multiplies by it.
constexpr double kInverseLength = static_cast<double>(1.0f / kRegionSize);

// A wall of factor c at distance d, its foot s along it: the energy, and the
// derivatives by s and by d added to ds and dd. The two asinh terms share the
// distances to the wall's ends: asinh(s / d) = ln((s + rho1) / d), so their
// sum is one logarithm. Inside the square s and L - s are positive, so no sum
// cancels.
double WallTerm(double c, double s, double d, double& ds, double& dd) {
    const double rest = kLength - s;
    const double rho1 = std::sqrt(s * s + d * d);
    const double rho2 = std::sqrt(rest * rest + d * d);
    ds += c * (1.0 / rho1 - 1.0 / rho2);
    dd -= c * (s / rho1 + rest / rho2) / d;
    return c * std::log((s + rho1) * (rest + rho2) / (d * d));
}

}  // namespace

double EnergyWithGradient(const double* xy, int n, const WallCharges& walls, double* gradient) {
    const double top = kScale * static_cast<double>(walls.top) * kInverseLength;
    const double bottom = kScale * static_cast<double>(walls.bottom) * kInverseLength;
    const double left = kScale * static_cast<double>(walls.left) * kInverseLength;
    const double right = kScale * static_cast<double>(walls.right) * kInverseLength;
    // The pairs' loop runs over separate x and y arrays and gathers each
    // electron's force in its own arrays, so it streams through memory.
    const auto count = static_cast<std::size_t>(n > 0 ? n : 0);
    std::vector<double> px(count), py(count), gx(count, 0.0), gy(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        px[i] = xy[2 * i];
        py[i] = xy[2 * i + 1];
    }

    double energy = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = px[i];
        const double y = py[i];
        double dx = 0.0;
        double dy = 0.0;
        double byBottomDistance = 0.0;
        double byRightDistance = 0.0;
        energy += WallTerm(top, x, y, dx, dy);
        energy += WallTerm(bottom, x, kLength - y, dx, byBottomDistance);
        energy += WallTerm(left, y, x, dy, dx);
        energy += WallTerm(right, y, kLength - x, dy, byRightDistance);
        // The distances from the bottom and right walls fall as y and x grow.
        dy -= byBottomDistance;
        dx -= byRightDistance;

        double pairs = 0.0;
        for (std::size_t j = i + 1; j < count; ++j) {
            const double rx = x - px[j];
            const double ry = y - py[j];
            const double inverse = 1.0 / std::sqrt(rx * rx + ry * ry);
            pairs += inverse;
            const double f = kScale * inverse * inverse * inverse;
            dx -= f * rx;
            dy -= f * ry;
            gx[j] += f * rx;
            gy[j] += f * ry;
        }
        energy += kScale * pairs;
        gx[i] += dx;
        gy[i] += dy;
    }
    if (gradient != nullptr) {
        for (std::size_t i = 0; i < count; ++i) {
            gradient[2 * i] = gx[i];
            gradient[2 * i + 1] = gy[i];
        }
    }
    return energy;
}
