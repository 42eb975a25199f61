// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/field/Grid.h"
#include "core/settings/Region.h"
#include "core/settings/RelaxMethod.h"

// The relaxation solver's pieces, as free functions over 101 x 101 coarse grids.
//
// The potential V obeys Laplace's equation, d2V/dx2 + d2V/dy2 = 0, in the empty
// part of the square, with fixed (Dirichlet) values on the walls (each wall's
// charge times 1/99) and on the 3 x 3 block of cells around each electron
// (1.0). On the grid the equation says that every free cell equals the mean of
// its four neighbours, so relaxation repeats that averaging until the grid
// stops changing:
//   - Jacobi (the plain sweep): every new value is the mean of the old
//     neighbours, read from the other grid;
//   - Gauss-Seidel: the neighbours above and to the left have already been
//     replaced in this sweep and their new values are read, which roughly
//     halves the number of sweeps;
//   - successive over-relaxation: each Gauss-Seidel value is pushed past the
//     mean, V' = 1.3 * mean + (1 - 1.3) * V, which shortens the slow approach
//     of the smooth error further.
// The mean absolute change of a double sweep decides when to stop. Every
// average is summed in double and rounded once to float when stored.

// The source grid: 0 inside, a 3 x 3 block of 1.0 around each electron's cell
// (cells outside the grid skipped; a coordinate that is not a number or lies
// beyond +-1e6 places no block), then the walls, whose later writes decide the
// corners. At most MAX_ELECTRONS electrons are placed.
void BuildSourceGrid(const float* x, const float* y, int electrons, const WallCharges& walls, float* source);

// A double sweep over the interior: b from a, a from b. Cells that are exactly
// 1.0 in `held` are held at 1.0; pass the source grid as built, whose 1.0
// cells are the electrons' blocks (a cell whose potential merely reaches 1.0,
// as it can under walls charged above 99, must go on relaxing). The edges are
// never written.
void DoubleSweep(SweepMode mode, const float* held, float* a, float* b);

// The sum of |a - b| over the interior, accumulated in float as the
// convergence test has it.
float SumOfChanges(const float* a, const float* b);

// The sum divided by every cell of the grid (10201), rounded once.
float MeanChange(float changeSum);
