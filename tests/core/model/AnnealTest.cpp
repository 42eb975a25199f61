// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/model/ChargeSystem.h"

namespace {

// A system with the File New values and the given electron count.
std::unique_ptr<CChargeSystem> MakeDefaultSystem(std::uint32_t seed, int electrons) {
    auto system = std::make_unique<CChargeSystem>(seed);
    // The settings come first, because the charges are generated for the electron count they hold.
    // The same seed and count give the same start.
    system->m_pSettings->ApplyNewDefaults(electrons);
    system->GenerateCharges();
    return system;
}

TEST(ConstrainPosition, FoldsCoordinatesBackIntoTheRegion) {
    struct Case {
        float before;
        float after;
    };
    // Outside the closed range the whole part is taken modulo 201, the fraction is kept and 1 is
    // added: 201.5 gives 0 + 0.5 + 1 = 1.5. The remainder keeps the sign of the number, so -500.25
    // gives -98 - 0.25 + 1 = -97.25, which is still outside the region.
    const Case cases[] = {
        {201.5f, 1.5f},                                             // above 201: re-enters near the low edge
        {202.25f, 2.25f},    {0.7f, 1.7f},                          // from [0, 1): one unit up
        {0.0f, 1.0f},        {-0.3f, 0.7f},                         // from (-1, 0): one unit up, still below 1
        {-1.5f, -0.5f},      {201.0f, 201.0f},                      // the closed range [1, 201] is left alone
        {1.0f, 1.0f},        {100.375f, 100.375f}, {402.5f, 1.5f},  // 402 % 201 = 0
        {500.25f, 99.25f},                                          // 500 % 201 = 98
        {-500.25f, -97.25f},
    };
    auto system = std::make_unique<CChargeSystem>(1u);
    for (const Case& c : cases) {
        float x = c.before;
        // The other coordinate is inside the range and must come back unchanged, which shows that
        // the two are folded separately.
        float y = 50.0f;
        system->ConstrainPosition(&x, &y);
        EXPECT_FLOAT_EQ(x, c.after) << "x " << c.before;
        EXPECT_EQ(y, 50.0f);
        // The same rule, independently, for y.
        x = 50.0f;
        y = c.before;
        system->ConstrainPosition(&x, &y);
        EXPECT_EQ(x, 50.0f);
        EXPECT_FLOAT_EQ(y, c.after) << "y " << c.before;
    }
}

TEST(ConstrainPosition, NonFiniteCoordinatesStayNonNumbers) {
    auto system = std::make_unique<CChargeSystem>(1u);
    float x = std::numeric_limits<float>::infinity();
    float y = std::numeric_limits<float>::quiet_NaN();
    system->ConstrainPosition(&x, &y);
    // The infinity too has to come out as NaN, not as infinity or as some place in the region.
    EXPECT_TRUE(std::isnan(x));
    EXPECT_TRUE(std::isnan(y));
}

TEST(AnnealStep, StepLengthAndTemperatureFollowTheCoolingSettings) {
    struct Case {
        int electrons;
        int autoCooling;
        int ratio;
        float step;
        float temperatureFactor;
    };
    // The step length is the smaller of 3.0 and 202 / N, so the limit changes between 67 electrons
    // (202 / 67 = 3.015) and 68 (2.971). The value 1.578125 is 202 / 128. Automatic cooling
    // multiplies the length by 0.85 to the power 1 / ratio, and leaves it alone when off.
    const float cooled = static_cast<float>(std::pow(static_cast<double>(0.85f), 0.1) * 3.0);
    const Case cases[] = {
        {9, 1, 10, cooled, 0.85f},  // the defaults: 3.0 times 0.85^0.1, about 2.9516
        {9, 0, 10, 3.0f, 1.0f},
        {67, 0, 10, 3.0f, 1.0f},
        {68, 0, 10, static_cast<float>(202.0 / 68.0), 1.0f},
        {MAX_ELECTRONS, 0, 10, 1.578125f, 1.0f},
        {MAX_ELECTRONS, 1, 1, static_cast<float>(0.85f * 1.578125), 0.85f},
        {9, 1, 0, 0.0f, 0.85f},  // exponent 1/0 = infinity: 0.85^inf = 0
    };
    // This checks the expected value itself against a number worked out separately, since the
    // table computes it by formula.
    EXPECT_NEAR(cooled, 2.9516, 1e-4);
    for (const Case& c : cases) {
        auto system = MakeDefaultSystem(3, c.electrons);
        system->m_pSettings->m_bAutoCooling = c.autoCooling;
        system->m_pSettings->m_nTempStepRatio = c.ratio;
        system->m_pSettings->m_nTrialsPerTemp = 5;
        for (int step = 0; step < 3; ++step) {
            // A step with no accepted move settles; the Anneal command clears that.
            system->m_bAnnealDone = 0;
            // The temperature is cooled once per step from its present value, while the step
            // length is the same in all three steps: it depends on the settings and not on the
            // temperature.
            const float before = system->m_fTemperature;
            system->AnnealStep();
            EXPECT_FLOAT_EQ(system->m_fStepX, c.step) << "N " << c.electrons << " step " << step;
            EXPECT_EQ(system->m_fStepY, system->m_fStepX);
            // The product is formed in double from the float 0.85f and rounded once. Starting from
            // the double 0.85 could differ in the last bit, which the exact comparison would
            // catch.
            EXPECT_EQ(system->m_fTemperature, static_cast<float>(static_cast<double>(c.temperatureFactor) * before))
                << "N " << c.electrons;
        }
        EXPECT_EQ(system->m_nAnnealSteps, 3);
    }
}

TEST(AnnealStep, CoolingTheCappedTemperatureOnce) {
    auto system = MakeDefaultSystem(3, 9);
    ASSERT_EQ(system->m_fTemperature, 2.0f);
    system->AnnealStep();
    // Doubling a float changes only its exponent, so no rounding comes in and exact equality can
    // be asked for.
    EXPECT_EQ(system->m_fTemperature, 1.7f);  // 2 x 0.85f, exactly
}

TEST(AnnealStep, NoTrialsEndsTheAnnealingAtOnce) {
    auto system = MakeDefaultSystem(5, 9);
    system->m_pSettings->m_nTrialsPerTemp = 0;
    const float x0 = system->m_x[0];
    // A leftover ratio from an earlier step, so that the zero expected below must have been
    // written by this one. With no trials, dividing accepted by tried would be 0 / 0.
    system->m_fAcceptRatio = 0.5f;
    system->AnnealStep();
    EXPECT_EQ(system->m_nTried, 0);
    EXPECT_EQ(system->m_fAcceptRatio, 0.0f);
    EXPECT_EQ(system->m_fMaxDisplacement, 0.0f);
    EXPECT_EQ(system->m_bAnnealDone, 1);
    EXPECT_EQ(system->m_bStepComplete, 1);
    EXPECT_EQ(system->m_x[0], x0);
    // The step that settles still reports annealing; the state goes idle on the next call, made
    // while the done flag is set.
    EXPECT_EQ(system->GetState(), StateAnnealing);
}

TEST(AnnealStep, RatioZeroStopsTheElectronsUnderAutomaticCooling) {
    auto system = MakeDefaultSystem(5, 9);
    // The exponent becomes 1 / 0, infinity, and 0.85 to that power is 0, so every trial puts its
    // electron back where it was.
    system->m_pSettings->m_nTempStepRatio = 0;
    float x[9];
    float y[9];
    for (int i = 0; i < 9; ++i) {
        x[i] = system->m_x[i];
        y[i] = system->m_y[i];
    }
    system->AnnealStep();
    EXPECT_EQ(system->m_fStepX, 0.0f);
    EXPECT_EQ(system->m_nTried, 50);
    // Standing still leaves the energy level: exp(0) = 1 beats every draw
    // below 1.0, so each trial is taken as an uphill move.
    EXPECT_EQ(system->m_fDeltaOverT, 0.0f);
    EXPECT_EQ(system->m_fAcceptProb, 1.0f);
    EXPECT_EQ(system->m_nUphill, 50);
    EXPECT_EQ(system->m_nAccepted, 50);
    EXPECT_EQ(system->m_fAcceptRatio, 1.0f);
    EXPECT_EQ(system->m_fMaxDisplacement, 0.0f);
    // All 50 trials were accepted, yet the step settles because nothing moved. Accepted moves
    // alone do not keep the annealing going.
    EXPECT_EQ(system->m_bAnnealDone, 1);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(system->m_x[i], x[i]);
        EXPECT_EQ(system->m_y[i], y[i]);
    }
}

TEST(AnnealStep, WhileDoneItMovesNothingAndGoesIdle) {
    auto system = MakeDefaultSystem(6, 9);
    // A real step first puts the system into the annealing state, so that going idle is a visible
    // change. The done flag is then set by hand, as a hot first step need not settle.
    system->AnnealStep();
    system->m_bAnnealDone = 1;
    float x[9];
    float y[9];
    for (int i = 0; i < 9; ++i) {
        x[i] = system->m_x[i];
        y[i] = system->m_y[i];
    }
    const float temperature = system->m_fTemperature;
    const int steps = system->m_nAnnealSteps;
    // A deliberately wrong energy and a set grid flag show that the idle call still computes the
    // energy afresh and marks the grids as out of date.
    system->m_fEnergy = -1.0f;
    system->m_bGridsBuilt = 1;
    system->AnnealStep();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(system->m_x[i], x[i]);
        EXPECT_EQ(system->m_y[i], y[i]);
    }
    EXPECT_EQ(system->GetState(), StateIdle);
    EXPECT_EQ(system->m_fEnergy, system->ComputeEnergy());
    EXPECT_EQ(system->m_fTemperature, temperature);
    // The idle call is not counted as a step and does not cool, so calling it again does not alter
    // the annealing record.
    EXPECT_EQ(system->m_nAnnealSteps, steps);
    EXPECT_EQ(system->m_bGridsBuilt, 0);
    EXPECT_EQ(system->m_bAnnealDone, 1);
}

TEST(AnnealStep, StepStateAndCounters) {
    auto system = MakeDefaultSystem(8, 9);
    // Set beforehand so that clearing it is seen: grids built for the old positions no longer fit
    // once electrons move.
    system->m_bGridsBuilt = 1;
    system->AnnealStep();
    EXPECT_EQ(system->m_bGridsBuilt, 0);
    EXPECT_EQ(system->GetState(), StateAnnealing);
    EXPECT_EQ(system->m_nTrials, 50);
    EXPECT_EQ(system->m_nTried, 50);
    EXPECT_EQ(system->m_nTrial, 50);
    EXPECT_EQ(system->m_fCoolingFactor, 0.85f);
    // Uphill moves are counted among the accepted ones, and these among the tried ones, so the
    // three counters must stay in this order.
    EXPECT_LE(system->m_nUphill, system->m_nAccepted);
    EXPECT_LE(system->m_nAccepted, system->m_nTried);
    EXPECT_FLOAT_EQ(system->m_fAcceptRatio, static_cast<float>(system->m_nAccepted) / 50.0f);
    EXPECT_EQ(system->m_bStepComplete, 1);
    EXPECT_EQ(system->m_nAnnealSteps, 1);
}

TEST(AnnealStep, DisplacementIsTheLargestCoordinateChangeOfTheStep) {
    auto system = MakeDefaultSystem(9, 9);
    float x[9];
    float y[9];
    for (int i = 0; i < 9; ++i) {
        x[i] = system->m_x[i];
        y[i] = system->m_y[i];
    }
    system->AnnealStep();
    float largest = 0.0f;
    for (int i = 0; i < 9; ++i) {
        // Each coordinate counts by itself, not the distance: a move by 0.3 and 0.4 gives 0.4, not
        // 0.5. Positions before and after the whole step are compared, so an electron that moves
        // out and partly back counts only with what remains.
        largest = std::fmax(largest, std::fabs(x[i] - system->m_x[i]));
        largest = std::fmax(largest, std::fabs(y[i] - system->m_y[i]));
    }
    EXPECT_EQ(system->m_fMaxDisplacement, largest);
    EXPECT_GT(largest, 0.1f);  // two degrees of a hot start move the electrons
    // Every step that ends with this flag clear leaves the annealing running, which is what the
    // loop over whole runs further down depends on.
    EXPECT_EQ(system->m_bAnnealDone, 0);
}

TEST(AnnealStep, SameSeedGivesTheSameRun) {
    auto a = MakeDefaultSystem(77, 20);
    auto b = MakeDefaultSystem(77, 20);
    for (int step = 0; step < 10; ++step) {
        // The two systems take turns, so a random generator shared between them would give each a
        // different part of the sequence and the runs would part.
        a->AnnealStep();
        b->AnnealStep();
    }
    for (int i = 0; i < 20; ++i) {
        // Exact equality is meant: the same operations on the same numbers leave no room for a
        // tolerance.
        ASSERT_EQ(a->m_x[i], b->m_x[i]);
        ASSERT_EQ(a->m_y[i], b->m_y[i]);
        ASSERT_EQ(a->m_bestX[i], b->m_bestX[i]);
    }
    EXPECT_EQ(a->m_fEnergy, b->m_fEnergy);
    EXPECT_EQ(a->m_fBestEnergy, b->m_fBestEnergy);
    EXPECT_EQ(a->m_fTemperature, b->m_fTemperature);
}

TEST(AnnealStep, BestIsNeverWorseThanTheAcceptedConfiguration) {
    auto system = MakeDefaultSystem(12, 30);
    // A second system with the same walls and electron count computes the energy of the best
    // positions without disturbing the run. Its seed does not matter, as its positions are handed
    // to it.
    auto probe = std::make_unique<CChargeSystem>(1u);
    probe->m_pSettings->ApplyNewDefaults(30);
    for (int step = 0; step < 40; ++step) {
        system->AnnealStep();
        ASSERT_LE(system->m_fBestEnergy, system->m_fCurrentEnergy) << "step " << step;
        // The best positions carry the best energy.
        probe->AdoptCharges(system->m_bestX, system->m_bestY);
        // Exact equality holds only if the best energy and the best positions are stored together
        // and the energy is summed the same way in both systems. Updating one without the other
        // fails here.
        ASSERT_EQ(probe->m_fEnergy, system->m_fBestEnergy) << "step " << step;
        for (int i = 0; i < 30; ++i) {
            // The lower bound is 0 and not 1, because a coordinate from (-1, 0) is folded to just
            // below 1: -0.3 becomes 0.7.
            ASSERT_GT(system->m_x[i], 0.0f);
            ASSERT_LT(system->m_x[i], 202.0f);
            ASSERT_GT(system->m_y[i], 0.0f);
            ASSERT_LT(system->m_y[i], 202.0f);
        }
    }
}

TEST(AnnealStep, TheDefaultsSettleAtALowerEnergy) {
    auto system = MakeDefaultSystem(2026, 9);
    const float start = system->m_fEnergy;
    int steps = 0;
    // The limit turns a run that never settles into a failed check below instead of an endless
    // loop.
    while (!system->m_bAnnealDone && steps < 200) {
        system->AnnealStep();
        ++steps;
    }
    EXPECT_EQ(system->m_bAnnealDone, 1) << "after " << steps << " steps";
    EXPECT_LT(system->m_fBestEnergy, start);
    // Nine electrons between walls of 10 settle a little above 387.3.
    EXPECT_LT(system->m_fBestEnergy, 388.0f);
    EXPECT_GT(system->m_fBestEnergy, 387.0f);
    // The configuration the run ends in may lie above the best one met on the way, so it is held
    // only to the looser bound of the start.
    EXPECT_LT(system->m_fCurrentEnergy, start);
    // Settling means that the last step moved no coordinate by as much as 0.1.
    EXPECT_LT(system->m_fMaxDisplacement, 0.1f);
}

TEST(AnnealStep, SlotsBeyondTheElectronCountAreNeverTouched) {
    // Non-number sentinels: a write would replace them and a read by the
    // energy would spoil it.
    const float sentinel = std::numeric_limits<float>::quiet_NaN();
    // One electron, the default count, and the largest count that still leaves a slot at index n
    // to hold the sentinel.
    for (int n : {1, 9, MAX_ELECTRONS - 1}) {
        auto system = std::make_unique<CChargeSystem>(40u);
        system->m_pSettings->ApplyNewDefaults(n);
        float* arrays[] = {system->m_x,      system->m_y,      system->m_bestX, system->m_bestY,
                           system->m_startX, system->m_startY, system->m_saveX, system->m_saveY};
        for (float* a : arrays) {
            // The sentinels go in after the count is set and before the charges are generated, so
            // that generating them is covered as well.
            a[n] = sentinel;
        }
        system->GenerateCharges();
        for (int step = 0; step < 5; ++step) {
            system->AnnealStep();
        }
        // These three calls copy whole configurations between the arrays, where a copy of full
        // length instead of n elements would overwrite or spread a sentinel.
        system->RestoreMinimum();
        system->KeepMinimum();
        system->AdoptCharges(system->m_bestX, system->m_bestY);
        for (float* a : arrays) {
            EXPECT_TRUE(std::isnan(a[n])) << "N " << n;
        }
        // A single NaN added to a sum makes the whole sum NaN, so a finite energy shows that slot
        // n was not read.
        EXPECT_TRUE(std::isfinite(system->m_fEnergy)) << "N " << n;
        EXPECT_TRUE(std::isfinite(system->m_fBestEnergy)) << "N " << n;
    }
}

TEST(AnnealStep, ZeroTemperatureAcceptsOnlyDownhillTrials) {
    // One electron and bare walls: energy 0, temperature 0. Every trial has the
    // same energy, 0 / 0 is not a number, so nothing is accepted.
    auto system = std::make_unique<CChargeSystem>(41u);
    system->m_pSettings->SetWallCharges(0.0f, 0.0f, 0.0f, 0.0f);
    system->m_pSettings->SetElectronCount(1);
    // The middle of the range 1 to 201.
    const float x[1] = {101.0f};
    const float y[1] = {101.0f};
    // Adopting the positions also sets the energy and the temperature, which is why the walls and
    // the count have to be in place before it.
    system->AdoptCharges(x, y);
    ASSERT_EQ(system->m_fTemperature, 0.0f);
    system->AnnealStep();
    // Comparisons with NaN are false, so the test that would accept an uphill move fails for each
    // trial, and a step without accepted moves settles.
    EXPECT_EQ(system->m_nAccepted, 0);
    EXPECT_EQ(system->m_x[0], 101.0f);
    EXPECT_EQ(system->m_y[0], 101.0f);
    EXPECT_EQ(system->m_bAnnealDone, 1);
}

}  // namespace
