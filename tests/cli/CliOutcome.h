// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"

// What one run of the command line gave back.
struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome Cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = CliMain(args, out, err);
    return {status, out.str(), err.str()};
}

// The lines of what it printed, and the fields of a line.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}
