// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/model/EnergyKernels.h"
#include "tests/core/io/TempFolder.h"

// IONOSCAPE_ENERGY_KERNEL through the built program: every kernel gives the
// same energy, and a name that is no kernel stops the program with one line.

namespace {

struct ProgramRun {
    int status;
    std::string out, err;
};

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProgramRun Energy(const TempFolder& dir, const std::string& kernel) {
    const std::string command = "IONOSCAPE_ENERGY_KERNEL='" + kernel + "' " + IONOSCAPE_CLI_PROGRAM + " energy " +
                                (dir / "nine.isc").string() + " >" + (dir / "out").string() + " 2>" +
                                (dir / "err").string();
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Contents(dir / "out"), Contents(dir / "err")};
}

TEST(CliEnergyKernel, EveryKernelGivesTheSameEnergy) {
    TempFolder dir;
    std::ofstream(dir / "nine.isc") << "9 \n10.125000 190.500000\n30.125000 171.500000\n50.125000 152.500000\n"
                                       "70.125000 133.500000\n90.125000 114.500000\n110.125000 95.500000\n"
                                       "130.125000 76.500000\n150.125000 57.500000\n170.125000 38.500000\n";
    const ProgramRun automatic = Energy(dir, "");
    ASSERT_EQ(automatic.status, 0) << automatic.err;
    struct Case {
        const char* kernel;
        bool available;
    };
    const Case cases[] = {{"reference", true},
                          {"baseline", true},
                          {"avx2", EnergyKernels::HasAvx2()},
                          {"avx512", EnergyKernels::HasAvx512()}};
    for (const Case& c : cases) {
        const ProgramRun r = Energy(dir, c.kernel);
        if (c.available) {
            EXPECT_EQ(r.status, 0) << c.kernel << ": " << r.err;
            EXPECT_EQ(r.out, automatic.out) << c.kernel;
        } else {
            EXPECT_EQ(r.status, 2) << c.kernel;
            EXPECT_EQ(r.err, std::string("ionoscape-cli: IONOSCAPE_ENERGY_KERNEL: this processor cannot run the ") +
                                 c.kernel + " energy kernel\n");
        }
    }
}

TEST(CliEnergyKernel, UnknownKernelIsAUsageError) {
    TempFolder dir;
    std::ofstream(dir / "nine.isc") << "1 \n100.000000 100.000000\n";
    const ProgramRun r = Energy(dir, "avx1024");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "ionoscape-cli: IONOSCAPE_ENERGY_KERNEL: unknown energy kernel \"avx1024\" (known: reference, baseline, "
              "avx2, avx512)\n");
}

}  // namespace
