// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model/ChargeSystem.h"

namespace {

int Coarse(int i, int j) { return i * kCoarseSide + j; }
int Fine(int r, int c) { return r * kFineSide + c; }

// coarse(i, j) = 1000 i + j: every coarse cell distinct and exact in float.
std::vector<float> NumberedCoarse() {
    std::vector<float> coarse(kCoarseCells);
    for (int i = 0; i < kCoarseSide; ++i) {
        for (int j = 0; j < kCoarseSide; ++j) coarse[Coarse(i, j)] = static_cast<float>(1000 * i + j);
    }
    return coarse;
}

std::vector<float> Interpolated(const std::vector<float>& coarse) {
    std::vector<float> fine(kFineCells, -1.0f);
    CChargeSystem::InterpolateFine(coarse.data(), fine.data());
    return fine;
}

TEST(InterpolateFine, EvenCellsCarryTheCoarseCells) {
    const std::vector<float> coarse = NumberedCoarse();
    const std::vector<float> fine = Interpolated(coarse);
    for (int i = 1; i <= 100; ++i) {
        for (int j = 1; j <= 100; ++j) ASSERT_EQ(fine[Fine(2 * i, 2 * j)], coarse[Coarse(i, j)]) << i << ", " << j;
    }
}

// Each border line holds one value, from the coarse edge cell next to its
// first corner: C = 0 coarse(1, 0), R = 0 coarse(0, 1), C = 201 coarse(1, 100),
// R = 201 coarse(100, 1); the later writes take the corners.
TEST(InterpolateFine, BorderLinesAndCorners) {
    const std::vector<float> fine = Interpolated(NumberedCoarse());
    const float top = 1000, left = 1, bottom = 1100, right = 100001;
    struct Case {
        int r, c;
        float expected;
    };
    const Case cases[] = {
        {0, 0, left}, {0, 201, left}, {201, 0, top},   {201, 201, right}, {0, 2, left},     {0, 100, left},
        {2, 0, top},  {100, 0, top},  {201, 5, right}, {201, 200, right}, {5, 201, bottom}, {200, 201, bottom},
    };
    for (const Case& c : cases) EXPECT_EQ(fine[Fine(c.r, c.c)], c.expected) << c.r << ", " << c.c;
    for (int t = 0; t < kFineSide; ++t) {
        EXPECT_EQ(fine[Fine(0, t)], left) << t;
        if (t > 0) {
            EXPECT_EQ(fine[Fine(201, t)], right) << t;
        }
    }
}

// A coarse grid linear in i and j gives a fine grid linear in R and C from 2
// to 200; the first odd line averages with the single border value.
TEST(InterpolateFine, LinearStaysLinearInsideTheBorder) {
    std::vector<float> coarse(kCoarseCells);
    for (int i = 0; i < kCoarseSide; ++i) {
        for (int j = 0; j < kCoarseSide; ++j) coarse[Coarse(i, j)] = static_cast<float>(3 * i + 5 * j);
    }
    const std::vector<float> fine = Interpolated(coarse);
    for (int r = 2; r <= 200; ++r) {
        for (int c = 2; c <= 200; ++c) ASSERT_EQ(fine[Fine(r, c)], 1.5f * r + 2.5f * c) << r << ", " << c;
    }
    // fine(1, 4) = (fine(2, 4) + fine(0, 4)) / 2 = (13 + coarse(0, 1)) / 2 = 9.
    EXPECT_EQ(fine[Fine(1, 4)], 9.0f);
    // fine(1, 1): diagonal mean of fine(2, 2) = 8, fine(0, 0) = 5, fine(2, 0) = 3, fine(0, 2) = 5.
    EXPECT_EQ(fine[Fine(1, 1)], 5.25f);
}

TEST(NormalizeGrid, ValuesAbove1000AreShiftedBy1000) {
    std::vector<float> grid(kFineCells, 1001.0f);
    grid[500] = 1002.0f;
    grid[kFineCells - 1] = 1003.0f;
    CChargeSystem::NormalizeGrid(grid.data());
    EXPECT_FLOAT_EQ(grid[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(grid[500], 2.0f / 3.0f);
    EXPECT_EQ(grid[kFineCells - 1], 1.0f);
}

TEST(NormalizeGrid, SpansZeroToOne) {
    std::vector<float> grid(kFineCells, 0.5f);
    grid[7] = -0.5f;
    grid[8] = 1.5f;
    CChargeSystem::NormalizeGrid(grid.data());
    EXPECT_EQ(grid[7], 0.0f);
    EXPECT_EQ(grid[8], 1.0f);
    EXPECT_EQ(grid[0], 0.5f);
}

TEST(NormalizeGrid, ConstantGridBecomesAllZero) {
    std::vector<float> grid(kFineCells, 0.25f);
    CChargeSystem::NormalizeGrid(grid.data());
    for (float v : grid) ASSERT_EQ(v, 0.0f);
}

std::vector<float> FieldOf(const std::vector<float>& fine) {
    std::vector<float> field(kFineCells, -1.0f);
    CChargeSystem::ComputeField(fine.data(), field.data());
    return field;
}

// fine(11, 10) = 0.3 and fine(10, 11) = 0.4 give cell (10, 10) dx = 0.3 and
// dy = 0.4, so 0.5; the pair at (100, 99) and (100, 101) makes the strongest
// field exactly 1.0, so the normalisation leaves the rest as they are.
TEST(ComputeField, CentralDifferencesOverTwoCells) {
    std::vector<float> fine(kFineCells, 0.0f);
    fine[Fine(11, 10)] = 0.3f;
    fine[Fine(10, 11)] = 0.4f;
    fine[Fine(100, 99)] = -0.5f;
    fine[Fine(100, 101)] = 0.5f;
    const std::vector<float> field = FieldOf(fine);
    EXPECT_EQ(field[Fine(100, 100)], 1.0f);
    EXPECT_NEAR(field[Fine(10, 10)], 0.5f, 1e-7);
    EXPECT_NEAR(field[Fine(10, 12)], 0.4f, 1e-7);  // dy = 0 - 0.4
    EXPECT_NEAR(field[Fine(12, 10)], 0.3f, 1e-7);  // dx = 0 - 0.3
    EXPECT_EQ(field[Fine(50, 50)], 0.0f);
}

TEST(ComputeField, BorderStaysZeroAndTheStrongestIsOne) {
    std::vector<float> fine(kFineCells);
    for (int r = 0; r < kFineSide; ++r) {
        for (int c = 0; c < kFineSide; ++c) fine[Fine(r, c)] = 0.01f * r * r + 0.02f * c;
    }
    const std::vector<float> field = FieldOf(fine);
    for (int t = 0; t < kFineSide; ++t) {
        ASSERT_EQ(field[Fine(0, t)], 0.0f);
        ASSERT_EQ(field[Fine(201, t)], 0.0f);
        ASSERT_EQ(field[Fine(t, 0)], 0.0f);
        ASSERT_EQ(field[Fine(t, 201)], 0.0f);
    }
    EXPECT_EQ(*std::max_element(field.begin(), field.end()), 1.0f);
    EXPECT_GT(field[Fine(200, 100)], field[Fine(100, 100)]);  // steeper to the right
}

TEST(ComputeField, ConstantGridGivesZeroField) {
    const std::vector<float> field = FieldOf(std::vector<float>(kFineCells, 1.0f));
    for (float v : field) ASSERT_EQ(v, 0.0f);
}

}  // namespace
