// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/PictureOptions.h"
#include "core/field/SolverKind.h"
#include "core/field/StopRules.h"
#include "core/settings/ChargeSettings.h"

// What one run of ionoscape-cli is asked to do. The defaults are those of
// File New, so a bare command runs what the desktop program starts with.
enum class CliCommand { Help, Version, Generate, Energy, Anneal, Relax, Exact, Polish, Race, SweepOmega, Survey };

struct CliOptions {
    CliCommand command = CliCommand::Help;
    // For Help: the command whose options are shown, or Help for the overview.
    CliCommand helpTopic = CliCommand::Help;

    std::string inputFile;              // every command but generate; anneal and survey only without --electrons
    std::optional<int> electrons;       // generate, anneal, survey
    std::optional<std::uint32_t> seed;  // generate, anneal; the clock when absent; survey: the first run's (0)

    WallCharges walls = FileNewValues::kWalls;
    float coolingFactor = FileNewValues::kCoolingFactor;
    int trialsPerTemp = FileNewValues::kTrialsPerTemp;
    int tempStepRatio = FileNewValues::kTempStepRatio;
    bool autoCooling = true;
    bool best = false;
    std::string output;         // -o: the .isc written by generate, anneal and polish
    bool withSettings = false;  // -o writes the settings block after the positions

    int method = FileNewValues::kMethod;
    float tolerance = FileNewValues::kTolerance;
    int finishupIterations = FileNewValues::kFinishupIterations;
    int palette = 0;
    std::string potentialCsv, fieldCsv, potentialPng, fieldPng;  // the potential's two also for exact
    bool exact = false;                                          // relax --exact: the error against the exact solution
    std::string convergenceCsv;                                  // relax: one line per step
    CliPictureOptions picture;                                   // what the PNG maps show besides the map

    // The method lab. --method sets `solver`, and `method` too for 0 to 2.
    SolverKind solver = SolverKind::Jacobi;
    std::optional<double> omega;        // relax (sor, red-black), race, sweep-omega's fixed factor
    StopRule stop = StopRule::Change;   // relax, race, sweep-omega
    std::string errorCsv, residualCsv;  // relax: the 101 x 101 error and residual grids
    std::string errorPng, residualPng;  // relax: their maps
    bool csv = false;                   // race: comma-separated
    double omegaFrom = 1.0, omegaTo = 1.99, omegaStep = 0.01;  // sweep-omega
    int runs = 100;                                            // survey
    std::optional<int> threads;                                // survey, sweep-omega; all cores when absent

    int maxSteps = 0;  // set from the command's default unless given

    // The options given on the command line, by their long names: a value
    // given wins over the settings a FILE carries.
    std::set<std::string> given;
    bool Given(const std::string& name) const { return given.count(name) != 0; }
};

inline constexpr int kAnnealMaxStepsDefault = 10000;
inline constexpr int kRelaxMaxStepsDefault = 1000000;
// The race's limit is in sweeps of work, the same for every method.
inline constexpr int kRaceMaxStepsDefault = 20000;
inline constexpr int kSweepOmegaMaxStepsDefault = 20000;
inline constexpr double kOmegaMin = 1.0;
inline constexpr double kOmegaMax = 1.99;
inline constexpr int kSweepOmegaMaxValues = 1000;

struct CliParseResult {
    bool ok = false;
    CliOptions options;
    std::string error;  // one line naming the option or argument and the problem
};

// The name a command is given by on the command line ("relax"); empty for
// Help and Version.
const char* CommandName(CliCommand command);

// Parses the arguments after the program name. Pure: no I/O, no exit, no
// global state, so it can be driven in memory with any input.
CliParseResult ParseCommandLine(const std::vector<std::string>& args);

// The text of --help for a command (Help: the overview) and of --version.
std::string HelpText(CliCommand topic);
std::string VersionText();
