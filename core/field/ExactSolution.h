// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/field/Grid.h"

// The exact solution of the grid problem that relaxation approaches.
//
// On the 101 x 101 coarse grid the relaxation's fixed point is the discrete
// Laplace equation: every free interior cell equals the mean of its four
// neighbours, 4 V(p) - sum of the neighbours = 0, while the edge cells keep
// their wall values and the interior cells that are exactly 1.0 in the source
// grid (the electron blocks) stay at 1.0. Moving the fixed values to the
// right-hand side leaves a symmetric positive definite system, solved here
// directly, in double, by a sparse Cholesky (LDL^T) factorisation. Its answer
// is what every relaxation method converges to, so the distance of a published
// potential from it is the relaxation's true error, not its mean change.

// How far a coarse potential lies from the exact one over the 99 x 99
// interior cells (the held cells count, with their difference of 0).
struct PotentialError {
    double largest = 0.0;  // the largest |V - exact|
    double mean = 0.0;     // the sum of |V - exact| over 9801 cells
};

inline constexpr int kInteriorSide = kCoarseSide - 2;
inline constexpr int kInteriorCells = kInteriorSide * kInteriorSide;

// The solution of one source grid.
class ExactSolution {
public:
    // The potential of every coarse cell, in double: the edges as in the
    // source, the held cells 1.0.
    const double* Potential() const { return m_potential.data(); }
    double At(int i, int j) const { return m_potential[static_cast<std::size_t>(i * kCoarseSide + j)]; }

    // True when this is the solution of a source grid with these contents.
    bool IsFor(const float* source) const;

    // The distance of a published coarse potential from the solution.
    PotentialError ErrorOf(const float* coarse) const;

    // The solution as the relaxation would publish it: the coarse grid
    // rounded once to float, and the fine grid interpolated from that.
    void ToCoarse(float* coarse) const;
    void ToFine(float* fine) const;

    int HeldCells() const { return m_heldCells; }

private:
    friend class ExactSolutionCache;
    ExactSolution() = default;  // made only by the cache, which fills it

    std::vector<float> m_source;
    std::vector<double> m_potential;
    int m_heldCells = 0;
};

// Solves source grids and keeps the last solution, so that relaxations of the
// same charges (another method, a rerun) are not solved again.
//
// The matrix always has the pattern of the whole 99 x 99 interior: a held cell
// keeps its row with a diagonal of 1 and its couplings stored as zeros. The
// pattern never changes, so its fill-reducing (minimum degree) ordering and
// symbolic analysis are done once, at the first solve, and every later source
// costs one numeric factorisation and one solve.
class ExactSolutionCache {
public:
    ExactSolutionCache();
    ~ExactSolutionCache();
    ExactSolutionCache(const ExactSolutionCache&) = delete;
    ExactSolutionCache& operator=(const ExactSolutionCache&) = delete;

    // The solution of a 101 x 101 source grid; the reference stays valid until
    // the next call with other contents.
    const ExactSolution& Solve(const float* source);

    // The solution kept, or nullptr before the first solve.
    const ExactSolution* Last() const { return m_hasSolution ? &m_solution : nullptr; }

    // Number of factorisations made (a cache hit makes none).
    int Factorisations() const { return m_factorisations; }

private:
    struct Factorisation;
    std::unique_ptr<Factorisation> m_factorisation;
    ExactSolution m_solution;
    bool m_hasSolution = false;
    int m_factorisations = 0;
};
