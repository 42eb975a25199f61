// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/Multigrid.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>

#include "core/field/Grid.h"

namespace {

constexpr int kSmoothingSweeps = 2;  // before and after the coarse correction
constexpr int kLevels = 3;           // 101, 51, 26 cells a side

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

std::size_t At(int side, int i, int j) { return static_cast<std::size_t>(i * side + j); }

// Half a red-black Gauss-Seidel sweep: each free cell of one colour solves
// its own equation with its neighbours as they are.
void SmoothColour(int side, const char* free, double* u, const double* f, int colour) {
    for (int i = 1; i < side - 1; ++i) {
        for (int j = 1 + ((i + 1 + colour) & 1); j < side - 1; j += 2) {
            const int p = i * side + j;
            if (free[p] == 0) continue;
            u[p] = 0.25 * (f[p] + u[p - side] + u[p + side] + u[p - 1] + u[p + 1]);
        }
    }
}

void Residual(int side, const char* free, const double* u, const double* f, double* r) {
    for (int p = 0; p < side * side; ++p) r[p] = 0.0;
    for (int i = 1; i < side - 1; ++i) {
        for (int j = 1; j < side - 1; ++j) {
            const int p = i * side + j;
            if (free[p] != 0) r[p] = f[p] - (4.0 * u[p] - u[p - side] - u[p + side] - u[p - 1] - u[p + 1]);
        }
    }
}

// Full weighting of the fine residual onto the coarse free cells, times 4:
// the coarse equation's spacing is twice the fine one.
void Restrict(int fineSide, const double* r, int coarseSide, const char* coarseFree, double* f) {
    for (int p = 0; p < coarseSide * coarseSide; ++p) f[p] = 0.0;
    for (int ci = 1; ci < coarseSide - 1; ++ci) {
        for (int cj = 1; cj < coarseSide - 1; ++cj) {
            if (coarseFree[At(coarseSide, ci, cj)] == 0) continue;
            const int p = (2 * ci) * fineSide + 2 * cj;
            const double centre = r[p];
            const double edges = r[p - fineSide] + r[p + fineSide] + r[p - 1] + r[p + 1];
            const double corners =
                r[p - fineSide - 1] + r[p - fineSide + 1] + r[p + fineSide - 1] + r[p + fineSide + 1];
            f[At(coarseSide, ci, cj)] = 0.25 * (4.0 * centre + 2.0 * edges + corners);
        }
    }
}

// Adds the bilinear interpolation of the coarse correction to the fine free
// cells.
void Prolong(int coarseSide, const double* e, int fineSide, const char* fineFree, double* u) {
    for (int i = 1; i < fineSide - 1; ++i) {
        const int ci = i / 2;
        const bool iOdd = (i & 1) != 0;
        for (int j = 1; j < fineSide - 1; ++j) {
            const int p = i * fineSide + j;
            if (fineFree[p] == 0) continue;
            const int cj = j / 2;
            const bool jOdd = (j & 1) != 0;
            const double* c = e + ci * coarseSide + cj;
            double value;
            if (!iOdd && !jOdd)
                value = c[0];
            else if (iOdd && !jOdd)
                value = 0.5 * (c[0] + c[coarseSide]);
            else if (!iOdd && jOdd)
                value = 0.5 * (c[0] + c[1]);
            else
                value = 0.25 * (c[0] + c[1] + c[coarseSide] + c[coarseSide + 1]);
            u[p] += value;
        }
    }
}

}  // namespace

// The coarsest level's free cells as unknowns of one factorised matrix.
struct Multigrid::CoarseSolver {
    std::vector<int> unknownOf;  // cell -> unknown, or -1
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt;
    Eigen::VectorXd rhs, solution;

    explicit CoarseSolver(const Level& level) {
        const int side = level.side;
        unknownOf.assign(static_cast<std::size_t>(side * side), -1);
        int n = 0;
        for (int p = 0; p < side * side; ++p)
            if (level.free[static_cast<std::size_t>(p)] != 0) unknownOf[static_cast<std::size_t>(p)] = n++;
        std::vector<Eigen::Triplet<double>> entries;
        for (int p = 0; p < side * side; ++p) {
            const int u = unknownOf[static_cast<std::size_t>(p)];
            if (u < 0) continue;
            entries.emplace_back(u, u, 4.0);
            for (const int q : {p - side, p + side, p - 1, p + 1}) {
                const int v = unknownOf[static_cast<std::size_t>(q)];
                if (v >= 0 && v > u) entries.emplace_back(v, u, -1.0);
            }
        }
        SparseMatrix lower(n, n);
        lower.setFromTriplets(entries.begin(), entries.end());
        ldlt.compute(lower);
        rhs.resize(n);
    }

    void Solve(const Level& level, double* u, const double* f) {
        const int cells = level.side * level.side;
        for (int p = 0; p < cells; ++p)
            if (const int k = unknownOf[static_cast<std::size_t>(p)]; k >= 0) rhs[k] = f[p];
        solution = ldlt.solve(rhs);
        for (int p = 0; p < cells; ++p) {
            const int k = unknownOf[static_cast<std::size_t>(p)];
            u[p] = k >= 0 ? solution[k] : 0.0;
        }
    }
};

Multigrid::Multigrid(const float* source) {
    m_levels.resize(kLevels);
    Level& finest = m_levels[0];
    finest.side = kCoarseSide;
    finest.free.assign(kCoarseCells, 0);
    for (int i = 1; i < kCoarseSide - 1; ++i)
        for (int j = 1; j < kCoarseSide - 1; ++j)
            finest.free[At(kCoarseSide, i, j)] = source[At(kCoarseSide, i, j)] != 1.0f ? 1 : 0;

    for (std::size_t l = 1; l < m_levels.size(); ++l) {
        const Level& fine = m_levels[l - 1];
        Level& coarse = m_levels[l];
        coarse.side = (fine.side + 1) / 2;
        const auto cells = static_cast<std::size_t>(coarse.side * coarse.side);
        coarse.free.assign(cells, 0);
        coarse.u.assign(cells, 0.0);
        coarse.f.assign(cells, 0.0);
        coarse.r.assign(cells, 0.0);
        for (int ci = 1; ci < coarse.side - 1; ++ci) {
            for (int cj = 1; cj < coarse.side - 1; ++cj) {
                // Held where the finer counterpart or one of its four
                // neighbours is held. Holding only the counterpart lets a
                // coarse correction pull against fine cells it cannot see,
                // and the cycle diverges near the electron blocks.
                const int fi = 2 * ci;
                const int fj = 2 * cj;
                const auto heldAt = [&](int i, int j) {
                    return i > 0 && j > 0 && i < fine.side - 1 && j < fine.side - 1 &&
                           fine.free[At(fine.side, i, j)] == 0;
                };
                const bool free = !heldAt(fi, fj) && !heldAt(fi - 1, fj) && !heldAt(fi + 1, fj) &&
                                  !heldAt(fi, fj - 1) && !heldAt(fi, fj + 1);
                coarse.free[At(coarse.side, ci, cj)] = free ? 1 : 0;
            }
        }
    }
    m_levels[0].r.assign(kCoarseCells, 0.0);
    m_coarse = std::make_unique<CoarseSolver>(m_levels.back());
}

Multigrid::~Multigrid() = default;

void Multigrid::VCycle(double* u, const double* f) { Cycle(0, u, f); }

void Multigrid::Cycle(std::size_t l, double* u, const double* f) {
    Level& level = m_levels[l];
    if (l + 1 == m_levels.size()) {
        m_coarse->Solve(level, u, f);
        return;
    }
    const char* free = level.free.data();
    for (int s = 0; s < kSmoothingSweeps; ++s) {
        SmoothColour(level.side, free, u, f, 0);
        SmoothColour(level.side, free, u, f, 1);
    }
    Residual(level.side, free, u, f, level.r.data());
    Level& coarse = m_levels[l + 1];
    Restrict(level.side, level.r.data(), coarse.side, coarse.free.data(), coarse.f.data());
    std::fill(coarse.u.begin(), coarse.u.end(), 0.0);
    Cycle(l + 1, coarse.u.data(), coarse.f.data());
    Prolong(coarse.side, coarse.u.data(), level.side, free, u);
    for (int s = 0; s < kSmoothingSweeps; ++s) {
        SmoothColour(level.side, free, u, f, 1);
        SmoothColour(level.side, free, u, f, 0);
    }
}
