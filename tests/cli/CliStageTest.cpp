// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/io/IscFile.h"
#include "core/model/BestKnownEnergies.h"
#include "core/model/Energy.h"
#include "tests/cli/CliOutcome.h"
#include "tests/core/io/TempFolder.h"

namespace {

// Runs the command line in-process on small files in a temporary folder and checks how a "#
// settings" block after the electron positions affects each command. Most tests write a file, run
// Cli, then check the exit status before looking at the output, since a failed run has no result
// worth comparing. The tests go both ways: settings read from a block must act on the run, and
// --with-settings must write a block that ReadIscFile can read back. Each test has its own
// TempFolder, so no files are shared between them and they can run in any order.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Four electrons, off any minimum.
const std::string kFour =
    "4 \n30.500000 60.250000\n120.000000 110.000000\n170.000000 20.000000\n99.000000 150.000000\n";

// A run on a file with a block against the same run on the same positions
// without one, the block's settings given as options: the outputs must agree.
TEST(CliStage, AFilesSettingsActAsTheOptionsTheyName) {
    struct Case {
        const char* what;
        const char* command;
        std::string block;
        std::vector<std::string> options;     // after the file with the block
        std::vector<std::string> equivalent;  // after the file without it
    };
    // Each row pairs a block with the options that should give the same run. Where both name a
    // setting, the right-hand side holds the option's value: trials 20 in the block and --trials
    // 30 after it must match a plain run with --trials 30. The annealing rows fix a seed on both
    // sides, so that the two runs draw the same random numbers. In "an explicit default wins" the
    // plain run has no --method at all, so --method 0 must count as given, although it equals the
    // default, or the block's method 2 would stay in force.
    const Case cases[] = {
        {"walls for energy", "energy", "walls 1 20 300 4000\n", {}, {"--walls", "1,20,300,4000"}},
        {"an option wins", "energy", "walls 1 20 300 4000\n", {"--walls", "0,0,0,0"}, {"--walls", "0,0,0,0"}},
        {"walls for polish", "polish", "walls 0 0 0 0\n", {}, {"--walls", "0,0,0,0"}},
        {"walls for exact",
         "exact",
         "walls 0 0 0 50\n",
         {"--potential-csv", "-"},
         {"--walls", "0,0,0,50", "--potential-csv", "-"}},
        {"annealing values and seed",
         "anneal",
         "cooling 0.5\ntrials 20\nratio 3\nauto-cooling 0\nseed 11\n",
         {},
         {"--cooling", "0.5", "--trials", "20", "--ratio", "3", "--no-auto-cooling", "--seed", "11"}},
        {"options win over annealing values",
         "anneal",
         "cooling 0.5\ntrials 20\nseed 11\n",
         {"--trials", "30", "--seed", "12"},
         {"--cooling", "0.5", "--trials", "30", "--seed", "12"}},
        {"relaxation values",
         "relax",
         "method gauss-seidel\ntolerance 0.002\nfinishup 25\nwalls 5 5 5 5\n",
         {"--exact"},
         {"--method", "1", "--tolerance", "0.002", "--finishup", "25", "--walls", "5,5,5,5", "--exact"}},
        {"an explicit default wins",
         "relax",
         "method 2\ntolerance 0.002\n",
         {"--method", "0"},
         {"--tolerance", "0.002"}},
        {"lesson keys change no result",
         "energy",
         "title A lesson\ntext One.\ntext Two.\nopen potential\nomega 1.5\nstop error\nanimate 0\n",
         {},
         {}},
    };
    for (const Case& c : cases) {
        // Names the row in any failure message, as the assertions below are the same for every
        // row.
        SCOPED_TRACE(c.what);
        TempFolder dir;
        WriteText(dir / "staged.isc", kFour + "# settings\n" + c.block);
        WriteText(dir / "plain.isc", kFour);
        const Outcome staged = Cli(Concat({c.command, (dir / "staged.isc").string()}, c.options));
        const Outcome plain = Cli(Concat({c.command, (dir / "plain.isc").string()}, c.equivalent));
        // Both runs must succeed before their outputs are compared, because two runs failing alike
        // could also print equal text.
        ASSERT_EQ(staged.status, kExitOk) << staged.err;
        ASSERT_EQ(plain.status, kExitOk) << plain.err;
        EXPECT_EQ(staged.out, plain.out);
    }
}

// The test above would also pass if walls were ignored both in a block and as an option. Here the
// expected energy is computed directly instead, from four unequal charges, so that mixed-up walls
// can show too.
TEST(CliStage, ABlocksSettingsReallyChangeTheRun) {
    TempFolder dir;
    WriteText(dir / "staged.isc", kFour + "# settings\nwalls 1 20 300 4000\n");
    // The positions of kFour again, split into x and y, and to be kept in step with it.
    const float x[] = {30.5f, 120.0f, 170.0f, 99.0f}, y[] = {60.25f, 110.0f, 20.0f, 150.0f};
    const Outcome r = Cli({"energy", (dir / "staged.isc").string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const float expected = ComputeEnergyOf(x, y, 4, WallCharges{1.0f, 20.0f, 300.0f, 4000.0f});
    // The output starts with a key, a space and the value; stof reads from after the first space
    // and stops at the end of the number.
    EXPECT_FLOAT_EQ(std::stof(r.out.substr(r.out.find(' ') + 1)), expected) << r.out;
}

TEST(CliStage, EnergyPrintsTheBestKnownWhereThereIsOne) {
    TempFolder dir;
    WriteText(dir / "four.isc", kFour);
    WriteText(dir / "walls0.isc", kFour + "# settings\nwalls 0 0 0 0\n");
    WriteText(dir / "one.isc", "1 \n100 100\n");
    // A null entry means that no best-known line may be printed. The first row gives no walls and
    // expects the entry for charges of 10, the default; changing a single wall to 9 is enough to
    // lose the match.
    const struct {
        std::vector<std::string> args;
        const BestKnownEntry* entry;
    } cases[] = {
        {{"energy", (dir / "four.isc").string()}, FindBestKnown({10, 10, 10, 10}, 4)},
        {{"energy", (dir / "walls0.isc").string()}, FindBestKnown({0, 0, 0, 0}, 4)},
        {{"energy", (dir / "four.isc").string(), "--walls", "10,10,10,9"}, nullptr},
        {{"energy", (dir / "one.isc").string()}, nullptr},
    };
    for (const auto& c : cases) {
        const Outcome r = Cli(c.args);
        ASSERT_EQ(r.status, kExitOk) << r.err;
        std::istringstream lines(r.out);
        std::string key, value;
        lines >> key >> value;
        EXPECT_EQ(key, "energy");
        if (c.entry == nullptr) {
            EXPECT_EQ(r.out.find("best-known"), std::string::npos) << r.out;
            continue;
        }
        // Extraction fails if the output ends after the energy, so a missing second line stops the
        // test here.
        ASSERT_TRUE(lines >> key >> value) << r.out;
        EXPECT_EQ(key, "best-known");
        // The tolerance scales with the energy, allowing for digits lost in printing.
        EXPECT_NEAR(std::stod(value), c.entry->energy, 1e-8 * c.entry->energy);
    }
}

TEST(CliStage, WithSettingsWritesTheRunsSettingsAndKeepsTheLesson) {
    TempFolder dir;
    const auto path = [&](const char* name) { return (dir / name).string(); };
    WriteText(dir / "lesson.isc",
              kFour + "# settings\nwalls 0 0 0 0\ntitle Corners\ntext Watch them go.\nseed 5\nopen field\n");

    // generate: the File New values with the electrons generated.
    ASSERT_EQ(Cli({"generate", "--electrons", "5", "--seed", "1", "-o", path("g.isc"), "--with-settings"}).status,
              kExitOk);
    IscPositions positions;
    StageSettings stage;
    ASSERT_TRUE(ReadIscFile(path("g.isc"), positions, stage).ok());
    EXPECT_EQ(positions.count, 5);
    // These fields are optional, so they must be known to be set before they are dereferenced
    // below.
    ASSERT_TRUE(stage.walls && stage.coolingFactor && stage.method && stage.tolerance);
    EXPECT_EQ(stage.walls->top, FileNewValues::kWalls.top);
    EXPECT_EQ(*stage.coolingFactor, FileNewValues::kCoolingFactor);
    EXPECT_EQ(*stage.method, FileNewValues::kMethod);

    // polish: the file's walls in force, and the lesson's keys carried over.
    ASSERT_EQ(Cli({"polish", path("lesson.isc"), "-o", path("p.isc"), "--with-settings"}).status, kExitOk);
    ASSERT_TRUE(ReadIscFile(path("p.isc"), positions, stage).ok());
    ASSERT_TRUE(stage.walls.has_value());
    // Zero can only come from the lesson's block, as walls left unset would be 10.
    EXPECT_EQ(stage.walls->right, 0.0f);
    EXPECT_EQ(stage.title, "Corners");
    EXPECT_EQ(stage.text, std::vector<std::string>{"Watch them go."});
    EXPECT_EQ(stage.seed, 5u);
    EXPECT_EQ(stage.open, std::vector<StageWindow>{StageWindow::Field});

    // anneal: an option given is what the file keeps.
    ASSERT_EQ(Cli({"anneal", path("lesson.isc"), "--trials", "5", "--walls", "2,2,2,2", "-o", path("a.isc"),
                   "--with-settings"})
                  .status,
              kExitOk);
    ASSERT_TRUE(ReadIscFile(path("a.isc"), positions, stage).ok());
    // The lesson has no trials key, so 5 comes from the option; its walls of 0 must give way to
    // the 2 given.
    EXPECT_EQ(stage.trialsPerTemp, 5);
    EXPECT_EQ(stage.walls->bottom, 2.0f);

    // Without --with-settings the basic format alone, even from a lesson.
    ASSERT_EQ(Cli({"polish", path("lesson.isc"), "-o", path("plain.isc")}).status, kExitOk);
    EXPECT_EQ(ReadText(path("plain.isc")).find("# settings"), std::string::npos);
    // rfind with position 0 matches only at the very start, so the file must open with the count
    // line.
    EXPECT_EQ(ReadText(path("plain.isc")).rfind("4 \n", 0), 0u);
}

TEST(CliStage, AFaultInTheBlockIsRefusedNamingTheFileAndLine) {
    TempFolder dir;
    WriteText(dir / "bad.isc", kFour + "# settings\nwalls 0 0 0 0\ncooling 2\n");
    for (const char* command : {"energy", "anneal", "relax", "polish"}) {
        const Outcome r = Cli({command, (dir / "bad.isc").string()});
        EXPECT_EQ(r.status, kExitFileError) << command;
        EXPECT_NE(r.err.find("bad.isc\": line 8: cooling: 2 is outside 0 to 1"), std::string::npos) << r.err;
        // Nothing may reach the standard output, so the block has to be refused before any result
        // is printed.
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace

// A file's lab values are in force for the run, so --with-settings writes them
// again, the method by its name.
TEST(CliStage, WithSettingsKeepsTheFactorTheStopRuleAndTheMethod) {
    TempFolder dir;
    const auto path = [&](const char* name) { return (dir / name).string(); };
    WriteText(dir / "lab.isc", kFour + "# settings\nmethod 5\nomega 1.6\nstop residual\n");
    ASSERT_EQ(Cli({"polish", path("lab.isc"), "-o", path("out.isc"), "--with-settings"}).status, kExitOk);
    const std::string text = ReadText(path("out.isc"));
    // The line breaks on both sides make each search match a whole line, so 1.6 written with extra
    // digits would fail. The method goes in as 5 and must come out as its name.
    EXPECT_NE(text.find("\nmethod mg-cg\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nomega 1.6\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstop residual\n"), std::string::npos) << text;
    IscPositions positions;
    StageSettings stage;
    ASSERT_TRUE(ReadIscFile(path("out.isc"), positions, stage).ok());
    // Reading the file back shows that the written name maps to 5 again and that 1.6 returns as
    // the same float.
    EXPECT_EQ(stage.method, 5);
    EXPECT_EQ(stage.omega, 1.6f);
    EXPECT_EQ(stage.stop, StageStopRule::Residual);
}
