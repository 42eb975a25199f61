// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/io/QuotedText.h"
#include "core/io/TemporaryFiles.h"
#include "core/model/EnergyKernels.h"

namespace {

// IONOSCAPE_ENERGY_KERNEL names the energy kernel to run (a testing seam; see
// the manual page). False, with the message written, for a name that is not
// a kernel or one this processor cannot run.
bool SelectEnergyKernel(std::ostream& err) {
    const char* name = std::getenv("IONOSCAPE_ENERGY_KERNEL");
    if (name == nullptr || *name == '\0') return true;
    switch (EnergyKernels::SelectByName(name)) {
    case EnergyKernels::Selection::kSelected: return true;
    case EnergyKernels::Selection::kUnknown:
        err << "ionoscape-cli: IONOSCAPE_ENERGY_KERNEL: unknown energy kernel " << QuotedPath(name)
            << " (known: " << EnergyKernels::KernelNames() << ")\n";
        return false;
    case EnergyKernels::Selection::kUnsupported:
        err << "ionoscape-cli: IONOSCAPE_ENERGY_KERNEL: this processor cannot run the " << name << " energy kernel\n";
        return false;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    InstallTemporaryFileCleanup();
    if (!SelectEnergyKernel(std::cerr)) return kExitUsage;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = CliMain(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "ionoscape-cli: cannot write the results to standard output\n";
        return kExitFileError;
    }
    return status;
}
