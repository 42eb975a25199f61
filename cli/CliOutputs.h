// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "cli/CliOptions.h"

// The files a run's options ask it to write, in one list: the option that
// names each (as messages call it) and where it goes. An option that adds an
// output adds its line in CliOutputs.cpp, and its command hands the output's
// bytes to the run under the same option name.
struct RequestedOutput {
    const char* option;
    std::string path;
    // The output is a configuration, which may be saved over the one the run read.
    bool mayReplaceInput = false;
};

std::vector<RequestedOutput> RequestedOutputs(const CliOptions& options);
