// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

// Exit statuses of ionoscape-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;

// Runs a parsed command: results go to out as "key value" lines, a failure to
// err as one line. Every output is checked before the run; once it has
// succeeded, the outputs are written together (core/io/OutputSet.h): an
// output on standard output goes to out, before the results.
int RunCli(const CliOptions& options, std::ostream& out, std::ostream& err);

// Parses the arguments after the program name and runs them: the whole
// program, callable in memory.
int CliMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
