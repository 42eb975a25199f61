// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutputs.h"

// Pairs every output option with its path and returns those whose path is not empty, in the order
// of the table; only -o is marked as allowed to replace the input file.
std::vector<RequestedOutput> RequestedOutputs(const CliOptions& o) {
    const RequestedOutput all[] = {
        {"-o", o.output, true},      {"--potential-csv", o.potentialCsv},
        {"--field-csv", o.fieldCsv}, {"--potential-png", o.potentialPng},
        {"--field-png", o.fieldPng}, {"--convergence-csv", o.convergenceCsv},
        {"--error-csv", o.errorCsv}, {"--residual-csv", o.residualCsv},
        {"--error-png", o.errorPng}, {"--residual-png", o.residualPng},
    };
    std::vector<RequestedOutput> asked;
    for (const RequestedOutput& output : all)
        if (!output.path.empty()) asked.push_back(output);
    return asked;
}
