// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/FineGrid.h"
#include "core/field/Relaxation.h"
#include "tests/core/field/RelaxFixture.h"
#include "tests/core/field/SourceGrids.h"

namespace {

// The same problem solved independently: only the free cells are unknowns,
// assembled from triplets and solved by LU or by conjugate gradients.
enum class Independent { SparseLU, ConjugateGradient };

// Returns a full grid, indexed like the source. Edge and held cells keep their source value and
// act on the system through the right-hand side.
std::vector<double> IndependentSolve(const std::vector<float>& source, Independent how) {
    // -1 marks a cell of known value. Free cells get consecutive row numbers, so the matrix has no
    // empty rows.
    std::vector<int> unknown(kCoarseCells, -1);
    int n = 0;
    // Starting at 1 and stopping one short keeps the edges at -1. That is also what keeps the four
    // neighbour indices below inside the grid.
    for (int i = 1; i < kCoarseSide - 1; ++i)
        for (int j = 1; j < kCoarseSide - 1; ++j)
            if (source[Cell(i, j)] != 1.0f) unknown[Cell(i, j)] = n++;
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
    for (int p = 0; p < kCoarseCells; ++p) {
        if (unknown[p] < 0) continue;
        entries.emplace_back(unknown[p], unknown[p], 4.0);
        // One row states 4 V(p) minus the free neighbours = the sum of the known ones. A free cell
        // with one held neighbour at 1.0 and three free ones gets 4 on the diagonal, three entries
        // of -1 and 1.0 on the right.
        for (int q : {p - 1, p + 1, p - kCoarseSide, p + kCoarseSide}) {
            if (unknown[q] >= 0)
                entries.emplace_back(unknown[p], unknown[q], -1.0);
            else
                rhs[unknown[p]] += source[q];
        }
    }
    Eigen::SparseMatrix<double> matrix(n, n);
    matrix.setFromTriplets(entries.begin(), entries.end());
    Eigen::VectorXd solution;
    if (how == Independent::SparseLU) {
        Eigen::SparseLU<Eigen::SparseMatrix<double>> lu(matrix);
        solution = lu.solve(rhs);
    } else {
        // Both triangles are stored, and Lower | Upper makes the solver use them both; by default
        // it reads the lower one alone. The method needs a symmetric matrix, which holds here
        // because two free neighbours each enter -1 in the other's row.
        Eigen::ConjugateGradient<Eigen::SparseMatrix<double>, Eigen::Lower | Eigen::Upper> cg;
        // The tolerance is on the residual relative to the right-hand side, set far below the 1e-6
        // the comparison allows.
        cg.setTolerance(1e-12);
        cg.setMaxIterations(100000);
        cg.compute(matrix);
        solution = cg.solve(rhs);
    }
    // Starting from the source leaves the known cells exact when widened to double; the loop then
    // overwrites just the free ones.
    std::vector<double> potential(source.begin(), source.end());
    for (int p = 0; p < kCoarseCells; ++p)
        if (unknown[p] >= 0) potential[p] = solution[unknown[p]];
    return potential;
}

TEST(ExactSolution, ConstantBoundaryGivesAConstantInterior) {
    for (const float value : {0.0f, 0.1010101f, 1.0f, 55.5f}) {
        const std::vector<float> source = EdgesOnly([&](int, int) { return value; });
        ExactSolutionCache cache;
        const ExactSolution& exact = cache.Solve(source.data());
        // The bound is absolute near 0 and grows with the value: 1e-11 for 0, about 5.7e-10 for
        // 55.5.
        for (int p = 0; p < kCoarseCells; ++p)
            ASSERT_NEAR(exact.Potential()[p], value, 1e-11 * (1.0 + value)) << value << " at " << p;
    }
}

// The five-point average of a linear function is the function itself, so a
// linear boundary gives the same linear function inside. The values are
// multiples of 2^-10, exact in float.
TEST(ExactSolution, LinearBoundaryGivesTheLinearFunction) {
    // Over the grid this runs from about 0.027 at (0, 100) to about 0.516 at (100, 0), so no edge
    // value equals the 1.0 that marks held cells.
    const auto linear = [](int i, int j) { return 0.125 + i / 256.0 - j / 1024.0; };
    const std::vector<float> source = EdgesOnly([&](int i, int j) { return static_cast<float>(linear(i, j)); });
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    for (int i = 0; i < kCoarseSide; ++i)
        for (int j = 0; j < kCoarseSide; ++j) ASSERT_NEAR(exact.At(i, j), linear(i, j), 1e-12) << i << ", " << j;
}

// Held cells stay 1.0, edges keep the source, and every other interior cell
// is the mean of its four neighbours: the relaxation's fixed point.
TEST(ExactSolution, SatisfiesTheGridEquationWithTheHeldCells) {
    const std::vector<float> source = RandomSource(5, 40, {0.0f, 99.0f, 30.0f, 60.0f});
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    int held = 0;
    for (int i = 0; i < kCoarseSide; ++i) {
        for (int j = 0; j < kCoarseSide; ++j) {
            const int p = Cell(i, j);
            const double v = exact.Potential()[p];
            // Edges are sorted out first: a wall value may itself be 1.0, and such a cell must not
            // count as held.
            if (IsEdge(i, j)) {
                ASSERT_EQ(v, source[p]) << i << ", " << j;
            } else if (source[p] == 1.0f) {
                ASSERT_EQ(v, 1.0) << i << ", " << j;
                ++held;
            } else {
                const double* V = exact.Potential();
                const double mean = (V[p - 1] + V[p + 1] + V[p - kCoarseSide] + V[p + kCoarseSide]) / 4.0;
                // The neighbours may be free, held or edge cells, so this also checks that the
                // known values entered the equations of the cells beside them.
                ASSERT_NEAR(v, mean, 1e-13) << i << ", " << j;
            }
        }
    }
    EXPECT_EQ(exact.HeldCells(), held);
    // Forty separate blocks of nine cells would hold 360. Asking for more than half of that leaves
    // room for overlaps and still makes sure the held branch was really exercised.
    EXPECT_GT(held, 9 * 20);
}

struct AgreementCase {
    unsigned seed;
    int electrons;
    WallCharges walls;
    Independent how;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const AgreementCase& c, std::ostream* os) {
    *os << c.electrons << " electrons, walls " << c.walls.top << ',' << c.walls.bottom << ',' << c.walls.left << ','
        << c.walls.right << ", seed " << c.seed << (c.how == Independent::SparseLU ? ", SparseLU" : ", CG");
}

class ExactAgreement : public testing::TestWithParam<AgreementCase> {};

TEST_P(ExactAgreement, MatchesAnIndependentSparseSolve) {
    const AgreementCase& c = GetParam();
    const std::vector<float> source = RandomSource(c.seed, c.electrons, c.walls);
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    const std::vector<double> reference = IndependentSolve(source, c.how);
    double largest = 0.0;
    // Edge cells are left out because the reference merely copies them from the source.
    for (int i = 1; i < kCoarseSide - 1; ++i)
        for (int j = 1; j < kCoarseSide - 1; ++j)
            largest = std::max(largest, std::fabs(exact.At(i, j) - reference[Cell(i, j)]));
    EXPECT_LT(largest, 1e-6);
}

// Each solver meets both equal walls or mixed ones and few or many electrons. The wall of 10000
// scales by 1/99 to about 101, far above the held value of 1.0.
INSTANTIATE_TEST_SUITE_P(Grids, ExactAgreement,
                         testing::Values(AgreementCase{1, 9, {10, 10, 10, 10}, Independent::SparseLU},
                                         AgreementCase{2, 9, {10, 10, 10, 10}, Independent::ConjugateGradient},
                                         AgreementCase{3, 128, {0, 99, 50, 20}, Independent::SparseLU},
                                         AgreementCase{4, 1, {10000, 0, 0, 0}, Independent::ConjugateGradient}));

// Relaxed to the tightest tolerance, every method comes within a float's
// reach of the exact solution of the grid it was built from.
struct RelaxationCase {
    int method;
    WallCharges walls;
};

void PrintTo(const RelaxationCase& c, std::ostream* os) {
    *os << "method " << c.method << ", walls " << c.walls.top << ',' << c.walls.bottom << ',' << c.walls.left << ','
        << c.walls.right;
}

class ExactRelaxation : public testing::TestWithParam<RelaxationCase> {};

TEST_P(ExactRelaxation, ARelaxationToTheTightestToleranceReachesTheExactSolution) {
    const RelaxationCase& c = GetParam();
    RelaxFixture fixture;
    CChargeSystem& system = *fixture.system;
    system.m_pSettings->SetWallCharges(c.walls.top, c.walls.bottom, c.walls.left, c.walls.right);
    // The tolerance applies to the mean change of a step, not to the distance from the solution.
    // Slow convergence can leave an error much larger than the last change, hence the far wider
    // bound of 5e-5 below.
    system.m_pSettings->SetRelaxation(c.method, 0, 1.0e-9f);
    fixture.Place({{40.0f, 50.0f}, {101.0f, 101.0f}, {150.0f, 170.0f}, {166.0f, 30.0f}, {20.5f, 180.25f}});
    // Walls and electrons are set by now and stay put while relaxing, so this solution belongs to
    // the same source as the steps that follow.
    const ExactSolution& exact = system.ExactSolutionOfCharges();
    int steps = 0;
    // The step limit keeps a relaxation that does not converge from hanging the test; the
    // assertion after the loop tells the two endings apart.
    while (!system.m_bRelaxDone && steps < 200000) {
        system.RelaxStep();
        ++steps;
    }
    ASSERT_EQ(system.m_bRelaxDone, 1);
    const PotentialError error = exact.ErrorOf(system.m_coarseGrid);
    EXPECT_LT(error.largest, 5e-5) << "after " << steps << " steps";
    EXPECT_LT(error.mean, error.largest);
}

INSTANTIATE_TEST_SUITE_P(Methods, ExactRelaxation,
                         testing::Values(RelaxationCase{0, {10, 10, 10, 10}}, RelaxationCase{1, {0, 99, 40, 70}},
                                         RelaxationCase{2, {10, 10, 10, 10}}, RelaxationCase{2, {99, 99, 0, 5}}));

// Without an electron block and with four equal walls the exact potential is
// the wall value w everywhere; after one step cells far from the walls are
// still 0, so the largest error is w itself. (The one electron in use sits at
// a position that is not a number, which places no block.)
TEST(ExactSolution, ErrorOfTheFirstStepIsTheWallValue) {
    RelaxFixture fixture;
    CChargeSystem& system = *fixture.system;
    system.m_x[0] = system.m_y[0] = std::numeric_limits<float>::quiet_NaN();
    system.m_pSettings->SetRelaxation(0, 0, 1.0e-9f);
    const ExactSolution& exact = system.ExactSolutionOfCharges();
    system.RelaxStep();
    // Computed in float and then widened, as the wall cells are. Dividing in double would give a
    // value differing by the float rounding, which the 1e-14 below does not allow.
    const double w = static_cast<double>(10.0f * (1.0f / 99.0f));
    const PotentialError first = exact.ErrorOf(system.m_coarseGrid);
    EXPECT_NEAR(first.largest, w, 1e-14);
    // Only cells near the walls have moved. The outermost interior ring is 99 * 99 - 97 * 97 = 392
    // of 9801 cells, so the mean stays a little below w.
    EXPECT_GT(first.mean, 0.9 * w);
    EXPECT_LT(first.mean, w);
    for (int step = 0; step < 50; ++step) system.RelaxStep();
    EXPECT_LT(exact.ErrorOf(system.m_coarseGrid).mean, first.mean);
}

TEST(ExactSolution, ErrorCountsTheInteriorOnlyAndKeepsANonNumber) {
    const std::vector<float> source = RandomSource(9, 9, {10, 10, 10, 10});
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    std::vector<float> coarse(kCoarseCells);
    exact.ToCoarse(coarse.data());
    const PotentialError rounded = exact.ErrorOf(coarse.data());
    // What is left is the rounding to float, at most about 3e-8 for potentials up to 1.
    EXPECT_LT(rounded.largest, 1e-7);

    coarse[Cell(0, 50)] += 10.0f;  // an edge cell: not measured
    coarse[Cell(100, 3)] -= 10.0f;
    // Exact equality is right here: if edge cells are skipped, the same interior values give the
    // same result.
    EXPECT_EQ(exact.ErrorOf(coarse.data()).largest, rounded.largest);

    coarse[Cell(30, 60)] = static_cast<float>(exact.At(30, 60) + 0.5);
    const PotentialError off = exact.ErrorOf(coarse.data());
    EXPECT_NEAR(off.largest, 0.5, 1e-6);
    // One cell off by 0.5 among 99 * 99 = 9801 adds about 5.1e-5 to the mean. The rounding of the
    // others stays within the tolerance.
    EXPECT_NEAR(off.mean, 0.5 / 9801.0, 1e-7);

    // Comparisons with a non-number are false, so a simple running maximum would lose it. This is
    // the first interior cell, so the value must also survive the ordinary cells that come after
    // it.
    coarse[Cell(1, 1)] = std::numeric_limits<float>::quiet_NaN();
    const PotentialError broken = exact.ErrorOf(coarse.data());
    EXPECT_TRUE(std::isnan(broken.largest));
    EXPECT_TRUE(std::isnan(broken.mean));
}

// The error is gathered a few cells of a row at a time: a wrong cell in any
// place of those groups, and in the cells left over at a row's end, is found.
TEST(ExactSolution, ErrorFindsACellAnywhereInTheInterior) {
    const std::vector<float> source = RandomSource(9, 9, {10, 10, 10, 10});
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    // The first five cells of an interior row, three near a row's end, and both ends of the last
    // interior row.
    const int cells[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {40, 96}, {40, 97}, {40, 98}, {99, 99}, {99, 1}};
    for (const auto& [i, j] : cells) {
        // A fresh grid for each cell, or the infinity written at the end of one round would spoil
        // the next.
        std::vector<float> coarse(kCoarseCells);
        exact.ToCoarse(coarse.data());
        double rounding = 0.0;
        // Summing over the whole grid equals summing over the interior, as edge values come from
        // floats and round without error. Over 9801 cells the roundings can add up to more than
        // the 1e-5 allowed below, so they have to be counted.
        for (int p = 0; p < kCoarseCells; ++p) rounding += std::fabs(double(coarse[p]) - exact.Potential()[p]);
        coarse[Cell(i, j)] = static_cast<float>(exact.At(i, j) - 0.25);
        // Measured from the stored float rather than taken as 0.25, so that the largest error can
        // be compared exactly.
        const double shifted = std::fabs(double(coarse[Cell(i, j)]) - exact.At(i, j));
        const PotentialError off = exact.ErrorOf(coarse.data());
        EXPECT_EQ(off.largest, shifted) << "cell " << i << ", " << j;
        EXPECT_NEAR(off.mean * kInteriorCells, rounding + shifted, 1e-5) << "cell " << i << ", " << j;

        coarse[Cell(i, j)] = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(std::isnan(exact.ErrorOf(coarse.data()).largest)) << "cell " << i << ", " << j;
        coarse[Cell(i, j)] = std::numeric_limits<float>::infinity();
        EXPECT_EQ(exact.ErrorOf(coarse.data()).largest, std::numeric_limits<double>::infinity())
            << "cell " << i << ", " << j;
    }
}

TEST(ExactSolution, PublishesLikeARelaxation) {
    const std::vector<float> source = RandomSource(10, 9, {10, 10, 10, 10});
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    std::vector<float> coarse(kCoarseCells), fine(kFineCells), expected(kFineCells);
    exact.ToCoarse(coarse.data());
    for (int p = 0; p < kCoarseCells; ++p) ASSERT_EQ(coarse[p], static_cast<float>(exact.Potential()[p]));
    exact.ToFine(fine.data());
    // The expected grid starts from the rounded coarse floats. Interpolating the doubles and
    // rounding afterwards could differ in the last bit, and the comparison is exact.
    InterpolateFine(coarse.data(), expected.data());
    EXPECT_EQ(fine, expected);
}

TEST(ExactSolutionCache, SolvesEachSourceOnce) {
    const std::vector<float> a = RandomSource(11, 9, {10, 10, 10, 10});
    std::vector<float> b = a;
    // An edge value changes the right-hand side but not which cells are held, so both sources have
    // the same pattern of unknowns.
    b[Cell(0, 40)] = 0.5f;  // one wall cell differs
    ExactSolutionCache cache;
    EXPECT_EQ(cache.Last(), nullptr);
    const ExactSolution* first = &cache.Solve(a.data());
    EXPECT_EQ(cache.Factorisations(), 1);
    // The same address and an unchanged count together show that the stored solution was returned,
    // not an equal one computed anew.
    EXPECT_EQ(&cache.Solve(a.data()), first);
    EXPECT_EQ(cache.Factorisations(), 1);
    EXPECT_TRUE(cache.Last()->IsFor(a.data()));

    const ExactSolution& other = cache.Solve(b.data());
    EXPECT_EQ(cache.Factorisations(), 2);
    EXPECT_TRUE(other.IsFor(b.data()));
    EXPECT_FALSE(other.IsFor(a.data()));
    EXPECT_EQ(other.At(0, 40), 0.5);
    // A later factorisation of the same pattern gives the same answer as a
    // fresh cache's first.
    ExactSolutionCache fresh;
    const ExactSolution& again = fresh.Solve(b.data());
    // Compared without tolerance: what the cache keeps from solving a must not alter a single bit
    // of the answer for b.
    for (int p = 0; p < kCoarseCells; ++p) ASSERT_EQ(again.Potential()[p], other.Potential()[p]);
}

TEST(ExactSolutionOfCharges, FollowsTheChargesAndTheWalls) {
    RelaxFixture fixture;
    CChargeSystem& system = *fixture.system;
    fixture.Place({{60.0f, 60.0f}, {140.0f, 120.0f}});
    const ExactSolution* first = &system.ExactSolutionOfCharges();
    // Positions are in fine units, two to a coarse cell, so the electron at (60, 60) holds cell
    // (30, 30).
    EXPECT_EQ(first->At(30, 30), 1.0);
    EXPECT_EQ(&system.ExactSolutionOfCharges(), first);
    EXPECT_EQ(system.m_exactSolutions.Factorisations(), 1);

    system.m_pSettings->SetWallCharges(20.0f, 10.0f, 10.0f, 10.0f);
    EXPECT_EQ(system.ExactSolutionOfCharges().At(50, 0), static_cast<double>(20.0f * (1.0f / 99.0f)));
    fixture.Place({{61.0f, 60.0f}, {140.0f, 120.0f}});  // the same cells: the same source
    system.ExactSolutionOfCharges();
    // The second factorisation came from the changed wall; the move from 60 to 61 added none.
    EXPECT_EQ(system.m_exactSolutions.Factorisations(), 2);
    // 64 / 2 = 32 moves the block to other cells, so the source differs and a third factorisation
    // is due.
    fixture.Place({{64.0f, 60.0f}, {140.0f, 120.0f}});
    EXPECT_EQ(system.ExactSolutionOfCharges().At(32, 30), 1.0);
    EXPECT_EQ(system.m_exactSolutions.Factorisations(), 3);
}

}  // namespace
