// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/display/Contours.h"
#include "core/field/Grid.h"

namespace {

// A cone: 1 at cell (101, 101), falling by 0.004 per region unit, so the
// level L lies on the circle of radius (1 - L) / 0.004 about that cell.
std::vector<float> Cone() {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c)
            grid[r * kFineSide + c] = static_cast<float>(1.0 - 0.004 * std::hypot(r - 101.0, c - 101.0));
    return grid;
}

double Radius(ContourPoint p) { return std::hypot(p.x - 101.0, p.y - 101.0); }

double Length(const std::vector<ContourPoint>& line) {
    double length = 0.0;
    for (std::size_t k = 1; k < line.size(); ++k)
        length += std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
    return length;
}

// The radial potential gives circles at the right radii: every point of the
// level's lines within a small part of a cell of its radius, and the lines
// closing into one circle of the right circumference while it fits the grid.
TEST(ComputeContours, ARadialPotentialGivesCirclesAtTheRightRadii) {
    const std::vector<float> grid = Cone();
    const std::vector<ContourLevel> levels = ComputeContours(grid.data(), 0.1);
    // The corners hold 1 - 0.004 * 142.8 = 0.43; the peak alone touches 1.0.
    std::vector<double> values;
    for (const ContourLevel& level : levels) values.push_back(level.value);
    ASSERT_EQ(values.size(), 5u);
    const double expected[] = {0.5, 0.6, 0.7, 0.8, 0.9};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(values[k], expected[k], 1e-12);

    for (const ContourLevel& level : levels) {
        const double radius = (1.0 - level.value) / 0.004;
        for (const ContourSegment& s : level.segments) {
            ASSERT_NEAR(Radius(s.a), radius, 0.02) << level.value;
            ASSERT_NEAR(Radius(s.b), radius, 0.02) << level.value;
        }
        if (radius > 99.0) continue;  // 100 and more: cut by the grid's edges
        const auto lines = JoinSegments(level.segments);
        ASSERT_EQ(lines.size(), 1u) << level.value;
        EXPECT_EQ(lines[0].front(), lines[0].back()) << "closed";
        EXPECT_NEAR(Length(lines[0]), 2.0 * 3.14159265358979323846 * radius, 0.005 * radius) << level.value;
    }
}

TEST(ComputeContours, SpacingsChooseTheLevels) {
    const std::vector<float> grid = Cone();
    struct Case {
        double spacing;
        std::vector<double> values;
    };
    const Case cases[] = {
        {0.25, {0.5, 0.75}},
        {0.2, {0.6, 0.8}},
        {0.05, {0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95}},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        for (const ContourLevel& level : ComputeContours(grid.data(), c.spacing)) values.push_back(level.value);
        ASSERT_EQ(values.size(), c.values.size()) << c.spacing;
        for (std::size_t k = 0; k < values.size(); ++k) EXPECT_NEAR(values[k], c.values[k], 1e-12) << c.spacing;
    }
}

// A step from 0 to 1 between columns 100 and 101: the level 0.5 is one
// straight line half-way between them, the whole height of the grid.
TEST(ComputeContours, AStepGivesAStraightLine) {
    std::vector<float> grid(kFineCells, 0.0f);
    for (int r = 101; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c) grid[r * kFineSide + c] = 1.0f;
    const std::vector<ContourLevel> levels = ComputeContours(grid.data(), 0.5);
    ASSERT_EQ(levels.size(), 1u);  // 1.0, the largest value, parts nothing
    EXPECT_EQ(levels[0].value, 0.5);
    for (const ContourSegment& s : levels[0].segments) {
        EXPECT_EQ(s.a.x, 100.5f);
        EXPECT_EQ(s.b.x, 100.5f);
    }
    const auto lines = JoinSegments(levels[0].segments);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(Length(lines[0]), 201.0, 1e-4);
}

// Electrons' cells are held at 1, the grid's largest value: no level rings
// them, at any spacing, while the levels below 1 still do.
TEST(ComputeContours, NoLineRingsTheCellsAtTheLargestValue) {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c)
            grid[r * kFineSide + c] = static_cast<float>(std::max(0.0, 0.9 - 0.01 * std::hypot(r - 60.5, c - 80.5)));
    // An electron's 2 x 2 block of cells at 1.
    for (const int r : {60, 61})
        for (const int c : {80, 81}) grid[r * kFineSide + c] = 1.0f;
    for (const double spacing : kContourSpacings) {
        const std::vector<ContourLevel> levels = ComputeContours(grid.data(), spacing);
        ASSERT_FALSE(levels.empty()) << spacing;
        EXPECT_LT(levels.back().value, 1.0 - 1e-9) << spacing;
    }
}

// A saddle: the centre's mean decides which corners the lines keep apart.
TEST(ComputeContours, ASaddleFollowsItsCentre) {
    std::vector<float> grid(kFineCells, 0.0f);
    // Square (10, 10): corners (10, 10) and (11, 11) high, the others low.
    const auto set = [&](int r, int c, float v) { grid[r * kFineSide + c] = v; };
    set(10, 10, 1.0f);
    set(11, 11, 1.0f);
    for (const float centreMean : {0.4f, 0.6f}) {
        // The two low corners carry the rest of the mean.
        const float low = 2.0f * centreMean - 1.0f;
        set(11, 10, low);
        set(10, 11, low);
        const std::vector<ContourLevel> levels = ComputeContours(grid.data(), 0.5);
        ASSERT_FALSE(levels.empty());
        const ContourLevel& half = levels.back();
        ASSERT_EQ(half.value, 0.5);
        int inside = 0;
        for (const ContourSegment& s : half.segments) {
            const float mx = (s.a.x + s.b.x) * 0.5f, my = (s.a.y + s.b.y) * 0.5f;
            if (mx > 10.0f && mx < 11.0f && my > 10.0f && my < 11.0f) {
                ++inside;
                // Above the level at the centre the high corners stay joined,
                // so the lines cut off the low ones, (11, 10) and (10, 11).
                const bool cutsLowCorners = std::abs(mx - 10.5f) > 0.0f && (mx - 10.5f) * (my - 10.5f) < 0.0f;
                EXPECT_EQ(cutsLowCorners, centreMean > 0.5f) << centreMean;
            }
        }
        EXPECT_EQ(inside, 2) << centreMean;
    }
}

TEST(ComputeContours, NothingToDraw) {
    const std::vector<float> flat(kFineCells, 0.3f);
    EXPECT_TRUE(ComputeContours(flat.data(), 0.1).empty());
    const std::vector<float> grid = Cone();
    EXPECT_TRUE(ComputeContours(grid.data(), 0.0).empty());
    EXPECT_TRUE(ComputeContours(grid.data(), -0.1).empty());
    EXPECT_TRUE(ComputeContours(grid.data(), 1e-9).empty()) << "more levels than any picture can show";
    EXPECT_TRUE(JoinSegments({}).empty());
    std::vector<float> huge(kFineCells, 1e30f);
    huge[5] = 2e30f;
    EXPECT_TRUE(ComputeContours(huge.data(), 0.05).empty()) << "levels beyond any integer index";
}

}  // namespace
