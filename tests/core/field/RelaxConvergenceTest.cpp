// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/core/field/RelaxFixture.h"

namespace {

// The exact solution of the same grid problem: the source's cells at 1.0 and
// the edges fixed, every other cell the mean of its neighbours;
// found in double by over-relaxation run far past single precision.
std::vector<double> ReferencePotential(const float* built) {
    std::vector<double> grid(built, built + kCoarseCells);
    std::vector<bool> fixed(kCoarseCells);
    for (int p = 0; p < kCoarseCells; ++p) fixed[p] = built[p] == 1.0f;
    for (int sweep = 0; sweep < 4000; ++sweep) {
        for (int i = 1; i < kCoarseSide - 1; ++i) {
            for (int j = 1; j < kCoarseSide - 1; ++j) {
                const int p = i * kCoarseSide + j;
                if (fixed[p]) continue;
                const double mean = (grid[p - 1] + grid[p + 1] + grid[p - kCoarseSide] + grid[p + kCoarseSide]) / 4;
                grid[p] += 1.9 * (mean - grid[p]);
            }
        }
    }
    return grid;
}

double LargestDifference(const float* grid, const std::vector<double>& reference) {
    double largest = 0.0;
    for (int p = 0; p < kCoarseCells; ++p) largest = std::max(largest, std::fabs(grid[p] - reference[p]));
    return largest;
}

// Every method, relaxed to a tight tolerance, reaches the potential of the
// grid it was built from, and so the methods agree with one another. Walls
// charged above 99 put the edges above 1.0, so cells pass through 1.0 on
// their way: they must not be held there (with walls 198/10/30/99 the
// potential would end 0.31 off).
TEST(RelaxConvergence, EveryMethodReachesTheSamePotential) {
    const std::initializer_list<std::pair<float, float>> electrons = {
        {40.0f, 50.0f}, {101.0f, 101.0f}, {150.0f, 170.0f}, {166.0f, 30.0f}};
    const WallCharges wallSets[] = {{10, 10, 10, 10}, {198, 10, 30, 99}};
    for (const WallCharges& walls : wallSets) {
        std::vector<double> reference;
        std::vector<std::vector<float>> results;
        for (int method = 0; method <= 2; ++method) {
            RelaxFixture fixture;
            CChargeSystem& system = *fixture.system;
            system.m_pSettings->SetRelaxation(method, 0, 1.0e-9f);
            system.m_pSettings->SetWallCharges(walls.top, walls.bottom, walls.left, walls.right);
            fixture.Place(electrons);

            system.RelaxStep();
            if (reference.empty()) {
                RelaxFixture builder;  // the sources as the build writes them
                builder.system->m_pSettings->SetWallCharges(walls.top, walls.bottom, walls.left, walls.right);
                builder.Place(electrons);
                builder.system->m_pSettings->m_fTolerance = 1.0f;
                builder.system->m_pSettings->m_nFinishupIterations = 0;
                builder.system->RelaxStep();
                reference = ReferencePotential(builder.system->m_sourceGrid);
            }
            int steps = 1;
            while (!system.m_bRelaxDone && steps < 200000) {
                system.RelaxStep();
                ++steps;
            }
            const auto where = testing::Message() << "walls " << walls.top << ", method " << method;
            ASSERT_EQ(system.m_bRelaxDone, 1) << where;
            EXPECT_LT(LargestDifference(system.m_coarseGrid, reference), 5.0e-5) << where << " after " << steps;
            results.emplace_back(system.m_coarseGrid, system.m_coarseGrid + kCoarseCells);
        }
        for (int p = 0; p < kCoarseCells; ++p) {
            ASSERT_NEAR(results[0][p], results[1][p], 1.0e-4) << "walls " << walls.top << ", cell " << p;
            ASSERT_NEAR(results[0][p], results[2][p], 1.0e-4) << "walls " << walls.top << ", cell " << p;
        }
    }
}

// A step taken in its two halves is the step: the sweep and its test leave
// the published grids alone, and the publication runs the finish-up sweeps
// of a converged step, so a reader can take the error between the two.
TEST(RelaxConvergence, ASweptStepIsPublishedOnlyAfterwardsWithItsFinishup) {
    RelaxFixture halves;
    RelaxFixture whole;
    for (RelaxFixture* fixture : {&halves, &whole}) {
        fixture->system->m_pSettings->SetRelaxation(1, 25, 5.0e-4f);
        fixture->Place({{60.0f, 60.0f}, {120.0f, 150.0f}});
    }
    CChargeSystem& split = *halves.system;
    int steps = 0;
    for (; steps < 10000 && !split.m_bRelaxDone; ++steps) {
        std::vector<float> before(split.m_coarseGrid, split.m_coarseGrid + kCoarseCells);
        split.SweepAndTest();
        // The first step builds the grids: the coarse grid starts as the source.
        if (steps == 0) before.assign(split.m_sourceGrid, split.m_sourceGrid + kCoarseCells);
        ASSERT_EQ(split.GetState(), StateRelaxing);
        ASSERT_TRUE(std::equal(before.begin(), before.end(), split.m_coarseGrid)) << "step " << steps;
        ASSERT_EQ(split.m_nFinishupCount, split.m_bRelaxDone ? 25 : 0) << "step " << steps;
        const std::vector<float> swept(split.m_relaxGridA, split.m_relaxGridA + kCoarseCells);
        split.PublishPotential();
        whole.system->RelaxStep();
        ASSERT_EQ(split.GetState(), StateIdle);
        ASSERT_EQ(split.m_bRelaxDone, whole.system->m_bRelaxDone) << "step " << steps;
        ASSERT_EQ(0, std::memcmp(split.m_coarseGrid, whole.system->m_coarseGrid, sizeof split.m_coarseGrid))
            << "step " << steps;
        // Only the converged step's publication differs from its sweep.
        const bool same = std::equal(swept.begin(), swept.end(), split.m_coarseGrid);
        ASSERT_EQ(same, !split.m_bRelaxDone) << "step " << steps;
    }
    EXPECT_TRUE(split.m_bRelaxDone);
    EXPECT_GT(steps, 1);
}

}  // namespace
