// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/PictureOptions.h"
#include "core/settings/ChargeSettings.h"

// What one run of ionoscape-cli is asked to do. The defaults are those of
// File New, so a bare command runs what the desktop program starts with.
enum class CliCommand { Help, Version, Generate, Energy, Anneal, Relax, Exact, Polish };

struct CliOptions {
    CliCommand command = CliCommand::Help;
    // For Help: the command whose options are shown, or Help for the overview.
    CliCommand helpTopic = CliCommand::Help;

    std::string inputFile;              // every command but generate; anneal only without --electrons
    std::optional<int> electrons;       // generate, anneal
    std::optional<std::uint32_t> seed;  // generate, anneal; the clock when absent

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

    int maxSteps = 0;  // set from the command's default unless given

    // The options given on the command line, by their long names: a value
    // given wins over the settings a FILE carries.
    std::set<std::string> given;
    bool Given(const std::string& name) const { return given.count(name) != 0; }
};

inline constexpr int kAnnealMaxStepsDefault = 10000;
inline constexpr int kRelaxMaxStepsDefault = 1000000;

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
