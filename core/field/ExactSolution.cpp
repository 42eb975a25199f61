// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/ExactSolution.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/field/FineGrid.h"

namespace {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

// Interior cell c = (i - 1) * 99 + (j - 1) stands for coarse cell (i, j).
int CoarseOf(int c) { return (c / kInteriorSide + 1) * kCoarseSide + (c % kInteriorSide + 1); }

bool IsHeld(const float* source, int coarse) { return source[coarse] == 1.0f; }

// What every solve shares: the numbering of the unknowns and the pattern of
// the matrix, made once for the program's run.
//
// The unknowns are the 9801 interior cells, numbered in the minimum degree
// order of the five-point pattern, so the matrix is assembled already
// permuted and the factorisation needs no ordering of its own. Only the lower
// triangle is stored; each stored value is either a diagonal or the coupling
// of two neighbouring interior cells, whose value depends on whether either
// is held.
struct Pattern {
    std::vector<int> unknownOf;  // interior cell -> unknown
    std::vector<int> cellOf;     // unknown -> interior cell
    SparseMatrix lower;          // the pattern, values to be filled per source
    std::vector<int> slotA;      // for each stored value: its two interior cells
    std::vector<int> slotB;      // (equal for a diagonal)

    Pattern() {
        const auto neighbours = [](int c, auto&& visit) {
            const int i = c / kInteriorSide;
            const int j = c % kInteriorSide;
            if (i > 0) visit(c - kInteriorSide);
            if (i < kInteriorSide - 1) visit(c + kInteriorSide);
            if (j > 0) visit(c - 1);
            if (j < kInteriorSide - 1) visit(c + 1);
        };

        // The minimum degree ordering of the whole five-point Laplacian.
        std::vector<Eigen::Triplet<double>> entries;
        entries.reserve(5 * kInteriorCells);
        for (int c = 0; c < kInteriorCells; ++c) {
            entries.emplace_back(c, c, 4.0);
            neighbours(c, [&](int d) { entries.emplace_back(c, d, -1.0); });
        }
        SparseMatrix natural(kInteriorCells, kInteriorCells);
        natural.setFromTriplets(entries.begin(), entries.end());
        Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> order;
        Eigen::AMDOrdering<int>()(natural, order);
        // The ordering lists the new position's old index; its inverse gives
        // each old index its new position.
        const Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> position = order.inverse();
        unknownOf.resize(kInteriorCells);
        cellOf.resize(kInteriorCells);
        for (int c = 0; c < kInteriorCells; ++c) {
            unknownOf[static_cast<std::size_t>(c)] = position.indices()[c];
            cellOf[static_cast<std::size_t>(position.indices()[c])] = c;
        }

        entries.clear();
        for (int c = 0; c < kInteriorCells; ++c) {
            const int u = unknownOf[static_cast<std::size_t>(c)];
            entries.emplace_back(u, u, 0.0);
            neighbours(c, [&](int d) {
                const int v = unknownOf[static_cast<std::size_t>(d)];
                if (v > u) entries.emplace_back(v, u, 0.0);
            });
        }
        lower.resize(kInteriorCells, kInteriorCells);
        lower.setFromTriplets(entries.begin(), entries.end());
        lower.makeCompressed();
        slotA.resize(static_cast<std::size_t>(lower.nonZeros()));
        slotB.resize(slotA.size());
        const double* const first = lower.valuePtr();
        for (int column = 0; column < lower.outerSize(); ++column) {
            for (SparseMatrix::InnerIterator it(lower, column); it; ++it) {
                const auto slot = static_cast<std::size_t>(&it.valueRef() - first);
                slotA[slot] = cellOf[static_cast<std::size_t>(it.row())];
                slotB[slot] = cellOf[static_cast<std::size_t>(it.col())];
            }
        }
    }
};

const Pattern& ThePattern() {
    static const Pattern pattern;
    return pattern;
}

}  // namespace

struct ExactSolutionCache::Factorisation {
    SparseMatrix matrix = ThePattern().lower;
    // Natural ordering: the unknowns are numbered in a fill-reducing order
    // already.
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::NaturalOrdering<int>> ldlt;
    bool analysed = false;
    std::vector<char> held = std::vector<char>(kInteriorCells);
    Eigen::VectorXd rhs = Eigen::VectorXd(kInteriorCells);
};

ExactSolutionCache::ExactSolutionCache() = default;
ExactSolutionCache::~ExactSolutionCache() = default;

const ExactSolution& ExactSolutionCache::Solve(const float* source) {
    if (m_hasSolution && m_solution.IsFor(source)) return m_solution;
    if (!m_factorisation) m_factorisation = std::make_unique<Factorisation>();
    Factorisation& f = *m_factorisation;
    const Pattern& pattern = ThePattern();

    int heldCells = 0;
    for (int c = 0; c < kInteriorCells; ++c) {
        f.held[static_cast<std::size_t>(c)] = IsHeld(source, CoarseOf(c)) ? 1 : 0;
        heldCells += f.held[static_cast<std::size_t>(c)];
    }

    // A free cell's row is 4 V - (its free neighbours) = (its fixed
    // neighbours); a held cell's row is V = 1 and couples to nothing, so the
    // matrix stays symmetric.
    double* const values = f.matrix.valuePtr();
    for (std::size_t slot = 0; slot < pattern.slotA.size(); ++slot) {
        const int a = pattern.slotA[slot];
        const int b = pattern.slotB[slot];
        const bool anyHeld = f.held[static_cast<std::size_t>(a)] != 0 || f.held[static_cast<std::size_t>(b)] != 0;
        if (a == b)
            values[slot] = anyHeld ? 1.0 : 4.0;
        else
            values[slot] = anyHeld ? 0.0 : -1.0;
    }
    for (int c = 0; c < kInteriorCells; ++c) {
        const int p = CoarseOf(c);
        double fixed = 0.0;
        if (f.held[static_cast<std::size_t>(c)] != 0) {
            fixed = 1.0;
        } else {
            for (const int q : {p - kCoarseSide, p + kCoarseSide, p - 1, p + 1}) {
                const int i = q / kCoarseSide;
                const int j = q % kCoarseSide;
                const bool edge = i == 0 || i == kCoarseSide - 1 || j == 0 || j == kCoarseSide - 1;
                if (edge || IsHeld(source, q)) fixed += static_cast<double>(source[q]);
            }
        }
        f.rhs[pattern.unknownOf[static_cast<std::size_t>(c)]] = fixed;
    }

    if (!f.analysed) {
        f.ldlt.analyzePattern(f.matrix);
        f.analysed = true;
    }
    f.ldlt.factorize(f.matrix);
    ++m_factorisations;
    Eigen::VectorXd solution;
    if (f.ldlt.info() == Eigen::Success) {
        solution = f.ldlt.solve(f.rhs);
    } else {
        // Cannot happen for this positive definite system; should it, the
        // numbers say so rather than look plausible.
        solution = Eigen::VectorXd::Constant(kInteriorCells, std::numeric_limits<double>::quiet_NaN());
    }

    m_solution.m_source.assign(source, source + kCoarseCells);
    m_solution.m_potential.resize(kCoarseCells);
    for (int p = 0; p < kCoarseCells; ++p) m_solution.m_potential[static_cast<std::size_t>(p)] = source[p];
    for (int c = 0; c < kInteriorCells; ++c) {
        const int p = CoarseOf(c);
        m_solution.m_potential[static_cast<std::size_t>(p)] =
            f.held[static_cast<std::size_t>(c)] != 0 ? 1.0 : solution[pattern.unknownOf[static_cast<std::size_t>(c)]];
    }
    m_solution.m_heldCells = heldCells;
    m_hasSolution = true;
    return m_solution;
}

bool ExactSolution::IsFor(const float* source) const {
    return m_source.size() == static_cast<std::size_t>(kCoarseCells) &&
           std::memcmp(m_source.data(), source, sizeof(float) * kCoarseCells) == 0;
}

PotentialError ExactSolution::ErrorOf(const float* coarse) const {
    // Four running sums and maxima over the cells of a row, so the additions
    // and comparisons of neighbouring cells do not wait on each other: the
    // plot can afford the error at every relaxation step (a sixth of a step).
    constexpr int kLanes = 4;
    double sums[kLanes] = {};
    double largest[kLanes] = {};
    const auto take = [&](int lane, float published, double exact) {
        const double d = std::fabs(static_cast<double>(published) - exact);
        sums[lane] += d;
        largest[lane] = d > largest[lane] ? d : largest[lane];
    };
    for (int i = 1; i < kCoarseSide - 1; ++i) {
        const float* row = coarse + i * kCoarseSide;
        const double* exact = m_potential.data() + i * kCoarseSide;
        int j = 1;
        for (; j + kLanes <= kCoarseSide - 1; j += kLanes)
            for (int lane = 0; lane < kLanes; ++lane) take(lane, row[j + lane], exact[j + lane]);
        for (; j < kCoarseSide - 1; ++j) take(0, row[j], exact[j]);
    }
    PotentialError error;
    const double sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
    error.largest = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
    // A non-number is kept, so a broken potential never reads as close: the
    // differences are never negative, so only a non-number makes the sum one.
    if (std::isnan(sum)) error.largest = sum;
    error.mean = sum / kInteriorCells;
    return error;
}

void ExactSolution::ToCoarse(float* coarse) const {
    for (int p = 0; p < kCoarseCells; ++p) coarse[p] = static_cast<float>(m_potential[static_cast<std::size_t>(p)]);
}

void ExactSolution::ToFine(float* fine) const {
    std::vector<float> coarse(kCoarseCells);
    ToCoarse(coarse.data());
    InterpolateFine(coarse.data(), fine);
}
