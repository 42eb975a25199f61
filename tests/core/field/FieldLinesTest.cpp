// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/FieldLines.h"
#include "core/field/Grid.h"
#include "core/field/Relaxation.h"

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// A point charge of the plane: its potential q ln(1 / r) is harmonic, as the
// map's potential is between its held cells.
struct Charge {
    double x, y, q;
};

// The potential of the charges, and its force F = -grad U, at a point.
double PotentialAt(const std::vector<Charge>& charges, double x, double y) {
    double u = 0.0;
    for (const Charge& c : charges) u -= c.q * std::log(std::max(std::hypot(x - c.x, y - c.y), 0.5));
    return u;
}
void ForceAt(const std::vector<Charge>& charges, double x, double y, double& fx, double& fy) {
    fx = fy = 0.0;
    for (const Charge& c : charges) {
        const double dx = x - c.x, dy = y - c.y, r2 = dx * dx + dy * dy;
        fx += c.q * dx / r2;
        fy += c.q * dy / r2;
    }
}

// The fine grid of the charges, each cell holding the value at its centre.
std::vector<float> GridOf(const std::vector<Charge>& charges, double offset = 0.5) {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c)
            grid[r * kFineSide + c] = static_cast<float>(offset + 0.05 * PotentialAt(charges, r + 0.5, c + 0.5));
    return grid;
}

// An electron at (x, y) holds the cells around 2 * (trunc(x) / 2): its
// charge sits at the centre of that block.
Charge ChargeOfElectron(float x, float y, double q) {
    return {2 * (static_cast<int>(x) / 2) + 0.5, 2 * (static_cast<int>(y) / 2) + 0.5, q};
}

struct Layout {
    const char* what;
    std::vector<float> x, y;
    std::vector<double> q;  // each electron's charge in the analytic potential
};

std::vector<Charge> ChargesOf(const Layout& layout) {
    std::vector<Charge> charges;
    for (std::size_t k = 0; k < layout.x.size(); ++k)
        charges.push_back(ChargeOfElectron(layout.x[k], layout.y[k], layout.q[k]));
    return charges;
}

const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = {
        {"one electron in the middle", {101.0f}, {101.0f}, {1.0}},
        {"two electrons", {70.3f, 131.9f}, {90.0f, 118.2f}, {1.0, 1.0}},
        {"an electron near the left wall", {12.0f}, {60.0f}, {1.0}},
        {"walls above the electrons: F points into them", {80.0f, 120.0f}, {101.0f, 101.0f}, {-1.0, -1.0}},
        {"a source and a sink", {60.0f, 140.0f}, {101.0f, 101.0f}, {1.0, -1.0}},
        {"five electrons",
         {40.0f, 160.0f, 101.0f, 60.0f, 150.0f},
         {40.0f, 50.0f, 101.0f, 160.0f, 150.0f},
         {1.0, 1.0, 1.0, 1.0, 1.0}},
    };
    return layouts;
}

// Every segment of every line points along F at its midpoint (or against
// it, for a line marked so), as the exact potential of the charges has it.
TEST(ComputeFieldLines, EverySegmentFollowsTheForceAtItsMidpoint) {
    for (const Layout& layout : Layouts()) {
        const std::vector<Charge> charges = ChargesOf(layout);
        const std::vector<float> grid = GridOf(charges);
        const std::vector<FieldLine> lines = ComputeFieldLines(grid.data(), layout.x, layout.y);
        ASSERT_FALSE(lines.empty()) << layout.what;
        double worst = 0.0;
        std::size_t segments = 0;
        for (const FieldLine& line : lines) {
            for (std::size_t k = 1; k < line.points.size(); ++k) {
                const FieldLinePoint& a = line.points[k - 1];
                const FieldLinePoint& b = line.points[k];
                double fx = 0.0, fy = 0.0;
                ForceAt(charges, (a.x + b.x) / 2, (a.y + b.y) / 2, fx, fy);
                if (!line.alongForce) fx = -fx, fy = -fy;
                const double angle =
                    std::abs(std::atan2(fx * (b.y - a.y) - fy * (b.x - a.x), fx * (b.x - a.x) + fy * (b.y - a.y))) *
                    kDegrees;
                worst = std::max(worst, angle);
                ++segments;
            }
        }
        EXPECT_GT(segments, 100u) << layout.what;
        EXPECT_LT(worst, 2.0) << layout.what;
    }
}

// Lines leave their electron: along F where F points outward, against it
// where the walls are the higher.
TEST(ComputeFieldLines, LinesLeaveTheirElectron) {
    for (const Layout& layout : Layouts()) {
        const std::vector<Charge> charges = ChargesOf(layout);
        const std::vector<float> grid = GridOf(charges);
        for (const FieldLine& line : ComputeFieldLines(grid.data(), layout.x, layout.y)) {
            const Charge& own = charges[line.electron];
            const FieldLinePoint& seed = line.points.front();
            const FieldLinePoint& next = line.points[1];
            EXPECT_NEAR(std::hypot(seed.x - own.x, seed.y - own.y), kFieldLineSeedRadius, 1e-9) << layout.what;
            EXPECT_GT(std::hypot(next.x - own.x, next.y - own.y), kFieldLineSeedRadius) << layout.what;
            EXPECT_EQ(line.alongForce, own.q > 0.0) << layout.what;
        }
    }
}

// One electron alone: eight straight rays, evenly spread, each ending on a
// wall's line, the steps of equal length.
TEST(ComputeFieldLines, ALoneElectronsLinesRunStraightToTheWalls) {
    const std::vector<float> x = {101.0f}, y = {101.0f};
    const std::vector<float> grid = GridOf({ChargeOfElectron(x[0], y[0], 1.0)});
    const std::vector<FieldLine> lines = ComputeFieldLines(grid.data(), x, y);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kFieldLinesPerElectron));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const FieldLine& line = lines[k];
        EXPECT_EQ(line.end, FieldLineEnd::Wall);
        const FieldLinePoint& first = line.points.front();
        const FieldLinePoint& last = line.points.back();
        const double seedAngle = std::atan2(first.y - 100.5, first.x - 100.5) * kDegrees;
        EXPECT_NEAR(std::remainder(seedAngle - 360.0 * k / lines.size(), 360.0), 0.0, 1e-9);
        const double endAngle = std::atan2(last.y - 100.5, last.x - 100.5) * kDegrees;
        EXPECT_NEAR(std::remainder(endAngle - seedAngle, 360.0), 0.0, 0.5) << "line " << k;
        const double toWall = std::min({std::abs(last.x - kFieldLineWallLow), std::abs(last.x - kFieldLineWallHigh),
                                        std::abs(last.y - kFieldLineWallLow), std::abs(last.y - kFieldLineWallHigh)});
        EXPECT_LT(toWall, 1e-9) << "line " << k << " ends at " << last.x << ", " << last.y;
        for (std::size_t s = 1; s + 1 < line.points.size(); ++s) {
            const double step =
                std::hypot(line.points[s].x - line.points[s - 1].x, line.points[s].y - line.points[s - 1].y);
            ASSERT_NEAR(step, kFieldLineStep, 1e-9);
        }
    }
}

// From a source to a sink: the rays that set out toward the sink end in its
// block, and the sink's own lines, which run against F, end in the source.
TEST(ComputeFieldLines, LinesEndInTheElectronTheyReach) {
    const std::vector<float> x = {60.0f, 140.0f}, y = {101.0f, 101.0f};
    const std::vector<float> grid = GridOf({ChargeOfElectron(x[0], y[0], 1.0), ChargeOfElectron(x[1], y[1], -1.0)});
    const std::vector<FieldLine> lines = ComputeFieldLines(grid.data(), x, y);
    ASSERT_EQ(lines.size(), 2u * kFieldLinesPerElectron);
    // Seeds at 0 degrees point from each electron along the x axis: from the
    // source straight to the sink; the sink's ray at 180 degrees to the source.
    const FieldLine& towardSink = lines[0];
    ASSERT_EQ(towardSink.electron, 0);
    EXPECT_EQ(towardSink.end, FieldLineEnd::Electron);
    EXPECT_EQ(towardSink.endElectron, 1);
    const FieldLine& towardSource = lines[kFieldLinesPerElectron + kFieldLinesPerElectron / 2];
    ASSERT_EQ(towardSource.electron, 1);
    EXPECT_FALSE(towardSource.alongForce);
    EXPECT_EQ(towardSource.end, FieldLineEnd::Electron);
    EXPECT_EQ(towardSource.endElectron, 0);
    // The last point lies in the block of held cells: fine cells 2i - 2 to 2i + 2.
    const FieldLinePoint& last = towardSink.points.back();
    EXPECT_GE(static_cast<int>(last.x), 140 - 2);
    EXPECT_LE(static_cast<int>(last.x), 140 + 2);
    // Every line that ends in an electron ends there and nowhere before.
    for (const FieldLine& line : lines) {
        if (line.end != FieldLineEnd::Electron) {
            EXPECT_EQ(line.end, FieldLineEnd::Wall);
            continue;
        }
        EXPECT_NE(line.endElectron, line.electron);
    }
}

// Between two like electrons the field vanishes at the saddle: the rays
// toward each other stop there, short of it by less than a step.
TEST(ComputeFieldLines, ALineStopsWhereTheFieldVanishes) {
    const std::vector<float> x = {70.0f, 130.0f}, y = {101.0f, 101.0f};
    const std::vector<float> grid = GridOf({ChargeOfElectron(x[0], y[0], 1.0), ChargeOfElectron(x[1], y[1], 1.0)});
    const std::vector<FieldLine> lines = ComputeFieldLines(grid.data(), x, y);
    ASSERT_EQ(lines.size(), 2u * kFieldLinesPerElectron);
    const FieldLine& right = lines[0];
    const FieldLine& left = lines[kFieldLinesPerElectron + kFieldLinesPerElectron / 2];
    for (const FieldLine* line : {&right, &left}) {
        EXPECT_EQ(line->end, FieldLineEnd::NoField);
        EXPECT_NEAR(line->points.back().x, 100.5, kFieldLineStep);
        EXPECT_NEAR(line->points.back().y, 100.5, 1e-6);
    }
    const std::vector<float> flat(kFineCells, 0.3f);
    EXPECT_TRUE(ComputeFieldLines(flat.data(), x, y).empty()) << "no field, no lines";
}

TEST(ComputeFieldLines, ALineEndsAtTheStepLimit) {
    const std::vector<float> x = {101.0f}, y = {101.0f};
    const std::vector<float> grid = GridOf({ChargeOfElectron(x[0], y[0], 1.0)});
    for (int limit : {1, 10, 50}) {
        for (const FieldLine& line : ComputeFieldLines(grid.data(), x, y, limit)) {
            EXPECT_EQ(line.end, FieldLineEnd::StepLimit);
            EXPECT_EQ(line.points.size(), static_cast<std::size_t>(limit) + 1);
        }
    }
}

// At most eight lines an electron and 256 in all, spread evenly over the
// electrons.
TEST(ComputeFieldLines, TheCapsHold) {
    struct Case {
        int electrons, perElectron;
    };
    const Case cases[] = {{1, 8}, {2, 8}, {32, 8}, {33, 7}, {40, 6}, {100, 2}, {128, 2}, {0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FieldLinesPerElectron(c.electrons), c.perElectron) << c.electrons;
        // Electrons on a lattice 15 units apart in a field rising to the
        // right: every seed draws a line.
        std::vector<float> x, y;
        for (int k = 0; k < c.electrons; ++k) {
            x.push_back(static_cast<float>(20 + 15 * (k % 12)));
            y.push_back(static_cast<float>(20 + 15 * (k / 12)));
        }
        std::vector<float> grid(kFineCells);
        for (int r = 0; r < kFineSide; ++r)
            for (int col = 0; col < kFineSide; ++col) grid[r * kFineSide + col] = static_cast<float>(0.001 * r);
        const std::vector<FieldLine> lines = ComputeFieldLines(grid.data(), x, y);
        EXPECT_EQ(static_cast<int>(lines.size()), c.electrons * c.perElectron) << c.electrons;
        EXPECT_LE(lines.size(), static_cast<std::size_t>(kFieldLinesMost));
        std::vector<int> perElectron(c.electrons, 0);
        for (const FieldLine& line : lines) ++perElectron[line.electron];
        for (int count : perElectron) EXPECT_EQ(count, c.perElectron) << c.electrons;
    }
}

}  // namespace

namespace {

// The map's own problem solved exactly: electrons held at 1, walls at W / 99.
std::vector<float> SolvedFine(const std::vector<float>& x, const std::vector<float>& y, float wall) {
    std::vector<float> source(kCoarseCells), fine(kFineCells);
    BuildSourceGrid(x.data(), y.data(), static_cast<int>(x.size()), WallCharges{wall, wall, wall, wall}, source.data());
    ExactSolutionCache cache;
    cache.Solve(source.data()).ToFine(fine.data());
    return fine;
}

// On the map's own potential every line leaves its electron and reaches a
// wall, or stops at a saddle between electrons: none wanders to the step
// limit. With the walls above the electrons the lines run against F, uphill
// from the electrons to the walls.
TEST(ComputeFieldLines, OnTheMapsPotentialLinesRunFromTheElectronsToTheWalls) {
    const std::vector<float> x = {60.3f, 140.8f, 101.0f, 30.5f, 170.2f, 101.5f, 20.0f};
    const std::vector<float> y = {60.9f, 70.1f, 101.0f, 150.7f, 160.4f, 180.3f, 20.0f};
    struct Case {
        float wall;
        bool alongForce;
    };
    for (const Case& c : {Case{10.0f, true}, Case{0.0f, true}, Case{150.0f, false}}) {
        const std::vector<float> fine = SolvedFine(x, y, c.wall);
        const std::vector<FieldLine> lines = ComputeFieldLines(fine.data(), x, y);
        ASSERT_EQ(lines.size(), x.size() * kFieldLinesPerElectron) << "wall " << c.wall;
        int atWalls = 0;
        for (const FieldLine& line : lines) {
            EXPECT_EQ(line.alongForce, c.alongForce) << "wall " << c.wall;
            EXPECT_NE(line.end, FieldLineEnd::StepLimit) << "wall " << c.wall;
            if (line.end == FieldLineEnd::Wall) ++atWalls;
            for (const FieldLinePoint& p : line.points) {
                ASSERT_GE(p.x, kFieldLineWallLow);
                ASSERT_LE(p.x, kFieldLineWallHigh);
                ASSERT_GE(p.y, kFieldLineWallLow);
                ASSERT_LE(p.y, kFieldLineWallHigh);
            }
            // Downhill along F, uphill against it: U changes one way along the line.
            const auto u = [&fine](const FieldLinePoint& p) {
                return fine[static_cast<int>(p.x) * kFineSide + static_cast<int>(p.y)];
            };
            const float first = u(line.points.front()), last = u(line.points.back());
            if (c.alongForce) {
                EXPECT_LT(last, first) << "wall " << c.wall;
            } else {
                EXPECT_GT(last, first) << "wall " << c.wall;
            }
        }
        EXPECT_GT(atWalls, static_cast<int>(lines.size()) * 3 / 4) << "wall " << c.wall;
    }
}

}  // namespace
