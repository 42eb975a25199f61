// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tests/core/field/RelaxFixture.h"

namespace {

// Builds grids through the first RelaxStep and checks what that step publishes: wall values on the
// edges, blocks of 1.0 at the electrons, and the sweep flags taken from the method. Place clears
// m_bGridsBuilt, so the step after it builds from the settings and positions of that moment. A
// step taken while the flag is still set goes on with the grids and flags it has. A charge is
// scaled by 1/99, so a wall of 99 sits at the same 1.0 as an electron.
constexpr float kScale = 1.0f / 99.0f;
float WallValue(double charge) { return static_cast<float>(charge * static_cast<double>(kScale)); }

class RelaxBuild : public ::testing::Test, protected RelaxFixture {};

TEST_F(RelaxBuild, LaterWallWritesDecideTheCorners) {
    // Four different charges let each corner show which wall was written last: (0, 0) reads 30, so
    // left wins over top, and (100, 100) reads 20, so right wins over bottom.
    system->m_pSettings->SetWallCharges(10.0f, 40.0f, 30.0f, 20.0f);  // top, bottom, left, right
    system->RelaxStep();

    struct Case {
        int i, j;
        double charge;
    };
    const Case cases[] = {
        {0, 0, 30},  {0, 100, 30},  {100, 0, 10}, {100, 100, 20},  // corners
        {50, 0, 10}, {50, 100, 40}, {0, 50, 30},  {100, 50, 20},   // edges
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Published(c.i, c.j), WallValue(c.charge)) << c.i << ", " << c.j;
    }
}

TEST_F(RelaxBuild, WallCharge99IsExactlyOne) {
    system->m_pSettings->SetWallCharges(99.0f, 198.0f, 0.0f, 0.0f);
    system->RelaxStep();
    EXPECT_EQ(Published(50, 0), 1.0f);
    EXPECT_EQ(Published(50, 100), 2.0f);
}

TEST_F(RelaxBuild, ElectronBlockIsThreeByThreeAroundTruncatedHalfCoordinates) {
    // 51.9 / 2 = 25.95 truncates to 25; rounding would move the block to rows 25 to 27.
    Place({{100.7f, 51.9f}});  // cell (50, 25)
    system->RelaxStep();
    for (int i = 48; i <= 52; ++i) {
        for (int j = 23; j <= 27; ++j) {
            const bool inBlock = i >= 49 && i <= 51 && j >= 24 && j <= 26;
            EXPECT_EQ(Published(i, j) == 1.0f, inBlock) << i << ", " << j;
        }
    }
}

TEST_F(RelaxBuild, BlockReachingAnEdgeKeepsTheWallValue) {
    Place({{3.5f, 100.0f}});  // cell (1, 50): its block reaches i = 0
    system->RelaxStep();
    EXPECT_EQ(Published(0, 50), WallValue(10));
    EXPECT_EQ(Published(1, 50), 1.0f);
    EXPECT_EQ(Published(2, 49), 1.0f);
}

// Annealing can leave electrons within 2 of the region's border, whose blocks
// reach index -1 or 101. Those cells are skipped: the grid before the coarse
// grid in memory must stay as it was, and the rest of the block is placed.
TEST_F(RelaxBuild, BlocksOutsideTheGridAreSkipped) {
    for (float& cell : system->m_fieldGrid) cell = 7.0f;
    // These fall in cells (0, 0), (100, 100), (0, 100), (100, 0) and (50, 0), so each block hangs
    // over at least one border.
    Place({{0.5f, 0.5f}, {201.9f, 201.9f}, {1.9f, 201.0f}, {201.0f, 1.0f}, {100.0f, 0.0f}});
    system->RelaxStep();

    for (float cell : system->m_fieldGrid) ASSERT_EQ(cell, 7.0f);
    EXPECT_EQ(Published(1, 1), 1.0f);
    EXPECT_EQ(Published(99, 99), 1.0f);
    EXPECT_EQ(Published(1, 99), 1.0f);
    EXPECT_EQ(Published(99, 1), 1.0f);
    EXPECT_EQ(Published(50, 1), 1.0f);
    EXPECT_EQ(Published(0, 0), WallValue(10));
    EXPECT_EQ(Published(100, 100), WallValue(10));
}

TEST_F(RelaxBuild, MethodGivesTheSweepFlagsWhenTheGridsAreBuilt) {
    struct Case {
        int method, gsBefore, orBefore, gsAfter, orAfter;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0},  {1, 0, 1, 1, 0}, {2, 0, 0, 1, 1}, {3, 1, 0, 1, 0},  // not a method: flags as they were
        {-1, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        system->m_pSettings->m_nMethod = c.method;
        system->m_bGaussSeidel = c.gsBefore;
        system->m_bOverRelax = c.orBefore;
        // The method is read only during a build, so each case has to force one.
        system->m_bGridsBuilt = 0;
        system->RelaxStep();
        EXPECT_EQ(system->m_bGaussSeidel, c.gsAfter) << "method " << c.method;
        EXPECT_EQ(system->m_bOverRelax, c.orAfter) << "method " << c.method;
    }
}

TEST_F(RelaxBuild, ResumedRelaxationKeepsItsFlagsUntilTheNextBuild) {
    system->m_pSettings->m_nMethod = 2;
    system->RelaxStep();
    ASSERT_EQ(system->m_bGridsBuilt, 1);

    // The grids stay built here, so the new method must not take effect yet.
    system->m_pSettings->m_nMethod = 0;
    system->RelaxStep();
    EXPECT_EQ(system->m_bGaussSeidel, 1);
    EXPECT_EQ(system->m_bOverRelax, 1);

    system->m_pSettings->m_fTolerance = 1.0f;  // converges: the next step builds afresh
    system->RelaxStep();
    ASSERT_EQ(system->m_bGridsBuilt, 0);
    system->RelaxStep();
    EXPECT_EQ(system->m_bGaussSeidel, 0);
    EXPECT_EQ(system->m_bOverRelax, 0);
}

}  // namespace
