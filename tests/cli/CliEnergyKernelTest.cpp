// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/simd/KernelPick.h"
#include "tests/core/io/TempFolder.h"

// IONOSCAPE_ENERGY_KERNEL and IONOSCAPE_KERNEL through the built program:
// every build gives the same energy, and a name that is no build, or one this
// processor cannot run, stops the program with one line.

namespace {

// Starts the built program in a shell for each kernel name, handing the name over in an
// environment variable, and checks its exit status and both of its output streams. Energy puts the
// command line together, sends the streams to files in the test's folder and reads them back once
// the program has ended. It reads nine.isc from that same folder, so the input has to be written
// first. A run with an empty name gives the output that each runnable kernel must then match
// character for character.
struct ProgramRun {
    int status;
    std::string out, err;
};

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProgramRun Energy(const TempFolder& dir, const std::string& variable, const std::string& kernel) {
    // The assignment stands in front of the command, so it holds for this one child and leaves the
    // test process's environment as it was. The quotes let an empty name through as a variable set
    // to nothing.
    const std::string command = variable + "='" + kernel + "' " + IONOSCAPE_CLI_PROGRAM + " energy " +
                                (dir / "nine.isc").string() + " >" + (dir / "out").string() + " 2>" +
                                (dir / "err").string();
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 comes back as
    // 512. A shell that did not exit normally gives -1, which no test here accepts.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Contents(dir / "out"), Contents(dir / "err")};
}

ProgramRun Energy(const TempFolder& dir, const std::string& kernel) {
    return Energy(dir, "IONOSCAPE_ENERGY_KERNEL", kernel);
}

bool Runs(simd::Kernel kernel) { return simd::CanRun(simd::ThisProcessor(), kernel); }

// The count comes first, then one position a line, x rising by 20 and y falling by 19. The unnamed
// stream closes at the end of the statement, so the file is complete before a program reads it.
void WriteNine(const TempFolder& dir) {
    std::ofstream(dir / "nine.isc") << "9 \n10.125000 190.500000\n30.125000 171.500000\n50.125000 152.500000\n"
                                       "70.125000 133.500000\n90.125000 114.500000\n110.125000 95.500000\n"
                                       "130.125000 76.500000\n150.125000 57.500000\n170.125000 38.500000\n";
}

TEST(CliEnergyKernel, EveryKernelGivesTheSameEnergy) {
    TempFolder dir;
    WriteNine(dir);
    const ProgramRun automatic = Energy(dir, "");
    ASSERT_EQ(automatic.status, 0) << automatic.err;
    struct Case {
        const char* kernel;
        bool available;
    };
    // The first two must run on every processor; for the others the processor decides which branch
    // below applies.
    const Case cases[] = {{"reference", true},
                          {"baseline", true},
                          {"avx2", Runs(simd::Kernel::kAvx2)},
                          {"avx512", Runs(simd::Kernel::kAvx512)}};
    for (const Case& c : cases) {
        const ProgramRun r = Energy(dir, c.kernel);
        if (c.available) {
            EXPECT_EQ(r.status, 0) << c.kernel << ": " << r.err;
            EXPECT_EQ(r.out, automatic.out) << c.kernel;
        } else {
            // A kernel the processor lacks must be refused by name, not quietly replaced by
            // another.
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

// IONOSCAPE_KERNEL names the build of every family, the energy's among them.
TEST(CliKernel, EveryBuildGivesTheSameEnergy) {
    TempFolder dir;
    WriteNine(dir);
    const ProgramRun automatic = Energy(dir, "IONOSCAPE_KERNEL", "");
    ASSERT_EQ(automatic.status, 0) << automatic.err;
    for (const simd::Kernel kernel :
         {simd::Kernel::kReference, simd::Kernel::kBaseline, simd::Kernel::kAvx2, simd::Kernel::kAvx512}) {
        // The name comes from the library, so this also holds its spelling to what the program
        // accepts.
        const std::string name = simd::NameOf(kernel);
        const ProgramRun r = Energy(dir, "IONOSCAPE_KERNEL", name);
        if (Runs(kernel)) {
            EXPECT_EQ(r.status, 0) << name << ": " << r.err;
            EXPECT_EQ(r.out, automatic.out) << name;
        } else {
            EXPECT_EQ(r.status, 2) << name;
            EXPECT_EQ(r.err, "ionoscape-cli: IONOSCAPE_KERNEL: this processor cannot run the " + name + " kernels\n");
        }
    }
}

TEST(CliKernel, UnknownKernelIsAUsageError) {
    TempFolder dir;
    WriteNine(dir);
    const ProgramRun r = Energy(dir, "IONOSCAPE_KERNEL", "sse2");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "ionoscape-cli: IONOSCAPE_KERNEL: unknown kernel \"sse2\" (known: reference, baseline, avx2, avx512)\n");
}

}  // namespace
