// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>

#include "core/model/ChargeSystem.h"

namespace {

// Tests how a charge system draws random numbers, starts and resets, takes on an arrangement, and
// keeps the one of lowest energy. The system holds a current and a best arrangement:
// GenerateCharges and AdoptCharges set both, KeepMinimum copies current to best when the energy is
// not higher, and RestoreMinimum copies best back. Many tests first set state, flags and counters
// by hand to values the call should either clear or leave, so that both outcomes show. The
// electron count must be set before positions are generated or adopted.
std::unique_ptr<CChargeSystem> MakeSystem(std::uint32_t seed, int electrons) {
    auto system = std::make_unique<CChargeSystem>(seed);
    system->m_pSettings->SetElectronCount(electrons);
    system->GenerateCharges();
    return system;
}

// Compares exact floats in the first n slots only, so slots beyond the count cannot affect the
// answer.
bool SamePositions(const CChargeSystem& a, const CChargeSystem& b, int n) {
    for (int i = 0; i < n; ++i) {
        if (a.m_x[i] != b.m_x[i] || a.m_y[i] != b.m_y[i]) {
            return false;
        }
    }
    return true;
}

TEST(ChargeSystemRandom, DrawsAreTheTopFifteenBitsScaledToTheUnitRange) {
    // A twin of the generator: every draw is (r >> 17) times the float nearest
    // 1/32767, so the largest draw, 32767, gives exactly 1.0.
    const std::uint32_t seed = 7;
    auto system = std::make_unique<CChargeSystem>(seed);
    // Seeding again is needed because the constructor already draws positions, which moves the
    // generator past its first values.
    system->SeedRandom(seed);
    std::mt19937 twin(seed);
    // The constant is rounded to float but held as a double, so r * c is computed in double and
    // rounded to float only once. Doing the product in float could give other bits.
    const double c = 3.0518509e-05f;
    int topDraws = 0;
    // The top draw comes about once in 32768, so 300000 draws should hold about nine. The fixed
    // seed makes the outcome the same on every run.
    for (int k = 0; k < 300000; ++k) {
        // Shifting 32 bits right by 17 leaves 15, a value from 0 to 32767.
        const std::uint32_t r = static_cast<std::uint32_t>(twin()) >> 17;
        const float u = system->Random01();
        ASSERT_EQ(u, static_cast<float>(r * c)) << "draw " << k;
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        if (r == 32767) {
            ASSERT_EQ(u, 1.0f);
            ++topDraws;
        }
    }
    EXPECT_GT(topDraws, 0);
    EXPECT_EQ(static_cast<float>(32767 * c), 1.0f);
    EXPECT_LT(static_cast<float>(32766 * c), 1.0f);
    EXPECT_EQ(static_cast<float>(0 * c), 0.0f);
}

TEST(ChargeSystemRandom, FillRandomBufferStoresSuccessiveDrawsInOrder) {
    auto filled = std::make_unique<CChargeSystem>(11u);
    auto drawn = std::make_unique<CChargeSystem>(11u);
    filled->SeedRandom(99);
    drawn->SeedRandom(99);
    // Fills of the sizes the annealing uses, mixed with single draws, so the
    // sequence is followed across several regenerations of the generator.
    const int sizes[] = {
        2 * MAX_ELECTRONS + 1, 3, 19, 2 * MAX_ELECTRONS + 1, 2 * MAX_ELECTRONS + 1, 2 * MAX_ELECTRONS + 1, 1,
        2 * MAX_ELECTRONS + 1};
    for (int n : sizes) {
        // Each fill starts again at slot 0 and overwrites the one before. Fills and single draws
        // add up to 1316 numbers, which passes the generator's 624-word state twice.
        filled->FillRandomBuffer(n);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(filled->m_pRandom[i], drawn->Random01()) << "slot " << i << " of a fill of " << n;
        }
        // One more draw from both shows that the fill consumed exactly n numbers; a fill that drew
        // extra would put the two out of step here.
        ASSERT_EQ(filled->Random01(), drawn->Random01());
    }
}

TEST(ChargeSystemRandom, ClockSeededSystemsDiffer) {
    // Constructed back to back, well within one second of each other.
    auto first = std::make_unique<CChargeSystem>();
    auto second = std::make_unique<CChargeSystem>();
    // A seed made only of whole seconds would be the same for both systems and give equal
    // positions.
    EXPECT_FALSE(SamePositions(*first, *second, first->GetElectronCount()));
}

TEST(ChargeSystemConstruction, StartsIdleWithTheConstructorSettingsAndUnusedSlotsOutside) {
    auto system = std::make_unique<CChargeSystem>(3u);
    EXPECT_EQ(system->GetState(), StateIdle);
    // The slot loop below starts at a literal 4, so the test stops here if the default count
    // differs.
    ASSERT_EQ(system->GetElectronCount(), 4);
    // Method 1 of the constructor values: Gauss-Seidel without over-relaxation.
    EXPECT_EQ(system->m_bGaussSeidel, 1);
    EXPECT_EQ(system->m_bOverRelax, 0);
    EXPECT_EQ(system->m_bAnnealDone, 0);
    EXPECT_EQ(system->m_bRelaxDone, 0);
    // Slots past the count sit at -10, outside the region, whose coordinates start at 0.
    for (int i = 4; i < MAX_ELECTRONS; ++i) {
        ASSERT_EQ(system->m_x[i], -10.0f);
        ASSERT_EQ(system->m_y[i], -10.0f);
    }
    EXPECT_TRUE(std::isfinite(system->m_fEnergy));
}

TEST(ChargeSystemConstruction, ResetDerivesTheSolverFlagsFromTheMethod) {
    struct Case {
        int method;
        int gaussSeidel;
        int overRelax;
    };
    // Before each Reset both flags are set to 7, so "unchanged" is visible.
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 7, 7}, {-1, 7, 7}};
    auto system = std::make_unique<CChargeSystem>(5u);
    for (const Case& c : cases) {
        // One system serves all the cases, so the flags are overwritten each time. Otherwise
        // method 3 would meet the 1 and 1 left by method 2 and could not be told from a method
        // that sets them.
        system->m_bGaussSeidel = 7;
        system->m_bOverRelax = 7;
        system->m_pSettings->m_nMethod = c.method;
        system->Reset();
        EXPECT_EQ(system->m_bGaussSeidel, c.gaussSeidel) << "method " << c.method;
        EXPECT_EQ(system->m_bOverRelax, c.overRelax) << "method " << c.method;
    }
}

TEST(ChargeSystemConstruction, ResetClearsFlagsAndCountersButNotTheAnnealDoneFlag) {
    auto system = std::make_unique<CChargeSystem>(5u);
    system->m_bFieldReady = 1;
    system->m_bRelaxDone = 1;
    system->m_bGridsBuilt = 1;
    system->m_nRelaxSweeps = 12;
    system->m_nAnnealSteps = 34;
    // Reset leaves this flag standing even though it clears the annealing step counter set just
    // above.
    system->m_bAnnealDone = 1;
    system->Reset();
    EXPECT_EQ(system->m_bFieldReady, 0);
    EXPECT_EQ(system->m_bRelaxDone, 0);
    EXPECT_EQ(system->m_bGridsBuilt, 0);
    EXPECT_EQ(system->m_nRelaxSweeps, 0);
    EXPECT_EQ(system->m_nAnnealSteps, 0);
    EXPECT_EQ(system->m_bAnnealDone, 1);
}

TEST(ChargeSystemGenerate, SameSeedGivesTheSameArrangement) {
    auto a = MakeSystem(2024, 37);
    auto b = MakeSystem(2024, 37);
    EXPECT_TRUE(SamePositions(*a, *b, 37));
    // Equal positions must give the same float, so the energies are compared without tolerance.
    EXPECT_EQ(a->m_fEnergy, b->m_fEnergy);
    auto other = MakeSystem(2025, 37);
    EXPECT_FALSE(SamePositions(*a, *other, 37));
}

TEST(ChargeSystemGenerate, EveryCallGivesANewArrangement) {
    auto system = std::make_unique<CChargeSystem>(8u);
    system->m_pSettings->SetElectronCount(9);
    system->GenerateCharges();
    float firstX[9];
    float firstY[9];
    for (int i = 0; i < 9; ++i) {
        firstX[i] = system->m_x[i];
        firstY[i] = system->m_y[i];
    }
    // The generator is not seeded again between the calls, so the second arrangement uses later
    // draws of the same sequence.
    system->GenerateCharges();
    int moved = 0;
    for (int i = 0; i < 9; ++i) {
        // An electron counts as moved when either coordinate differs.
        moved += (system->m_x[i] != firstX[i] || system->m_y[i] != firstY[i]) ? 1 : 0;
    }
    EXPECT_EQ(moved, 9);
}

TEST(ChargeSystemGenerate, PositionsLieInsideTheDrawingRangeAndBecomeTheBest) {
    auto system = std::make_unique<CChargeSystem>(17u);
    // The full count puts every slot of the arrays under the range check below.
    system->m_pSettings->SetElectronCount(MAX_ELECTRONS);
    // The state and the grid flag are set away from their resting values, so the checks after the
    // loop show that generating resets them.
    system->m_nState = StateAnnealing;
    system->m_bGridsBuilt = 1;
    for (int round = 0; round < 50; ++round) {
        system->GenerateCharges();
        for (int i = 0; i < MAX_ELECTRONS; ++i) {
            // Both ends of the range are allowed, since a draw can be exactly 0 or exactly 1.
            ASSERT_GE(system->m_x[i], 2.0f);
            ASSERT_LE(system->m_x[i], 200.0f);
            ASSERT_GE(system->m_y[i], 2.0f);
            ASSERT_LE(system->m_y[i], 200.0f);
            ASSERT_EQ(system->m_bestX[i], system->m_x[i]);
            ASSERT_EQ(system->m_bestY[i], system->m_y[i]);
        }
        ASSERT_EQ(system->m_fBestEnergy, system->m_fEnergy);
        ASSERT_EQ(system->m_fEnergy, system->ComputeEnergy());
    }
    EXPECT_EQ(system->GetState(), StateIdle);
    EXPECT_EQ(system->m_bGridsBuilt, 0);
}

TEST(ChargeSystemGenerate, LeavesDoneFlagsAndCountersAlone) {
    auto system = std::make_unique<CChargeSystem>(17u);
    system->m_bAnnealDone = 1;
    system->m_bRelaxDone = 1;
    system->m_nAnnealSteps = 5;
    system->m_nRelaxSweeps = 6;
    system->GenerateCharges();
    EXPECT_EQ(system->m_bAnnealDone, 1);
    EXPECT_EQ(system->m_bRelaxDone, 1);
    EXPECT_EQ(system->m_nAnnealSteps, 5);
    EXPECT_EQ(system->m_nRelaxSweeps, 6);
}

TEST(ChargeSystemGenerate, DefaultWallsGiveEnergyOfHundredsAndTheCappedTemperature) {
    auto system = std::make_unique<CChargeSystem>(21u);
    system->m_pSettings->ApplyNewDefaults(9);
    system->GenerateCharges();
    // The starting temperature is the energy over 128, capped at 2. As 256 / 128 = 2, an energy
    // above 256 always meets the cap, which is why the next check can be exact.
    EXPECT_GT(system->m_fEnergy, 256.0f);
    EXPECT_EQ(system->m_fTemperature, 2.0f);
}

// For electrons 100 apart the energy is 100 / 100 = 1 and the temperature 1 / 128 = 0.0078125. At
// 0.25 apart the energy is 400, and 400 / 128 = 3.125 is cut to 2.
TEST(ChargeSystemAdopt, StartingTemperatureIsTheEnergyOver128) {
    struct Case {
        float x0, y0, x1, y1;
        int electrons;
        float energy;
        float temperature;
    };
    // Bare walls: the energy is 100 over the distance of the two electrons.
    const Case cases[] = {
        {51.0f, 101.0f, 151.0f, 101.0f, 2, 1.0f, 0.0078125f},        // 100 apart
        {101.0f, 1.0f, 101.0f, 201.0f, 2, 0.5f, 0.00390625f},        // 200 apart
        {100.0f, 100.0f, 100.0f, 100.25f, 2, 400.0f, 2.0f},          // 0.25 apart: capped
        {100.0f, 100.0f, 100.0f, 164.0f, 2, 1.5625f, 0.012207031f},  // 64 apart
        {101.0f, 101.0f, 0.0f, 0.0f, 1, 0.0f, 0.0f},                 // alone: nothing to cool from
    };
    auto system = std::make_unique<CChargeSystem>(4u);
    // Without wall charges only the pair term is left, so the expected energies can be worked out
    // by hand.
    system->m_pSettings->SetWallCharges(0.0f, 0.0f, 0.0f, 0.0f);
    for (const Case& c : cases) {
        // The count changes between cases, so it is set before each adoption. In the last case it
        // is 1, and the zeros given as a second position are not used.
        system->m_pSettings->SetElectronCount(c.electrons);
        const float x[2] = {c.x0, c.x1};
        const float y[2] = {c.y0, c.y1};
        system->AdoptCharges(x, y);
        EXPECT_FLOAT_EQ(system->m_fEnergy, c.energy) << c.x0 << "," << c.y0;
        EXPECT_FLOAT_EQ(system->m_fTemperature, c.temperature) << c.x0 << "," << c.y0;
    }
}

TEST(ChargeSystemAdopt, BringsTheGivenPositionsIntoForce) {
    auto system = std::make_unique<CChargeSystem>(4u);
    system->m_pSettings->SetElectronCount(3);
    system->m_nState = StateAnnealing;
    system->m_bGridsBuilt = 1;
    system->m_bAnnealDone = 1;
    system->m_nAnnealSteps = 9;
    const float x[3] = {10.5f, 101.0f, 190.25f};
    const float y[3] = {20.0f, 150.75f, 3.0f};
    system->AdoptCharges(x, y);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(system->m_x[i], x[i]);
        EXPECT_EQ(system->m_y[i], y[i]);
        EXPECT_EQ(system->m_bestX[i], x[i]);
        EXPECT_EQ(system->m_bestY[i], y[i]);
    }
    EXPECT_EQ(system->m_fEnergy, system->ComputeEnergy());
    EXPECT_EQ(system->m_fBestEnergy, system->m_fEnergy);
    EXPECT_EQ(system->GetState(), StateIdle);
    EXPECT_EQ(system->m_bGridsBuilt, 0);
    // Adopting, like generating, leaves the done flag and the step counter as they were.
    EXPECT_EQ(system->m_bAnnealDone, 1);
    EXPECT_EQ(system->m_nAnnealSteps, 9);
}

// Three electrons with hand-picked positions and bare walls, so energies are
// easy to follow.
class KeepMinimumTest : public ::testing::Test {
protected:
    // Adopting makes the given positions the best; the shift afterwards changes only the current
    // ones. The stored energy is not recomputed, so the tests can set it freely. As a new system
    // is built each time, SetUp may also be called again within a test.
    void SetUp() override {
        system = std::make_unique<CChargeSystem>(1u);
        system->m_pSettings->SetWallCharges(0.0f, 0.0f, 0.0f, 0.0f);
        system->m_pSettings->SetElectronCount(3);
        const float x[3] = {20.0f, 60.0f, 100.0f};
        const float y[3] = {30.0f, 70.0f, 110.0f};
        system->AdoptCharges(x, y);
        // Move away from the recorded best.
        for (int i = 0; i < 3; ++i) {
            system->m_x[i] += 5.0f;
            system->m_y[i] -= 5.0f;
        }
    }
    // An offset of (5, -5) means the shifted positions were recorded as best; (0, 0) means the
    // adopted ones were kept.
    void ExpectBestAt(float dx, float dy) const {
        const float x[3] = {20.0f, 60.0f, 100.0f};
        const float y[3] = {30.0f, 70.0f, 110.0f};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(system->m_bestX[i], x[i] + dx) << "electron " << i;
            EXPECT_EQ(system->m_bestY[i], y[i] + dy) << "electron " << i;
        }
    }
    std::unique_ptr<CChargeSystem> system;
};

TEST_F(KeepMinimumTest, RecordsLowerAndEqualEnergies) {
    // The offset 0 covers a tie: an equal energy also replaces the best arrangement.
    for (float offset : {-1.0f, 0.0f}) {
        // The previous round has changed the best, so each round needs a fresh fixture, although
        // GoogleTest has already run SetUp once.
        SetUp();
        const float best = system->m_fBestEnergy;
        // KeepMinimum judges by the stored energy and does not recompute it, so a made-up value is
        // enough to steer it.
        system->m_fEnergy = best + offset;
        system->KeepMinimum();
        EXPECT_EQ(system->m_fBestEnergy, best + offset);
        ExpectBestAt(5.0f, -5.0f);
    }
}

TEST_F(KeepMinimumTest, IgnoresHigherAndNonNumberEnergies) {
    // A comparison with NaN is false, so KeepMinimum must accept on "not higher" being true.
    // Rejecting on "higher" being true would let NaN in as the best.
    for (float energy : {1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SetUp();
        const float best = system->m_fBestEnergy;
        system->m_fEnergy = energy;
        system->KeepMinimum();
        EXPECT_EQ(system->m_fBestEnergy, best) << energy;
        ExpectBestAt(0.0f, 0.0f);
    }
}

TEST_F(KeepMinimumTest, RestoreMinimumMakesTheBestCurrent) {
    system->m_nState = StateAnnealing;
    system->m_bGridsBuilt = 1;
    system->m_fTemperature = 0.5f;
    system->m_bAnnealDone = 0;
    // A stale value, so the checks below show that restoring replaces the energy as well as the
    // positions.
    system->m_fEnergy = 123.0f;
    system->RestoreMinimum();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(system->m_x[i], system->m_bestX[i]);
        EXPECT_EQ(system->m_y[i], system->m_bestY[i]);
    }
    ExpectBestAt(0.0f, 0.0f);
    EXPECT_EQ(system->m_fEnergy, system->m_fBestEnergy);
    // The restored energy must also be what the restored positions give when computed anew, not
    // merely a copy of the best value.
    EXPECT_EQ(system->m_fEnergy, system->ComputeEnergy());
    EXPECT_EQ(system->GetState(), StateIdle);
    EXPECT_EQ(system->m_bGridsBuilt, 0);
    // Restoring touches neither the temperature nor the annealing flag.
    EXPECT_EQ(system->m_fTemperature, 0.5f);
    EXPECT_EQ(system->m_bAnnealDone, 0);
}

// Generating makes the new arrangement its own best, so restoring at once must give back the same
// floats.
TEST(ChargeSystemRestore, RightAfterGenerateChangesNothing) {
    auto system = MakeSystem(31, 12);
    float x[12];
    float y[12];
    for (int i = 0; i < 12; ++i) {
        x[i] = system->m_x[i];
        y[i] = system->m_y[i];
    }
    const float energy = system->m_fEnergy;
    system->RestoreMinimum();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(system->m_x[i], x[i]);
        EXPECT_EQ(system->m_y[i], y[i]);
    }
    EXPECT_EQ(system->m_fEnergy, energy);
}

}  // namespace
