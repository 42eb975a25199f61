// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model/BestKnownEnergies.h"
#include "core/model/Energy.h"
#include "core/model/EnergyGradient.h"
#include "core/model/Polish.h"

namespace {

constexpr WallCharges kNoWalls{0.0f, 0.0f, 0.0f, 0.0f};
constexpr WallCharges kWalls10{10.0f, 10.0f, 10.0f, 10.0f};

struct Published {
    float walls;
    int electrons;
    double energy;  // to six decimals
};

// Walls 0: the minima of the same problem on the unit square, halved for the
// box 1 to 201; walls 10: from an independent global search.
const Published kPublished[] = {
    {0, 2, 0.353553},   {0, 3, 1.353553},   {0, 4, 2.707107},    {0, 5, 5.535534},    {0, 6, 8.995961},
    {0, 7, 13.274415},  {0, 8, 18.113243},  {0, 9, 24.879335},   {0, 10, 32.203053},  {0, 11, 40.538012},
    {0, 12, 49.445802}, {10, 2, 72.670621}, {10, 4, 153.678667}, {10, 9, 387.310312}, {10, 12, 546.604387},
};

struct FloatArrangement {
    std::vector<float> x, y;
};

FloatArrangement AsFloats(const BestKnownEntry& entry) {
    FloatArrangement a;
    for (int i = 0; i < entry.electrons; ++i) {
        a.x.push_back(static_cast<float>(entry.xy[2 * i]));
        a.y.push_back(static_cast<float>(entry.xy[2 * i + 1]));
    }
    return a;
}

WallCharges Equal(float w) { return {w, w, w, w}; }

TEST(BestKnownEnergies, MatchThePublishedMinima) {
    for (const Published& p : kPublished) {
        SCOPED_TRACE(testing::Message() << "walls " << p.walls << ", " << p.electrons << " electrons");
        const BestKnownEntry* entry = FindBestKnown(Equal(p.walls), p.electrons);
        ASSERT_NE(entry, nullptr);
        // The published values carry six decimals: 0.353553 stands for
        // 0.35355339, a relative 1.1e-6 away, so half a unit of the sixth
        // decimal is allowed where it is the larger.
        EXPECT_NEAR(entry->energy, p.energy, std::max(1e-6 * p.energy, 5e-7));
    }
}

TEST(BestKnownEnergies, EveryCountFrom2To30HasAnEntryForBothWalls) {
    for (const float walls : {0.0f, 10.0f}) {
        for (int n = 2; n <= 30; ++n) {
            const BestKnownEntry* entry = FindBestKnown(Equal(walls), n);
            ASSERT_NE(entry, nullptr) << "walls " << walls << ", " << n << " electrons";
            EXPECT_EQ(entry->electrons, n);
            EXPECT_EQ(entry->walls, walls);
        }
    }
    EXPECT_EQ(FindBestKnown(kNoWalls, 1), nullptr);
    EXPECT_EQ(FindBestKnown(kNoWalls, 31), nullptr);
    EXPECT_EQ(FindBestKnown(Equal(5.0f), 9), nullptr);
    EXPECT_EQ(FindBestKnown({10.0f, 10.0f, 10.0f, 0.0f}, 9), nullptr);
}

// Each entry's energy is that of its positions, which lie in the box and form
// a minimum: no coordinate could move inside the box and lower the energy.
TEST(BestKnownEnergies, EachEntryIsTheEnergyOfAMinimumInsideTheBox) {
    for (int k = 0; k < kBestKnownEntryCount; ++k) {
        const BestKnownEntry& e = kBestKnownEntries[k];
        SCOPED_TRACE(testing::Message() << "walls " << e.walls << ", " << e.electrons << " electrons");
        const WallCharges walls = Equal(e.walls);
        std::vector<double> gradient(static_cast<std::size_t>(2 * e.electrons));
        EXPECT_NEAR(EnergyWithGradient(e.xy, e.electrons, walls, gradient.data()), e.energy, 1e-12 * e.energy);
        for (int c = 0; c < 2 * e.electrons; ++c) {
            const double v = e.xy[c], g = gradient[static_cast<std::size_t>(c)];
            ASSERT_GE(v, kPolishLow);
            ASSERT_LE(v, kPolishHigh);
            // The force on a coordinate vanishes inside the box; on its edge it
            // may only push outward.
            const double tolerance = 1e-5 * e.energy;
            if (v == kPolishLow)
                EXPECT_GT(g, -tolerance) << "coordinate " << c;
            else if (v == kPolishHigh)
                EXPECT_LT(g, tolerance) << "coordinate " << c;
            else
                EXPECT_LT(std::fabs(g), tolerance) << "coordinate " << c;
        }
    }
}

// The double evaluation is the program's energy: at the entries' positions,
// rounded to float, it agrees with the float energy to float precision.
TEST(BestKnownEnergies, TheDoubleEnergyAgreesWithTheFloatEnergy) {
    for (int k = 0; k < kBestKnownEntryCount; ++k) {
        const BestKnownEntry& e = kBestKnownEntries[k];
        const FloatArrangement a = AsFloats(e);
        const WallCharges walls = Equal(e.walls);
        const double inDouble = EnergyInDouble(a.x.data(), a.y.data(), e.electrons, walls);
        const float inFloat = ComputeEnergyOf(a.x.data(), a.y.data(), e.electrons, walls);
        EXPECT_NEAR(inDouble, static_cast<double>(inFloat), 2.5e-7 * inDouble) << e.electrons << " electrons";
        EXPECT_NEAR(inDouble, e.energy, 1e-9 * e.energy) << "rounding to float moves a minimum's energy little";
    }
}

TEST(BestKnownComparison, SaysHowAnArrangementStandsToTheEntry) {
    const BestKnownEntry& nine = *FindBestKnown(kWalls10, 9);
    const FloatArrangement atBest = AsFloats(nine);
    FloatArrangement moved = atBest;
    moved.x[0] += 5.0f;
    // Without walls the electrons crowd the box's edge; the region goes on
    // to 0, so an arrangement just beyond the box is lower still.
    const BestKnownEntry& four = *FindBestKnown(kNoWalls, 4);
    FloatArrangement beyond = AsFloats(four);
    for (float& v : beyond.x) v = v < 100.0f ? 0.5f : 201.5f;
    for (float& v : beyond.y) v = v < 100.0f ? 0.5f : 201.5f;
    FloatArrangement coinciding = atBest;
    coinciding.x[1] = coinciding.x[0];
    coinciding.y[1] = coinciding.y[0];

    const struct {
        const char* what;
        const FloatArrangement& a;
        WallCharges walls;
        BestKnownStanding standing;
    } cases[] = {
        {"at the minimum", atBest, kWalls10, BestKnownStanding::Equal},
        {"one electron moved", moved, kWalls10, BestKnownStanding::Above},
        {"beyond the box", beyond, kNoWalls, BestKnownStanding::Below},
        {"two at one point", coinciding, kWalls10, BestKnownStanding::Above},
        {"walls with no entry", atBest, Equal(3.0f), BestKnownStanding::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.a.x.size());
        const BestKnownComparison r = CompareWithBestKnown(c.a.x.data(), c.a.y.data(), n, c.walls);
        EXPECT_EQ(r.standing, c.standing);
        if (c.standing == BestKnownStanding::None) continue;
        const BestKnownEntry& entry = *FindBestKnown(c.walls, n);
        EXPECT_EQ(r.best, entry.energy);
        if (std::isfinite(r.energy)) {
            EXPECT_DOUBLE_EQ(r.energy, EnergyInDouble(c.a.x.data(), c.a.y.data(), n, c.walls));
            EXPECT_DOUBLE_EQ(r.difference, r.energy - r.best);
        }
        if (c.standing == BestKnownStanding::Equal) {
            EXPECT_LE(std::fabs(r.difference), 1e-6 * r.best);
        } else if (c.standing == BestKnownStanding::Above) {
            EXPECT_GT(r.difference, 1e-6 * r.best);
        } else {
            EXPECT_LT(r.difference, -1e-6 * r.best);
        }
    }
}

TEST(BestKnownComparison, TheEdgeOfEqualIsARelativeMillionth) {
    const BestKnownEntry& entry = *FindBestKnown(kWalls10, 2);
    BestKnownComparison c;
    // Positions a little off the minimum, until the energy leaves the band.
    const FloatArrangement a = AsFloats(entry);
    FloatArrangement moved = a;
    bool sawEqual = false, sawAbove = false;
    for (int step = 0; step < 400 && !sawAbove; ++step) {
        moved.x[0] = a.x[0] + 0.05f * static_cast<float>(step);
        c = CompareWithBestKnown(moved.x.data(), moved.y.data(), 2, kWalls10);
        const bool within = std::fabs(c.energy - entry.energy) <= 1e-6 * entry.energy;
        EXPECT_EQ(c.standing == BestKnownStanding::Equal, within) << "step " << step;
        sawEqual |= c.standing == BestKnownStanding::Equal && step > 0;
        sawAbove |= c.standing == BestKnownStanding::Above;
    }
    EXPECT_TRUE(sawEqual);
    EXPECT_TRUE(sawAbove);
}

TEST(BestKnownComparison, IsDescribedInTheWordsOfTheResultLines) {
    BestKnownComparison c;
    EXPECT_EQ(DescribeBestKnown(c), "");
    c.standing = BestKnownStanding::Equal;
    EXPECT_EQ(DescribeBestKnown(c), "the best known");
    c.standing = BestKnownStanding::Above;
    c.difference = 0.0123456789;
    EXPECT_EQ(DescribeBestKnown(c), "0.0123457 above the best known");
    c.standing = BestKnownStanding::Below;
    c.difference = -1.5e-5;
    EXPECT_EQ(DescribeBestKnown(c), "1.5e-05 below the best known");
    BestKnownWording other;
    other.below = "unter dem Besten um %1";
    EXPECT_EQ(DescribeBestKnown(c, other), "unter dem Besten um 1.5e-05");
}

}  // namespace
