// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/Multigrid.h"
#include "core/field/OverRelaxation.h"
#include "core/field/Relaxation.h"
#include "core/field/RelaxationReference.h"
#include "core/field/SolverKind.h"
#include "core/field/SolverRun.h"
#include "core/field/StopRules.h"
#include "tests/core/field/RelaxFixture.h"
#include "tests/core/field/SourceGrids.h"

namespace {

// The newer methods, each with the most steps it may need to come within
// 2e-6 of the exact solution of these grids.
struct NewMethod {
    SolverKind kind;
    // Passed to RunToStop as the limit, so a method that needs more steps fails the test with
    // reached false.
    int stepLimit;
};
const NewMethod kNewMethods[] = {
    {SolverKind::RedBlack, 400},
    {SolverKind::ConjugateGradient, 400},
    {SolverKind::MultigridCg, 15},
    {SolverKind::Multigrid, 30},
};

struct KnownGrid {
    const char* name;
    std::vector<float> source;
};

// The grids go from smooth to rough: the first two have no held cells inside and test the edges
// alone, the last two add cells held at 1.0, with even and then uneven walls.
std::vector<KnownGrid> KnownGrids() {
    return {
        {"constant edges", EdgesOnly([](int, int) { return 0.25f; })},
        // A linear potential has a discrete Laplacian of 0, so it is its own
        // exact solution inside.
        {"linear edges", EdgesOnly([](int i, int j) { return 0.01f * static_cast<float>(i) - 0.004f * j; })},
        {"nine electrons", RandomSource(1, 9, {10.0f, 10.0f, 10.0f, 10.0f})},
        {"128 electrons, uneven walls", RandomSource(2, 128, {0.0f, 40.0f, 99.0f, 5.0f})},
    };
}

TEST(NewSolvers, ReachTheExactSolutionOfKnownGridsAndFixtures) {
    ExactSolutionCache cache;
    for (const KnownGrid& grid : KnownGrids()) {
        // Solved once per grid and shared by the four methods, which are all measured against the
        // same reference.
        const ExactSolution& exact = cache.Solve(grid.source.data());
        for (const NewMethod& method : kNewMethods) {
            SCOPED_TRACE(std::string(grid.name) + ", " + SolverName(method.kind));
            // The factor is handed to every kind, though only those for which SolverTakesOmega
            // holds have a use for it; for Multigrid it makes no difference which value stands
            // here.
            SolverRun run(method.kind, OptimalSorOmega(), grid.source.data());
            const SolveOutcome outcome = RunToStop(run, StopRule::Error, 2e-6f, method.stepLimit, &exact);
            EXPECT_TRUE(outcome.reached) << "error after " << outcome.steps
                                         << " steps: " << exact.ErrorOf(run.Published()).largest;
            // The fixed cells are published as they are in the source.
            for (int p = 0; p < kCoarseCells; ++p) {
                // Undoes p = i * kCoarseSide + j. Edge cells are fixed at whatever value they
                // have, but an interior cell is fixed only if its source is exactly 1.0, so both
                // conditions are needed.
                const int i = p / kCoarseSide;
                const int j = p % kCoarseSide;
                if (IsEdge(i, j) || grid.source[static_cast<std::size_t>(p)] == 1.0f) {
                    ASSERT_EQ(run.Published()[p], grid.source[static_cast<std::size_t>(p)]) << i << ", " << j;
                }
            }
        }
    }
}

TEST(NewSolvers, LinearEdgesGiveTheLinearPotentialInside) {
    // The mean of the four neighbours of a linear function is the function itself: the steps of
    // +0.01 and -0.01 in i cancel, as do those of 0.004 in j. The solver has to recover this from
    // the edges; cell (50, 50), for one, must come to 0.5 - 0.2 = 0.3.
    const auto source = EdgesOnly([](int i, int j) { return 0.01f * static_cast<float>(i) - 0.004f * j; });
    SolverRun run(SolverKind::Multigrid, 1.0, source.data());
    // A fixed number of steps, the same as Multigrid's limit in kNewMethods, so this check depends
    // on no stop rule.
    for (int k = 0; k < 30; ++k) run.Step();
    for (int i = 1; i < kCoarseSide - 1; ++i)
        for (int j = 1; j < kCoarseSide - 1; ++j)
            ASSERT_NEAR(run.Published()[Cell(i, j)], 0.01 * i - 0.004 * j, 1e-6) << i << ", " << j;
}

TEST(OverRelaxation, AtTheClassicFactorGivesMethodTwosBits) {
    const auto source = RandomSource(3, 20, {10.0f, 30.0f, 0.0f, 10.0f});
    // Both working grids of each pair start as the source, so the two sweeps have identical input
    // from the first step on.
    std::vector<float> a(source), b(source), refA(source), refB(source);
    for (int step = 0; step < 25; ++step) {
        SorDoubleSweep(kClassicOmega, source.data(), a.data(), b.data());
        DoubleSweepReference({true, true}, source.data(), refA.data(), refB.data());
    }
    // Compared with ASSERT_EQ and not a tolerance: the factor must be applied with the same
    // single-precision rounding as in method 2. The second grid is checked too, because it holds
    // the half-sweep in between.
    for (int p = 0; p < kCoarseCells; ++p) {
        ASSERT_EQ(a[static_cast<std::size_t>(p)], refA[static_cast<std::size_t>(p)]) << p;
        ASSERT_EQ(b[static_cast<std::size_t>(p)], refB[static_cast<std::size_t>(p)]) << p;
    }
}

TEST(OverRelaxation, OptimalFactorNeedsAFifthOfTheStepsOfTheClassicOne) {
    // Agrees with the well-known optimum for a square of 100 intervals a side, 2 / (1 + sin(pi /
    // 100)) = 1.9391.
    EXPECT_NEAR(OptimalSorOmega(), 1.939, 5e-4);
    const auto source = RandomSource(4, 9, {10.0f, 10.0f, 10.0f, 10.0f});
    SolverRun classic(SolverKind::Sor, kClassicOmega, source.data());
    SolverRun optimal(SolverKind::Sor, OptimalSorOmega(), source.data());
    const SolveOutcome slow = RunToStop(classic, StopRule::Change, 1e-6f, 20000, nullptr);
    const SolveOutcome fast = RunToStop(optimal, StopRule::Change, 1e-6f, 20000, nullptr);
    // Without both runs having converged, their step counts could just be the limit, and the ratio
    // below would say nothing.
    ASSERT_TRUE(slow.reached);
    ASSERT_TRUE(fast.reached);
    // Multiplying the fast count avoids an integer division, which would round the slow one down.
    EXPECT_LE(5 * fast.steps, slow.steps) << fast.steps << " against " << slow.steps;
}

// The three sweeps of the stepping front are the simulation's own: the same
// published grid and mean change, step by step.
TEST(SolverRunClassic, MatchesTheSimulationsRelaxationBitForBit) {
    for (const int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        RelaxFixture f;
        // No finish-up sweeps and a tiny tolerance: a converged step would clear m_bGridsBuilt and
        // the next one would start over, while the run goes on.
        f.system->m_pSettings->SetRelaxation(method, 0, 1.0e-9f);
        f.Place({{40.0f, 50.0f}, {120.0f, 31.0f}, {77.5f, 160.2f}});
        // The source grid exists only once this step has built it, and the same step already
        // sweeps. The run is therefore created afterwards and takes one step to catch up; the loop
        // adds 39 to each, 40 in all.
        f.system->RelaxStep();
        // The number is turned into an optional kind, which has a value for 0, 1 and 2; the
        // dereference relies on that.
        SolverRun run(*SolverOfMethodNumber(method), kClassicOmega, f.system->m_sourceGrid);
        run.Step();
        for (int step = 1; step < 40; ++step) {
            f.system->RelaxStep();
            run.Step();
        }
        ASSERT_EQ(run.MeanChange(), f.system->m_fMeanChange);
        for (int p = 0; p < kCoarseCells; ++p) ASSERT_EQ(run.Published()[p], f.system->m_coarseGrid[p]) << p;
    }
}

TEST(StopRules, EachStopsAtTheFirstStepItsMeasureIsWithinTheTolerance) {
    const auto source = RandomSource(5, 12, {10.0f, 10.0f, 10.0f, 10.0f});
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    struct Case {
        StopRule rule;
        float tolerance;
    };
    for (const Case c :
         {Case{StopRule::Change, 1e-5f}, Case{StopRule::Error, 1e-3f}, Case{StopRule::Residual, 1e-4f}}) {
        SCOPED_TRACE(StopRuleName(c.rule));
        // Takes the rule's quantity straight from the run, so the stop is checked against a
        // measurement made outside RunToStop.
        const auto measure = [&](const SolverRun& run) {
            switch (c.rule) {
            case StopRule::Change: return static_cast<double>(run.MeanChange());
            case StopRule::Error: return exact.ErrorOf(run.Published()).largest;
            case StopRule::Residual: return LargestResidual(run.Published(), source.data());
            }
            return 0.0;
        };
        SolverRun stopped(SolverKind::GaussSeidel, 1.0, source.data());
        const SolveOutcome outcome = RunToStop(stopped, c.rule, c.tolerance, 20000, &exact);
        ASSERT_TRUE(outcome.reached);
        EXPECT_LE(measure(stopped), c.tolerance);
        // A second run from the same source repeats the first one step by step. If the first
        // stopped after 50 steps, steps 1 to 49 must all still be above the tolerance, which shows
        // that it did not stop late.
        SolverRun before(SolverKind::GaussSeidel, 1.0, source.data());
        for (int k = 1; k < outcome.steps; ++k) {
            before.Step();
            ASSERT_GT(measure(before), c.tolerance) << "already within at step " << k;
        }
    }
}

// Float cannot hold a residual of 1e-9 on this grid: the run ends once a step
// leaves every published cell as it was, long before the limit.
TEST(StopRules, ARunThatCanGetNoCloserEndsAsStalled) {
    const auto source = RandomSource(8, 9, {10.0f, 10.0f, 10.0f, 10.0f});
    for (const SolverKind kind : {SolverKind::MultigridCg, SolverKind::Multigrid}) {
        SCOPED_TRACE(SolverName(kind));
        SolverRun run(kind, 1.0, source.data());
        const SolveOutcome outcome = RunToStop(run, StopRule::Residual, 1e-9f, 5000, nullptr);
        EXPECT_FALSE(outcome.reached);
        EXPECT_TRUE(outcome.stalled);
        EXPECT_LT(outcome.steps, 200);
        // A stall means that the last step changed no published cell, so its mean change is
        // exactly 0 and not merely small.
        EXPECT_EQ(run.MeanChange(), 0.0f);
    }
    // A rule that holds at the stalling step counts as reached.
    SolverRun run(SolverKind::MultigridCg, 1.0, source.data());
    // With a tolerance of 0 the change rule can hold only at a step that changes nothing, which is
    // the very step that would count as stalled. The rule has to be tested before the stall.
    const SolveOutcome outcome = RunToStop(run, StopRule::Change, 0.0f, 5000, nullptr);
    EXPECT_TRUE(outcome.reached);
    EXPECT_FALSE(outcome.stalled);
}

TEST(StopRules, ErrorRuleWithoutAnExactSolutionNeverHolds) {
    const auto source = EdgesOnly([](int, int) { return 0.0f; });
    // The same grid is passed as published and as source, so nothing but the null exact solution
    // stands in the way of the rule.
    EXPECT_FALSE(StopRuleHolds(StopRule::Error, 1.0f, 0.0f, source.data(), source.data(), nullptr));
}

TEST(StopRules, NamesReadBack) {
    for (const StopRule rule : {StopRule::Change, StopRule::Error, StopRule::Residual})
        EXPECT_EQ(StopRuleFromName(StopRuleName(rule)), rule);
    // Names are matched with their case, so a capital letter is enough to be refused.
    EXPECT_FALSE(StopRuleFromName("Error"));
    EXPECT_FALSE(StopRuleFromName(""));
}

TEST(ErrorAndResidualGrids, FollowTheirDefinitions) {
    // One held cell at (50, 50), edges 0, and a hand-made published grid.
    auto source = EdgesOnly([](int, int) { return 0.0f; });
    source[static_cast<std::size_t>(Cell(50, 50))] = 1.0f;
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    // Starting from the source keeps the edges and the held cell right; the two cells set next are
    // the only departures from it.
    std::vector<float> published(source);
    published[static_cast<std::size_t>(Cell(50, 51))] = 0.5f;
    published[static_cast<std::size_t>(Cell(10, 20))] = -0.25f;

    std::vector<double> residual(kCoarseCells), error(kCoarseCells);
    ResidualGrid(published.data(), source.data(), residual.data());
    ErrorGrid(published.data(), exact, error.data());
    // (50, 51): 4 * 0.5 - (1.0 + 0 + 0 + 0); its neighbour (50, 52): 0 - 0.5.
    EXPECT_DOUBLE_EQ(residual[static_cast<std::size_t>(Cell(50, 51))], 1.0);
    EXPECT_DOUBLE_EQ(residual[static_cast<std::size_t>(Cell(50, 52))], 0.5);
    // 4 * -0.25 - 0 = -1.0 is stored as 1.0: the residual grid holds magnitudes. The neighbour
    // (11, 20) gives 0 - (-0.25) = 0.25.
    EXPECT_DOUBLE_EQ(residual[static_cast<std::size_t>(Cell(10, 20))], 1.0);
    EXPECT_DOUBLE_EQ(residual[static_cast<std::size_t>(Cell(11, 20))], 0.25);
    // Taken as a free cell it would give 4 * 1.0 - 0.5 = 3.5 and be the largest residual. Held
    // cells must be left at 0 for the maximum below to be 1.0.
    EXPECT_EQ(residual[static_cast<std::size_t>(Cell(50, 50))], 0.0);  // held
    EXPECT_DOUBLE_EQ(LargestResidual(published.data(), source.data()), 1.0);
    for (int p = 0; p < kCoarseCells; ++p) {
        const int i = p / kCoarseSide;
        const int j = p % kCoarseSide;
        // Unlike the residual, the error keeps its sign: published minus exact, so a cell that is
        // too low comes out negative.
        const double expected = IsEdge(i, j) ? 0.0 : published[static_cast<std::size_t>(p)] - exact.Potential()[p];
        ASSERT_DOUBLE_EQ(error[static_cast<std::size_t>(p)], expected) << i << ", " << j;
    }
    EXPECT_EQ(error[static_cast<std::size_t>(Cell(50, 50))], 0.0);
}

TEST(ErrorAndResidualGrids, NearlyVanishAtThePublishedExactSolution) {
    const auto source = RandomSource(6, 30, {10.0f, 10.0f, 10.0f, 10.0f});
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    std::vector<float> published(kCoarseCells);
    exact.ToCoarse(published.data());
    // Only the rounding to float is left. Values up to 1.0 are off by at most about 3e-8 each, and
    // the residual adds up eight such errors (four times the cell and its four neighbours), about
    // 2.4e-7.
    EXPECT_LT(LargestResidual(published.data(), source.data()), 1e-6);
    EXPECT_LT(exact.ErrorOf(published.data()).largest, 1e-7);
}

// Conjugate gradients need a preconditioner M that is symmetric and positive definite. The test
// takes two random vectors and checks that (Ma, b) equals (a, Mb) and that (a, Ma) is above 0. A
// cycle whose smoothing after the coarse correction did not mirror the one before it would in
// general fail the first check.
TEST(MultigridCycle, IsSymmetricAsThePreconditionerMustBe) {
    const auto source = RandomSource(7, 40, {10.0f, 10.0f, 10.0f, 10.0f});
    Multigrid mg(source.data());
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> a(kCoarseCells, 0.0), b(kCoarseCells, 0.0);
    for (int p = 0; p < kCoarseCells; ++p) {
        // Fixed cells are not unknowns of the system, so both vectors stay 0 there.
        if (!mg.IsFree(p)) continue;
        a[static_cast<std::size_t>(p)] = value(random);
        b[static_cast<std::size_t>(p)] = value(random);
    }
    std::vector<double> ma(kCoarseCells, 0.0), mb(kCoarseCells, 0.0);
    mg.VCycle(ma.data(), a.data());
    mg.VCycle(mb.data(), b.data());
    double maB = 0.0, aMb = 0.0, aMa = 0.0;
    for (std::size_t p = 0; p < a.size(); ++p) {
        maB += ma[p] * b[p];
        aMb += a[p] * mb[p];
        aMa += a[p] * ma[p];
    }
    // The bound is relative to the product, since the two sums differ by rounding that grows with
    // their size.
    EXPECT_NEAR(maB, aMb, 1e-10 * std::fabs(maB));
    EXPECT_GT(aMa, 0.0);
}

TEST(SolverKinds, NamesAndMethodNumbersReadBack) {
    for (const SolverKind kind : kAllSolverKinds) EXPECT_EQ(SolverFromName(SolverName(kind)), kind);
    EXPECT_EQ(SolverFromName("0"), SolverKind::Jacobi);
    EXPECT_EQ(SolverFromName("1"), SolverKind::GaussSeidel);
    EXPECT_EQ(SolverFromName("2"), SolverKind::Sor);
    // The whole text has to match: a leading zero, a trailing space or capitals are refused, and
    // so are numbers outside 0 to 2.
    for (const char* bad : {"3", "-1", "SOR", "", "02", "cg "}) EXPECT_FALSE(SolverFromName(bad)) << bad;
    // The settings' three methods are the first three solvers, and their
    // sweeps are the ones the settings name.
    for (int index = 0; index < kSweptMethodCount; ++index) {
        // Ties three things together that must change as one: the order of kRelaxMethods, the
        // numbers stored in the settings, and the solver kinds. Over-relaxation also sweeps in
        // Gauss-Seidel order, so only Jacobi has gaussSeidel false.
        const RelaxMethodTerms& terms = kRelaxMethods[index];
        const SolverKind kind = SolverOfMethod(terms.method);
        EXPECT_EQ(MethodOfSolver(kind), terms.method);
        EXPECT_EQ(SolverOfMethodNumber(ListIndexOf(terms.method)), kind);
        EXPECT_EQ(terms.sweep.overRelax, kind == SolverKind::Sor);
        EXPECT_EQ(terms.sweep.gaussSeidel, kind != SolverKind::Jacobi);
    }
    for (const SolverKind kind :
         {SolverKind::RedBlack, SolverKind::ConjugateGradient, SolverKind::MultigridCg, SolverKind::Multigrid})
        EXPECT_FALSE(MethodOfSolver(kind));
    // 3 is the first number past the settings' methods; the newer solvers are reached by name, not
    // by number.
    EXPECT_FALSE(SolverOfMethodNumber(3));
    EXPECT_TRUE(SolverTakesOmega(SolverKind::Sor));
    EXPECT_TRUE(SolverTakesOmega(SolverKind::RedBlack));
    EXPECT_FALSE(SolverTakesOmega(SolverKind::Multigrid));
}

}  // namespace
