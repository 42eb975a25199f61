// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/display/Contours.h"
#include "core/field/ExactSolution.h"
#include "core/field/FieldArrows.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "core/field/Relaxation.h"

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

double Length(const FieldArrow& a) { return std::hypot(a.headX - a.tailX, a.headY - a.tailY); }

std::vector<float> GridOf(double (*potential)(int r, int c)) {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c) grid[r * kFineSide + c] = static_cast<float>(potential(r, c));
    return grid;
}

// The map of electrons at (x, y) between walls of 10, solved exactly.
std::vector<float> SolvedMap(const std::vector<float>& x, const std::vector<float>& y) {
    std::vector<float> source(kCoarseCells), fine(kFineCells);
    BuildSourceGrid(x.data(), y.data(), static_cast<int>(x.size()), WallCharges{10.0f, 10.0f, 10.0f, 10.0f},
                    source.data());
    ExactSolutionCache cache;
    cache.Solve(source.data()).ToFine(fine.data());
    return fine;
}

struct CapCase {
    double strength, cap;
};

TEST(RoundCapAbove, TheSmallestOneTwoOrFiveAtOrAbove) {
    const CapCase cases[] = {{0.004, 0.005},
                             {0.005, 0.005},
                             {0.0051, 0.01},
                             {1.0, 1.0},
                             {1.5, 2.0},
                             {2.0, 2.0},
                             {2.01, 5.0},
                             {7.0, 10.0},
                             {10.0, 10.0},
                             {3e-7, 5e-7},
                             {0.0, 0.0},
                             {-1.0, 0.0},
                             {std::numeric_limits<double>::infinity(), 0.0}};
    for (const CapCase& c : cases) EXPECT_NEAR(RoundCapAbove(c.strength), c.cap, c.cap * 1e-12) << c.strength;
}

// Rising to the right: every arrow points left, all equally long, on a
// lattice of 16 by 16 points centred in the square; the cap is the round
// number above the one strength, so none is capped.
TEST(ComputeFieldArrows, AUniformFieldGivesEqualArrows) {
    const std::vector<float> grid = GridOf([](int r, int) { return 0.004 * r; });
    const FieldArrows field = ComputeFieldArrows(grid.data());
    ASSERT_EQ(field.arrows.size(), 256u);
    EXPECT_NEAR(field.cap, 0.005, 1e-12);
    EXPECT_NEAR(field.capLength, kFieldArrowLongest * kFieldArrowSpacing, 1e-12);
    double left = 1e9, right = -1e9;
    for (const FieldArrow& a : field.arrows) {
        EXPECT_NEAR(Length(a), field.capLength * 0.004 / 0.005, 1e-4);  // float grid values
        EXPECT_FALSE(a.capped);
        EXPECT_LT(a.headX, a.tailX);
        EXPECT_NEAR(a.headY, a.tailY, 1e-9);
        EXPECT_NEAR(a.strength, 0.004, 1e-6);
        left = std::min(left, a.centreX);
        right = std::max(right, a.centreX);
    }
    EXPECT_NEAR(left + right, 202.0, 1.0) << "centred";
}

// Around a peak the strength spans decades: an arrow's length is
// proportional to |F| up to the cap, the few stronger ones are drawn at the
// cap's length and marked, the weakest are left out, and no arrow leaves
// its lattice square.
TEST(ComputeFieldArrows, LengthProportionalToStrengthUpToTheCap) {
    const std::vector<float> grid =
        GridOf([](int r, int c) { return 1.0 / (1.0 + 0.01 * std::pow(std::hypot(r - 100.0, c - 100.0), 3.0)); });
    const FieldArrows field = ComputeFieldArrows(grid.data());
    ASSERT_FALSE(field.arrows.empty());
    const double spacing = kFieldArrowSpacing;
    int capped = 0;
    for (const FieldArrow& a : field.arrows) {
        EXPECT_LE(std::abs(a.headX - a.centreX), 0.45 * spacing + 1e-9);
        EXPECT_LE(std::abs(a.headY - a.centreY), 0.45 * spacing + 1e-9);
        EXPECT_EQ(a.capped, a.strength > field.cap);
        EXPECT_GE(a.strength, kFieldArrowWeakest * field.cap);
        if (a.capped) {
            ++capped;
            EXPECT_NEAR(Length(a), field.capLength, 1e-9);
        } else {
            EXPECT_NEAR(Length(a), field.capLength * a.strength / field.cap, 1e-9);
        }
    }
    EXPECT_GT(capped, 0) << "the peak's neighbours are far stronger than the typical field";
    // A round number, above nine tenths of the strengths on the lattice (16
    // by 16 cell centres, 12 apart, from cell 11) and within a factor 2.5 of
    // their quantile.
    std::vector<double> strengths;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j) strengths.push_back(ProbeAt(grid.data(), 11.5 + 12 * i, 11.5 + 12 * j).strength);
    EXPECT_LE(capped, static_cast<int>(0.1 * strengths.size()));
    std::sort(strengths.begin(), strengths.end());
    const double quantile = strengths[static_cast<std::size_t>(std::ceil(0.9 * strengths.size())) - 1];
    EXPECT_GE(field.cap, quantile);
    EXPECT_LT(field.cap, 2.5 * quantile);
    EXPECT_DOUBLE_EQ(field.cap, RoundCapAbove(field.cap));
}

TEST(ComputeFieldArrows, NoFieldNoArrows) {
    const std::vector<float> flat(kFineCells, 0.25f);
    EXPECT_TRUE(ComputeFieldArrows(flat.data()).arrows.empty());
    EXPECT_EQ(ComputeFieldArrows(flat.data()).cap, 0.0);
    EXPECT_TRUE(ComputeFieldArrows(flat.data(), 0).arrows.empty());
}

// Where an arrow's centre lies on an equipotential, the arrow crosses it at
// a right angle: the arrows and the lines drawn over one map, taken from the
// functions that make them.
TEST(ComputeFieldArrows, ArrowsCrossTheEquipotentialsAtRightAngles) {
    struct Arrangement {
        const char* what;
        std::vector<float> x, y;
    };
    const Arrangement arrangements[] = {
        {"one electron", {101.0f}, {101.0f}},
        {"nine electrons",
         {40.f, 101.f, 160.f, 40.f, 101.f, 160.f, 40.f, 101.f, 160.f},
         {40.f, 40.f, 40.f, 101.f, 101.f, 101.f, 160.f, 160.f, 160.f}},
        {"five scattered", {30.f, 150.f, 77.f, 120.f, 60.f}, {50.f, 30.f, 90.f, 140.f, 170.f}},
    };
    for (const Arrangement& arrangement : arrangements) {
        const std::vector<float> fine = SolvedMap(arrangement.x, arrangement.y);
        const FieldArrows field = ComputeFieldArrows(fine.data());
        std::vector<ContourSegment> segments;
        for (const ContourLevel& level : ComputeContours(fine.data(), 0.05))
            segments.insert(segments.end(), level.segments.begin(), level.segments.end());
        int crossings = 0;
        for (const FieldArrow& a : field.arrows) {
            // Contour points sit at the cells' grid points, half a unit before
            // the centres the arrows are drawn at.
            const double px = a.centreX - 0.5, py = a.centreY - 0.5;
            const ContourSegment* nearest = nullptr;
            double nearestDistance = 0.5;
            for (const ContourSegment& s : segments) {
                const double mx = (s.a.x + s.b.x) / 2.0, my = (s.a.y + s.b.y) / 2.0;
                const double d = std::hypot(mx - px, my - py);
                if (d < nearestDistance) {
                    nearestDistance = d;
                    nearest = &s;
                }
            }
            if (!nearest) continue;
            const double tx = nearest->b.x - nearest->a.x, ty = nearest->b.y - nearest->a.y;
            const double ax = a.headX - a.tailX, ay = a.headY - a.tailY;
            if (std::hypot(tx, ty) < 1e-3 || std::hypot(ax, ay) < 1e-9) continue;
            const double cosine = std::abs(tx * ax + ty * ay) / (std::hypot(tx, ty) * std::hypot(ax, ay));
            EXPECT_NEAR(std::acos(cosine) * kDegrees, 90.0, 4.0)
                << arrangement.what << ": the arrow at " << a.centreX << ", " << a.centreY;
            ++crossings;
        }
        EXPECT_GE(crossings, 8) << arrangement.what;
    }
}

}  // namespace
