// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "core/model/MersenneTwister.h"

namespace {

TEST(MersenneTwister, MatchesTheStandardEngineWordForWord) {
    for (std::uint32_t seed : {0u, 1u, 5489u, 2026u, 0xffffffffu}) {
        CMersenneTwister ours(seed);
        std::mt19937 standard(seed);
        // Several regenerations of the 624-word state.
        for (int k = 0; k < 5000; ++k) {
            ASSERT_EQ(ours(), standard()) << "seed " << seed << " word " << k;
        }
    }
}

TEST(MersenneTwister, DefaultSeedAndTheStandardsCheckValue) {
    // The standard requires the 10000th word of a default-seeded engine to be 4123659995.
    CMersenneTwister ours;
    std::uint32_t word = 0;
    for (int k = 0; k < 10000; ++k) {
        word = ours();
    }
    EXPECT_EQ(word, 4123659995u);
}

TEST(MersenneTwister, GenerateGivesTheWordsOfSingleCallsAcrossRegenerations) {
    CMersenneTwister ours(77u);
    std::mt19937 standard(77u);
    // Runs of odd lengths, mixed with single calls, cross the state boundary
    // at different offsets.
    const int runs[] = {1, 257, 623, 0, 624, 625, 3, 1000, 257};
    for (int run : runs) {
        int handed = 0;
        bool same = true;
        ours.Generate(run, [&](std::uint32_t word) {
            same = same && word == standard();
            ++handed;
        });
        ASSERT_EQ(handed, run);
        ASSERT_TRUE(same) << "run of " << run;
        ASSERT_EQ(ours(), standard()) << "after a run of " << run;
    }
}

TEST(MersenneTwister, ReseedingStartsTheSequenceAgain) {
    CMersenneTwister ours(5u);
    const std::uint32_t first = ours();
    for (int k = 0; k < 700; ++k) {
        ours();
    }
    ours.Seed(5u);
    EXPECT_EQ(ours(), first);
}

}  // namespace
