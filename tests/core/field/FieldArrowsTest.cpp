// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/field/FieldArrows.h"
#include "core/field/Grid.h"

namespace {

double Length(const FieldArrow& a) { return std::hypot(a.headX - a.tailX, a.headY - a.tailY); }

std::vector<float> GridOf(double (*potential)(int r, int c)) {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c) grid[r * kFineSide + c] = static_cast<float>(potential(r, c));
    return grid;
}

// Rising to the right: every arrow points left, all equally long, the
// longest an arrow gets, on a lattice of 16 by 16 points centred in the square.
TEST(ComputeFieldArrows, AUniformFieldGivesEqualArrows) {
    const std::vector<float> grid = GridOf([](int r, int) { return 0.004 * r; });
    const std::vector<FieldArrow> arrows = ComputeFieldArrows(grid.data());
    ASSERT_EQ(arrows.size(), 256u);
    double left = 1e9, right = -1e9;
    for (const FieldArrow& a : arrows) {
        EXPECT_NEAR(Length(a), kFieldArrowLongest * kFieldArrowSpacing, 1e-4);  // float grid values
        EXPECT_LT(a.headX, a.tailX);
        EXPECT_NEAR(a.headY, a.tailY, 1e-9);
        EXPECT_NEAR(a.strength, 0.004, 1e-6);
        left = std::min(left, a.centreX);
        right = std::max(right, a.centreX);
    }
    EXPECT_NEAR(left + right, 202.0, 1.0) << "centred";
}

// Around a peak the strength spans decades: the lengths grow with log |E|,
// from the shortest to the longest, and no arrow leaves its lattice square.
TEST(ComputeFieldArrows, LengthGrowsWithLogStrengthAndArrowsNeverOverlap) {
    const std::vector<float> grid =
        GridOf([](int r, int c) { return 1.0 / (1.0 + 0.01 * std::pow(std::hypot(r - 100.0, c - 100.0), 3.0)); });
    std::vector<FieldArrow> arrows = ComputeFieldArrows(grid.data());
    ASSERT_FALSE(arrows.empty());
    std::sort(arrows.begin(), arrows.end(),
              [](const FieldArrow& a, const FieldArrow& b) { return a.strength < b.strength; });
    const double spacing = kFieldArrowSpacing;
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        const FieldArrow& a = arrows[k];
        EXPECT_LE(std::abs(a.headX - a.centreX), 0.45 * spacing + 1e-9);
        EXPECT_LE(std::abs(a.headY - a.centreY), 0.45 * spacing + 1e-9);
        EXPECT_GE(Length(a), kFieldArrowShortest * spacing - 1e-9);
        if (k > 0) {
            EXPECT_GE(Length(a), Length(arrows[k - 1]) - 1e-9);
        }
    }
    EXPECT_NEAR(Length(arrows.back()), kFieldArrowLongest * spacing, 1e-9);
    // Ten times weaker, one decade's share of the range shorter.
    const FieldArrow& strongest = arrows.back();
    for (const FieldArrow& a : arrows) {
        const double decades = std::log10(strongest.strength / a.strength);
        if (decades > kFieldArrowDecades) continue;
        const double expected =
            spacing * (kFieldArrowLongest - (kFieldArrowLongest - kFieldArrowShortest) * decades / kFieldArrowDecades);
        EXPECT_NEAR(Length(a), expected, 1e-9);
    }
}

TEST(ComputeFieldArrows, NoFieldNoArrows) {
    const std::vector<float> flat(kFineCells, 0.25f);
    EXPECT_TRUE(ComputeFieldArrows(flat.data()).empty());
    EXPECT_TRUE(ComputeFieldArrows(flat.data(), 0).empty());
}

}  // namespace
