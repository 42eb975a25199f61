// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/display/ElectronProbe.h"

namespace {

// Checks the search for the electron nearest to a point and the distance from an electron to its
// closest neighbour. Both tests share three positions chosen for easy numbers: 0 and 1 differ by
// (3, 4), so they lie 5 apart, and 2 is far from both.
const float kX[] = {50.0f, 53.0f, 150.0f};
const float kY[] = {50.0f, 54.0f, 100.0f};

TEST(ElectronNear, TheNearestWithinTheRadius) {
    struct Case {
        double px, py;
        int electron;
    };
    // The radius left to its default lies between 4.9 and 5.1: the point 4.9 from electron 2 finds
    // it, the one 5.1 away finds none.
    const Case cases[] = {
        {50.0, 50.0, 0},    {52.0, 53.0, 1},    {154.9, 100.0, 2},
        {155.1, 100.0, -1}, {100.0, 100.0, -1}, {51.5, 52.0, 0},  // equally far from 0 and 1: the lower index
    };
    for (const Case& c : cases) EXPECT_EQ(ElectronNear(kX, kY, 3, c.px, c.py), c.electron) << c.px << ", " << c.py;
    EXPECT_EQ(ElectronNear(kX, kY, 2, 150.0, 100.0), -1) << "only the first n count";
    // The point is exactly 10 from electron 0, so the edge of the radius counts as inside.
    EXPECT_EQ(ElectronNear(kX, kY, 3, 40.0, 50.0, 10.0), 0);
}

TEST(NearestNeighbourDistance, ToTheClosestOtherElectron) {
    EXPECT_DOUBLE_EQ(NearestNeighbourDistance(kX, kY, 3, 0), 5.0);
    EXPECT_DOUBLE_EQ(NearestNeighbourDistance(kX, kY, 3, 1), 5.0);
    EXPECT_NEAR(NearestNeighbourDistance(kX, kY, 3, 2), std::hypot(97.0, 46.0), 1e-9);
    EXPECT_TRUE(std::isinf(NearestNeighbourDistance(kX, kY, 1, 0)));
}

}  // namespace
