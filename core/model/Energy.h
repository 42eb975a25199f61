// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Region.h"

// Physics. Every electron is a unit point charge, and each wall a straight
// segment of length 202 carrying its total charge W spread evenly, W / 202 per
// unit length. The energy has two parts:
//   - Coulomb repulsion of every pair: 1 / r_ij, r_ij the distance between
//     electrons i and j (units in which the Coulomb constant is 1);
//   - every electron in the potential of the four charged walls: a uniformly
//     charged segment of line density lambda has, at a point at distance d
//     from its line whose foot cuts it into lengths a and b, the potential
//     lambda * integral of ds / sqrt(s^2 + d^2) = lambda * (asinh(a/d) + asinh(b/d)).
// Lower energy means a more relaxed arrangement: annealing lowers it, and the
// electrons of a conductor spread out towards the walls.
//
// The electrostatic energy of n unit charges at (x[i], y[i]) in the square
// 0..202 whose walls carry the total charges top, bottom, left and right:
//   E = 100 * ( sum_{i<j} 1/r_ij
//             + sum_i sum_walls (W * k) * (asinh(a/d) + asinh(b/d)) )
// with k the float nearest 1/202, d the distance of the electron from the
// wall's line and a, b the lengths its foot cuts the wall into; each asinh is
// written ln((a + sqrt(a^2 + d^2)) / d). Two electrons at one point give
// +infinity; an electron outside the square gives a non-number.

// The fast kernel: vectorised where the processor allows, chosen at run time.
float ComputeEnergyOf(const float* x, const float* y, int n, const WallCharges& walls);

// Straight loops in double, as the formula reads: the reference the fast kernel
// is measured and tested against.
float ComputeEnergyReference(const float* x, const float* y, int n, const WallCharges& walls);
