// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "core/io/GridCsv.h"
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

// The threads a command uses: the given number, or every core.
int ThreadsToUse(const CliOptions& options);
