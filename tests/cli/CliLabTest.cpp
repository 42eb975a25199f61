// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/display/LabColours.h"
#include "core/field/Grid.h"
#include "core/field/SolverKind.h"
#include "tests/cli/CliOutcome.h"
#include "tests/core/io/TempFolder.h"

// The method lab's commands run end to end: relax by any method, the race,
// the omega survey and the annealing survey.

namespace {

// Runs the lab's commands on small arrangements and checks their printed lines, CSV grids and PNG
// maps. Few expected results are stored numbers: a test mostly runs a second command that must
// agree with the first, or works the value out again from exported grids. Pairs turns lines of
// exactly two words into a lookup and drops the others, so a key that was not printed makes at()
// throw and fails the test. The Lab fixture has to generate nine.isc before a test body can use
// File().
std::map<std::string, std::string> Pairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    for (const std::string& line : Lines(text)) {
        const std::vector<std::string> f = Split(line, ' ');
        if (f.size() == 2) pairs[f[0]] = f[1];
    }
    return pairs;
}

// Takes the first word of each line in printed order, including lines Pairs would drop, so
// comparing the result pins the order of the lines as well as their names.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    for (const std::string& line : Lines(text)) keys.push_back(Split(line, ' ').at(0));
    return keys;
}

// Rows of a CSV grid with `side` values a line, element i * side + j from
// field i of line j.
std::vector<double> GridFromCsv(const std::string& text, int side) {
    // Every element starts as NaN, so a line or field absent from the file stays NaN and fails the
    // comparisons made with it, where a zero could pass for a real value.
    std::vector<double> grid(static_cast<std::size_t>(side * side), std::nan(""));
    const std::vector<std::string> lines = Lines(text);
    for (int j = 0; j < side && j < static_cast<int>(lines.size()); ++j) {
        const std::vector<std::string> values = Split(lines[static_cast<std::size_t>(j)], ',');
        for (int i = 0; i < side && i < static_cast<int>(values.size()); ++i)
            grid[static_cast<std::size_t>(i * side + j)] = std::stod(values[static_cast<std::size_t>(i)]);
    }
    return grid;
}

// `ionoscape-cli generate --electrons 9 --seed 1`, in the folder.
class Lab : public testing::Test {
protected:
    // Runs before each test on a new fixture object, so no test sees files another one wrote. A
    // failed assertion here keeps the test body from running without its input.
    void SetUp() override {
        const Outcome made = Cli({"generate", "--electrons", "9", "--seed", "1", "-o", File()});
        ASSERT_EQ(made.status, kExitOk) << made.err;
    }
    std::string File() const { return (dir / "nine.isc").string(); }
    TempFolder dir;
};

TEST_F(Lab, NewMethodsReachTheExactSolutionAndSayHowMuchWorkItTook) {
    struct Case {
        const char* method;
        // A step is not the same work in every method. At 6 sweeps a step, a multigrid run of 10
        // steps has to report 60 sweeps.
        int sweepsPerStep;
    };
    for (const Case c : {Case{"red-black", 2}, Case{"cg", 2}, Case{"mg-cg", 8}, Case{"multigrid", 6}}) {
        SCOPED_TRACE(c.method);
        const Outcome r = Cli({"relax", File(), "--method", c.method, "--stop", "error", "--tolerance", "2e-6",
                               "--exact", "--max-steps", "5000"});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(Keys(r.out),
                  (std::vector<std::string>{"steps", "sweeps", "mean", "converged", "max-error", "mean-error"}));
        const auto v = Pairs(r.out);
        EXPECT_EQ(v.at("converged"), "yes");
        // The word "yes" is only the program's own verdict, so the printed error is held against
        // the tolerance as well.
        EXPECT_LE(std::stod(v.at("max-error")), 2e-6);
        EXPECT_EQ(std::stoi(v.at("sweeps")), c.sweepsPerStep * std::stoi(v.at("steps")));
    }
}

// The settings' method numbers and their names are one method, and SOR at
// 1.3 named or given is method 2: the same lines and the same potential.
TEST_F(Lab, MethodNumbersAndNamesGiveTheSameRelaxation) {
    // The first pair fixes the list's element type as two C strings, which lets the others be
    // written as bare braces.
    for (const auto& [number, name] : {std::pair{"0", "jacobi"}, {"1", "gauss-seidel"}, {"2", "sor"}}) {
        SCOPED_TRACE(name);
        const std::string a = (dir / "a.csv").string(), b = (dir / "b.csv").string();
        const Outcome byNumber =
            Cli({"relax", File(), "--method", number, "--tolerance", "1e-5", "--potential-csv", a});
        const Outcome byName = Cli({"relax", File(), "--method", name, "--tolerance", "1e-5", "--potential-csv", b});
        ASSERT_EQ(byNumber.status, kExitOk) << byNumber.err;
        EXPECT_EQ(byName.out, byNumber.out);
        // The grids are compared as text, so they must agree in every printed digit.
        EXPECT_EQ(ReadText(b), ReadText(a));
    }
    const Outcome given = Cli({"relax", File(), "--method", "sor", "--omega", "1.3", "--tolerance", "1e-5"});
    EXPECT_EQ(given.out, Cli({"relax", File(), "--method", "2", "--tolerance", "1e-5"}).out);
}

TEST_F(Lab, SorAtTheOptimalFactorNeedsAFifthOfTheStepsAtTheClassicOne) {
    const Outcome classic = Cli({"relax", File(), "--method", "sor", "--tolerance", "1e-6"});
    const Outcome optimal = Cli({"relax", File(), "--method", "sor", "--omega", "optimal", "--tolerance", "1e-6"});
    ASSERT_EQ(optimal.status, kExitOk) << optimal.err;
    // Both runs must have converged before their steps are compared; a count cut off by the step
    // limit would say nothing about the factor.
    ASSERT_EQ(Pairs(classic.out).at("converged"), "yes");
    ASSERT_EQ(Pairs(optimal.out).at("converged"), "yes");
    // Multiplying keeps the comparison in whole numbers: if the classic factor takes 400 steps,
    // the optimal one may take 80 at most.
    EXPECT_LE(5 * std::stoi(Pairs(optimal.out).at("steps")), std::stoi(Pairs(classic.out).at("steps")));
}

TEST_F(Lab, EachStopRuleStopsOnItsOwnMeasure) {
    const Outcome residual = Cli(
        {"relax", File(), "--method", "gauss-seidel", "--stop", "residual", "--tolerance", "1e-4", "--finishup", "0"});
    ASSERT_EQ(residual.status, kExitOk) << residual.err;
    const auto v = Pairs(residual.out);
    EXPECT_LE(std::stod(v.at("max-residual")), 1e-4);
    const int steps = std::stoi(v.at("steps"));
    // The same run with one step fewer must still be above the tolerance, which shows that the
    // rule stopped at the first step that met it and not some steps later. If the first run took
    // 120 steps, this one is held to 119.
    const Outcome before = Cli({"relax", File(), "--method", "gauss-seidel", "--stop", "residual", "--tolerance",
                                "1e-4", "--finishup", "0", "--max-steps", std::to_string(steps - 1)});
    EXPECT_EQ(Pairs(before.out).at("converged"), "no");
    EXPECT_GT(std::stod(Pairs(before.out).at("max-residual")), 1e-4);

    // The two multigrid runs share method and tolerance and differ only in the stop rule, so a
    // difference in steps comes from the rule alone.
    const Outcome error =
        Cli({"relax", File(), "--method", "multigrid", "--stop", "error", "--tolerance", "1e-3", "--exact"});
    const Outcome change = Cli({"relax", File(), "--method", "multigrid", "--tolerance", "1e-3", "--exact"});
    EXPECT_LE(std::stod(Pairs(error.out).at("max-error")), 1e-3);
    // The mean change falls below 1e-3 first.
    EXPECT_LT(std::stoi(Pairs(change.out).at("steps")), std::stoi(Pairs(error.out).at("steps")));
}

// The exported error and residual grids equal their definitions, worked out
// from the exported potential and the exported exact potential.
TEST_F(Lab, ErrorAndResidualCsvFollowFromThePotentials) {
    const std::string potential = (dir / "p.csv").string(), error = (dir / "e.csv").string(),
                      residual = (dir / "r.csv").string(), exact = (dir / "x.csv").string();
    const Outcome r = Cli({"relax", File(), "--method", "jacobi", "--stop", "residual", "--max-steps", "40",
                           "--potential-csv", potential, "--error-csv", error, "--residual-csv", residual});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    ASSERT_EQ(Cli({"exact", File(), "--potential-csv", exact}).status, kExitOk);
    const std::vector<double> fine = GridFromCsv(ReadText(potential), kFineSide);
    const std::vector<double> exactFine = GridFromCsv(ReadText(exact), kFineSide);
    const std::vector<double> e = GridFromCsv(ReadText(error), kCoarseSide);
    const std::vector<double> res = GridFromCsv(ReadText(residual), kCoarseSide);
    // Fine cell (2i, 2j) carries coarse cell (i, j).
    const auto v = [&](const std::vector<double>& g, int i, int j) {
        return g[static_cast<std::size_t>(2 * i * kFineSide + 2 * j)];
    };
    double largest = 0.0;
    for (int i = 0; i < kCoarseSide; ++i) {
        for (int j = 0; j < kCoarseSide; ++j) {
            const std::size_t c = static_cast<std::size_t>(i * kCoarseSide + j);
            const bool edge = i == 0 || j == 0 || i == kCoarseSide - 1 || j == kCoarseSide - 1;
            // Walls and cells at exactly 1.0 must show no residual and no error. Leaving the wall
            // cells here also keeps the neighbours i - 1, i + 1, j - 1 and j + 1 below inside the
            // grid.
            if (edge || v(fine, i, j) == 1.0) {
                ASSERT_EQ(res[c], 0.0) << i << ", " << j;
                ASSERT_NEAR(e[c], 0.0, 1e-12) << i << ", " << j;
                continue;
            }
            // The residual is the size of four times the cell less its four neighbours: a cell at
            // 0.5 among 0.4, 0.5, 0.5 and 0.5 gives 2.0 - 1.9 = 0.1. The error keeps its sign,
            // relaxed minus exact, while the residual is absolute.
            const double laplacian =
                4.0 * v(fine, i, j) - v(fine, i - 1, j) - v(fine, i + 1, j) - v(fine, i, j - 1) - v(fine, i, j + 1);
            ASSERT_NEAR(res[c], std::fabs(laplacian), 1e-8) << i << ", " << j;
            // The exact potential was published in float: 6e-8 of rounding.
            ASSERT_NEAR(e[c], v(fine, i, j) - v(exactFine, i, j), 1e-7) << i << ", " << j;
            largest = std::max(largest, res[c]);
        }
    }
    // Ending at the step limit is not a failure: the status is kExitOk and nothing goes to the
    // error stream.
    EXPECT_EQ(r.err, "");
    EXPECT_GT(largest, 1e-4);  // 40 Jacobi steps are far from converged
}

// The simulation's own relaxation (method 0, mean-change rule) and the
// stepping front give the same grids; the maps colour them as their palettes
// say.
TEST_F(Lab, ErrorAndResidualOutputsAgreeOnBothPathsAndTheirMapsShowThem) {
    // The tag begins each output's file name, so the two runs can share the folder without
    // overwriting each other's grids and maps.
    const auto run = [&](const std::string& tag, std::vector<std::string> extra) {
        std::vector<std::string> args = {"relax",          File(),
                                         "--max-steps",    "40",
                                         "--finishup",     "0",
                                         "--error-csv",    (dir / (tag + "e.csv")).string(),
                                         "--residual-csv", (dir / (tag + "r.csv")).string(),
                                         "--error-png",    (dir / (tag + "e.png")).string(),
                                         "--residual-png", (dir / (tag + "r.png")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const Outcome r = Cli(args);
        // This has to be EXPECT: the fatal ASSERT forms return without a value, which a function
        // returning an Outcome cannot do.
        EXPECT_EQ(r.status, kExitOk) << r.err;
        return r;
    };
    const Outcome simulation = run("a", {});
    // The tolerance is set so low that the step limit ends this run too. Both counts are checked
    // to be 40, since grids from different steps would not be comparable.
    const Outcome front = run("b", {"--stop", "residual", "--tolerance", "1e-9"});
    EXPECT_EQ(Pairs(simulation.out).at("steps"), "40");
    EXPECT_EQ(Pairs(front.out).at("steps"), "40");
    EXPECT_EQ(ReadText(dir / "ae.csv"), ReadText(dir / "be.csv"));
    EXPECT_EQ(ReadText(dir / "ar.csv"), ReadText(dir / "br.csv"));

    const std::vector<double> error = GridFromCsv(ReadText(dir / "ae.csv"), kCoarseSide);
    const std::vector<double> residual = GridFromCsv(ReadText(dir / "ar.csv"), kCoarseSide);
    // Both colour scales end at the largest size found in the grid, so these are needed before any
    // pixel can be predicted. Residuals are absolute already; errors may be negative and need
    // fabs.
    double largestError = 0.0, largestResidual = 0.0;
    for (std::size_t c = 0; c < error.size(); ++c) {
        largestError = std::max(largestError, std::fabs(error[c]));
        largestResidual = std::max(largestResidual, residual[c]);
    }
    const QImage errorMap((dir / "ae.png").string().c_str());
    const QImage residualMap((dir / "ar.png").string().c_str());
    ASSERT_EQ(errorMap.size(), QSize(kFineSide, kFineSide));
    ASSERT_EQ(residualMap.size(), QSize(kFineSide, kFineSide));
    // The expected colour is worked out from numbers read back from the CSV text, so a channel may
    // differ by one.
    const auto near = [](QRgb pixel, Rgb expected) {
        return std::abs(qRed(pixel) - expected.red) <= 1 && std::abs(qGreen(pixel) - expected.green) <= 1 &&
               std::abs(qBlue(pixel) - expected.blue) <= 1;
    };
    // Samples the map instead of reading every pixel. Both strides are odd, so even and odd pixels
    // are met and both halves of a coarse cell get tested: pixel (7, 5) belongs to coarse cell (3,
    // 2).
    for (int x = 0; x < kFineSide; x += 7) {
        for (int y = 0; y < kFineSide; y += 5) {
            const std::size_t c = static_cast<std::size_t>((x / 2) * kCoarseSide + y / 2);
            ASSERT_TRUE(near(errorMap.pixel(x, y), ErrorColour(error[c], largestError))) << x << ", " << y;
            ASSERT_TRUE(near(residualMap.pixel(x, y), ResidualColour(residual[c], largestResidual))) << x << ", " << y;
        }
    }
    // The walls have no error (white) and no residual (the dark end).
    EXPECT_EQ(errorMap.pixel(0, 100), qRgb(247, 247, 247));
    const Rgb dark = ResidualColour(0.0, 1.0);
    EXPECT_EQ(residualMap.pixel(100, 201), qRgb(dark.red, dark.green, dark.blue));
    // Without a difference between the two ends of the scale, the check of the wall's colour would
    // prove nothing.
    EXPECT_NE(dark, ResidualColour(1.0, 1.0));
}

TEST_F(Lab, RaceRowsAreThoseOfSingleRuns) {
    const Outcome race = Cli(
        {"race", File(), "--csv", "--omega", "1.9", "--stop", "error", "--tolerance", "1e-4", "--max-steps", "4000"});
    ASSERT_EQ(race.status, kExitOk) << race.err;
    const std::vector<std::string> lines = Lines(race.out);
    // One heading and seven methods. The rows must follow the order of kAllSolverKinds, because
    // row k is compared with entry k - 1.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "method,omega,steps,sweeps,time-ms,max-error,reached");
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> row = Split(lines[k], ',');
        ASSERT_EQ(row.size(), 7u) << lines[k];
        SCOPED_TRACE(row[0]);
        const SolverKind kind = kAllSolverKinds[k - 1];
        EXPECT_EQ(row[0], SolverName(kind));
        EXPECT_EQ(row[1], SolverTakesOmega(kind) ? "1.9" : "-");
        // The race's limit of 4000 counts sweeps, while relax counts steps, so it is divided by
        // the method's sweeps per step. At 6 sweeps a step the whole-number division gives 666
        // steps, or 3996 sweeps, and never more than the limit.
        std::vector<std::string> single = {"relax",
                                           File(),
                                           "--method",
                                           row[0],
                                           "--stop",
                                           "error",
                                           "--tolerance",
                                           "1e-4",
                                           "--finishup",
                                           "0",
                                           "--exact",
                                           "--max-steps",
                                           std::to_string(4000 / SweepsPerStep(kind))};
        // The factor is passed only to methods that take one, matching the dash in the other rows.
        if (SolverTakesOmega(kind)) single.insert(single.end(), {"--omega", "1.9"});
        const auto v = Pairs(Cli(single).out);
        EXPECT_EQ(row[2], v.at("steps"));
        EXPECT_EQ(std::stoll(row[3]), std::stoll(v.at("steps")) * SweepsPerStep(kind));
        EXPECT_EQ(row[5], v.at("max-error"));
        EXPECT_EQ(row[6], v.at("converged"));
        // The time changes from run to run, so only its being a number of at least zero can be
        // checked.
        EXPECT_GE(std::stod(row[4]), 0.0);
    }
    // The plain table has the same rows, separated by spaces.
    const Outcome plain =
        Cli({"race", File(), "--omega", "1.9", "--stop", "error", "--tolerance", "1e-4", "--max-steps", "4000"});
    const std::vector<std::string> plainLines = Lines(plain.out);
    ASSERT_EQ(plainLines.size(), lines.size());
    EXPECT_EQ(Split(plainLines[3], ' ')[2], Split(lines[3], ',')[2]);
}

TEST_F(Lab, SweepOmegaPrintsTheStepsOfEachFactor) {
    const Outcome sweep =
        Cli({"sweep-omega", File(), "--from", "1.3", "--to", "1.9", "--step", "0.3", "--tolerance", "1e-5"});
    ASSERT_EQ(sweep.status, kExitOk) << sweep.err;
    const std::vector<std::string> lines = Lines(sweep.out);
    // From 1.3 to 1.9 by 0.3 gives three factors with the end included. Steps of 0.3 are not exact
    // in binary, so this also guards against losing the last factor, or printing it with a tail of
    // digits, through rounding.
    ASSERT_EQ(lines.size(), 3u);
    const char* omegas[] = {"1.3", "1.6", "1.9"};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::vector<std::string> f = Split(lines[k], ' ');
        ASSERT_EQ(f.size(), 2u);
        EXPECT_EQ(f[0], omegas[k]);
        const Outcome single = Cli({"relax", File(), "--method", "sor", "--omega", omegas[k], "--tolerance", "1e-5"});
        EXPECT_EQ(f[1], Pairs(single.out).at("steps")) << omegas[k];
    }
    // Red-black SOR, and a factor that does not converge within the limit.
    const Outcome redBlack = Cli({"sweep-omega", File(), "--method", "red-black", "--from", "1.95", "--to", "1.95",
                                  "--tolerance", "1e-9", "--max-steps", "3"});
    // Equal ends make a survey of one factor. Three steps do not reach 1e-9, so a dash takes the
    // place of the count, and the command still succeeds.
    ASSERT_EQ(redBlack.status, kExitOk) << redBlack.err;
    EXPECT_EQ(redBlack.out, "1.95 -\n");
}

TEST_F(Lab, SurveyIsTheSameAtAnyThreadCountAndSavesTheLowest) {
    const std::string best = (dir / "best.isc").string();
    // The walls are spelled out because the energy command further down must be given the same
    // ones for its result to be comparable with the survey's.
    const std::vector<std::string> run = {"survey",  "--electrons", "5",      "--runs", "12",
                                          "--walls", "0,0,0,0",     "--seed", "3"};
    std::vector<std::string> one = run, many = run;
    one.insert(one.end(), {"--threads", "1", "-o", best});
    // Twelve runs do not divide evenly among five threads, so the threads get unequal shares. The
    // output must still be the same text, whichever thread finishes first. Only the
    // single-threaded survey saves a file.
    many.insert(many.end(), {"--threads", "5"});
    const Outcome a = Cli(one);
    const Outcome b = Cli(many);
    ASSERT_EQ(a.status, kExitOk) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(Keys(a.out), (std::vector<std::string>{"runs", "lowest", "lower-quartile", "median", "upper-quartile",
                                                     "highest", "at-lowest", "lowest-seed"}));
    const auto v = Pairs(a.out);
    EXPECT_EQ(v.at("runs"), "12");
    EXPECT_LE(std::stod(v.at("lowest")), std::stod(v.at("median")));
    // The lowest run counts as being at the lowest itself, so this share cannot be zero.
    EXPECT_GT(std::stod(v.at("at-lowest")), 0.0);
    // The saved arrangement is the lowest run's: its energy is the lowest.
    const Outcome energy = Cli({"energy", best, "--walls", "0,0,0,0"});
    ASSERT_EQ(energy.status, kExitOk) << energy.err;
    EXPECT_NEAR(std::stod(Pairs(energy.out).at("energy")), std::stod(v.at("lowest")), 1e-4);
    // Run i is seeded with the first seed plus i: the lowest run alone.
    const Outcome alone =
        Cli({"survey", "--electrons", "5", "--runs", "1", "--walls", "0,0,0,0", "--seed", v.at("lowest-seed")});
    // With first seed 3 the twelve runs use seeds 3 to 14. If run 4 was the lowest, a survey of
    // one run from seed 7 has to print the same energy, digit for digit, so a run may depend on
    // nothing but its own seed.
    EXPECT_EQ(Pairs(alone.out).at("lowest"), v.at("lowest"));
    EXPECT_EQ(Pairs(alone.out).at("lowest-seed"), v.at("lowest-seed"));
}

}  // namespace
