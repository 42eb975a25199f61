// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/SurveyHistogram.h"

#include <algorithm>
#include <cmath>

// Sorts survey energies into equal bins, for one survey or for several on a shared axis.
// HistogramOf fixes low, width and the number of bins before it counts, because BinOf works from
// all three. HistogramsOnOneAxis builds that axis from the pooled runs, then counts each survey
// separately against it.
int EnergyHistogram::BinOf(double energy) const {
    if (counts.empty()) return -1;
    if (width <= 0.0) return 0;
    // The highest energy lands one past the end and is clamped back: with low 0, width 2 and five
    // bins, energy 10 gives 5, stored in bin 4.
    const int bin = static_cast<int>(std::floor((energy - low) / width));
    return std::clamp(bin, 0, static_cast<int>(counts.size()) - 1);
}

EnergyHistogram HistogramOf(const std::vector<SurveyRun>& runs, int bins, double narrowest) {
    EnergyHistogram histogram;
    if (runs.empty() || bins < 1) return histogram;
    const auto [lowest, highest] = std::minmax_element(
        runs.begin(), runs.end(), [](const SurveyRun& a, const SurveyRun& b) { return a.energy < b.energy; });
    histogram.low = lowest->energy;
    const double span = highest->energy - lowest->energy;
    if (span > 0.0 && span / bins < narrowest) bins = std::max(1, static_cast<int>(std::ceil(span / narrowest)));
    histogram.width = span > 0.0 ? span / bins : 0.0;
    // Without a spread the requested number of bins is ignored and one bin of width 0 takes every
    // run, which BinOf answers with 0.
    histogram.counts.assign(span > 0.0 ? static_cast<std::size_t>(bins) : 1u, 0);
    for (const SurveyRun& run : runs) ++histogram.counts[static_cast<std::size_t>(histogram.BinOf(run.energy))];
    return histogram;
}

std::vector<EnergyHistogram> HistogramsOnOneAxis(const std::vector<std::vector<SurveyRun>>& surveys, int bins,
                                                 double narrowest) {
    std::vector<SurveyRun> all;
    for (const std::vector<SurveyRun>& survey : surveys) all.insert(all.end(), survey.begin(), survey.end());
    const EnergyHistogram axis = HistogramOf(all, bins, narrowest);
    std::vector<EnergyHistogram> histograms;
    for (const std::vector<SurveyRun>& survey : surveys) {
        // Each histogram starts from zeroed counts of the axis's length, so an empty survey still
        // lines up with the others.
        EnergyHistogram h{axis.low, axis.width, std::vector<int>(axis.counts.size(), 0)};
        for (const SurveyRun& run : survey) ++h.counts[static_cast<std::size_t>(h.BinOf(run.energy))];
        histograms.push_back(std::move(h));
    }
    return histograms;
}
