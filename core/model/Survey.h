// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/settings/ChargeSettings.h"
#include "core/settings/Region.h"

// The annealing survey: many seeded runs of anneal-then-polish from random
// arrangements of one electron count, to show how often annealing finds the
// lowest arrangement and how far the others lie above it.
//
// Run i starts a simulation seeded with firstSeed + i, places the electrons at
// random as File New does, anneals until the electrons settle (or the step
// limit), then polishes the arrangement annealing leaves. Each run owns its
// simulation, so the runs share nothing and may go on any number of threads;
// the results are kept by run index, so they are the same at any thread
// count. The energy of each result is taken in double.

struct SurveySettings {
    int electrons = 12;
    WallCharges walls = FileNewValues::kWalls;
    float coolingFactor = FileNewValues::kCoolingFactor;
    int trialsPerTemp = FileNewValues::kTrialsPerTemp;
    int tempStepRatio = FileNewValues::kTempStepRatio;
    bool autoCooling = true;
    int maxAnnealSteps = 10000;
    std::uint32_t firstSeed = 0;
};

struct SurveyRun {
    std::uint32_t seed = 0;
    int annealSteps = 0;
    double energy = 0.0;  // of the polished arrangement, in double
    std::vector<float> x, y;
};

// One run with the given seed.
SurveyRun RunSurveyOnce(const SurveySettings& settings, std::uint32_t seed);

// Runs 0 to runs - 1 on `threads` threads (at least one). A set `stop` ends
// the survey early: the runs not begun are left out, so fewer come back.
std::vector<SurveyRun> RunSurvey(const SurveySettings& settings, int runs, int threads,
                                 const std::atomic<bool>* stop = nullptr, std::atomic<int>* finished = nullptr);

// The spread of the runs' energies. Quartiles interpolate linearly between
// the sorted energies (the lower quartile of e_0 <= ... <= e_(n-1) lies at
// position (n - 1) / 4). `lowestRun` is the first run, by index, with the
// lowest energy; `atLowest` the fraction of runs within a relative 1e-5 of it.
struct SurveySummary {
    int runs = 0;
    double lowest = 0.0, lowerQuartile = 0.0, median = 0.0, upperQuartile = 0.0, highest = 0.0;
    double atLowest = 0.0;
    int lowestRun = -1;
};

inline constexpr double kSurveyRelativeTolerance = 1e-5;

SurveySummary Summarise(const std::vector<SurveyRun>& runs);
