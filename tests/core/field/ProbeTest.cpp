// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/field/FineGrid.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"

namespace {

// A fine grid holding a + b * R + c * C in cell (R, C), R following x.
std::vector<float> LinearGrid(double a, double b, double c) {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int col = 0; col < kFineSide; ++col) grid[r * kFineSide + col] = static_cast<float>(a + b * r + c * col);
    return grid;
}

// A linear potential gives its own value in the cell under the position and
// the same E everywhere, edges included: |E| is the slope per region unit and
// the direction is measured on the screen, where y grows downward.
TEST(ProbeAt, ALinearPotentialGivesAConstantField) {
    struct Case {
        const char* what;
        double b, c;  // dV/dx and dV/dy per region unit
        double strength, degrees;
    };
    const Case cases[] = {
        {"rising to the right: E points left", 0.004, 0.0, 0.004, 180.0},
        {"rising to the left: E points right", -0.004, 0.0, 0.004, 0.0},
        {"rising downward: E points up on the screen", 0.0, 0.004, 0.004, 90.0},
        {"rising upward: E points down on the screen", 0.0, -0.004, 0.004, 270.0},
        {"3-4-5", 0.003, 0.004, 0.005, 180.0 - std::atan2(4.0, 3.0) * 180.0 / 3.14159265358979323846},
    };
    const double positions[][2] = {{57.9, 100.2}, {0.0, 0.0}, {201.9, 201.9}, {0.5, 150.0}, {120.0, 201.0}};
    for (const Case& c : cases) {
        const std::vector<float> grid = LinearGrid(0.2, c.b, c.c);
        for (const auto& [x, y] : positions) {
            const ProbeReading p = ProbeAt(grid.data(), x, y);
            const int r = static_cast<int>(x), col = static_cast<int>(y);
            EXPECT_EQ(p.cellX, r) << c.what;
            EXPECT_EQ(p.cellY, col) << c.what;
            EXPECT_EQ(p.potential, grid[r * kFineSide + col]) << c.what << " at " << x << ", " << y;
            EXPECT_NEAR(p.potential, 0.2 + c.b * r + c.c * col, 1e-6) << c.what;
            EXPECT_NEAR(p.fieldX, -c.b, 1e-6) << c.what << " at " << x << ", " << y;
            EXPECT_NEAR(p.fieldY, -c.c, 1e-6) << c.what << " at " << x << ", " << y;
            EXPECT_NEAR(p.strength, c.strength, 1e-6) << c.what << " at " << x << ", " << y;
            EXPECT_NEAR(p.directionDegrees, c.degrees, 1e-3) << c.what << " at " << x << ", " << y;
        }
    }
}

TEST(ProbeAt, PositionsOutsideTheSquareReadItsEdge) {
    const std::vector<float> grid = LinearGrid(0.0, 0.001, 0.01);
    struct Case {
        double x, y;
        int cellX, cellY;
    };
    const Case cases[] = {
        {-3.0, 10.5, 0, 10},
        {250.0, 202.0, 201, 201},
        {std::numeric_limits<double>::quiet_NaN(), 7.0, 0, 7},
        {201.999, -0.1, 201, 0},
    };
    for (const Case& c : cases) {
        const ProbeReading p = ProbeAt(grid.data(), c.x, c.y);
        EXPECT_EQ(p.cellX, c.cellX) << c.x;
        EXPECT_EQ(p.cellY, c.cellY) << c.y;
    }
}

TEST(ProbeAt, NoFieldNoDirection) {
    const std::vector<float> grid(kFineCells, 0.5f);
    const ProbeReading p = ProbeAt(grid.data(), 100.0, 100.0);
    EXPECT_EQ(p.potential, 0.5f);
    EXPECT_EQ(p.strength, 0.0);
    EXPECT_EQ(p.directionDegrees, 0.0);
}

// A peak (an electron's cell at 1.0): E points away from it on every side.
TEST(ProbeAt, TheFieldPointsAwayFromAPeak) {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c)
            grid[r * kFineSide + c] = static_cast<float>(1.0 / (1.0 + 0.1 * std::hypot(r - 100.0, c - 100.0)));
    EXPECT_EQ(ProbeAt(grid.data(), 100.5, 100.5).potential, 1.0f);
    EXPECT_NEAR(ProbeAt(grid.data(), 130.0, 100.0).directionDegrees, 0.0, 1e-9);   // right of it: points right
    EXPECT_NEAR(ProbeAt(grid.data(), 70.0, 100.0).directionDegrees, 180.0, 1e-9);  // left of it: points left
    EXPECT_NEAR(ProbeAt(grid.data(), 100.0, 70.0).directionDegrees, 90.0, 1e-9);   // above it: points up
    EXPECT_NEAR(ProbeAt(grid.data(), 100.0, 130.0).directionDegrees, 270.0, 1e-9);
    EXPECT_NEAR(ProbeAt(grid.data(), 130.0, 70.0).directionDegrees, 45.0, 1e-9);
}

// The legend's strength scale and the probe agree with the field map: the
// map's value at a cell times the largest strength is the probe's |E| there.
TEST(FieldStrengthMaximum, IsTheStrengthOfTheFieldMapsOne) {
    std::vector<float> fine(kFineCells), field(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c) fine[r * kFineSide + c] = static_cast<float>(1e-5 * (r * r + 3.0 * c * c));
    ComputeField(fine.data(), field.data());
    const double strongest = FieldStrengthMaximum(fine.data());
    // At (200, 200): dV/dx = 2e-5 * 200, dV/dy = 6e-5 * 200.
    EXPECT_NEAR(strongest, std::hypot(0.004, 0.012), 1e-6);
    for (const auto& [r, c] : {std::pair{1, 1}, {50, 120}, {200, 200}, {133, 7}}) {
        const ProbeReading p = ProbeAt(fine.data(), r + 0.5, c + 0.5);
        EXPECT_NEAR(field[r * kFineSide + c] * strongest, p.strength, 1e-6 * strongest) << r << ", " << c;
    }
    EXPECT_EQ(FieldStrengthMaximum(std::vector<float>(kFineCells, 0.3f).data()), 0.0);
}

TEST(CompareReadings, PotentialChangeAndDistance) {
    const std::vector<float> grid = LinearGrid(0.0, 0.01, 0.0);
    const ProbeDifference d = CompareReadings(ProbeAt(grid.data(), 10.0, 20.0), ProbeAt(grid.data(), 13.0, 24.0));
    EXPECT_NEAR(d.potentialChange, 0.03, 1e-6);
    EXPECT_DOUBLE_EQ(d.distance, 5.0);
}

}  // namespace
