// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

// Geometric multigrid for the grid problem of the relaxation.
//
// Relaxation sweeps remove rough error (that varies from cell to cell) in a
// few sweeps but smooth error only very slowly, because a sweep moves
// information one cell. Smooth error on the 101 x 101 grid is rough error on a
// grid of half the resolution, so a V-cycle smooths, hands the residual down
// to a coarser grid, solves there for the correction, brings the correction
// back up and smooths again. The levels are 101 x 101, 51 x 51 (every second
// cell) and 26 x 26 (every fourth), whose 24 x 24 free cells are solved
// directly by a sparse Cholesky factorisation (Eigen's LDL^T) made once for
// the source grid. On every level the equation of a free cell is
// 4 u - (sum of its four neighbours) = f; the edges are fixed, and so are the
// held cells: the electron blocks on the finest level, and on a coarse level
// every cell whose finer counterpart or one of that cell's four neighbours is
// held, where the correction is 0. The residual goes down by full weighting (times 4, the
// ratio of the squared spacings), the correction comes up by bilinear
// interpolation, and only into free cells. The smoother is red-black
// Gauss-Seidel, two sweeps before the coarse correction and two after (a
// V(2,2) cycle), the ones after in the opposite colour order, so that one
// cycle from a zero start is a symmetric positive definite operator: the
// preconditioner conjugate gradient needs. Every grid is double.
class Multigrid {
public:
    // The hierarchy for one 101 x 101 source grid: its cells exactly 1.0 in
    // the interior are held, its edges are fixed.
    explicit Multigrid(const float* source);
    ~Multigrid();
    Multigrid(const Multigrid&) = delete;
    Multigrid& operator=(const Multigrid&) = delete;

    // One V-cycle on 4 u - sum = f at the free cells of the 101 x 101 grid
    // `u`, whose other cells keep their values.
    void VCycle(double* u, const double* f);

    // True for a free cell of the finest grid: interior and not held.
    bool IsFree(int p) const { return m_levels.front().free[static_cast<std::size_t>(p)] != 0; }

private:
    struct Level {
        int side = 0;
        std::vector<char> free;
        std::vector<double> u, f, r;  // the coarse levels' own grids
    };
    struct CoarseSolver;

    void Cycle(std::size_t level, double* u, const double* f);

    std::vector<Level> m_levels;
    std::unique_ptr<CoarseSolver> m_coarse;
};
