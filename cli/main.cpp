// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/io/QuotedText.h"
#include "core/io/TemporaryFiles.h"
#include "core/model/EnergyKernels.h"
#include "core/simd/KernelPick.h"

namespace {

// The kernel overrides (testing aids; see the manual page): IONOSCAPE_KERNEL
// names the build of every vector kernel, IONOSCAPE_ENERGY_KERNEL that of the
// energy alone. The core would fall back to its own pick for a name it cannot
// use; here such a name stops the program instead. False, with the message
// written, for a name that is not a kernel or one this processor cannot run.
bool CheckKernelOverride(const char* variable, const char* kernel, const char* kernels, std::ostream& err) {
    const simd::KernelOverride wanted = simd::ReadKernelOverride({variable});
    if (wanted.variable == nullptr) return true;
    if (!wanted.kernel) {
        err << "ionoscape-cli: " << variable << ": unknown " << kernel << " " << QuotedPath(wanted.value)
            << " (known: " << simd::KernelNames() << ")\n";
        return false;
    }
    if (!simd::CanRun(simd::ThisProcessor(), *wanted.kernel)) {
        err << "ionoscape-cli: " << variable << ": this processor cannot run the " << wanted.value << " " << kernels
            << "\n";
        return false;
    }
    return true;
}

bool CheckKernelOverrides(std::ostream& err) {
    return CheckKernelOverride(energy_kernels::kEnergyKernelVariable, "energy kernel", "energy kernel", err) &&
           CheckKernelOverride(simd::kKernelVariable, "kernel", "kernels", err);
}

}  // namespace

int main(int argc, char** argv) {
    InstallTemporaryFileCleanup();
    if (!CheckKernelOverrides(std::cerr)) return kExitUsage;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = CliMain(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "ionoscape-cli: cannot write the results to standard output\n";
        return kExitFileError;
    }
    return status;
}
