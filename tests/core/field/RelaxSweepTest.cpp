// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/core/field/RelaxFixture.h"

namespace {

class RelaxSweep : public ::testing::Test, protected RelaxFixture {
protected:
    float& A(int i, int j) { return system->m_relaxGridA[Cell(i, j)]; }
    float& B(int i, int j) { return system->m_relaxGridB[Cell(i, j)]; }
    float& C(int i, int j) { return system->m_coarseGrid[Cell(i, j)]; }
    float& S(int i, int j) { return system->m_sourceGrid[Cell(i, j)]; }

    // Zero grids with the left edge at 1.0 in all four.
    void LeftEdgeAtOne(int gaussSeidel, int overRelax) {
        ZeroGrids(gaussSeidel, overRelax);
        for (int j = 0; j < kCoarseSide; ++j) A(0, j) = B(0, j) = C(0, j) = S(0, j) = 1.0f;
    }
};

// From a zero interior beside a left edge at 1.0, the first cells of one
// step. Gauss-Seidel order reads the cells above and to the left from the
// half-sweep in progress (i outer, j inner), the plain mode only the other grid.
TEST_F(RelaxSweep, FirstCellsOfAStepInEachOrder) {
    struct Case {
        int gaussSeidel;
        float b11, b12, b21, b22, a11;
    };
    const Case cases[] = {
        {0, 0.25f, 0.25f, 0.0f, 0.0f, 0.3125f},
        {1, 0.25f, 0.3125f, 0.0625f, 0.09375f, 0.34375f},
    };
    for (const Case& c : cases) {
        LeftEdgeAtOne(c.gaussSeidel, 0);
        system->RelaxStep();
        EXPECT_EQ(B(1, 1), c.b11) << "gauss-seidel " << c.gaussSeidel;
        EXPECT_EQ(B(1, 2), c.b12) << "gauss-seidel " << c.gaussSeidel;
        EXPECT_EQ(B(2, 1), c.b21) << "gauss-seidel " << c.gaussSeidel;
        EXPECT_EQ(B(2, 2), c.b22) << "gauss-seidel " << c.gaussSeidel;
        EXPECT_EQ(Published(1, 1), c.a11) << "gauss-seidel " << c.gaussSeidel;
    }
}

// The over-relaxed value mixes the new average with the cell's old value,
// with the weight 1 - 1.3 formed in float (-0.29999995): 1.3f * 0.25 +
// (-0.29999995) * 1.0 = 0.025000036, not 0.025.
TEST_F(RelaxSweep, OverRelaxationWeighsTheOldValueInSinglePrecision) {
    LeftEdgeAtOne(1, 1);
    A(1, 1) = 1.0f;
    system->RelaxStep();
    EXPECT_EQ(B(1, 1), 0.025000035762786865f);
    EXPECT_NE(B(1, 1), 0.025f);
}

// A cell at 1.0 in the source grid is held: it stays 1.0, and in
// Gauss-Seidel order the cells after it read 1.0 in the same half-sweep.
TEST_F(RelaxSweep, FixedCellHoldsOneAndIsReadAsOne) {
    struct Case {
        int gaussSeidel, overRelax;
        float b12, b21, b22;
    };
    const Case cases[] = {
        {0, 0, 0.25f, 0.25f, 0.0f},
        {1, 0, 0.25f, 0.25f, 0.125f},
        {1, 1, 0.32499998807907104f, 0.32499998807907104f, 0.21124997735023499f},
    };
    for (const Case& c : cases) {
        ZeroGrids(c.gaussSeidel, c.overRelax);
        A(1, 1) = B(1, 1) = C(1, 1) = S(1, 1) = 1.0f;
        system->RelaxStep();
        const auto mode = ::testing::Message() << "gs " << c.gaussSeidel << " or " << c.overRelax;
        EXPECT_EQ(B(1, 1), 1.0f) << mode;
        EXPECT_EQ(B(1, 2), c.b12) << mode;
        EXPECT_EQ(B(2, 1), c.b21) << mode;
        EXPECT_EQ(B(2, 2), c.b22) << mode;
        EXPECT_EQ(Published(1, 1), 1.0f) << mode;
        system->RelaxStep();
        EXPECT_EQ(Published(1, 1), 1.0f) << mode;
    }
}

// A cell that is 1.0 in the published grid but not in the source goes on
// relaxing: under walls charged above 99 interior cells pass through 1.0 on
// their way up, and holding them there would freeze a wrong potential.
TEST_F(RelaxSweep, PublishedOneIsNotHeldUnlessItIsASource) {
    for (int method = 0; method <= 2; ++method) {
        system->m_pSettings->m_nMethod = method;
        system->m_pSettings->SetWallCharges(198.0f, 198.0f, 198.0f, 198.0f);  // edges at 2.0
        Place({{100.0f, 100.0f}});
        system->RelaxStep();
        // The cell beside the left edge, set to exactly 1.0 as if it had come
        // there; the next step must carry it on towards the walls' 2.0.
        A(1, 50) = C(1, 50) = 1.0f;
        system->RelaxStep();
        EXPECT_GT(Published(1, 50), 1.0f) << "method " << method;
        EXPECT_EQ(Published(50, 50), 1.0f) << "method " << method;  // a source cell stays held
    }
}

// The grid f(i, j) = i^2 + j^2 everywhere: the first half-sweep raises every
// interior cell by 1, the second by 1 more where all four neighbours are
// interior, by 0.75 beside an edge and by 0.5 in the four corner cells. The
// summed change is 97 * 97 + 4 * 97 * 0.75 + 4 * 0.5 = 9702, and the mean
// divides it by all 10201 cells.
TEST_F(RelaxSweep, MeanChangeDividesByEveryCellOfTheGrid) {
    ZeroGrids(0, 0);
    for (int i = 0; i < kCoarseSide; ++i) {
        for (int j = 0; j < kCoarseSide; ++j) A(i, j) = B(i, j) = static_cast<float>(i * i + j * j);
    }
    system->RelaxStep();
    EXPECT_EQ(system->m_fChangeSum, 9702.0f);
    EXPECT_EQ(system->m_fMeanChange, 0.9510831832885742f);
    EXPECT_NEAR(system->m_fMeanChange, 9702.0 / 10201.0, 1e-6);
    EXPECT_EQ(system->m_bRelaxDone, 0);
}

TEST_F(RelaxSweep, MeanEqualToTheToleranceConverges) {
    Place({{60.0f, 60.0f}, {140.0f, 100.0f}});
    system->RelaxStep();
    const float mean = system->m_fMeanChange;
    ASSERT_GT(mean, 0.0f);

    struct Case {
        float tolerance;
        int done;
    };
    const Case cases[] = {{mean, 1}, {std::nextafter(mean, 0.0f), 0}};
    for (const Case& c : cases) {
        system->m_bGridsBuilt = 0;  // the same first step again
        system->m_pSettings->m_fTolerance = c.tolerance;
        system->RelaxStep();
        EXPECT_EQ(system->m_fMeanChange, mean);
        EXPECT_EQ(system->m_bRelaxDone, c.done) << c.tolerance;
        EXPECT_EQ(system->m_bGridsBuilt, c.done ? 0 : 1) << c.tolerance;
    }
}

std::vector<float> Copy(const float* grid, int cells) { return std::vector<float>(grid, grid + cells); }

// A stopped relaxation resumes from its working grids (the electrons it was
// built for, even if they have moved since); a converged one builds afresh
// and repeats its first step exactly.
TEST_F(RelaxSweep, ResumeAfterStopButRebuildAfterConvergence) {
    Place({{60.0f, 60.0f}});
    system->RelaxStep();
    const std::vector<float> first = Copy(system->m_coarseGrid, kCoarseCells);

    system->m_x[0] = 140.0f;  // moved without rebuilding, as a Stop leaves it
    system->m_bRelaxDone = 1;
    system->RelaxStep();
    EXPECT_EQ(Published(30, 30), 1.0f);
    EXPECT_LT(Published(70, 30), 1.0f);
    EXPECT_NE(Copy(system->m_coarseGrid, kCoarseCells), first);

    system->m_x[0] = 60.0f;
    system->m_pSettings->m_fTolerance = 1.0f;
    system->RelaxStep();
    ASSERT_EQ(system->m_bRelaxDone, 1);
    ASSERT_EQ(system->m_bGridsBuilt, 0);

    system->m_pSettings->m_fTolerance = 1.0e-9f;
    system->RelaxStep();
    EXPECT_EQ(Copy(system->m_coarseGrid, kCoarseCells), first);
}

TEST_F(RelaxSweep, StepPublishesTheFineGridAndEndsIdle) {
    Place({{60.0f, 60.0f}});
    system->RelaxStep();
    EXPECT_EQ(system->m_nState, StateIdle);
    EXPECT_EQ(system->m_fineGrid[60 * kFineSide + 60], 1.0f);
    EXPECT_EQ(system->m_fineGrid[100 * kFineSide + 100], system->m_coarseGrid[Cell(50, 50)]);
    EXPECT_EQ(system->m_nRelaxSweeps, 2);
}

// A converging step runs the finish-up passes, plain double sweeps whatever
// the method, before it publishes: the same as the plain mode's next steps.
// A step that does not converge runs none.
TEST_F(RelaxSweep, FinishUpPassesRunOnlyWhenAStepConverges) {
    constexpr int kPasses = 25;
    for (int method = 0; method <= 2; ++method) {
        RelaxFixture plain;
        plain.system->m_pSettings->m_nMethod = method;
        plain.Place({{60.0f, 60.0f}, {140.0f, 100.0f}});
        plain.system->RelaxStep();
        plain.system->m_bGaussSeidel = 0;
        plain.system->m_bOverRelax = 0;
        for (int pass = 0; pass < kPasses; ++pass) plain.system->RelaxStep();

        Place({{60.0f, 60.0f}, {140.0f, 100.0f}});
        system->m_pSettings->m_nMethod = method;
        system->m_pSettings->m_nFinishupIterations = kPasses;
        system->RelaxStep();
        EXPECT_EQ(system->m_nRelaxPasses, 0) << "method " << method;
        system->m_bGridsBuilt = 0;
        system->m_pSettings->m_fTolerance = 1.0f;
        system->RelaxStep();

        EXPECT_EQ(system->m_nRelaxPasses, kPasses) << "method " << method;
        EXPECT_EQ(Copy(system->m_coarseGrid, kCoarseCells), Copy(plain.system->m_coarseGrid, kCoarseCells))
            << "method " << method;
        EXPECT_EQ(Copy(system->m_fineGrid, kFineCells), Copy(plain.system->m_fineGrid, kFineCells))
            << "method " << method;
        system->m_nRelaxPasses = 0;
        system->m_pSettings->m_fTolerance = 1.0e-9f;
    }
}

}  // namespace
