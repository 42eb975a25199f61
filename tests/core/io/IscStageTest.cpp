// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "core/io/IscFile.h"
#include "core/io/StageBlock.h"
#include "tests/core/io/TempFolder.h"

namespace {

using namespace std::string_literals;

// Writes and reads back configuration files that carry a block of stage settings after the
// positions. The round trips take a StageSettings through FormatIscWithStage or WriteIscFile to
// text and back through ParseIsc or ReadIscFile, then compare what comes out with what went in.
// The refusal tests fill the outputs with sentinel values first, so that a reader which stores
// part of a result before it refuses is caught. This text is the basic part several tests start
// from: a count, then one line for each electron, with any block appended after it.
constexpr const char* kTwoElectrons = "2 \n10.500000 20.250000\n180.000000 190.000000\n";

// A stage that sets every key, with values no default has.
StageSettings EveryKey() {
    StageSettings s;
    // The charges include both ends of the accepted range, 0 and 10000, so a bound that wrongly
    // excludes its own value shows up here.
    s.walls = WallCharges{0.1f, 2.5f, 10000.0f, 0.0f};
    s.coolingFactor = 0.93f;
    s.trialsPerTemp = 120;
    s.tempStepRatio = 0;
    s.autoCooling = false;
    s.animate = true;
    s.method = 2;
    // This is the lower limit of the tolerance as a float. The written text has to pass the
    // reader's range check as well as give the same float back.
    s.tolerance = 1e-9f;
    s.finishupIterations = 75;
    s.omega = 1.85f;
    s.stop = StageStopRule::Residual;
    s.title = "Where charge goes on a conductor";
    // A tab and a two-byte UTF-8 character are allowed in a text, unlike the escape character and
    // the lone \xe9 in kBrokenBlocks. The two entries must come back as two paragraphs in this
    // order.
    s.text = {"First paragraph, with \xc3\xa9 and a tab\there.", "Second paragraph."};
    // The largest 32-bit value, which would not fit a signed int on the way through; one more is
    // refused in kBrokenBlocks.
    s.seed = 4294967295u;
    s.open = {StageWindow::Potential, StageWindow::Convergence, StageWindow::Field};
    return s;
}

// A stage that is plainly not empty. After a refusal it must still be equal to this; after a
// successful read of a file without a block it must have become empty, so old settings do not leak
// into the newly opened file.
StageSettings SentinelStage() {
    StageSettings s;
    s.title = "untouched";
    s.trialsPerTemp = 7;
    return s;
}

IscPositions SentinelPositions() {
    IscPositions p;
    p.count = 3;
    // Every slot is filled, not just the first three, because Same compares the whole arrays.
    for (int k = 0; k < MAX_ELECTRONS; ++k) p.x[k] = p.y[k] = 42.0f;
    return p;
}

// Compares bytes rather than values, including the slots past count, so a reader that scribbles in
// an unused slot and then refuses is still found out.
bool Same(const IscPositions& a, const IscPositions& b) {
    return a.count == b.count && std::memcmp(a.x, b.x, sizeof a.x) == 0 && std::memcmp(a.y, b.y, sizeof a.y) == 0;
}

TEST(IscStage, EveryKeyReadsBackAsWritten) {
    const float x[] = {10.5f, 180.0f}, y[] = {20.25f, 190.0f};
    const std::string text = FormatIscWithStage(x, y, 2, EveryKey());
    // The positions are written exactly as the basic format writes them.
    EXPECT_EQ(text.rfind(kTwoElectrons, 0), 0u) << text;
    IscPositions positions;
    StageSettings stage;
    const IscResult r = ParseIsc(text, positions, stage, "lesson.isc");
    ASSERT_TRUE(r.ok()) << r.message << "\n" << text;
    EXPECT_TRUE(stage == EveryKey()) << text;
    EXPECT_EQ(positions.count, 2);
    EXPECT_EQ(positions.y[1], 190.0f);
}

TEST(IscStage, FloatsReadBackBitForBit) {
    StageSettings s;
    // Six decimals, as the positions have, could not hold 1e-7 or tell 1/3 from its neighbours.
    // The block's floats need up to nine significant digits to come back as the same float.
    s.walls = WallCharges{1.0f / 3.0f, 9999.999f, 1e-7f, 0.85f};
    s.coolingFactor = 0.1f + 0.2f;
    s.tolerance = 0.0005f;
    // The largest float below 2. Rounded to a few digits it would be written as 2, which the
    // reader refuses because that end of the range is excluded.
    s.omega = std::nextafter(2.0f, 0.0f);
    const float x[] = {1.0f}, y[] = {1.0f};
    IscPositions positions;
    StageSettings back;
    ASSERT_TRUE(ParseIsc(FormatIscWithStage(x, y, 1, s), positions, back).ok());
    EXPECT_TRUE(back == s) << FormatStageBlock(s);
}

TEST(IscStage, AFileOnDiskKeepsItsStage) {
    TempFolder dir;
    const float x[] = {10.5f, 180.0f}, y[] = {20.25f, 190.0f};
    ASSERT_TRUE(WriteIscFile(dir / "stage.isc", x, y, 2, EveryKey()).ok());
    IscPositions positions;
    StageSettings stage;
    ASSERT_TRUE(ReadIscFile(dir / "stage.isc", positions, stage).ok());
    EXPECT_TRUE(stage == EveryKey());
    // The basic writer still writes the basic format alone.
    ASSERT_TRUE(WriteIscFile(dir / "plain.isc", x, y, 2).ok());
    // Opened as binary so that the comparison sees the bytes on disk, with no translation of line
    // ends.
    std::ifstream in(dir / "plain.isc", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kTwoElectrons);
}

TEST(IscStage, AStreamAndALargeFileReadTheirBlocksWithinTheBound) {
    TempFolder dir;
    WriteText(dir / "staged.isc", kTwoElectrons + "# settings\nwalls 0 0 0 0\n"s);
    const int fd = ::open((dir / "staged.isc").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    IscPositions positions;
    StageSettings stage;
    const IscResult streamed = ReadIscStream(fd, "standard input", positions, stage);
    ::close(fd);
    ASSERT_TRUE(streamed.ok()) << streamed.message;
    ASSERT_TRUE(stage.walls.has_value());
    EXPECT_EQ(stage.walls->top, 0.0f);

    // Notes past the bound hide a block behind them: the file reads as a
    // basic one. A block the bound cuts is refused rather than half read.
    std::string notes;
    while (notes.size() <= kIscMaxFileBytes) notes += "a note of the teacher's, never read\n";
    // Here the block's first line lies well inside the bound and only its paragraphs run past it.
    // The text key may be repeated, so the repetition itself is no reason to refuse the file.
    std::string longBlock = "# settings\n";
    while (longBlock.size() <= kIscMaxFileBytes) longBlock += "text a paragraph that goes on and on\n";
    WriteText(dir / "notes.isc", kTwoElectrons + notes + "# settings\nwalls 0 0 0 0\n");
    WriteText(dir / "long.isc", kTwoElectrons + longBlock);
    // Set again before each read: the first read must clear the sentinel, since no block was
    // reached, and the second must leave it alone, since the file is refused.
    stage = SentinelStage();
    ASSERT_TRUE(ReadIscFile(dir / "notes.isc", positions, stage).ok());
    EXPECT_TRUE(stage.Empty());
    stage = SentinelStage();
    const IscResult cut = ReadIscFile(dir / "long.isc", positions, stage);
    EXPECT_EQ(cut.status, IscStatus::Malformed);
    EXPECT_NE(cut.message.find("the file is too large to be a configuration file"), std::string::npos) << cut.message;
    EXPECT_TRUE(stage == SentinelStage());
}

TEST(IscStage, TheBasicReaderReadsOnlyThePositionsOfAFileWithABlock) {
    // The last line would be refused by the reader that takes a stage. The overload without one
    // must not look at the block at all, so the file still opens.
    const std::string text = kTwoElectrons + "# settings\nwalls 0 0 0 0\nnot a key at all\n"s;
    IscPositions positions;
    ASSERT_TRUE(ParseIsc(text, positions).ok());
    EXPECT_EQ(positions.count, 2);
    EXPECT_EQ(positions.x[0], 10.5f);
}

// What a file without a block holds, however it ends, reads as before and
// carries no stage; text before the block's first line is not read.
TEST(IscStage, FilesWithoutABlockOrWithTextBeforeItOpenAsBefore) {
    struct Case {
        const char* what;
        std::string text;
        bool hasBlock;
    };
    // The s suffix matters where a text holds \0: it keeps the bytes after it, while a plain
    // literal turned into a std::string would end there.
    const Case cases[] = {
        {"as written", kTwoElectrons, false},
        {"no final line end", "2 \n10.5 20.25\n180 190", false},
        {"blank lines after", kTwoElectrons + "\n\n  \n"s, false},
        {"trailing text and bytes", kTwoElectrons + "garbage \0\xff\x01\n1 2 3\n"s, false},
        {"a line like the block's but not it", kTwoElectrons + "# settings please\nwalls x\n"s, false},
        {"notes before the block", kTwoElectrons + "my notes \x01\xff\n\n# settings\nwalls 0 0 0 0\n"s, true},
        {"CRLF and blanks around the first line", kTwoElectrons + "  # settings \r\nwalls 0 0 0 0\r\n\r\n"s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IscPositions positions;
        StageSettings stage = SentinelStage();
        const IscResult r = ParseIsc(c.text, positions, stage, "plain.isc");
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(positions.count, 2);
        EXPECT_EQ(positions.x[0], 10.5f);
        EXPECT_EQ(positions.y[1], 190.0f);
        EXPECT_EQ(stage.Empty(), !c.hasBlock);
        if (c.hasBlock) {
            ASSERT_TRUE(stage.walls.has_value());
            EXPECT_EQ(stage.walls->left, 0.0f);
        }
    }
}

TEST(IscStage, AFaultInThePositionsIsReportedBeforeTheBlockIsRead) {
    IscPositions positions = SentinelPositions();
    StageSettings stage = SentinelStage();
    const IscResult r = ParseIsc("2 \n1 2\n# settings\nwalls 0 0 0 0\n", positions, stage, "short.isc");
    EXPECT_EQ(r.line, 3);
    EXPECT_NE(r.message.find("x is not a number: \"#\""), std::string::npos) << r.message;
    EXPECT_TRUE(Same(positions, SentinelPositions()));
    EXPECT_TRUE(stage == SentinelStage());
}

struct BrokenBlock {
    const char* what;
    std::string lines;  // after "1 \n1 2\n# settings\n", so its first line is line 4
    int line;
    // The start of what must follow the file name and line number; a row may leave out the rest of
    // a long message.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const BrokenBlock& block, std::ostream* os) { *os << block.what; }

class IscStageBroken : public testing::TestWithParam<BrokenBlock> {};

TEST_P(IscStageBroken, IsRefusedNamingFileLineAndWhatWasExpected) {
    const BrokenBlock& c = GetParam();
    IscPositions positions = SentinelPositions();
    StageSettings stage = SentinelStage();
    const IscResult r = ParseIsc("1 \n1 2\n# settings\n" + c.lines, positions, stage, "lesson.isc");
    EXPECT_EQ(r.status, IscStatus::Malformed);
    EXPECT_EQ(r.line, c.line);
    EXPECT_NE(r.message.find("\"lesson.isc\": line " + std::to_string(c.line) + ": " + c.message), std::string::npos)
        << r.message;
    // The message has to stay on one line even when it quotes what the file held.
    EXPECT_EQ(r.message.find('\n'), std::string::npos);
    EXPECT_TRUE(Same(positions, SentinelPositions()));
    EXPECT_TRUE(stage == SentinelStage());
}

const BrokenBlock kBrokenBlocks[] = {
    {"unknown key", "walls 0 0 0 0\nwall 0 0 0 0\n", 5, "unknown key \"wall\" (the keys: walls, cooling,"},
    {"key only", "cooling\n", 4, "cooling: expected a number, found nothing"},
    {"three walls", "walls 1 2 3\n", 4, "walls: expected four wall charges (top bottom left right), found 3"},
    {"wall not a number", "walls 1 2 x 4\n", 4, "walls: the left charge: expected a number, found \"x\""},
    {"wall above its range", "walls 1 2 3 10001\n", 4, "walls: the right charge: 10001 is outside 0 to 10000"},
    {"negative wall", "walls -1 2 3 4\n", 4, "walls: the top charge: -1 is outside 0 to 10000"},
    {"cooling above one", "cooling 1.5\n", 4, "cooling: 1.5 is outside 0 to 1"},
    {"cooling nan", "cooling nan\n", 4, "cooling: expected a number, found \"nan\""},
    {"two values", "trials 10 20\n", 4, "trials: unexpected text after the value: \"20\""},
    {"fractional trials", "trials 2.5\n", 4, "trials: expected a whole number, found \"2.5\""},
    {"ratio above range", "ratio 1001\n", 4, "ratio: 1001 is outside 0 to 1000"},
    {"flag of two", "auto-cooling 2\n", 4, "auto-cooling: expected 0 or 1, found \"2\""},
    {"flag as a word", "animate yes\n", 4, "animate: expected 0 or 1, found \"yes\""},
    {"method beyond the list", "method 7\n", 4,
     "method: expected 0 to 6, jacobi, gauss-seidel, sor, red-black, cg, mg-cg, multigrid, found \"7\""},
    {"method unknown by name", "method Jacobi\n", 4,
     "method: expected 0 to 6, jacobi, gauss-seidel, sor, red-black, cg, mg-cg, multigrid, found"},
    {"tolerance zero", "tolerance 0\n", 4, "tolerance: 0 is outside 1e-09 to 1"},
    {"finishup not a choice", "finishup 30\n", 4, "finishup: expected one of 0, 25, 50, 75, 100, found \"30\""},
    {"omega two", "omega 2\n", 4, "omega: 2 is outside 0 to 2 (both excluded)"},
    {"stop unknown", "stop never\n", 4, "stop: expected change|error|residual, found \"never\""},
    {"open unknown", "open potential\nopen charges\n", 5, "open: expected potential|field|convergence"},
    {"seed negative", "seed -1\n", 4, "seed: -1 is outside 0 to 4294967295"},
    {"seed beyond 32 bits", "seed 4294967296\n", 4, "seed: 4294967296 is outside 0 to 4294967295"},
    {"empty title", "title   \n", 4, "title: expected a text, found nothing"},
    {"text not UTF-8", "text caf\xe9\n", 4, "text: the text is not UTF-8"},
    {"key given twice", "walls 0 0 0 0\n\nwalls 1 1 1 1\n", 6, "walls is given twice"},
    {"control character", "title a\x1b[31m\n", 4, "not a text file"},
    {"line too long", "text " + std::string(2000, 'a') + "\n", 4, "the line is too long"},
    {"a second block start", "# settings\n", 4, "unknown key \"#\""},
};

INSTANTIATE_TEST_SUITE_P(Lines, IscStageBroken, testing::ValuesIn(kBrokenBlocks),
                         [](const testing::TestParamInfo<BrokenBlock>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so "text not UTF-8" becomes text_not_UTF_8.
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(IscStage, MethodsAreReadByIndexOrName) {
    // Both spellings must lead to the same index; names are matched with their case, as the
    // refused "Jacobi" in kBrokenBlocks shows.
    const struct {
        const char* token;
        int index;
    } cases[] = {{"0", 0},   {"1", 1},         {"2", 2},  {"jacobi", 0}, {"gauss-seidel", 1},
                 {"sor", 2}, {"red-black", 3}, {"cg", 4}, {"mg-cg", 5},  {"multigrid", 6},
                 {"6", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        IscPositions positions;
        StageSettings stage;
        ASSERT_TRUE(ParseIsc("1 \n1 2\n# settings\nmethod "s + c.token + "\n", positions, stage).ok());
        EXPECT_EQ(stage.method, c.index);
    }
    // Written by name, so a file does not depend on the list's order.
    StageSettings sor;
    sor.method = 2;
    // Only the key that was set is written, so a stage with one setting gives the heading and one
    // line.
    EXPECT_EQ(FormatStageBlock(sor), "# settings\nmethod sor\n");
}

TEST(IscStage, AStageThatWouldNotReadBackIsNotWritten) {
    TempFolder dir;
    const float x[] = {10.0f}, y[] = {10.0f};
    StageSettings broken;
    // Written as it stands, this single paragraph would read back as a shorter one followed by a
    // walls setting the stage never had.
    broken.text = {"one paragraph\nwalls 0 0 0 0"};
    const IscResult r = WriteIscFile(dir / "lesson.isc", x, y, 1, broken);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message.find("lesson.isc\": cannot save the settings: a text holds a line break"), std::string::npos)
        << r.message;
    // The refusal must not leave an empty or half-written file behind under that name.
    EXPECT_FALSE(std::filesystem::exists(dir / "lesson.isc"));

    StageSettings padded;
    // Blanks at the ends of a value do not survive reading, so this title would come back as
    // "padded".
    padded.title = " padded ";
    EXPECT_NE(StageSaveProblem(padded), "");
    StageSettings outOfRange;
    outOfRange.coolingFactor = 2.0f;
    EXPECT_NE(StageSaveProblem(outOfRange).find("cooling: 2 is outside 0 to 1"), std::string::npos);
    // The counterpart of the refusals: a stage with every key set to an accepted value must not be
    // held back.
    EXPECT_EQ(StageSaveProblem(EveryKey()), "");
}

}  // namespace
