// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Successive over-relaxation at any factor omega, in two sweep orders.
//
// Each free cell is moved past the mean of its four neighbours,
// V' = omega * mean + (1 - omega) * V. For 1 < omega < 2 this converges, and
// the closer omega is to the optimum 2 / (1 + sin(pi / 100)) the faster the
// smoothest error decays: at 1.3 its factor per sweep is about 0.999, at the
// optimum about 0.94. Two orders:
//   - the lexicographic order of method 2 (i outer, j inner, the cells above
//     and to the left already new), in float with every sum in double and
//     rounded once when stored, exactly the arithmetic of method 2: at
//     omega = 1.3 it gives method 2's bits;
//   - red-black order: the cells with i + j even first, then the odd ones.
//     A cell's four neighbours all have the other colour, so each half is
//     independent of its own order; this order is the one multigrid smooths
//     with and the one a parallel machine can run. It keeps its grid in
//     double.
// Cells exactly 1.0 in `held` (the source grid: the electron blocks) are held
// at 1.0; the edges are never written.

// A double sweep in method 2's order and precision: b from a, then a from b.
void SorDoubleSweep(float omega, const float* held, float* a, float* b);

// One step of red-black SOR: two sweeps, each the red half then the black
// half, over a 101 x 101 double grid.
void RedBlackSorStep(double omega, const float* held, double* grid);
