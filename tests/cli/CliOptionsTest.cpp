// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

namespace {

using Args = std::vector<std::string>;

// Pins down how the command line is read: which lines are refused and with what message, and what
// an accepted line leaves in the options. A table of bad lines, one BadLine per row, feeds a
// parameterised test that compares the whole message, while the plain tests parse good lines and
// read the fields back. The help and version texts are searched for fixed phrases, so a changed
// default or range has to be changed here as well as in the parser and its help. Each parse takes
// its own argument list, without the program's name, so the first element is the command or a
// global option.
struct BadLine {
    Args args;
    const char* error;  // the whole message: it names the option and the problem
};

// Names the case in test listings by its command line instead of its bytes.
void PrintTo(const BadLine& line, std::ostream* os) {
    // An empty list would otherwise print as nothing and leave the case without a name. The
    // brackets below keep an empty argument and inner spaces visible: generate, --electrons and an
    // empty value come out as [generate][--electrons][].
    if (line.args.empty()) *os << "(no arguments)";
    for (const std::string& arg : line.args) *os << '[' << arg << ']';
}

// Holds no state; it exists to tie BadLine to TEST_P as the parameter type. GoogleTest finds
// PrintTo by argument-dependent lookup, so that function has to stay in the same namespace as
// BadLine, or listings fall back to the raw bytes.
class CliOptionsBad : public testing::TestWithParam<BadLine> {};

// Both checks are non-fatal, so a line that is wrongly accepted also shows what its message held.
// The comparison covers the full text: a reworded message, a moved range limit or a new method
// name in a list fails here until its row is updated.
TEST_P(CliOptionsBad, IsRefusedWithAMessageNamingTheOption) {
    const CliParseResult r = ParseCommandLine(GetParam().args);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, GetParam().error);
}

// Some rows fix the order of the checks. "help nothing extra" complains of the unknown command and
// not of the extra word, and the 23-digit electron count is reported as out of range although -o
// is missing too, so values are judged before required options. Other rows fix limits that span
// options: --step 0.0001 is within its own range, yet from 1 to 1.99 it makes 0.99 / 0.0001 + 1 =
// 9901 factors, above the 1001 allowed.
const BadLine kBadLines[] = {
    {{}, "no command given (see --help)"},
    {{"frobnicate"},
     "unknown command \"frobnicate\" (commands: generate, energy, anneal, relax, exact, polish, race, sweep-omega, "
     "survey)"},
    {{"--frob"}, "unknown option \"--frob\" (see --help)"},
    {{"help", "nothing"}, "help: unknown command \"nothing\""},
    {{"help", "relax", "extra"}, "help: unexpected argument \"extra\""},
    {{"help", "nothing", "extra"}, "help: unknown command \"nothing\""},
    {{"--version", "extra"}, "--version: unexpected argument \"extra\""},
    {{"generate", "-o", "a.isc"}, "generate: --electrons N is required"},
    {{"generate", "--electrons", "3"}, "generate: -o OUT.isc is required"},
    {{"generate", "--electrons", "0", "-o", "a.isc"}, "generate: --electrons: 0 is outside 1 to 128"},
    {{"generate", "--electrons", "129", "-o", "a.isc"}, "generate: --electrons: 129 is outside 1 to 128"},
    {{"generate", "--electrons", "9abc", "-o", "a.isc"}, "generate: --electrons: \"9abc\" is not a whole number"},
    {{"generate", "--electrons", "", "-o", "a.isc"}, "generate: --electrons: \"\" is not a whole number"},
    {{"generate", "--electrons", "99999999999999999999999"},
     "generate: --electrons: 99999999999999999999999 is outside 1 to 128"},
    {{"generate", "--electrons=3", "--seed", "-1", "-o", "a.isc"}, "generate: --seed: -1 is outside 0 to 4294967295"},
    {{"generate", "--electrons=3", "--seed", "4294967296", "-o", "a.isc"},
     "generate: --seed: 4294967296 is outside 0 to 4294967295"},
    {{"generate", "--electrons=3", "--seed", "1.5", "-o", "a.isc"}, "generate: --seed: \"1.5\" is not a whole number"},
    {{"generate", "--electrons", "3", "-o"}, "generate: -o: missing value"},
    {{"generate", "--electrons", "3", "-o", ""}, "generate: -o: the file name is empty"},
    {{"generate", "--electrons", "3", "--electrons", "4", "-o", "a.isc"}, "generate: --electrons is given twice"},
    {{"generate", "--electrons", "3", "-o", "a.isc", "--walls", "1,1,1,1"}, "generate: unknown option \"--walls\""},
    {{"generate", "--electrons", "3", "-o", "a.isc", "extra"}, "generate: unexpected argument \"extra\""},
    {{"energy"}, "energy: FILE is required"},
    {{"energy", "a.isc", "b.isc"}, "energy: unexpected argument \"b.isc\""},
    {{"energy", "a.isc", "--walls", "1,2,3"}, "energy: --walls: expected four charges T,B,L,R, found \"1,2,3\""},
    {{"energy", "a.isc", "--walls", "1,2,3,4,5"},
     "energy: --walls: expected four charges T,B,L,R, found \"1,2,3,4,5\""},
    {{"energy", "a.isc", "--walls", "1,2,,4"}, "energy: --walls (left): \"\" is not a number"},
    {{"energy", "a.isc", "--walls", "1,20000,3,4"}, "energy: --walls (bottom): 20000 is outside 0 to 10000"},
    {{"energy", "a.isc", "--walls", "-1,2,3,4"}, "energy: --walls (top): -1 is outside 0 to 10000"},
    {{"energy", "a.isc", "--walls", "1,2,3,nan"}, "energy: --walls (right): \"nan\" is not a number"},
    {{"energy", "a.isc", "--walls", "1,2,3,inf"}, "energy: --walls (right): inf is outside 0 to 10000"},
    {{"energy", "a.isc", "--walls", "1,2,3,4x"}, "energy: --walls (right): \"4x\" is not a number"},
    {{"energy", "a.isc", "--seed", "3"}, "energy: unknown option \"--seed\""},
    {{"anneal"}, "anneal: give either FILE or --electrons N"},
    {{"anneal", "a.isc", "--electrons", "3"}, "anneal: give either FILE or --electrons N"},
    {{"anneal", "a.isc", "--best"}, "anneal: --best chooses what -o writes and needs -o OUT.isc"},
    {{"anneal", "a.isc", "--cooling", "1.01"}, "anneal: --cooling: 1.01 is outside 0 to 1"},
    {{"anneal", "a.isc", "--cooling", "-0.1"}, "anneal: --cooling: -0.1 is outside 0 to 1"},
    {{"anneal", "a.isc", "--cooling", "0,85"}, "anneal: --cooling: \"0,85\" is not a number"},
    {{"anneal", "a.isc", "--trials", "1001"}, "anneal: --trials: 1001 is outside 0 to 1000"},
    {{"anneal", "a.isc", "--ratio", "-1"}, "anneal: --ratio: -1 is outside 0 to 1000"},
    {{"anneal", "a.isc", "--max-steps", "0"}, "anneal: --max-steps: 0 is outside 1 to 2147483647"},
    {{"anneal", "a.isc", "--no-auto-cooling=yes"}, "anneal: --no-auto-cooling takes no value"},
    {{"anneal", "a.isc", "--method", "1"}, "anneal: unknown option \"--method\""},
    {{"relax", "a.isc", "--method", "3"},
     "relax: --method: \"3\" is not a method (jacobi or 0, gauss-seidel or 1, sor or 2, red-black, cg, mg-cg, "
     "multigrid)"},
    {{"relax", "a.isc", "--method", "Multigrid"},
     "relax: --method: \"Multigrid\" is not a method (jacobi or 0, gauss-seidel or 1, sor or 2, red-black, cg, mg-cg, "
     "multigrid)"},
    {{"relax", "a.isc", "--method", "cg", "--omega", "1.5"},
     "relax: --omega applies to sor and red-black only, not cg"},
    {{"relax", "a.isc", "--omega", "1.5"}, "relax: --omega applies to sor and red-black only, not jacobi"},
    {{"relax", "a.isc", "--method", "1", "--omega", "1.5"},
     "relax: --omega applies to sor and red-black only, not gauss-seidel"},
    {{"relax", "a.isc", "--method", "sor", "--omega", "2"}, "relax: --omega: 2 is outside 1 to 1.99"},
    {{"relax", "a.isc", "--method", "sor", "--omega", "0.99"}, "relax: --omega: 0.99 is outside 1 to 1.99"},
    {{"relax", "a.isc", "--method", "sor", "--omega", "best"}, "relax: --omega: \"best\" is not a number"},
    {{"relax", "a.isc", "--stop", "mean"}, "relax: --stop: \"mean\" is not a stop rule (change, error, residual)"},
    {{"relax", "a.isc", "--method", "multigrid", "--potential-png", "p.png", "--caption"},
     "relax: --caption names methods 0 to 2 only, not multigrid"},
    {{"relax", "a.isc", "--csv"}, "relax: unknown option \"--csv\""},
    {{"race"}, "race: FILE is required"},
    {{"race", "a.isc", "--method", "cg"}, "race: unknown option \"--method\""},
    {{"race", "a.isc", "--omega", "2.5"}, "race: --omega: 2.5 is outside 1 to 1.99"},
    {{"race", "a.isc", "--csv=yes"}, "race: --csv takes no value"},
    {{"sweep-omega"}, "sweep-omega: FILE is required"},
    {{"sweep-omega", "a.isc", "--method", "cg"}, "sweep-omega: --method must be sor or red-black"},
    {{"sweep-omega", "a.isc", "--method", "0"}, "sweep-omega: --method must be sor or red-black"},
    {{"sweep-omega", "a.isc", "--from", "1.5", "--to", "1.4"}, "sweep-omega: --from must not exceed --to"},
    {{"sweep-omega", "a.isc", "--step", "0.0001"}, "sweep-omega: at most 1001 factors; take a larger --step"},
    {{"sweep-omega", "a.isc", "--step", "0"}, "sweep-omega: --step: 0 is outside 0.0001 to 1"},
    {{"sweep-omega", "a.isc", "--omega", "1.5"}, "sweep-omega: unknown option \"--omega\""},
    {{"survey"}, "survey: give either FILE or --electrons N"},
    {{"survey", "a.isc", "--electrons", "5"}, "survey: give either FILE or --electrons N"},
    {{"survey", "a.isc", "--runs", "0"}, "survey: --runs: 0 is outside 1 to 1000000"},
    {{"survey", "a.isc", "--threads", "0"}, "survey: --threads: 0 is outside 1 to 1024"},
    {{"survey", "a.isc", "--method", "1"}, "survey: unknown option \"--method\""},
    {{"relax", "a.isc", "--tolerance", "0"}, "relax: --tolerance: 0 is outside 1e-09 to 1"},
    {{"relax", "a.isc", "--tolerance", "2"}, "relax: --tolerance: 2 is outside 1e-09 to 1"},
    {{"relax", "a.isc", "--tolerance", "1e-10"}, "relax: --tolerance: 1e-10 is outside 1e-09 to 1"},
    {{"relax", "a.isc", "--finishup", "101"}, "relax: --finishup: 101 is outside 0 to 100"},
    {{"relax", "a.isc", "--palette", "7"}, "relax: --palette: 7 is outside 0 to 6"},
    {{"relax", "a.isc", "--palette"}, "relax: --palette: missing value"},
    {{"relax", "a.isc", "-o", "b.isc"}, "relax: unknown option \"-o\""},
    {{"relax", "a.isc", "--exact=yes"}, "relax: --exact takes no value"},
    {{"relax", "a.isc", "--convergence-csv"}, "relax: --convergence-csv: missing value"},
    {{"relax", "a.isc", "--convergence-csv", ""}, "relax: --convergence-csv: the file name is empty"},
    {{"anneal", "a.isc", "--exact"}, "anneal: unknown option \"--exact\""},
    {{"exact"}, "exact: FILE is required"},
    {{"exact", "a.isc"}, "exact: give --potential-csv OUT or --potential-png OUT"},
    {{"exact", "a.isc", "--walls", "1,2,3"}, "exact: --walls: expected four charges T,B,L,R, found \"1,2,3\""},
    {{"exact", "a.isc", "--potential-csv", "e.csv", "--field-csv", "f.csv"}, "exact: unknown option \"--field-csv\""},
    {{"exact", "a.isc", "--potential-csv", "e.csv", "--method", "1"}, "exact: unknown option \"--method\""},
    {{"exact", "a.isc", "--potential-csv", "e.csv", "--exact"}, "exact: unknown option \"--exact\""},
    {{"polish"}, "polish: FILE is required"},
    {{"polish", "a.isc", "b.isc"}, "polish: unexpected argument \"b.isc\""},
    {{"polish", "a.isc", "-o"}, "polish: -o: missing value"},
    {{"polish", "a.isc", "--palette", "1"}, "polish: unknown option \"--palette\""},
    {{"polish", "a.isc", "--walls", "0,0,0,10001"}, "polish: --walls (right): 10001 is outside 0 to 10000"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--scale", "0"}, "relax: --scale: 0 is outside 1 to 8"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--scale", "9"}, "relax: --scale: 9 is outside 1 to 8"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--scale", "2.5"}, "relax: --scale: \"2.5\" is not a whole number"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--scale"}, "relax: --scale: missing value"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--contours", "0.3"},
     "relax: --contours: 0.3 is not one of 0.05, 0.1, 0.2, 0.25"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--contours", "0"},
     "relax: --contours: 0 is not one of 0.05, 0.1, 0.2, 0.25"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--contours", "fine"},
     "relax: --contours: \"fine\" is not a number"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--contours", "nan"}, "relax: --contours: \"nan\" is not a number"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--contours", "1e309"},
     "relax: --contours: 1e309 is out of range (the spacings are 0.05, 0.1, 0.2, 0.25)"},
    {{"relax", "a.isc", "--potential-png", "out.svg"},
     "relax: --potential-png: \"out.svg\" ends in .svg, but the maps are written as PNG only (give a name ending in "
     ".png)"},
    {{"relax", "a.isc", "--field-png", "maps/F.JPG"},
     "relax: --field-png: \"maps/F.JPG\" ends in .jpg, but the maps are written as PNG only (give a name ending in "
     ".png)"},
    {{"exact", "a.isc", "--potential-png=e.webp"},
     "exact: --potential-png: \"e.webp\" ends in .webp, but the maps are written as PNG only (give a name ending in "
     ".png)"},
    {{"relax", "a.isc", "--method", "\u202E1"},
     "relax: --method: \"\\u202e1\" is not a method (jacobi or 0, gauss-seidel or 1, sor or 2, red-black, cg, mg-cg, "
     "multigrid)"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--legend=yes"}, "relax: --legend takes no value"},
    {{"relax", "a.isc", "--potential-png", "p.png", "--legend", "--legend"}, "relax: --legend is given twice"},
    {{"relax", "a.isc", "--field-png", "f.png", "--contours", "0.1"},
     "relax: --contours draws on the potential map and needs --potential-png"},
    {{"relax", "a.isc", "--potential-csv", "p.csv", "--arrows"},
     "relax: --arrows draws on the PNG maps and needs --potential-png or --field-png"},
    {{"relax", "a.isc", "--potential-csv", "p.csv", "--scale", "2"},
     "relax: --scale sizes the PNG maps and needs --potential-png or --field-png"},
    {{"relax", "a.isc", "--legend"}, "relax: --legend draws on the PNG maps and needs --potential-png or --field-png"},
    {{"relax", "a.isc", "--caption"},
     "relax: --caption draws on the PNG maps and needs --potential-png or --field-png"},
    {{"anneal", "a.isc", "--legend"}, "anneal: unknown option \"--legend\""},
    {{"relax", "a.isc", "--potential-png", "p.png", "--field-lines=yes"}, "relax: --field-lines takes no value"},
    {{"relax", "a.isc", "--field-png", "f.png", "--field-lines", "--field-lines"},
     "relax: --field-lines is given twice"},
    {{"relax", "a.isc", "--field-csv", "f.csv", "--field-lines"},
     "relax: --field-lines draws on the PNG maps and needs --potential-png or --field-png"},
    {{"exact", "a.isc", "--potential-png", "p.png", "--field-lines"}, "exact: unknown option \"--field-lines\""},
};

// Makes one test per row, numbered by the row's position from 0, so a row inserted in the middle
// renumbers those after it. The number matters when a single case is picked with a filter; the
// bracketed command line from PrintTo is the steadier way to recognise it.
INSTANTIATE_TEST_SUITE_P(Lines, CliOptionsBad, testing::ValuesIn(kBadLines));

// Gives just a command and a file, so whatever else the options hold is a default. Two commands
// are needed because they share fields whose defaults depend on the command: maxSteps is 10000 for
// anneal and 1000000 for relax.
TEST(CliOptions, DefaultsAreTheFileNewValues) {
    const CliParseResult r = ParseCommandLine({"anneal", "a.isc"});
    // Fatal on purpose: after a refused parse the fields below would say nothing useful, and the
    // streamed message tells why the line was refused.
    ASSERT_TRUE(r.ok) << r.error;
    const CliOptions& o = r.options;
    EXPECT_EQ(o.command, CliCommand::Anneal);
    EXPECT_EQ(o.inputFile, "a.isc");
    // A line takes either FILE or --electrons, so with a file present the electron count must read
    // as not given.
    EXPECT_FALSE(o.electrons);
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.walls.top, 10.0f);
    EXPECT_EQ(o.walls.right, 10.0f);
    // The f suffix is needed. 0.85 has no exact binary form, so the float and the double nearest
    // to it differ, and an exact comparison with plain 0.85 would fail. The same holds for the
    // tolerance of 0.0005f below.
    EXPECT_EQ(o.coolingFactor, 0.85f);
    EXPECT_EQ(o.trialsPerTemp, 50);
    EXPECT_EQ(o.tempStepRatio, 10);
    EXPECT_TRUE(o.autoCooling);
    EXPECT_EQ(o.maxSteps, 10000);

    const CliParseResult relax = ParseCommandLine({"relax", "a.isc"});
    ASSERT_TRUE(relax.ok);
    EXPECT_EQ(relax.options.method, 0);
    EXPECT_EQ(relax.options.tolerance, 0.0005f);
    EXPECT_EQ(relax.options.finishupIterations, 50);
    EXPECT_EQ(relax.options.palette, 0);
    EXPECT_EQ(relax.options.maxSteps, 1000000);
}

// Mixes "--name value" with "--name=value" within the same lines, since both forms must give the
// same result. Later blocks read results parsed earlier, above all the long relax line, so those
// variables have to stay in scope to the end.
TEST(CliOptions, ReadsEveryOptionInBothSpellings) {
    // Most values sit exactly on a limit to show that the ranges include their ends: 128
    // electrons, seed 4294967295, walls of 0 and 10000, cooling 1, no trials, ratio 1000. Their
    // neighbours 129, 4294967296, 10001, 1.01 and 1001 trials are refused in the table above.
    const CliParseResult r = ParseCommandLine({"anneal", "--electrons=128", "--seed", "4294967295", "--walls",
                                               "0,10000,2.5,1e3", "--cooling=1", "--trials", "0", "--ratio=1000",
                                               "--no-auto-cooling", "--max-steps", "7", "-o", "out.isc", "--best"});
    ASSERT_TRUE(r.ok) << r.error;
    const CliOptions& o = r.options;
    EXPECT_EQ(o.electrons, 128);
    EXPECT_EQ(o.seed, 4294967295u);
    // The four charges are read in the order top, bottom, left, right. "0,10000,2.5,1e3" therefore
    // gives top 0, bottom 10000, left 2.5 and right 1000; the values all differ, so two swapped
    // sides would show up. The last one also proves that exponents are accepted.
    EXPECT_EQ(o.walls.top, 0.0f);
    EXPECT_EQ(o.walls.bottom, 10000.0f);
    EXPECT_EQ(o.walls.left, 2.5f);
    EXPECT_EQ(o.walls.right, 1000.0f);
    EXPECT_EQ(o.coolingFactor, 1.0f);
    EXPECT_EQ(o.trialsPerTemp, 0);
    EXPECT_EQ(o.tempStepRatio, 1000);
    EXPECT_FALSE(o.autoCooling);
    EXPECT_EQ(o.maxSteps, 7);
    EXPECT_EQ(o.output, "out.isc");
    EXPECT_TRUE(o.best);

    // The "--" ends the options, so the next argument is taken as the file even though it starts
    // with a dash and contains a space. Without it, "-odd name.isc" would look like an option. The
    // tolerance of 1e-9 is the smallest one accepted.
    const CliParseResult relax = ParseCommandLine(
        {"relax", "--method", "2", "--tolerance=1e-9", "--finishup", "75", "--palette", "4", "--potential-csv", "p.csv",
         "--field-csv=f.csv", "--potential-png", "p.png", "--field-png", "f.png", "--", "-odd name.isc"});
    ASSERT_TRUE(relax.ok) << relax.error;
    EXPECT_EQ(relax.options.inputFile, "-odd name.isc");
    EXPECT_EQ(relax.options.method, 2);
    EXPECT_EQ(relax.options.tolerance, 1e-9f);
    EXPECT_EQ(relax.options.finishupIterations, 75);
    EXPECT_EQ(relax.options.palette, 4);
    EXPECT_EQ(relax.options.fieldCsv, "f.csv");
    EXPECT_EQ(relax.options.fieldPng, "f.png");
    // Neither --exact nor --convergence-csv was on that line, so these two check the state they
    // keep when left out: a false flag and an empty name. The next parse gives both and checks the
    // opposite.
    EXPECT_FALSE(relax.options.exact);
    EXPECT_EQ(relax.options.convergenceCsv, "");

    const CliParseResult measured = ParseCommandLine({"relax", "a.isc", "--exact", "--convergence-csv=c.csv"});
    ASSERT_TRUE(measured.ok) << measured.error;
    EXPECT_TRUE(measured.options.exact);
    EXPECT_EQ(measured.options.convergenceCsv, "c.csv");

    // Here exact is a command and not the --exact flag of relax. It needs at least one of the two
    // potential outputs; this line gives both, which must be allowed together.
    const CliParseResult exact = ParseCommandLine(
        {"exact", "a.isc", "--walls=0,99,1,2", "--potential-csv", "e.csv", "--potential-png=e.png", "--palette", "2"});
    ASSERT_TRUE(exact.ok) << exact.error;
    EXPECT_EQ(exact.options.command, CliCommand::Exact);
    EXPECT_EQ(exact.options.inputFile, "a.isc");
    EXPECT_EQ(exact.options.walls.bottom, 99.0f);
    EXPECT_EQ(exact.options.potentialCsv, "e.csv");
    EXPECT_EQ(exact.options.potentialPng, "e.png");
    EXPECT_EQ(exact.options.palette, 2);

    // A polish may write over the file it polished, as an anneal may.
    const CliParseResult polish = ParseCommandLine({"polish", "a.isc", "--walls", "0,0,0,0", "-o", "a.isc"});
    ASSERT_TRUE(polish.ok) << polish.error;
    EXPECT_EQ(polish.options.command, CliCommand::Polish);
    EXPECT_EQ(polish.options.walls.left, 0.0f);
    EXPECT_EQ(polish.options.output, "a.isc");
    // Unlike generate, polish does not require -o. Leaving it out is accepted and the output name
    // stays empty, which is how the rest of the program can tell that no file was asked for.
    const CliParseResult polishOnly = ParseCommandLine({"polish", "a.isc"});
    ASSERT_TRUE(polishOnly.ok) << polishOnly.error;
    EXPECT_EQ(polishOnly.options.output, "");
    EXPECT_EQ(polishOnly.options.walls.top, 10.0f);
    // Back to the long relax line, which asked for both PNG maps but set nothing about their look,
    // so these are the picture defaults. The field scale still reads as not given, while Scale()
    // answers with the size to use, 1. Keeping the two apart lets the parser refuse a --scale that
    // has no map to act on.
    EXPECT_FALSE(relax.options.picture.scale);
    EXPECT_EQ(relax.options.picture.Scale(), 1);
    EXPECT_FALSE(relax.options.picture.legend);
    // Zero stands for no contours. It cannot clash with a request, because a given spacing of 0 is
    // refused; the accepted ones are 0.05, 0.1, 0.2 and 0.25.
    EXPECT_EQ(relax.options.picture.contourSpacing, 0.0);
    EXPECT_FALSE(relax.options.picture.arrows);
    EXPECT_FALSE(relax.options.picture.fieldLines);
    EXPECT_FALSE(relax.options.picture.caption);

    // Turns on every picture option at once to show that they do not exclude each other, with
    // palette 6 and scale 8 at their upper limits. --contours relies on --potential-png being
    // present. --caption passes because no method is given and the default, 0, is among the
    // methods it can name.
    const CliParseResult pictures =
        ParseCommandLine({"relax", "a.isc", "--palette", "6", "--potential-png", "p.png", "--field-png", "f.png",
                          "--scale=8", "--legend", "--contours", "0.25", "--arrows", "--field-lines", "--caption"});
    ASSERT_TRUE(pictures.ok) << pictures.error;
    EXPECT_EQ(pictures.options.palette, 6);
    EXPECT_EQ(pictures.options.picture.Scale(), 8);
    EXPECT_TRUE(pictures.options.picture.legend);
    EXPECT_EQ(pictures.options.picture.contourSpacing, 0.25);
    EXPECT_TRUE(pictures.options.picture.arrows);
    EXPECT_TRUE(pictures.options.picture.fieldLines);
    EXPECT_TRUE(pictures.options.picture.caption);
    // The method lab's options.
    const CliParseResult lab = ParseCommandLine({"relax", "a.isc", "--method", "red-black", "--omega", "optimal",
                                                 "--stop", "residual", "--error-csv", "e.csv", "--residual-csv=r.csv"});
    ASSERT_TRUE(lab.ok) << lab.error;
    // red-black has no number, unlike the first three methods, so it is checked through solver and
    // not through method. It is also one of the two methods that accept --omega, which the rest of
    // this line depends on.
    EXPECT_EQ(lab.options.solver, SolverKind::RedBlack);
    // The word "optimal" is turned into a number while parsing. The comparison is exact, so the
    // parser has to store the very value OptimalSorOmega() returns; a rounded copy would fail.
    EXPECT_EQ(lab.options.omega, OptimalSorOmega());
    EXPECT_EQ(lab.options.stop, StopRule::Residual);
    EXPECT_EQ(lab.options.errorCsv, "e.csv");
    EXPECT_EQ(lab.options.residualCsv, "r.csv");
    EXPECT_EQ(relax.options.solver, SolverKind::Sor);  // "--method 2"
    // Only the first element names std::pair: it fixes the element type of the list, and the bare
    // braces after it are converted to that type. The row {"1", 1} shows that a digit and a name,
    // here gauss-seidel, lead to the same method number.
    for (const auto& [name, number] : {std::pair{"jacobi", 0}, {"gauss-seidel", 1}, {"sor", 2}, {"1", 1}}) {
        const CliParseResult named = ParseCommandLine({"relax", "a.isc", "--method", name});
        ASSERT_TRUE(named.ok) << named.error;
        EXPECT_EQ(named.options.method, number) << name;
    }
    const CliParseResult race = ParseCommandLine({"race", "a.isc", "--csv", "--omega=1.9", "--stop", "error"});
    ASSERT_TRUE(race.ok) << race.error;
    EXPECT_TRUE(race.options.csv);
    // Compared with a double, unlike the cooling factor: 1.9 rounded to float would not equal 1.9,
    // so the factor must keep double precision all the way from the text.
    EXPECT_EQ(race.options.omega, 1.9);
    // The step limit again depends on the command: 20000 for race and sweep-omega, against 1000000
    // for relax.
    EXPECT_EQ(race.options.maxSteps, 20000);
    const CliParseResult sweep = ParseCommandLine({"sweep-omega", "a.isc"});
    ASSERT_TRUE(sweep.ok) << sweep.error;
    EXPECT_EQ(sweep.options.solver, SolverKind::Sor);
    // With these defaults a sweep tries (1.99 - 1.0) / 0.01 + 1 = 100 factors, well below the
    // limit of 1001 that the table of bad lines checks.
    EXPECT_EQ(sweep.options.omegaFrom, 1.0);
    EXPECT_EQ(sweep.options.omegaTo, 1.99);
    EXPECT_EQ(sweep.options.omegaStep, 0.01);
    EXPECT_EQ(sweep.options.maxSteps, 20000);
    // A survey started from an electron count instead of a file. --max-steps is left out, and the
    // value checked below, 10000, is the same default as that of anneal.
    const CliParseResult survey = ParseCommandLine({"survey", "--electrons", "12", "--runs", "1000", "--cooling", "0.9",
                                                    "--threads", "16", "--seed", "5", "-o", "best.isc"});
    ASSERT_TRUE(survey.ok) << survey.error;
    EXPECT_EQ(survey.options.runs, 1000);
    EXPECT_EQ(survey.options.coolingFactor, 0.9f);
    EXPECT_EQ(survey.options.threads, 16);
    EXPECT_EQ(survey.options.seed, 5u);
    EXPECT_EQ(survey.options.maxSteps, 10000);
    EXPECT_EQ(ParseCommandLine({"survey", "a.isc"}).options.runs, 100);

    // Every spacing the desktop program offers, in any spelling of its number.
    for (const char* spacing : {"0.05", "0.1", "0.10", "1e-1", "0.2", "0.25"})
        EXPECT_TRUE(ParseCommandLine({"relax", "a.isc", "--potential-png", "p.png", "--contours", spacing}).ok)
            << spacing;
}

// The counterpart of the .svg, .jpg and .webp rows in the table. Only the ending of the last path
// component counts: "maps.svg/p" has its dot in the directory, "p.svg.png" ends in .png, and
// ".svg" is a bare name with nothing before the dot. A name with no ending passes too, as do "-"
// and "/dev/stdout".
TEST(CliOptions, APngMapTakesAnyNameButOneEndingInAnotherPictureFormat) {
    for (const std::string name : {"p.png", "P.PNG", "-", "/dev/stdout", "maps.svg/p", ".svg", "p.svg.png", "p"}) {
        const CliParseResult r = ParseCommandLine({"relax", "a.isc", "--potential-png", name});
        EXPECT_TRUE(r.ok) << name << ": " << r.error;
        // The name must come through unchanged; "P.PNG" keeps its capitals even though endings are
        // judged without regard to case.
        EXPECT_EQ(r.options.potentialPng, name);
    }
}

// Asking for help turns command into Help and moves the command that was asked about into
// helpTopic; with no command named, the topic is Help itself.
TEST(CliOptions, HelpWinsAndNamesTheCommand) {
    struct Case {
        Args args;
        CliCommand topic;
    };
    // The generate row is the telling one: 0 electrons is out of range and -o is missing, so the
    // line would be refused twice over, yet -h makes it succeed. Someone halfway through a wrong
    // line can still get help.
    const Case cases[] = {
        {{"--help"}, CliCommand::Help},
        {{"help"}, CliCommand::Help},
        {{"help", "relax"}, CliCommand::Relax},
        {{"anneal", "--help"}, CliCommand::Anneal},
        {{"generate", "--electrons", "0", "-h"}, CliCommand::Generate},
        {{"help", "exact"}, CliCommand::Exact},
        {{"polish", "--help"}, CliCommand::Polish},
    };
    for (const Case& c : cases) {
        const CliParseResult r = ParseCommandLine(c.args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.options.command, CliCommand::Help);
        EXPECT_EQ(r.options.helpTopic, c.topic);
    }
    EXPECT_EQ(ParseCommandLine({"--version"}).options.command, CliCommand::Version);
}

// The numbers here are plain text, kept apart from those in DefaultsAreTheFileNewValues. Together
// the two tests tie what the help promises to what the parser does, so a new default has to be
// entered in both.
TEST(CliOptions, EachCommandsHelpDescribesItsOptionsWithDefaults) {
    struct Case {
        CliCommand command;
        std::vector<const char*> mentions;
    };
    // A command may appear in several rows; relax has three, all searched in the same help text.
    // The order of the phrases within a row has no effect, and a phrase must not be broken by a
    // line wrap in the help, since the newline would stop it from matching.
    const Case cases[] = {
        {CliCommand::Generate, {"--electrons", "--seed", "-o"}},
        {CliCommand::Energy, {"--walls", "default: 10,10,10,10"}},
        {CliCommand::Anneal,
         {"--electrons", "--seed", "--walls", "--cooling", "default: 0.85", "--trials", "default: 50", "--ratio",
          "default: 10", "--no-auto-cooling", "--max-steps", "default: 10000", "-o", "--best"}},
        {CliCommand::Relax,
         {"--walls", "--method", "default: 0", "--tolerance", "default: 0.0005", "--finishup", "default: 50",
          "--max-steps", "default: 1000000", "--potential-csv", "--field-csv", "--potential-png", "--palette",
          "--field-png", "--exact", "max-error", "mean-error", "--convergence-csv", "no header"}},
        {CliCommand::Exact, {"--walls", "default: 10,10,10,10", "--potential-csv", "--potential-png", "--palette"}},
        {CliCommand::Polish,
         {"--walls", "default: 10,10,10,10", "-o", "energy-before", "energy-after", "iterations", "1 to 201"}},

        {CliCommand::Relax, {"--walls",          "--method",
                             "default: 0",       "--tolerance",
                             "default: 0.0005",  "--finishup",
                             "default: 50",      "--max-steps",
                             "default: 1000000", "--potential-csv",
                             "--field-csv",      "--potential-png",
                             "--palette",        "5 Viridis, 6 Cividis",
                             "--contours",       "0.05, 0.1, 0.2, 0.25",
                             "--field-png",      "--arrows",
                             "--scale",          "1 to 8",
                             "--legend",         "--caption",
                             "--field-lines"}},
        {CliCommand::Help,
         {"generate", "energy", "anneal", "relax", "exact", "polish", "race", "sweep-omega", "survey", "--version"}},
        {CliCommand::Relax,
         {"jacobi (0)", "gauss-seidel (1)", "sor (2)", "red-black", "mg-cg", "multigrid", "--omega", "optimal",
          "default: 1.3", "--stop", "default: change", "--error-csv", "--residual-csv", "--error-png", "--residual-png",
          "sweeps"}},
        {CliCommand::Race, {"--omega", "--stop", "--tolerance", "--max-steps", "default: 20000", "--csv", "sweeps"}},
        {CliCommand::SweepOmega,
         {"--method", "default: sor", "--from", "default: 1.0", "--to", "default: 1.99", "--step", "default: 0.01",
          "--max-steps", "default: 20000", "--threads", "omega steps"}},
        {CliCommand::Survey,
         {"--runs", "default: 100", "--seed", "default: 0", "--threads", "--cooling", "default: 0.85", "-o",
          "lower-quartile", "at-lowest", "1e-5"}},
    };
    // The phrase is streamed on failure because the row and the command are not otherwise shown.
    // The checks are non-fatal, so one run lists every missing phrase.
    for (const Case& c : cases)
        for (const char* m : c.mentions) EXPECT_NE(HelpText(c.command).find(m), std::string::npos) << m;
    // The first operand is a std::string so that + joins text; two bare literals could not be
    // added. The version text is a single line that includes its newline.
    EXPECT_EQ(VersionText(), std::string("ionoscape-cli ") + IONOSCAPE_VERSION + "\n");
}

// The lists of methods and palettes are written from the program's own names,
// wrapped as the rest of the help: every entry whole on one line, under the
// descriptions' column, no line past column 79.
TEST(CliOptions, HelpListsEveryMethodAndPaletteWithinTheColumns) {
    struct Case {
        CliCommand command;
        std::vector<const char*> entries;
    };
    // Each entry is searched as one unbroken string, so a wrap inside it fails the test. Palette 1
    // is left out of the lists because its name is the one that wraps; the fixed two-line text
    // below covers it.
    const Case cases[] = {
        {CliCommand::Relax,
         {"0 Direct+SOR, 1 Normal, 2 Directional (default: 0)", "0 Gray Scale", "2 Radioactive", "3 Spectrum",
          "4 Earth", "5 Viridis", "6 Cividis (default: 0)"}},
        {CliCommand::Exact, {"0 Gray Scale", "2 Radioactive", "3 Spectrum", "4 Earth", "5 Viridis", "6 Cividis"}},
    };
    for (const Case& c : cases) {
        const std::string help = HelpText(c.command);
        EXPECT_EQ(help.find('@'), std::string::npos);
        for (const char* entry : c.entries) EXPECT_NE(help.find(entry), std::string::npos) << entry;
        // Fixes both the column and the wrap point. The description starts after 25 characters,
        // and the first line is 72 long; adding " Inverse," would make it 81, past the limit of
        // 79, so the word moves to the next line, indented to the same column.
        EXPECT_NE(help.find("  --palette P            palette of that map: 0 Gray Scale, 1 Gray Scale\n"
                            "                         Inverse, 2 Radioactive,"),
                  std::string::npos);
        std::size_t start = 0;
        // Walks the text line by line: end - start is the length without the newline, and the step
        // moves start just past that newline before searching again. For "ab\ncd\n" it measures 2
        // from 0 to 2, then 2 from 3 to 5, and stops when no newline is left.
        for (std::size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start = end + 1))
            EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
    }
}

}  // namespace

namespace {

TEST(CliOptions, WithSettingsBelongsToTheCommandsThatWriteAConfiguration) {
    // generate cannot be parsed without -o, so for this command the flag has a file to act on in
    // any accepted line. anneal and polish may go without -o, which is why the refusals below
    // include those two.
    EXPECT_TRUE(
        ParseCommandLine({"generate", "--electrons", "3", "-o", "a.isc", "--with-settings"}).options.withSettings);
    EXPECT_TRUE(ParseCommandLine({"anneal", "a.isc", "-o", "b.isc", "--with-settings"}).options.withSettings);
    EXPECT_TRUE(ParseCommandLine({"polish", "a.isc", "-o", "b.isc", "--with-settings"}).options.withSettings);
    EXPECT_FALSE(ParseCommandLine({"polish", "a.isc", "-o", "b.isc"}).options.withSettings);
    // Three kinds of refusal: commands that know the option but were given no -o, commands that do
    // not write a configuration and so do not know it, and a value attached to a plain flag.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"anneal", "a.isc", "--with-settings"}, "anneal: --with-settings adds to what -o writes and needs -o OUT.isc"},
        {{"polish", "a.isc", "--with-settings"}, "polish: --with-settings adds to what -o writes and needs -o OUT.isc"},
        {{"energy", "a.isc", "--with-settings"}, "energy: unknown option \"--with-settings\""},
        {{"relax", "a.isc", "--with-settings"}, "relax: unknown option \"--with-settings\""},
        {{"polish", "a.isc", "-o", "b.isc", "--with-settings=1"}, "polish: --with-settings takes no value"},
    };
    for (const auto& c : refused) {
        const CliParseResult r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
    // The three commands that accept the flag must also describe it in their own help. The
    // command's name is streamed because the searched phrase is the same each time.
    for (const CliCommand command : {CliCommand::Generate, CliCommand::Anneal, CliCommand::Polish})
        EXPECT_NE(HelpText(command).find("--with-settings"), std::string::npos) << CommandName(command);
    EXPECT_NE(HelpText(CliCommand::Help).find("# settings"), std::string::npos);
}

// What a file's settings give way to: the options given, by their long names
// whatever form was used, and nothing else.
TEST(CliOptions, TheOptionsGivenAreKnownByName) {
    // "--method 0" repeats the default on purpose. What counts is that the option was on the line,
    // not that its value differs, so it must be recorded as given and win over a file's setting.
    const CliParseResult r =
        ParseCommandLine({"relax", "a.isc", "--tolerance=0.01", "--walls", "0,0,0,0", "--exact", "--method", "0"});
    ASSERT_TRUE(r.ok) << r.error;
    // Comparing whole sets also catches extra names: the input file and untouched defaults must
    // not appear. "--tolerance=0.01" is recorded without its value, and the order on the command
    // line is lost.
    EXPECT_EQ(r.options.given, (std::set<std::string>{"--tolerance", "--walls", "--exact", "--method"}));
    EXPECT_TRUE(r.options.Given("--method"));
    EXPECT_FALSE(r.options.Given("--finishup"));
    // The short -o is stored as "--output", so code that asks Given() about it has to use the long
    // name; asking for "-o" would find nothing.
    EXPECT_EQ(ParseCommandLine({"anneal", "a.isc", "-o", "b.isc"}).options.given, (std::set<std::string>{"--output"}));
}

}  // namespace
