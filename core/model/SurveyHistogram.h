// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/model/Survey.h"

// The final energies of a survey as a histogram of equal bins from the lowest
// to the highest energy. Bin k holds the energies in [low + k w, low + (k+1) w);
// the last bin also holds the highest. Where every energy is the same there is
// one bin, of width 0, holding them all. No bin is narrower than
// `narrowest`: energies closer than that are one result (a minimum found twice
// differs only in its last digits), so fewer bins are made where the spread is
// that small.
struct EnergyHistogram {
    double low = 0.0;
    double width = 0.0;
    std::vector<int> counts;

    // The bin an energy of the survey falls in.
    int BinOf(double energy) const;
};

EnergyHistogram HistogramOf(const std::vector<SurveyRun>& runs, int bins, double narrowest = 0.0);

// Histograms of several surveys on one energy axis: the bins those of all
// their energies together, each histogram counting its own survey's runs.
std::vector<EnergyHistogram> HistogramsOnOneAxis(const std::vector<std::vector<SurveyRun>>& surveys, int bins,
                                                 double narrowest = 0.0);
