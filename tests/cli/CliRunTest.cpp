// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/io/GridCsv.h"
#include "core/io/IscFile.h"
#include "core/field/Grid.h"
#include "core/model/ChargeSystem.h"
#include "core/model/Energy.h"
#include "core/display/Caption.h"
#include "core/display/Palette.h"
#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"
#include "render/MapPicture.h"
#include "tests/core/io/CommaLocale.h"
#include "tests/cli/CliOutcome.h"
#include "tests/core/io/TempFolder.h"

namespace {

// The "key value" lines of a run's output, in order.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& text) {
    // Extraction with >> splits at whitespace, not at line ends, so a value with a space in it
    // would shift the pairs after it. "energy 1\nbest-known 0.353553391\n" gives (energy, 1) and
    // (best-known, 0.353553391). A last key without a value is dropped.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::istringstream in(text);
    std::string key, value;
    while (in >> key >> value) pairs.emplace_back(key, value);
    return pairs;
}

// Order and duplicates are kept, so comparing this list with an expected one also fails on a key
// that is extra, missing, repeated or moved.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : Pairs(text)) keys.push_back(k);
    return keys;
}

// The first pair with the key wins. The text given for an absent key is no number, so a caller
// that passes it to std::stod or std::stof gets an exception and the test fails, where an empty or
// zero default could slip through a comparison.
std::string Value(const std::string& text, const std::string& key) {
    for (const auto& [k, v] : Pairs(text))
        if (k == key) return v;
    return "(missing)";
}

// Two electrons 100 apart on the middle line of the square.
const std::string kPair = "2 \n51.000000 101.000000\n151.000000 101.000000\n";

// A 202 x 202 grid read back from its CSV.
std::vector<float> GridFromCsv(const std::string& text) {
    // The cells start at 0, and the loops stop at the shorter of the grid and the text, so a short
    // file leaves zeros behind instead of reading past the end. Tests that need the full shape
    // check the line and field counts themselves.
    std::vector<float> grid(kFineCells);
    const std::vector<std::string> lines = Lines(text);
    for (int y = 0; y < kFineSide && y < static_cast<int>(lines.size()); ++y) {
        const std::vector<std::string> values = Split(lines[static_cast<std::size_t>(y)], ',');
        for (int x = 0; x < kFineSide && x < static_cast<int>(values.size()); ++x)
            grid[static_cast<std::size_t>(x * kFineSide + y)] = std::stof(values[static_cast<std::size_t>(x)]);
    }
    return grid;
}

TEST(CliRun, EnergyOfAHandCheckableConfiguration) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    // Without wall charges only the pair counts: 100 * 1/100. Two electrons
    // between walls 0 have a best known energy, the diagonal's.
    const Outcome r = Cli({"energy", (dir / "pair.isc").string(), "--walls", "0,0,0,0"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    // The whole text is compared, so the order of the lines and the number of digits count too.
    // The best-known value is that of two electrons in opposite corners of the box from 1 to 201:
    // the diagonal is 200 * sqrt(2) = 282.842712 long and 100 / 282.842712 = 0.353553391.
    EXPECT_EQ(r.out, "energy 1\nbest-known 0.353553391\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliRun, WallChargesReachTheirWalls) {
    TempFolder dir;
    // The electron lies off both middle lines and at a different distance from each wall. Together
    // with four charges of different magnitude, this makes the energy change when two walls are
    // swapped; a centred electron or equal charges would hide the mistake.
    WriteText(dir / "one.isc", "1 \n30.000000 60.000000\n");
    const float x = 30.0f, y = 60.0f;
    const Outcome r = Cli({"energy", (dir / "one.isc").string(), "--walls", "1,20,300,4000"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // The charges are given in the order of the option, top, bottom, left, right. The core
    // computes the expected value from the same floats, so what is tested is the way from the
    // command line and the file to the core, not the formula itself.
    const float expected = ComputeEnergyOf(&x, &y, 1, WallCharges{1.0f, 20.0f, 300.0f, 4000.0f});
    EXPECT_FLOAT_EQ(std::stof(Value(r.out, "energy")), expected);
}

TEST(CliRun, NumbersDoNotFollowTheProcessLocale) {
    TempFolder dir;
    // Both the file and the --walls option carry fractions. A reader that followed a comma locale
    // would stop at the point and take 51.5 as 51, which would change the energy.
    WriteText(dir / "pair.isc", "2 \n51.5 101.25\n151.000000 101.000000\n");
    const std::vector<std::string> args = {"energy", (dir / "pair.isc").string(), "--walls", "0.5,0,0,0"};
    // The reference run has to come before the CommaLocale object is made, or both runs would be
    // under the same locale and the comparison would show nothing.
    const Outcome plain = Cli(args);
    ASSERT_EQ(plain.status, kExitOk) << plain.err;
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be found or built";
    const Outcome underComma = Cli(args);
    EXPECT_EQ(underComma.out, plain.out);
    // Equal outputs prove something about the decimal point just when there is one in them, so
    // this makes sure that the energy did not come out as a whole number.
    EXPECT_NE(plain.out.find('.'), std::string::npos) << plain.out;
    // Even under the comma locale a comma separates charges. "0,5,0,0,0" is five charges and a
    // usage error, not 0.5 followed by three zeros.
    EXPECT_EQ(Cli({"energy", (dir / "pair.isc").string(), "--walls", "0,5,0,0,0"}).status, kExitUsage);
}

TEST(CliRun, GenerateWithASeedIsRepeatableAndOpensAgain) {
    TempFolder dir;
    const auto a = (dir / "a.isc").string(), b = (dir / "b.isc").string(), c = (dir / "c.isc").string();
    // Files a and b share a seed and must be equal byte for byte; c differs from them in the seed
    // alone, which shows that the seed is really used and that a and b are not equal just because
    // the arrangement is fixed.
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
    // The two runs differ in the file they save to and in --best. As the flag chooses which
    // arrangement is saved and leaves the run alone, their printed results can be compared as
    // whole texts further down.
    std::vector<std::string> withCurrent = args, withBest = args;
    withCurrent.insert(withCurrent.end(), {"-o", current});
    withBest.insert(withBest.end(), {"-o", best, "--best"});

    const Outcome first = Cli(withCurrent);
    ASSERT_EQ(first.status, kExitOk) << first.err;
    EXPECT_EQ(Keys(first.out), (std::vector<std::string>{"steps", "energy", "best", "settled"}));
    EXPECT_EQ(Value(first.out, "settled"), "yes");
    // A run cut off at the step limit would report that limit. Fewer steps, together with "settled
    // yes", show that the annealing ended by itself.
    EXPECT_LT(std::stoi(Value(first.out, "steps")), kAnnealMaxStepsDefault);
    EXPECT_LE(std::stod(Value(first.out, "best")), std::stod(Value(first.out, "energy")));
    EXPECT_EQ(Cli(withBest).out, first.out) << "the same seed gives the same run";

    // Each saved file holds the arrangement whose energy was printed.
    const Outcome currentEnergy = Cli({"energy", current});
    const Outcome bestEnergy = Cli({"energy", best});
    // The energies are recomputed from the saved files, where the positions have gone through
    // text. The margin of 1e-3 leaves room for that rounding. The first file must match "energy",
    // the state at the end, and the second "best", the lowest state met on the way.
    EXPECT_NEAR(std::stod(Value(currentEnergy.out, "energy")), std::stod(Value(first.out, "energy")), 1e-3);
    EXPECT_NEAR(std::stod(Value(bestEnergy.out, "energy")), std::stod(Value(first.out, "best")), 1e-3);
}

TEST(CliRun, AnnealStopsAtTheStepLimit) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    // No seed is given, so the positions after the step may differ from run to run. The test
    // therefore looks at the step count alone, which does not depend on them.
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
    // No --tolerance is given, so this bound is on the mean change at which a relaxation stops by
    // default. It measures the last step and not the distance to the exact potential, which
    // RelaxExactMeasuresThePublishedPotential shows to be much larger.
    EXPECT_LE(std::stod(Value(r.out, "mean")), 0.0005);

    // A line of 202 values has 201 commas between them, so a trailing separator would be counted
    // as one too many. With 202 lines this fixes the square shape that the cell lookups below rely
    // on.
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
    // The loop includes its bound: 101 lines are read and the last one, row 100, stays in the
    // string. The loop over the cells works the same way, with 51 reads leaving column 50. The
    // cell is compared as text, since a potential of exactly 1.0 is written as "1".
    for (int y = 0; y <= 100; ++y) std::getline(potential, row);
    std::istringstream cells(row);
    std::string cell;
    for (int x = 0; x <= 50; ++x) std::getline(cells, cell, ',');
    EXPECT_EQ(cell, "1");

    // Nine digits give every float back exactly, so the maps drawn from the
    // CSV grids are the pictures the program saved.
    const auto gridFrom = [&](const char* csv) {
        // As in GridFromCsv, the line number is y and the field number is x, while the grid wants
        // x * kFineSide + y. The image functions below take the grid in that column-by-column
        // layout.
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
    // QImage's comparison also looks at the pixel format, and a loaded PNG need not have the one
    // that the drawing code uses. Bringing both sides to RGB32 leaves the colours to decide.
    const auto loaded = [&](const char* png) {
        return QImage(QString::fromStdString(path(png))).convertToFormat(QImage::Format_RGB32);
    };
    const QImage potentialMap = loaded("p.png"), fieldMap = loaded("f.png");
    EXPECT_EQ(potentialMap.size(), QSize(202, 202));
    EXPECT_EQ(fieldMap.size(), QSize(202, 202));
    // The palette number must be the one given to --palette. The field map takes none, so the
    // option has no say in the second comparison.
    EXPECT_EQ(potentialMap,
              MapImage::PotentialImage(gridFrom("p.csv").data(), 3).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(fieldMap, MapImage::FieldImage(gridFrom("f.csv").data()).convertToFormat(QImage::Format_RGB32));
}

QImage LoadedPng(const std::string& path) {
    // A file that cannot be loaded gives a null image rather than an error, so callers also check
    // the size, the number of changed pixels or isNull. The fixed format lets images from
    // different sources be compared pixel by pixel.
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

    // This system does not relax anything. It holds the grids that the run wrote to its CSV files,
    // so the expected pictures are drawn from the same floats as the saved ones and do not depend
    // on repeating the run.
    CChargeSystem system(1u);
    const std::vector<float> fine = GridFromCsv(ReadText(path("p.csv")));
    const std::vector<float> field = GridFromCsv(ReadText(path("f.csv")));
    std::copy(fine.begin(), fine.end(), system.m_fineGrid);
    std::copy(field.begin(), field.end(), system.m_fieldGrid);
    system.m_pSettings->m_nElectrons = 2;
    // The caption shows results of the run, so the steps and the mean are taken from its printed
    // output. The charges and the method must repeat the command line: 10,10,30,99 and --method 1,
    // which is RelaxMethod::Normal here.
    const std::string caption = CaptionText({2,
                                             {10.0f, 10.0f, 30.0f, 99.0f},
                                             RelaxMethod::Normal,
                                             std::stoi(Value(r.out, "steps")),
                                             std::stof(Value(r.out, "mean"))});
    // These options must mirror the command line one by one: --scale 2 is the zoom, --palette 5 is
    // PaletteViridis and --contours 0.1 is the spacing. A changed argument above needs the same
    // change here, or the pictures differ.
    MapPicture::Options o;
    o.zoom = 2.0;
    o.legend = true;
    o.caption = QString::fromStdString(caption);
    o.map = MapPicture::Map::Potential;
    o.palette = PaletteViridis;
    o.contourSpacing = 0.1;
    o.arrows = true;
    const QImage potential = LoadedPng(path("p.png"));
    EXPECT_EQ(potential.size(), MapPicture::LayoutOf(o).size);
    // The map alone is 2 * 202 = 404 pixels wide. The size check before this one takes its answer
    // from the layout code, so this fixed lower bound catches a layout that leaves no room beside
    // the map.
    EXPECT_GE(potential.width(), 404 + 180);
    const auto dataOf = [&](MapPicture::Map map) {
        return MapPicture::DataOf(map, {.fine = system.m_fineGrid, .field = system.m_fieldGrid});
    };
    EXPECT_TRUE(potential == MapPicture::Render(dataOf(o.map), o));
    // The options are reused for the second picture with the contour lines turned off, as
    // --contours applies to the potential map. The zoom, legend, caption and arrows stay as they
    // are and are expected on both maps.
    o.map = MapPicture::Map::Field;
    o.contourSpacing = 0.0;
    EXPECT_TRUE(LoadedPng(path("f.png")) == MapPicture::Render(dataOf(o.map), o));
}

// --scale alone draws every cell as a crisp block of K x K pixels.
TEST(CliRun, ScaleDrawsCellsAsBlocks) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const auto path = [&](const char* name) { return (dir / name).string(); };
    // Both runs do the same relaxation from the same file, with the step limit keeping them short.
    // The grids are therefore equal and a difference between the pictures can come from the scale
    // alone.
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
        // Integer division leads each pixel of the large picture back to its cell: columns 0 to 2
        // read column 0, and 605 reads 201. Smoothing between cells would give mixed colours at
        // the block edges and fail. The flag in the loop conditions ends both loops at the first
        // mismatch.
        for (int y = 0; y < 606 && same; ++y)
            for (int x = 0; x < 606 && same; ++x) same = b.pixel(x, y) == a.pixel(x / 3, y / 3);
        EXPECT_TRUE(same) << big;
    }
}

// --field-lines draws the lines of force on both maps, dark over a light
// halo: every pixel that differs from the picture without them is black or
// white, and there are many.
TEST(CliRun, FieldLinesDrawOnBothMaps) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const auto path = [&](const char* name) { return (dir / name).string(); };
    const std::vector<std::string> args = {"relax", path("pair.isc"), "--palette", "5", "--scale", "2"};
    std::vector<std::string> without = args, with = args;
    without.insert(without.end(), {"--potential-png", path("p0.png"), "--field-png", path("f0.png")});
    with.insert(with.end(), {"--potential-png", path("p1.png"), "--field-png", path("f1.png"), "--field-lines"});
    ASSERT_EQ(Cli(without).status, kExitOk);
    const Outcome lines = Cli(with);
    ASSERT_EQ(lines.status, kExitOk) << lines.err;
    for (const auto& [plain, drawn] : {std::pair{"p0.png", "p1.png"}, {"f0.png", "f1.png"}}) {
        const QImage a = LoadedPng(path(plain)), b = LoadedPng(path(drawn));
        ASSERT_EQ(a.size(), b.size()) << drawn;
        // The first counter takes the pixels that the lines changed, the second those among them
        // that are neither black nor white. A blended edge pixel would be some colour in between,
        // so a second count of 0 shows that the lines are drawn without antialiasing.
        int changed = 0, other = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = b.pixel(x, y);
                if (p == a.pixel(x, y)) continue;
                ++changed;
                if (p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255)) ++other;
            }
        }
        // The lower bound is needed because the check below it also holds for two equal pictures.
        // It catches an option that is accepted and draws nothing, and two files that both failed
        // to load.
        EXPECT_GT(changed, 2000) << drawn;
        EXPECT_EQ(other, 0) << drawn;
    }
}

TEST(CliRun, RelaxExactMeasuresThePublishedPotential) {
    TempFolder dir;
    // Nine electrons on a square lattice.
    std::string nine = "9 \n";
    // The outer loop runs over y and the inner one over x, so the electrons are written row by
    // row: (40, 40), (101, 40), (162, 40), (40, 101) and so on, 61 apart. The count in the first
    // line must stay equal to the nine pairs made here.
    for (const char* y : {"40", "101", "162"})
        for (const char* x : {"40", "101", "162"}) nine += std::string(x) + " " + y + "\n";
    WriteText(dir / "nine.isc", nine);
    const Outcome loose = Cli({"relax", (dir / "nine.isc").string(), "--exact"});
    ASSERT_EQ(loose.status, kExitOk) << loose.err;
    EXPECT_EQ(Keys(loose.out), (std::vector<std::string>{"steps", "mean", "converged", "max-error", "mean-error"}));
    // The default tolerance stops far from the exact potential.
    EXPECT_GT(std::stod(Value(loose.out, "max-error")), 0.1);
    EXPECT_LE(std::stod(Value(loose.out, "mean-error")), std::stod(Value(loose.out, "max-error")));

    // The same electrons with a much smaller tolerance must come within 5e-5 of the exact
    // potential. Set against the error above 0.1 of the first run, this shows that max-error
    // measures the distance to the solution and falls as the relaxation goes on.
    const Outcome tight =
        Cli({"relax", (dir / "nine.isc").string(), "--exact", "--tolerance", "1e-9", "--method", "2"});
    ASSERT_EQ(tight.status, kExitOk) << tight.err;
    EXPECT_LT(std::stod(Value(tight.out, "max-error")), 5e-5);
}

// The table holds one line per step; with --exact its errors are those of the
// core's measure of the same relaxation, step by step.
TEST(CliRun, ConvergenceCsvHoldsOneLinePerStep) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const std::string table = (dir / "c.csv").string();
    // The tolerance is set so low that the step limit ends the run, which is why the table must
    // have exactly 12 lines. With the default tolerance the relaxation could stop earlier and the
    // count would depend on the numerics.
    const std::vector<std::string> run = {"relax", (dir / "pair.isc").string(), "--tolerance", "1e-9", "--max-steps",
                                          "12",    "--convergence-csv",         table};
    const Outcome plain = Cli(run);
    ASSERT_EQ(plain.status, kExitOk) << plain.err;
    std::vector<std::string> lines = Lines(ReadText(table));
    ASSERT_EQ(lines.size(), 12u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::vector<std::string> fields = Split(lines[k], ',');
        ASSERT_EQ(fields.size(), 2u) << lines[k];
        EXPECT_EQ(fields[0], std::to_string(k + 1));
    }
    // The last line describes the step at which the run ended, so its mean must be the printed
    // one. The comparison is between texts, which also requires both places to format the number
    // alike.
    EXPECT_EQ(Split(lines.back(), ',')[1], Value(plain.out, "mean"));

    // The second run writes over the table of the first. Apart from --exact it is the same run, so
    // the table keeps its 12 lines and gains two columns, the largest and the mean error, which
    // takes a line from two fields to four.
    std::vector<std::string> measuredRun = run;
    measuredRun.push_back("--exact");
    const Outcome measured = Cli(measuredRun);
    ASSERT_EQ(measured.status, kExitOk) << measured.err;
    lines = Lines(ReadText(table));
    ASSERT_EQ(lines.size(), 12u);
    const std::vector<std::string> last = Split(lines.back(), ',');
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[2], Value(measured.out, "max-error"));
    EXPECT_EQ(last[3], Value(measured.out, "mean-error"));

    // Step 5 of the same relaxation, run in the core.
    auto system = std::make_unique<CChargeSystem>(1u);
    // The defaults are applied first and the tolerance after them, so that the value of the
    // command line stands whatever the defaults set. The charges are adopted after that and must
    // be the two positions of kPair.
    system->m_pSettings->ApplyNewDefaults(2);
    system->m_pSettings->m_fTolerance = 1e-9f;
    const float x[] = {51.0f, 151.0f}, y[] = {101.0f, 101.0f};
    system->AdoptCharges(x, y);
    const ExactSolution& exact = system->ExactSolutionOfCharges();
    // The table is counted from 1 and the vector from 0, so the state after five steps belongs to
    // lines[4], the line that begins with "5,". The error is measured on the coarse grid, the one
    // that the relaxation works on.
    for (int step = 0; step < 5; ++step) system->RelaxStep();
    const PotentialError error = exact.ErrorOf(system->m_coarseGrid);
    EXPECT_EQ(lines[4], "5," + NineDigits(system->m_fMeanChange) + "," + NineDigits(error.largest) + "," +
                            NineDigits(error.mean));
}

TEST(CliRun, ExactWritesThePotentialARelaxationApproaches) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const auto path = [&](const char* name) { return (dir / name).string(); };
    const Outcome exact = Cli({"exact", path("pair.isc"), "--potential-csv", path("e.csv"), "--potential-png",
                               path("e.png"), "--palette", "2"});
    ASSERT_EQ(exact.status, kExitOk) << exact.err;
    // This command has no steps or means to report, so a successful run that writes to files
    // prints nothing at all.
    EXPECT_EQ(exact.out, "");
    // The relaxation gets a tiny tolerance so that it comes close to its limit. It serves as an
    // independent way to the same potential: the direct solution and the iteration must agree in
    // the comparison below.
    const Outcome relax = Cli({"relax", path("pair.isc"), "--tolerance", "1e-9", "--method", "2", "--finishup", "0",
                               "--potential-csv", path("r.csv")});
    ASSERT_EQ(relax.status, kExitOk) << relax.err;

    const std::vector<std::string> lines = Lines(ReadText(path("e.csv")));
    // The shape is checked before GridFromCsv is used, because that function fills missing cells
    // with 0 and would turn a short file into a wrong potential instead of a clear failure.
    ASSERT_EQ(lines.size(), 202u);
    for (const std::string& line : lines) ASSERT_EQ(Split(line, ',').size(), 202u);
    EXPECT_EQ(Split(lines[100], ',')[50], "1");  // the first electron's cell
    const std::vector<float> exactGrid = GridFromCsv(ReadText(path("e.csv")));
    const std::vector<float> relaxed = GridFromCsv(ReadText(path("r.csv")));
    // The largest difference over the whole fine grid is taken, not a mean, so a single wrong cell
    // is enough to fail. The subtraction is done in double to keep it from adding a rounding of
    // its own.
    double largest = 0.0;
    for (int p = 0; p < kFineCells; ++p)
        largest = std::max(largest, std::fabs(static_cast<double>(exactGrid[p]) - relaxed[p]));
    EXPECT_LT(largest, 5e-5);
    EXPECT_EQ(QImage(QString::fromStdString(path("e.png"))).convertToFormat(QImage::Format_RGB32),
              MapImage::PotentialImage(exactGrid.data(), 2).convertToFormat(QImage::Format_RGB32));

    // Walls at 99 hold the edges at 1.0, as the electrons are: the potential is
    // 1.0 everywhere.
    ASSERT_EQ(Cli({"exact", path("pair.isc"), "--walls", "99,99,99,99", "--potential-csv", path("one.csv")}).status,
              kExitOk);
    // A single cell that differs from 1 in the written digits fails here, because the values are
    // compared as text and not within a margin.
    for (const std::string& line : Lines(ReadText(path("one.csv"))))
        for (const std::string& value : Split(line, ',')) ASSERT_EQ(value, "1");
}

TEST(CliRun, SavesToAPathOfTheLongestLegalLength) {
    TempFolder dir;
    // Folders down to a path of 4,095 bytes that ends in the short name a.isc.
    const std::size_t longest = PATH_MAX - 1;
    // PATH_MAX counts the terminating null, hence the 1 taken off above. A round of the loop adds
    // a slash and 200 letters, and it runs while more than slash, 200 letters, slash and a.isc
    // would still be left, so that the last folder can take up the rest.
    std::filesystem::path folder = dir.path();
    while (longest - folder.string().size() > 1 + 200 + 1 + 5) {
        folder /= std::string(200, 'd');
        std::filesystem::create_directory(folder);
    }
    // The last folder gets what remains after two slashes and the five letters of a.isc. With 150
    // bytes left its name is 150 - 2 - 5 = 143 long, and 1 + 143 + 1 + 5 = 150 fills the path
    // exactly.
    folder /= std::string(longest - folder.string().size() - 2 - 5, 'd');
    std::filesystem::create_directory(folder);
    const std::string target = (folder / "a.isc").string();
    ASSERT_EQ(target.size(), longest);
    // A temporary file opened by its full path could not have a longer name than a.isc here, as
    // the path is already at its limit. The first round saves where no file exists, the second
    // over the file of the first.
    for (const char* seed : {"1", "2"}) {  // made, then replaced
        const Outcome saved = Cli({"generate", "--electrons", "5", "--seed", seed, "-o", target});
        EXPECT_EQ(saved.status, kExitOk) << saved.err;
    }
    const Outcome read = Cli({"energy", target});
    EXPECT_EQ(read.status, kExitOk) << read.err;
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) entries += entry.exists() ? 1 : 0;
    EXPECT_EQ(entries, 1u);  // no temporary left beside it
}

TEST(CliRun, PolishMovesTheStartIntoTheBoxAndApartAndSaysSo) {
    TempFolder dir;
    const auto path = [&](const char* name) { return (dir / name).string(); };
    // Electrons 1 and 2 at one point, electron 3 just inside the left wall.
    WriteText(dir / "odd.isc", "3 \n50.000000 60.000000\n50.000000 60.000000\n0.006407 120.000000\n");
    const Outcome polished = Cli({"polish", path("odd.isc"), "-o", path("p.isc")});
    ASSERT_EQ(polished.status, kExitOk) << polished.err;
    // Electron 3 at x = 0.006407 is outside the box and one of the two coincident electrons is
    // moved, which gives the two counts of 1. At distance 0 the pair's energy is infinite, so the
    // energy as read is inf, and energy-before must describe the changed start to be finite.
    EXPECT_EQ(polished.err,
              "ionoscape-cli: polish: the start was changed before the descent: 1 electron moved into the box [1, "
              "201] and 1 electron moved off another electron at the same point (energy as read inf, energy-before "
              "is that of the changed start)\n");
    const double before = std::stod(Value(polished.out, "energy-before"));
    const double after = std::stod(Value(polished.out, "energy-after"));
    EXPECT_TRUE(std::isfinite(before) && std::isfinite(after)) << polished.out;
    EXPECT_LT(after, before);
    EXPECT_GT(std::stoi(Value(polished.out, "iterations")), 0);
    const std::vector<std::string> lines = Lines(ReadText(path("p.isc")));
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t k = 1; k < lines.size(); ++k)
        for (const std::string& v : {lines[k].substr(0, lines[k].find(' ')), lines[k].substr(lines[k].find(' ') + 1)})
            EXPECT_TRUE(std::stod(v) >= 1.0 && std::stod(v) <= 201.0) << lines[k];
}

TEST(CliRun, PolishLowersTheEnergyAndSavesTheArrangement) {
    TempFolder dir;
    const auto path = [&](const char* name) { return (dir / name).string(); };
    ASSERT_EQ(Cli({"generate", "--electrons", "9", "--seed", "3", "-o", path("g.isc")}).status, kExitOk);
    const Outcome polished = Cli({"polish", path("g.isc"), "-o", path("p.isc")});
    ASSERT_EQ(polished.status, kExitOk) << polished.err;
    EXPECT_EQ(Keys(polished.out), (std::vector<std::string>{"energy-before", "energy-after", "iterations"}));
    // The two commands must print the same text for the same file. This start needs no moving into
    // the box or apart, so energy-before is the energy of the file as it was read.
    EXPECT_EQ(Value(polished.out, "energy-before"), Value(Cli({"energy", path("g.isc")}).out, "energy"));
    const double after = std::stod(Value(polished.out, "energy-after"));
    EXPECT_LT(after, std::stod(Value(polished.out, "energy-before")));
    EXPECT_GT(std::stoi(Value(polished.out, "iterations")), 0);
    EXPECT_NEAR(std::stod(Value(Cli({"energy", path("p.isc")}).out, "energy")), after, 1e-3);

    // At the minimum there is nothing left to lower; without -o nothing is written.
    const Outcome again = Cli({"polish", path("p.isc")});
    ASSERT_EQ(again.status, kExitOk) << again.err;
    EXPECT_NEAR(std::stod(Value(again.out, "energy-after")), after, 1e-3);
    // The listing is the names in order, a space after each. It must hold the two files made above
    // and nothing else, so the run without -o left no output and no temporary behind.
    EXPECT_EQ(dir.Listing(), "g.isc p.isc ");

    // Four electrons without wall charges, polished in place, end in the corners.
    WriteText(dir / "four.isc", "4 \n30.5 60.25\n120 110\n170 20\n99 150\n");
    ASSERT_EQ(Cli({"polish", path("four.isc"), "--walls", "0,0,0,0", "-o", path("four.isc")}).status, kExitOk);
    std::vector<std::string> corners = Lines(ReadText(path("four.isc")));
    // Without wall charges the electrons just push each other away and end at the limits of the
    // box, 1 and 201. Which of them reaches which corner is not part of the test, so the lines are
    // sorted, except the first, which holds the count.
    std::sort(corners.begin() + 1, corners.end());
    EXPECT_EQ(corners, (std::vector<std::string>{"4 ", "1.000000 1.000000", "1.000000 201.000000",
                                                 "201.000000 1.000000", "201.000000 201.000000"}));
}

TEST(CliRun, FailuresNameTheFileAndLeaveNoOutput) {
    TempFolder dir;
    WriteText(dir / "bad.isc", "2 \n1 2\n");
    WriteText(dir / "pair.isc", kPair);
    // A folder under the name of an output makes the save fail. Two cases below use it as their
    // second output, after out.csv, to show that a failure there also keeps the first one from
    // appearing.
    std::filesystem::create_directory(dir / "taken.png");
    const auto path = [&](const char* name) { return (dir / name).string(); };
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
    // The messages are compared in full. In the name with control characters the escape byte and
    // the tab must come out as the visible text \x1b and \x09, so that a file name cannot send
    // codes to the terminal. Other cases pin the line number of a bad file and the range of an
    // option.
    const Case cases[] = {
        {{"anneal", path("bad.isc"), "-o", path("out.isc")},
         kExitFileError,
         "ionoscape-cli: \"" + path("bad.isc") + "\": line 3: missing: the file ends after 1 of its 2 electrons\n"},
        {{"relax", path("missing.isc"), "--potential-csv", path("out.csv")},
         kExitFileError,
         "ionoscape-cli: \"" + path("missing.isc") + "\": cannot open: No such file or directory\n"},
        {{"energy", path("bad.isc")},
         kExitFileError,
         "ionoscape-cli: \"" + path("bad.isc") + "\": line 3: missing: the file ends after 1 of its 2 electrons\n"},
        {{"generate", "--electrons", "3", "-o", path("nowhere/out.isc")},
         kExitFileError,
         "ionoscape-cli: \"" + path("nowhere/out.isc") + "\": cannot save: the folder \"" + path("nowhere") +
             "\" does not exist\n"},
        {{"relax", path("pair.isc"), "--max-steps", "1", "--potential-csv", path("out.csv"), "--field-png",
          path("taken.png")},
         kExitFileError,
         "ionoscape-cli: \"" + path("taken.png") + "\": cannot save: the name is taken by a folder\n"},
        {{"energy", path("a\x1b[31m\t.isc")},
         kExitFileError,
         "ionoscape-cli: \"" + path("a\\x1b[31m\\x09.isc") + "\": cannot open: No such file or directory\n"},
        {{"anneal", path("pair.isc"), "--trials", "5000", "-o", path("out.isc")},
         kExitUsage,
         "ionoscape-cli: anneal: --trials: 5000 is outside 0 to 1000\n"},
        {{"exact", path("missing.isc"), "--potential-csv", path("out.csv")},
         kExitFileError,
         "ionoscape-cli: \"" + path("missing.isc") + "\": cannot open: No such file or directory\n"},
        {{"exact", path("pair.isc"), "--potential-csv", path("out.csv"), "--potential-png", path("taken.png")},
         kExitFileError,
         "ionoscape-cli: \"" + path("taken.png") + "\": cannot save: the name is taken by a folder\n"},
        {{"polish", path("bad.isc"), "-o", path("out.isc")},
         kExitFileError,
         "ionoscape-cli: \"" + path("bad.isc") + "\": line 3: missing: the file ends after 1 of its 2 electrons\n"},
        {{"relax", path("pair.isc"), "--max-steps", "1", "--convergence-csv", path("nowhere/c.csv")},
         kExitFileError,
         "ionoscape-cli: \"" + path("nowhere/c.csv") + "\": cannot save: the folder \"" + path("nowhere") +
             "\" does not exist\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.error;
        EXPECT_EQ(r.err, c.error);
        EXPECT_EQ(r.out, "");
        // The listing is checked after each case and not once at the end, so a file left behind is
        // reported with the case that left it. The folder is shared, and a stray file would also
        // change the conditions for the cases after it.
        EXPECT_EQ(dir.Listing(), "bad.isc pair.isc taken.png ");
    }
}

// Works in a folder of its own for the test's length, so relative names can be tried.
class InFolder {
public:
    // The old folder must be read before the new one is set. The member is initialised before the
    // constructor's body runs, which gives that order. The working folder belongs to the whole
    // process, so other tests would be affected if it were not put back.
    explicit InFolder(const std::filesystem::path& folder) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // Objects are destroyed in reverse order, so declaring the InFolder after the TempFolder, as
    // the tests do, leaves the folder before the TempFolder is destroyed.
    ~InFolder() { std::filesystem::current_path(m_previous); }
    // A copy would set the working folder back a second time, at a moment that has nothing to do
    // with the test it was made for.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

TEST(CliRun, TheInputAndTheOutputsAreComparedAsFilesHoweverTheirNamesAreSpelled) {
    TempFolder dir;
    const InFolder here(dir.path());
    WriteText("in.isc", kPair);
    // The folder has to exist for the name ./sub/../in.isc to lead anywhere, because the system
    // looks up sub before it follows the two dots.
    std::filesystem::create_directory("sub");
    std::filesystem::create_symlink("in.isc", "link.isc");
    // A hard link is a second name for the same file and has no target to resolve. Comparing
    // cleaned-up paths would take the two as different, so this case needs a comparison of the
    // files themselves.
    std::filesystem::create_hard_link("in.isc", "hard.isc");
    const std::string absolute = (dir / "in.isc").string();
    // This goes up and comes back through the folder's own name, so it is a relative path that
    // still reaches in.isc, since the test works inside that folder.
    const std::string parent = "../" + dir.path().filename().string() + "/in.isc";
    const std::string relax = "ionoscape-cli: relax: ";
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // With two outputs the error names the later option and points to the earlier one. The input
    // is quoted as it was typed, which is why the case with the absolute name expects that name
    // back.
    const Case cases[] = {
        {{"relax", "in.isc", "--potential-csv", absolute},
         relax + "--potential-csv: the same file as the input \"in.isc\"\n"},
        {{"relax", "in.isc", "--potential-csv", parent},
         relax + "--potential-csv: the same file as the input \"in.isc\"\n"},
        {{"relax", "in.isc", "--field-png", "link.isc"},
         relax + "--field-png: the same file as the input \"in.isc\"\n"},
        {{"relax", "in.isc", "--field-csv", "hard.isc"},
         relax + "--field-csv: the same file as the input \"in.isc\"\n"},
        {{"relax", absolute, "--potential-png", "./sub/../in.isc"},
         relax + "--potential-png: the same file as the input \"" + absolute + "\"\n"},
        // Files still to be made are the same when their folder and name are.
        {{"relax", "in.isc", "--potential-csv", "o.csv", "--field-csv", (dir / "o.csv").string()},
         relax + "--field-csv: the same file as --potential-csv\n"},
        {{"relax", "in.isc", "--potential-csv", "sub/../o.csv", "--field-png", "o.csv"},
         relax + "--field-png: the same file as --potential-csv\n"},
        {{"relax", "in.isc", "--potential-csv", "m.csv", "--field-csv", "./m.csv"},
         relax + "--field-csv: the same file as --potential-csv\n"},
        {{"relax", "in.isc", "--field-png", "in.isc"}, relax + "--field-png: the same file as the input \"in.isc\"\n"},
        {{"relax", "in.isc", "--convergence-csv", "in.isc"},
         relax + "--convergence-csv: the same file as the input \"in.isc\"\n"},
        {{"relax", "in.isc", "--potential-csv", "m.csv", "--convergence-csv", "m.csv"},
         relax + "--convergence-csv: the same file as --potential-csv\n"},
        {{"exact", "in.isc", "--potential-csv", "link.isc"},
         "ionoscape-cli: exact: --potential-csv: the same file as the input \"in.isc\"\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = Cli(c.args);
        EXPECT_EQ(r.status, kExitUsage) << c.error;
        EXPECT_EQ(r.err, c.error);
        EXPECT_EQ(r.out, "");
        // The refusal must come before anything is written. The input is compared after each case,
        // as an output opened under one of its other names would have emptied or replaced it.
        EXPECT_EQ(ReadText("in.isc"), kPair);
        EXPECT_EQ(dir.Listing(), "hard.isc in.isc link.isc sub ");
    }
    // A configuration may be saved over the one it was read from.
    const Outcome annealed = Cli({"anneal", "in.isc", "--max-steps", "1", "-o", "link.isc"});
    EXPECT_EQ(annealed.status, kExitOk) << annealed.err;
    // The output was given as link.isc, and the new arrangement is found in in.isc. Saving thus
    // follows the link to its target instead of putting a new file in the link's place.
    EXPECT_NE(ReadText("in.isc"), kPair);
}

TEST(CliRun, TheEarlyCheckRefusesAtOnceWhatCouldOnlyFailAfterTheRun) {
    TempFolder dir;
    const InFolder here(dir.path());
    WriteText("good.isc", kPair);
    std::filesystem::create_directory("taken.png");
    std::filesystem::create_directory("sub");
    // The first argument is what the link points to and the second is its name, so the two links
    // point at each other and following either one never reaches a file.
    std::filesystem::create_symlink("loop-b", "loop-a");
    std::filesystem::create_symlink("loop-a", "loop-b");
    // The link exists while the folder it points into does not. The expected reason names that
    // folder, so the check has to look through the link and not stop at its presence.
    std::filesystem::create_symlink("nowhere/x.csv", "dangling.csv");
    std::string dots;
    while (dots.size() < 4100) dots += "./";
    // One byte more than the 255 that a name may have. As a folder name it is cut to 40 letters
    // and three dots in the reason, while the path in front of it is quoted in full.
    const std::string longName(256, 'n');
    struct Case {
        std::string output, reason;
    };
    // The path made of dots is 4100 bytes long, and with the five of x.isc it is 4105, above the
    // limit of 4095. In good.isc/deeper/x.isc the reason names good.isc, the first part that
    // cannot be a folder, and not the part after it.
    const Case cases[] = {
        {"loop-a", "Too many levels of symbolic links"},
        {"dangling.csv", "the folder \"nowhere\" does not exist"},
        {"nowhere/x.csv", "the folder \"nowhere\" does not exist"},
        {longName, "the name is too long (256 bytes; at most 255)"},
        {"sub/" + longName + "/x.csv",
         "the folder name \"" + std::string(40, 'n') + "...\" is too long (256 bytes; at most 255)"},
        {dots + "x.isc", "the path is too long (" + std::to_string(dots.size() + 5) + " bytes; at most 4095)"},
        {"good.isc/x.isc", "\"good.isc\" is not a folder"},
        {"good.isc/deeper/x.isc", "\"good.isc\" is not a folder"},
        {"taken.png", "the name is taken by a folder"},
    };
    for (const Case& c : cases) {
        // The input is missing too: the output is refused before the input is read.
        const Outcome r = Cli({"relax", "missing.isc", "--potential-csv", c.output});
        EXPECT_EQ(r.status, kExitFileError);
        EXPECT_EQ(r.err, "ionoscape-cli: \"" + c.output + "\": cannot save: " + c.reason + "\n");
    }
    // A long name that the system takes is saved.
    const std::string shorter = dots.substr(0, 4000) + "x.isc";
    // The 4000 bytes kept from the string are 2000 times "./", which leads to the current folder
    // again, and with x.isc the path has 4005 bytes, still within the limit. The file therefore
    // appears under its plain name.
    const Outcome saved = Cli({"generate", "--electrons", "3", "-o", shorter});
    EXPECT_EQ(saved.status, kExitOk) << saved.err;
    EXPECT_TRUE(std::filesystem::is_regular_file("x.isc"));
}

TEST(CliRun, ADashSendsAnOutputToStandardOutputBeforeTheResults) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const std::string pair = (dir / "pair.isc").string(), csv = (dir / "p.csv").string();
    const Outcome toFile = Cli({"relax", pair, "--max-steps", "1", "--potential-csv", csv});
    ASSERT_EQ(toFile.status, kExitOk) << toFile.err;
    const Outcome toOutput = Cli({"relax", pair, "--max-steps", "1", "--potential-csv", "-"});
    EXPECT_EQ(toOutput.status, kExitOk) << toOutput.err;
    // The same run once to a file and once to standard output must give the same bytes, first the
    // CSV and then the result lines. A reader can thus take the map from the front of the stream.
    EXPECT_EQ(toOutput.out, ReadText(csv) + toFile.out);

    const Outcome generated = Cli({"generate", "--electrons", "3", "--seed", "5", "-o", "-"});
    EXPECT_EQ(generated.status, kExitOk);
    IscPositions positions;
    // The generated text is handed to the parser as it came out, so a result line or a message
    // mixed into standard output would make it fail.
    EXPECT_TRUE(ParseIsc(generated.out, positions).ok()) << generated.out;
    EXPECT_EQ(positions.count, 3);
}

TEST(CliRun, AtMostOneOutputGoesToStandardOutput) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    // The two outputs are spelled differently on purpose: "-" and /dev/stdout must be recognised
    // as one stream. Otherwise both maps would go into it, one after the other.
    const Outcome r = Cli({"relax", (dir / "pair.isc").string(), "--potential-csv", "-", "--field-csv", "/dev/stdout"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.err, "ionoscape-cli: relax: --field-csv: standard output already takes --potential-csv\n");
    EXPECT_EQ(r.out, "");
}

TEST(CliRun, AnOpenDescriptorIsWrittenInPlaceAndNeverRenamedOver) {
    TempFolder dir;
    const std::string target = (dir / "log.txt").string();
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // These five bytes move the descriptor's offset to 5. Writing through the descriptor goes on
    // from there, while opening the file anew would start at 0 and write over them, so the text at
    // the end tells the two ways apart.
    ASSERT_EQ(::write(fd, "head\n", 5), 5);
    struct stat before, after;
    ASSERT_EQ(::fstat(fd, &before), 0);
    for (const std::string& name : {"/dev/fd/" + std::to_string(fd), "/proc/self/fd/" + std::to_string(fd)}) {
        const Outcome r = Cli({"generate", "--electrons", "2", "--seed", "3", "-o", name});
        EXPECT_EQ(r.status, kExitOk) << r.err;
    }
    ::close(fd);
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    // A save that writes a temporary file and renames it would leave a new inode under this name,
    // and the open descriptor would still lead to the old file. The same inode shows that the file
    // itself was written.
    EXPECT_EQ(after.st_ino, before.st_ino);
    const std::string text = ReadText(target);
    const Outcome alone = Cli({"generate", "--electrons", "2", "--seed", "3", "-o", "-"});
    // Both spellings of the descriptor were used with the same seed, so two equal copies must
    // follow the first line. A copy missing or written over would show here.
    EXPECT_EQ(text, "head\n" + alone.out + alone.out);
    EXPECT_EQ(dir.Listing(), "log.txt ");
}

TEST(CliRun, APipeOrADeviceIsWrittenAsAStream) {
    TempFolder dir;
    const std::string pipe = (dir / "pipe.isc").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // This end both reads and keeps the pipe open for writing.
    const int end = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(end, 0);
    const Outcome r = Cli({"generate", "--electrons", "2", "--seed", "3", "-o", pipe});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    // Cli returns before the pipe is read, all in one thread, so the output has to fit in the
    // pipe's own buffer. Two electrons take a few dozen bytes, far below this size.
    char buffer[4096];
    // The pipe is also open for writing at this end, so a blocking read of an empty pipe would
    // wait for ever. With O_NONBLOCK it returns -1, which becomes an empty string below and a
    // plain failure.
    const ssize_t n = ::read(end, buffer, sizeof buffer);
    ::close(end);
    const Outcome alone = Cli({"generate", "--electrons", "2", "--seed", "3", "-o", "-"});
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), alone.out);

    const Outcome discarded = Cli({"generate", "--electrons", "2", "-o", "/dev/null"});
    EXPECT_EQ(discarded.status, kExitOk) << discarded.err;
    // Replacing the output by renaming would put a regular file in the place of the device, so the
    // test checks that it is still a device.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(dir.Listing(), "pipe.isc ");
}

TEST(CliRun, WhenALaterOutputFailsNoneIsReplacedAndNoResultIsPrinted) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    WriteText(dir / "p.csv", "old potential");
    WriteText(dir / "f.csv", "old field");
    // After one step the potential CSV holds about 138 kB and the field CSV
    // 142 kB: a file-size limit between the two lets the first be written in
    // full and stops the second.
    const pid_t child = ::fork();
    // A lowered hard limit cannot be raised again by an ordinary process, and it would hold for
    // the tests that follow. The run therefore happens in a child process, and the parent looks at
    // the files afterwards.
    if (child == 0) {
        // By default this signal ends the process at the limit. When it is ignored, the write
        // fails with an error instead, which is the case to be tested.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{140000, 140000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const Outcome r = Cli({"relax", (dir / "pair.isc").string(), "--max-steps", "1", "--potential-csv",
                               (dir / "p.csv").string(), "--field-csv", (dir / "f.csv").string()});
        const bool expected =
            r.status == kExitFileError && r.out.empty() &&
            r.err == "ionoscape-cli: \"" + (dir / "f.csv").string() + "\": cannot save: File too large\n";
        // Expectations that failed in the child would not reach the parent's test result, so the
        // child prints what it got and reports through its exit status. It leaves by _exit so as
        // not to run the parent's exit handlers or the remaining tests.
        if (!expected) std::fprintf(stderr, "%d [%s] [%s]\n", r.status, r.out.c_str(), r.err.c_str());
        ::_exit(expected ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The potential was within the limit and could be written in full, yet its old content must
    // still be there. That holds when the outputs are put in place after the last of them has been
    // written, and not one by one.
    EXPECT_EQ(ReadText(dir / "p.csv"), "old potential");
    EXPECT_EQ(ReadText(dir / "f.csv"), "old field");
    EXPECT_EQ(dir.Listing(), "f.csv p.csv pair.isc ");
}

// The built program: exit status, and where its text goes.
// With named false, command is the whole command line, program included.
Outcome RunProgram(const std::string& arguments, bool named = true) {
    TempFolder dir;
    // As on a server without a screen: no display, no platform chosen.
    const std::string command = "unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY; " +
                                (named ? std::string(IONOSCAPE_CLI_PROGRAM) + " " : std::string()) + arguments + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string();
    // The text is run by the shell, so the arguments may contain redirections, pipes and further
    // commands. The two redirections added at the end belong to the last command of the text;
    // callers with a pipe have to redirect the errors of the earlier commands themselves.
    const int raw = std::system(command.c_str());
    // A status of -1 means that the shell did not exit normally, and no expected status is equal
    // to it. The two files are read into the result before the TempFolder is destroyed at the end
    // of the function.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(dir / "out"), ReadText(dir / "err")};
}

TEST(CliProgram, ReportsThroughItsExitStatusAndStreams) {
    const Outcome version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("ionoscape-cli ") + IONOSCAPE_VERSION + "\n");

    const Outcome help = RunProgram("relax --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--tolerance"), std::string::npos);

    // Wrong usage gives 2 and a file error gives 1, as in the last case of this test, so a script
    // can tell them apart. The numbers are written out here because scripts depend on them, not on
    // the names of the constants.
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
    // The environment was cleared of display settings in RunProgram, and a warning from Qt about a
    // missing screen or platform would end up in this text.
    EXPECT_EQ(pictures.err, "");
    EXPECT_FALSE(LoadedPng((dir / "p.png").string()).isNull());

    const Outcome missing = RunProgram("energy /nonexistent/a.isc");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "ionoscape-cli: \"/nonexistent/a.isc\": cannot open: No such file or directory\n");
}

TEST(CliProgram, ReadsStandardInputForADash) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const std::string pair = (dir / "pair.isc").string();
    const Outcome fromFile = RunProgram("energy " + pair);
    // The shell opens the file and the program sees just the dash. The result must not depend on
    // the way the text came in, so the two outputs are compared as a whole.
    const Outcome fromInput = RunProgram("energy - <" + pair);
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);

    const Outcome annealed = RunProgram("anneal - --max-steps 1 -o " + (dir / "out.isc").string() + " <" + pair);
    EXPECT_EQ(annealed.status, 0) << annealed.err;
    EXPECT_EQ(Value(annealed.out, "steps"), "1");

    // Standard input that ends at once is an input of no lines. It has no path to quote, so the
    // message names the stream itself and then gives the line as for a file.
    const Outcome broken = RunProgram("energy - </dev/null");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err, "ionoscape-cli: standard input: line 1: the file is empty\n");
}

TEST(CliProgram, AnInputThatIsNotARegularFileIsRefusedAtOnce) {
    TempFolder dir;
    const std::string pipe = (dir / "pipe.isc").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A writer that keeps the pipe open and never writes.
    const int writer = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // timeout ends a program that waits for the pipe: status 124.
    const Outcome r = RunProgram("timeout 10 " + std::string(IONOSCAPE_CLI_PROGRAM) + " energy " + pipe, false);
    ::close(writer);
    // Status 1 shows that the program refused the pipe itself. Because the other end is held open,
    // opening the pipe for reading would succeed and the wait would come at the first read, which
    // the timeout would turn into 124.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ionoscape-cli: \"" + pipe +
                         "\": cannot open: not a regular file (a named pipe); - reads standard input\n");
}

TEST(CliProgram, AnOutputToStandardOutputKeepsTheResultsWhereverItGoes) {
    TempFolder dir;
    WriteText(dir / "pair.isc", kPair);
    const std::string pair = (dir / "pair.isc").string();
    const std::string run = "relax " + pair + " --max-steps 1 --potential-csv /dev/stdout";
    // RunProgram sends standard output to a file, so /dev/stdout leads to a regular file here.
    // Replacing that file, or opening it anew and writing from its start, would lose the map or
    // the results.
    const Outcome toFile = RunProgram(run);
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    // The 202 lines of the map and the three results, steps, mean and converged. The search after
    // it checks that the results begin on a line of their own, right behind the map.
    EXPECT_EQ(std::count(toFile.out.begin(), toFile.out.end(), '\n'), 202 + 3);
    EXPECT_NE(toFile.out.find("\nsteps 1\nmean "), std::string::npos);

    // The redirections that RunProgram adds belong to cat, so the program's errors are sent to a
    // file here by hand. Standard output is now a pipe, which has no position to return to, and
    // the text must still be the same as with a file.
    const Outcome throughAPipe =
        RunProgram(std::string(IONOSCAPE_CLI_PROGRAM) + " " + run + " 2>" + (dir / "err").string() + " | cat", false);
    EXPECT_EQ(ReadText(dir / "err"), "");
    EXPECT_EQ(throughAPipe.out, toFile.out);
}

TEST(CliProgram, AFileSizeLimitFailsTheWriteWithAMessage) {
    TempFolder dir;
    const std::string out = (dir / "out.isc").string();
    // One 512-byte block for the shell's ulimit: far below 128 electrons.
    const Outcome r =
        RunProgram("ulimit -f 1; " + std::string(IONOSCAPE_CLI_PROGRAM) + " generate --electrons 128 -o " + out, false);
    // A program ended by the signal for the size limit would not give status 1, so this shows that
    // it took the failed write as an error. At 18 bytes or more for a line with six decimals, 128
    // electrons need at least 2304 bytes against the 512 allowed.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ionoscape-cli: \"" + out + "\": cannot save: File too large\n");
    // The first bytes may have been written before the limit was reached. Neither a part of
    // out.isc nor a temporary file may be left in the folder.
    EXPECT_EQ(dir.Listing(), "");
}

}  // namespace
