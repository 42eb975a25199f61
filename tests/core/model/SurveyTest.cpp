// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "core/model/EnergyGradient.h"
#include "core/model/Survey.h"

namespace {

// Checks that a survey, a batch of runs with consecutive seeds, is reproducible and that its
// summary figures are right. RunSurvey is compared with itself at several thread counts and with
// RunSurveyOnce for single seeds, so both must reach the same arrangement from the same seed.
// These tests share one small setup of five electrons, zero wall charges and a first seed of 40.
// The summary is tested apart from it, on hand-made runs that carry only an energy.
SurveySettings FiveElectrons() {
    SurveySettings s;
    s.electrons = 5;
    s.walls = {0.0f, 0.0f, 0.0f, 0.0f};
    s.firstSeed = 40;
    return s;
}

TEST(Survey, GivesTheSameRunsAtAnyThreadCount) {
    const SurveySettings settings = FiveElectrons();
    const std::vector<SurveyRun> one = RunSurvey(settings, 9, 1);
    ASSERT_EQ(one.size(), 9u);
    // With nine runs, 2 and 4 threads must share the work unevenly, and 16 leaves more threads
    // than runs.
    for (const int threads : {2, 4, 16}) {
        SCOPED_TRACE(threads);
        const std::vector<SurveyRun> many = RunSurvey(settings, 9, threads);
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(many[i].seed, one[i].seed);
            // Compared without a tolerance: a result that depended on the thread, or on the order
            // in which runs finish, would show here.
            EXPECT_EQ(many[i].energy, one[i].energy) << i;
            EXPECT_EQ(many[i].x, one[i].x) << i;
            EXPECT_EQ(many[i].y, one[i].y) << i;
        }
    }
}

TEST(Survey, RunIUsesTheFirstSeedPlusI) {
    const SurveySettings settings = FiveElectrons();
    const std::vector<SurveyRun> runs = RunSurvey(settings, 3, 2);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SurveyRun alone = RunSurveyOnce(settings, settings.firstSeed + static_cast<std::uint32_t>(i));
        EXPECT_EQ(runs[i].seed, 40u + i);
        EXPECT_EQ(runs[i].energy, alone.energy);
        EXPECT_EQ(runs[i].x, alone.x);
    }
    // Different seeds start elsewhere and end elsewhere.
    EXPECT_NE(runs[0].x, runs[1].x);
}

TEST(Survey, EnergyIsTheDoubleEnergyOfTheKeptArrangement) {
    const SurveySettings settings = FiveElectrons();
    const SurveyRun run = RunSurveyOnce(settings, 7);
    ASSERT_EQ(run.x.size(), 5u);
    std::vector<double> xy;
    // The energy function takes one flat array, so the coordinates are interleaved as x0, y0, x1,
    // y1 and so on.
    for (std::size_t i = 0; i < run.x.size(); ++i) {
        xy.push_back(run.x[i]);
        xy.push_back(run.y[i]);
    }
    EXPECT_EQ(run.energy, EnergyWithGradient(xy.data(), 5, settings.walls, nullptr));
    EXPECT_GT(run.annealSteps, 0);
}

TEST(Survey, AStopSetBeforehandRunsNothing) {
    std::atomic<bool> stop{true};
    std::atomic<int> finished{0};
    EXPECT_TRUE(RunSurvey(FiveElectrons(), 5, 3, &stop, &finished).empty());
    EXPECT_EQ(finished.load(), 0);
}

SurveyRun WithEnergy(double e) {
    SurveyRun run;
    run.energy = e;
    return run;
}

TEST(SurveySummary, QuartilesAndTheShareAtTheLowest) {
    struct Case {
        std::vector<double> energies;
        double lowest, q1, median, q3, highest, atLowest;
        int lowestRun;
    };
    // Quartiles interpolate between the sorted energies. In the second case these are 1, 1.0001, 2
    // and 4: the lower quartile sits at position 0.25 * 3 = 0.75, giving 1 + 0.75 * 0.0001 =
    // 1.000075, and the upper one at 2.25, giving 2 + 0.25 * 2 = 2.5. The last column is an index
    // into the unsorted runs.
    const Case cases[] = {
        // 1.000001 lies within a relative 1e-5 of 1; 1.0001 does not.
        {{3.0, 1.0, 2.0, 1.000001, 5.0}, 1.0, 1.000001, 2.0, 3.0, 5.0, 0.4, 1},
        {{2.0, 1.0001, 1.0, 4.0}, 1.0, 1.000075, 1.50005, 2.5, 4.0, 0.25, 2},
        {{7.5}, 7.5, 7.5, 7.5, 7.5, 7.5, 1.0, 0},
        // The first of equal lowest runs is kept; negative energies use |lowest|.
        {{-2.0, -2.0, -1.0}, -2.0, -2.0, -2.0, -1.5, -1.0, 2.0 / 3.0, 0},
    };
    for (const Case& c : cases) {
        std::vector<SurveyRun> runs;
        for (const double e : c.energies) runs.push_back(WithEnergy(e));
        const SurveySummary s = Summarise(runs);
        EXPECT_EQ(s.runs, static_cast<int>(c.energies.size()));
        EXPECT_DOUBLE_EQ(s.lowest, c.lowest);
        EXPECT_DOUBLE_EQ(s.lowerQuartile, c.q1);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.upperQuartile, c.q3);
        EXPECT_DOUBLE_EQ(s.highest, c.highest);
        EXPECT_DOUBLE_EQ(s.atLowest, c.atLowest);
        EXPECT_EQ(s.lowestRun, c.lowestRun);
    }
    EXPECT_EQ(Summarise({}).runs, 0);
}

}  // namespace
