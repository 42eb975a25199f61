// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/model/SurveyHistogram.h"

namespace {

std::vector<SurveyRun> RunsOf(const std::vector<double>& energies) {
    std::vector<SurveyRun> runs;
    for (double energy : energies) {
        SurveyRun run;
        run.energy = energy;
        runs.push_back(run);
    }
    return runs;
}

struct HistogramCase {
    const char* name;
    std::vector<double> energies;
    int bins;
    std::vector<int> counts;
    double narrowest = 0.0;
};

// Bins of equal width from the lowest to the highest energy; the highest
// falls in the last bin, an energy on a boundary in the bin above it.
const HistogramCase kCases[] = {
    {"spread", {10.0, 10.0, 11.0, 12.5, 14.0}, 4, {2, 1, 1, 1}},
    {"on a boundary", {0.0, 1.0, 2.0, 3.0, 4.0}, 4, {1, 1, 1, 2}},
    {"all alike", {7.25, 7.25, 7.25}, 10, {3}},
    {"one run", {3.0}, 5, {1}},
    {"none", {}, 5, {}},
    // Energies that differ in their last digits are one bin, not twenty.
    {"within the narrowest", {387.310312, 387.310312001, 387.310312004}, 20, {3}, 387.31 * 1e-5},
    {"two bins of the narrowest", {100.0, 100.0005, 100.0015}, 20, {2, 1}, 0.001},
};

TEST(SurveyHistogram, CountsEachEnergyOnceInItsBin) {
    for (const HistogramCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<SurveyRun> runs = RunsOf(c.energies);
        const EnergyHistogram histogram = HistogramOf(runs, c.bins, c.narrowest);
        EXPECT_EQ(histogram.counts, c.counts);
        std::vector<int> recounted(histogram.counts.size(), 0);
        for (const SurveyRun& run : runs) {
            const int bin = histogram.BinOf(run.energy);
            ASSERT_GE(bin, 0);
            ++recounted[static_cast<std::size_t>(bin)];
            if (histogram.width > 0.0 && bin + 1 < int(histogram.counts.size())) {
                EXPECT_LE(histogram.low + bin * histogram.width, run.energy);
                EXPECT_LT(run.energy, histogram.low + (bin + 1) * histogram.width);
            }
        }
        EXPECT_EQ(recounted, histogram.counts);
    }
}

}  // namespace

// Two surveys on one axis: the bins span both, and each histogram counts its
// own runs only, so a survey entirely above the other leaves the low bins of
// its histogram empty.
TEST(SurveyHistogram, SurveysOnOneAxisShareTheBinsAndCountTheirOwnRuns) {
    const std::vector<SurveyRun> low = RunsOf({1.0, 1.5, 1.0});
    const std::vector<SurveyRun> high = RunsOf({2.5, 3.0});
    const std::vector<EnergyHistogram> both = HistogramsOnOneAxis({low, high}, 4);
    ASSERT_EQ(both.size(), 2u);
    for (const EnergyHistogram& h : both) {
        EXPECT_EQ(h.low, 1.0);
        EXPECT_EQ(h.width, 0.5);
    }
    EXPECT_EQ(both[0].counts, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(both[1].counts, (std::vector<int>{0, 0, 0, 2}));
    // One survey alone is its own histogram.
    const std::vector<EnergyHistogram> alone = HistogramsOnOneAxis({high}, 4);
    EXPECT_EQ(alone[0].counts, HistogramOf(high, 4).counts);
}
