#include <gtest/gtest.h>

#include <QImage>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/io/IscFile.h"
#include "core/field/Grid.h"
#include "core/model/Energy.h"
#include "core/display/Caption.h"
#include "core/display/Palette.h"
#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"
#include "render/MapPicture.h"
#include "tests/core/io/CommaLocale.h"
#include "tests/core/io/TempFolder.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = CliMain(args, out, err);
    return {status, out.str(), err.str()};
}

// The "key value" lines of a run's output, in order.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream in(text);
    std::string key, value;
    while (in >> key >> value) pairs.emplace_back(key, value);
    return pairs;
}

std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : Pairs(text)) keys.push_back(k);
    return keys;
}

std::string Value(const std::string& text, const std::string& key) {
    for (const auto& [k, v] : Pairs(text))
        if (k == key) return v;
    return "(missing)";
}

// Two electrons 100 apart on the middle line of the square.
const std::string kPair = "2 \n51.000000 101.000000\n151.000000 101.000000\n";

TEST(CliRun, EnergyOfAHandCheckableConfiguration) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    // Without wall charges only the pair counts: 100 * 1/100.
    const Outcome r = Cli({"energy", (dir / "pair.isc").string(), "--walls", "0,0,0,0"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, "energy 1\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliRun, WallChargesReachTheirWalls) {
    TempFolder dir;
    WriteText(dir / "one.isc", "1 \n30.000000 60.000000\n");
    const float x = 30.0f, y = 60.0f;
    const Outcome r = Cli({"energy", (dir / "one.isc").string(), "--walls", "1,20,300,4000"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const float expected = ComputeEnergyOf(&x, &y, 1, WallCharges{1.0f, 20.0f, 300.0f, 4000.0f});
    EXPECT_FLOAT_EQ(std::stof(Value(r.out, "energy")), expected);
}

TEST(CliRun, NumbersDoNotFollowTheProcessLocale) {
    TempFolder dir;
    WriteText(dir / "pair.isc", "2 \n51.5 101.25\n151.000000 101.000000\n");
    const std::vector<std::string> args = {"energy", (dir / "pair.isc").string(), "--walls", "0.5,0,0,0"};
    const Outcome plain = Cli(args);
    ASSERT_EQ(plain.status, kExitOk) << plain.err;
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be found or built";
    const Outcome underComma = Cli(args);
    EXPECT_EQ(underComma.out, plain.out);
    EXPECT_NE(plain.out.find('.'), std::string::npos) << plain.out;
    EXPECT_EQ(Cli({"energy", (dir / "pair.isc").string(), "--walls", "0,5,0,0,0"}).status, kExitUsage);
}

TEST(CliRun, GenerateWithASeedIsRepeatableAndOpensAgain) {
    TempFolder dir;
    const auto a = (dir / "a.isc").string(), b = (dir / "b.isc").string(), c = (dir / "c.isc").string();
    ASSERT_EQ(Cli({"generate", "--electrons", "9", "--seed", "7", "-o", a}).status, kExitOk);
    ASSERT_EQ(Cli({"generate", "--electrons", "9", "--seed", "7", "-o", b}).status, kExitOk);
    ASSERT_EQ(Cli({"generate", "--electrons", "9", "--seed", "8", "-o", c}).status, kExitOk);
    EXPECT_EQ(ReadText(a), ReadText(b));
    EXPECT_NE(ReadText(a), ReadText(c));
    IscPositions positions;
    const IscResult read = ReadIscFile(a, positions);
    ASSERT_TRUE(read.ok()) << read.message;
    EXPECT_EQ(positions.count, 9);
    for (int k = 0; k < 9; ++k) {
        EXPECT_GE(positions.x[k], 2.0f);
        EXPECT_LE(positions.y[k], 200.0f);
    }
}

TEST(CliRun, AnnealWithASeedSettlesAndReportsTheFourKeys) {
    TempFolder dir;
    const auto current = (dir / "current.isc").string(), best = (dir / "best.isc").string();
    const std::vector<std::string> args = {"anneal", "--electrons", "9", "--seed", "42"};
    std::vector<std::string> withCurrent = args, withBest = args;
    withCurrent.insert(withCurrent.end(), {"-o", current});
    withBest.insert(withBest.end(), {"-o", best, "--best"});

    const Outcome first = Cli(withCurrent);
    ASSERT_EQ(first.status, kExitOk) << first.err;
    EXPECT_EQ(Keys(first.out), (std::vector<std::string>{"steps", "energy", "best", "settled"}));
    EXPECT_EQ(Value(first.out, "settled"), "yes");
    EXPECT_LT(std::stoi(Value(first.out, "steps")), kAnnealMaxStepsDefault);
    EXPECT_LE(std::stod(Value(first.out, "best")), std::stod(Value(first.out, "energy")));
    EXPECT_EQ(Cli(withBest).out, first.out) << "the same seed gives the same run";

    // Each saved file holds the arrangement whose energy was printed.
    const Outcome currentEnergy = Cli({"energy", current});
    const Outcome bestEnergy = Cli({"energy", best});
    EXPECT_NEAR(std::stod(Value(currentEnergy.out, "energy")), std::stod(Value(first.out, "energy")), 1e-3);
    EXPECT_NEAR(std::stod(Value(bestEnergy.out, "energy")), std::stod(Value(first.out, "best")), 1e-3);
}

TEST(CliRun, AnnealStopsAtTheStepLimit) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const Outcome r = Cli({"anneal", (dir / "pair.isc").string(), "--max-steps", "1", "--trials", "5"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(Value(r.out, "steps"), "1");
}

TEST(CliRun, RelaxConvergesAndWritesEveryMap) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const auto path = [&](const char* name) { return (dir / name).string(); };
    const Outcome r = Cli({"relax", path("pair.isc"), "--potential-csv", path("p.csv"), "--field-csv", path("f.csv"),
                           "--potential-png", path("p.png"), "--palette", "3", "--field-png", path("f.png")});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(Keys(r.out), (std::vector<std::string>{"steps", "mean", "converged"}));
    EXPECT_EQ(Value(r.out, "converged"), "yes");
    EXPECT_LE(std::stod(Value(r.out, "mean")), 0.0005);

    for (const char* csv : {"p.csv", "f.csv"}) {
        std::istringstream in(ReadText(path(csv)));
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) {
            ++lines;
            EXPECT_EQ(std::count(line.begin(), line.end(), ','), 201) << csv << " line " << lines;
        }
        EXPECT_EQ(lines, 202) << csv;
    }
    // The potential holds the electrons at 1: the fine cell of the first
    // electron's coarse cell (x = 50, y = 100) is in row 100, column 50.
    std::istringstream potential(ReadText(path("p.csv")));
    std::string row;
    for (int y = 0; y <= 100; ++y) std::getline(potential, row);
    std::istringstream cells(row);
    std::string cell;
    for (int x = 0; x <= 50; ++x) std::getline(cells, cell, ',');
    EXPECT_EQ(cell, "1");

    // Nine digits give every float back exactly, so the maps drawn from the
    // CSV grids are the pictures the program saved.
    const auto gridFrom = [&](const char* csv) {
        std::vector<float> grid(kFineCells);
        std::istringstream in(ReadText(path(csv)));
        std::string line, value;
        for (int y = 0; y < kFineSide && std::getline(in, line); ++y) {
            std::istringstream values(line);
            for (int x = 0; x < kFineSide && std::getline(values, value, ','); ++x)
                grid[x * kFineSide + y] = std::stof(value);
        }
        return grid;
    };
    const auto loaded = [&](const char* png) {
        return QImage(QString::fromStdString(path(png))).convertToFormat(QImage::Format_RGB32);
    };
    const QImage potentialMap = loaded("p.png"), fieldMap = loaded("f.png");
    EXPECT_EQ(potentialMap.size(), QSize(202, 202));
    EXPECT_EQ(fieldMap.size(), QSize(202, 202));
    EXPECT_EQ(potentialMap,
              MapImage::PotentialImage(gridFrom("p.csv").data(), 3).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(fieldMap, MapImage::FieldImage(gridFrom("f.csv").data()).convertToFormat(QImage::Format_RGB32));
}

// The grid a CSV map holds, element x * 202 + y from line y.
std::vector<float> GridFromCsv(const std::string& text) {
    std::vector<float> grid(kFineCells);
    std::istringstream in(text);
    std::string line, value;
    for (int y = 0; y < kFineSide && std::getline(in, line); ++y) {
        std::istringstream values(line);
        for (int x = 0; x < kFineSide && std::getline(values, value, ','); ++x)
            grid[x * kFineSide + y] = std::stof(value);
    }
    return grid;
}

QImage LoadedPng(const std::string& path) {
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

// The PNG maps with every instrument are the pictures the render layer draws
// for the run's grids, so the command line makes the desktop's export.
TEST(CliRun, RelaxDrawsTheInstrumentsOnItsMaps) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const auto path = [&](const char* name) { return (dir / name).string(); };
    const Outcome r = Cli({"relax",
                           path("pair.isc"),
                           "--walls",
                           "10,10,30,99",
                           "--method",
                           "1",
                           "--palette",
                           "5",
                           "--potential-csv",
                           path("p.csv"),
                           "--field-csv",
                           path("f.csv"),
                           "--potential-png",
                           path("p.png"),
                           "--field-png",
                           path("f.png"),
                           "--scale",
                           "2",
                           "--legend",
                           "--contours",
                           "0.1",
                           "--arrows",
                           "--caption"});
    ASSERT_EQ(r.status, kExitOk) << r.err;

    CChargeSystem system(1u);
    const std::vector<float> fine = GridFromCsv(ReadText(path("p.csv")));
    const std::vector<float> field = GridFromCsv(ReadText(path("f.csv")));
    std::copy(fine.begin(), fine.end(), system.m_fineGrid);
    std::copy(field.begin(), field.end(), system.m_fieldGrid);
    system.m_pSettings->m_nElectrons = 2;
    const std::string caption = CaptionText(
        {2, {10.0f, 10.0f, 30.0f, 99.0f}, 1, std::stoi(Value(r.out, "steps")), std::stof(Value(r.out, "mean"))});
    MapPicture::Options o;
    o.zoom = 2.0;
    o.legend = true;
    o.caption = QString::fromStdString(caption);
    o.map = MapPicture::Map::Potential;
    o.palette = PaletteViridis;
    o.contourSpacing = 0.1;
    const QImage potential = LoadedPng(path("p.png"));
    EXPECT_EQ(potential.size(), MapPicture::LayoutOf(o).size);
    EXPECT_GE(potential.width(), 404 + 148);
    EXPECT_TRUE(potential == MapPicture::Render(system, o));
    o.map = MapPicture::Map::Field;
    o.contourSpacing = 0.0;
    o.arrows = true;
    EXPECT_TRUE(LoadedPng(path("f.png")) == MapPicture::Render(system, o));
}

// --scale alone draws every cell as a crisp block of K x K pixels.
TEST(CliRun, ScaleDrawsCellsAsBlocks) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const auto path = [&](const char* name) { return (dir / name).string(); };
    const std::vector<std::string> args = {"relax", path("pair.isc"), "--max-steps", "40", "--palette", "6"};
    std::vector<std::string> once = args, thrice = args;
    once.insert(once.end(), {"--potential-png", path("p1.png"), "--field-png", path("f1.png")});
    thrice.insert(thrice.end(), {"--potential-png", path("p3.png"), "--field-png", path("f3.png"), "--scale", "3"});
    ASSERT_EQ(Cli(once).status, kExitOk);
    ASSERT_EQ(Cli(thrice).status, kExitOk);
    for (const auto& [small, big] : {std::pair{"p1.png", "p3.png"}, {"f1.png", "f3.png"}}) {
        const QImage a = LoadedPng(path(small)), b = LoadedPng(path(big));
        ASSERT_EQ(b.size(), QSize(606, 606)) << big;
        bool same = true;
        for (int y = 0; y < 606 && same; ++y)
            for (int x = 0; x < 606 && same; ++x) same = b.pixel(x, y) == a.pixel(x / 3, y / 3);
        EXPECT_TRUE(same) << big;
    }
}

TEST(CliRun, FormatGridCsvPutsRowYOnLineY) {
    static float grid[kFineCells] = {};
    grid[0 * kFineSide + 1] = 0.5f;     // x = 0, y = 1
    grid[201 * kFineSide + 0] = 0.25f;  // x = 201, y = 0
    grid[3 * kFineSide + 201] = 1.0f / 3.0f;
    const std::string text = FormatGridCsv(grid);
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 5), ",0.25");
    EXPECT_EQ(lines[1].substr(0, 4), "0.5,");
    EXPECT_EQ(lines[201].substr(0, 18), "0,0,0,0.333333343,");
}

TEST(CliRun, FailuresNameTheFileAndLeaveNoOutput) {
    TempFolder dir;
    WriteText(dir / "bad.isc", "2 \n1 2\n");
    WriteText(dir / "pair.isc", kPair);
    std::filesystem::create_directory(dir / "taken.png");
    const auto path = [&](const char* name) { return (dir / name).string(); };
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
    const Case cases[] = {
        {{"anneal", path("bad.isc"), "-o", path("out.isc")},
         kExitFileError,
         "ionoscape-cli: " + path("bad.isc") + ": line 3: missing: the file ends after 1 of its 2 electrons\n"},
        {{"relax", path("missing.isc"), "--potential-csv", path("out.csv")},
         kExitFileError,
         "ionoscape-cli: " + path("missing.isc") + ": cannot open: No such file or directory\n"},
        {{"energy", path("bad.isc")},
         kExitFileError,
         "ionoscape-cli: " + path("bad.isc") + ": line 3: missing: the file ends after 1 of its 2 electrons\n"},
        {{"generate", "--electrons", "3", "-o", path("nowhere/out.isc")},
         kExitFileError,
         "ionoscape-cli: " + path("nowhere/out.isc") + ": cannot save: the folder " + path("nowhere") +
             " does not exist\n"},
        {{"relax", path("pair.isc"), "--max-steps", "1", "--potential-csv", path("out.csv"), "--field-png",
          path("taken.png")},
         kExitFileError,
         "ionoscape-cli: " + path("taken.png") + ": cannot save: the name is taken by a folder\n"},
        {{"anneal", path("pair.isc"), "--trials", "5000", "-o", path("out.isc")},
         kExitUsage,
         "ionoscape-cli: anneal: --trials: 5000 is outside 0 to 1000\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.error;
        EXPECT_EQ(r.err, c.error);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(dir.Listing(), "bad.isc pair.isc taken.png ");
    }
}

// The built program: exit status, and where its text goes.
Outcome RunProgram(const std::string& arguments) {
    TempFolder dir;
    // As on a server without a screen: no display, no platform chosen.
    const std::string command = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " +
                                std::string(IONOSCAPE_CLI_PROGRAM) + " " + arguments + " >" + (dir / "out").string() +
                                " 2>" + (dir / "err").string();
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(dir / "out"), ReadText(dir / "err")};
}

TEST(CliProgram, ReportsThroughItsExitStatusAndStreams) {
    const Outcome version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("ionoscape-cli ") + IONOSCAPE_VERSION + "\n");

    const Outcome help = RunProgram("relax --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--tolerance"), std::string::npos);

    const Outcome usage = RunProgram("energy --walls 1,2");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.err, "ionoscape-cli: energy: --walls: expected four charges T,B,L,R, found \"1,2\"\n");

    // Pictures with text need no screen and print nothing of Qt's.
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const Outcome pictures = RunProgram("relax " + (dir / "pair.isc").string() + " --max-steps 5 --potential-png " +
                                        (dir / "p.png").string() + " --legend --caption --contours 0.2");
    EXPECT_EQ(pictures.status, 0) << pictures.err;
    EXPECT_EQ(pictures.err, "");
    EXPECT_FALSE(LoadedPng((dir / "p.png").string()).isNull());

    const Outcome missing = RunProgram("energy /nonexistent/a.isc");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "ionoscape-cli: /nonexistent/a.isc: cannot open: No such file or directory\n");
}

}  // namespace
