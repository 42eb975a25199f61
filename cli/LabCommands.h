// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "core/model/Survey.h"

// The method lab's commands, as text: each takes a source grid or the
// survey's settings and returns the lines the command prints.

// One row per method (the seven, SOR and red-black SOR at the chosen factor)
// relaxing the same source to the stop rule, within the same work.
std::string RaceReport(const float* source, const CliOptions& options);

// "omega steps" per factor, for SOR or red-black SOR.
std::string SweepOmegaReport(const float* source, const CliOptions& options);

// The spread of a survey's runs, in "key value" lines.
std::string SurveyReport(const SurveySummary& summary, const std::vector<SurveyRun>& runs);

// A 101 x 101 coarse grid as CSV: line j holds the values for i = 0 to 100
// (element i * 101 + j), comma-separated, no header.
std::string FormatCoarseGridCsv(const double* grid);

// The threads a command uses: the given number, or every core.
int ThreadsToUse(const CliOptions& options);
