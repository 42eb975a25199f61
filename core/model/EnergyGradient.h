// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Region.h"

// The energy of a configuration (the walls' and the pairs' terms, as
// ComputeEnergyOf has them) and its gradient, in double, for a local
// optimiser. The n electrons are given as xy[2i] = x_i, xy[2i + 1] = y_i.
//
// With the wall factor c = 100 * W * k (k the float nearest 1/202) a wall
// adds c * phi(s, d), phi = asinh(s / d) + asinh((L - s) / d), where d is the
// electron's distance from the wall's line, s the length from the wall's
// start to the electron's foot and L = 202:
//   d phi / d s = 1 / rho1 - 1 / rho2,
//   d phi / d d = -(s / rho1 + (L - s) / rho2) / d,
// with rho1 = sqrt(s^2 + d^2) and rho2 = sqrt((L - s)^2 + d^2), the distances
// to the wall's two ends. A pair adds 100 / r, whose gradient is
// -100 (r_i - r_j) / r^3 on electron i and the opposite on j.

// The energy; the gradient's 2n components go to gradient unless it is null.
double EnergyWithGradient(const double* xy, int n, const WallCharges& walls, double* gradient);
