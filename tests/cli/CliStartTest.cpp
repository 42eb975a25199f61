// SPDX-License-Identifier: GPL-3.0-or-later
// The built program loads Qt only for a command that writes a picture (the
// picture module beside it), and without that module a picture fails with a
// message while every output stays as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/core/io/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the command-line program through the shell in a temporary folder and judges it from
// outside, by exit status, error text, the files it leaves and the libraries the dynamic loader
// reports. RunIn is the one way to the program: the parameterised test gives it the command of a
// StartCase, the last test a copy of the program in a folder of its own. Both first write kNine as
// nine.isc, which several commands read by that relative name.
constexpr char kNine[] =
    "9 \n10.125000 190.500000\n30.125000 171.500000\n50.125000 152.500000\n70.125000 133.500000\n"
    "90.125000 114.500000\n110.125000 95.500000\n130.125000 76.500000\n150.125000 57.500000\n170.125000 38.500000\n";

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ProgramRun {
    int status;
    std::string err, loaded;  // loaded: the dynamic loader's account of the files it opened
};

// Runs PROGRAM ARGUMENTS in DIR, with the loader listing every library it loads.
ProgramRun RunIn(const fs::path& dir, const std::string& program, const std::string& arguments) {
    // The cd makes relative names in the arguments, and err itself, land in DIR. The two LD_
    // variables stand after it, so they apply to the program's own start. The loader adds a dot
    // and the process id to the output name, so the account can only be found by its prefix.
    const std::string command = "cd '" + dir.string() + "' && LD_DEBUG=files LD_DEBUG_OUTPUT='" +
                                (dir / "loader").string() + "' " + program + " " + arguments + " >/dev/null 2>err";
    const int raw = std::system(command.c_str());
    // -1 lies outside the exit codes 0 to 255, so a run that did not end normally cannot pass for
    // a status a test expects.
    ProgramRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Contents(dir / "err"), ""};
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind("loader.", 0) == 0) {
            run.loaded += Contents(entry.path());
            // A second run in the same folder would otherwise count the libraries of the first as
            // its own.
            fs::remove(entry.path());
        }
    }
    return run;
}

struct StartCase {
    const char* name;
    const char* arguments;
    bool loadsQt;
    const char* picture;  // written by the command, or empty
};

class CliStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(CliStart, LoadsQtOnlyForAPicture) {
    const StartCase& c = GetParam();
    TempFolder dir;
    std::ofstream(dir / "nine.isc") << kNine;
    const ProgramRun run = RunIn(dir.path(), IONOSCAPE_CLI_PROGRAM, c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // Guards the two checks below: in an empty account no Qt name is found either, so the cases
    // that expect no Qt would pass without proof.
    ASSERT_NE(run.loaded.find("libstdc++"), std::string::npos) << "the loader's account is missing";
    EXPECT_EQ(run.loaded.find("libQt6Gui") != std::string::npos, c.loadsQt) << c.arguments;
    EXPECT_EQ(run.loaded.find("libQt6Core") != std::string::npos, c.loadsQt) << c.arguments;
    if (*c.picture) {
        // These eight bytes are the PNG signature. A picture that was never written reads as an
        // empty string and fails here too.
        EXPECT_EQ(Contents(dir / c.picture).substr(0, 8), "\x89PNG\r\n\x1a\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliStart,
    ::testing::Values(StartCase{"version", "--version", false, ""}, StartCase{"help", "relax --help", false, ""},
                      StartCase{"energy", "energy nine.isc", false, ""},
                      StartCase{"generate", "generate --electrons 4 --seed 1 -o four.isc", false, ""},
                      StartCase{"relaxToCsv", "relax nine.isc --max-steps 2 --potential-csv p.csv --field-csv f.csv",
                                false, ""},
                      StartCase{"relaxToPng", "relax nine.isc --max-steps 2 --field-png f.png", true, "f.png"},
                      StartCase{"exactToPng", "exact nine.isc --potential-png e.png", true, "e.png"}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(CliStart, WithoutThePictureModuleAPictureFailsAndNothingChanges) {
    TempFolder dir;
    fs::create_directory(dir / "bin");
    // Alone in bin, the copy has no picture module beside it.
    fs::copy_file(IONOSCAPE_CLI_PROGRAM, dir / "bin" / "ionoscape-cli");
    std::ofstream(dir / "nine.isc") << kNine;
    std::ofstream(dir / "p.csv") << "before\n";
    const ProgramRun picture = RunIn(dir.path(), (dir / "bin" / "ionoscape-cli").string(),
                                     "relax nine.isc --max-steps 2 --potential-csv p.csv --potential-png p.png");
    EXPECT_EQ(picture.status, 1);
    EXPECT_NE(picture.err.find("\"p.png\": cannot save: the picture module \""), std::string::npos) << picture.err;
    EXPECT_NE(picture.err.find("ionoscape-pictures.so\" cannot be loaded"), std::string::npos) << picture.err;
    // The CSV needs no picture module, yet the command must leave the old one alone when its
    // picture cannot be saved.
    EXPECT_EQ(Contents(dir / "p.csv"), "before\n");
    EXPECT_FALSE(fs::exists(dir / "p.png"));
    // The commands without a picture do not need it.
    EXPECT_EQ(RunIn(dir.path(), (dir / "bin" / "ionoscape-cli").string(), "energy nine.isc").status, 0);
}

}  // namespace
