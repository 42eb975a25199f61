// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <string>

#include "core/io/IscFile.h"

namespace {

using namespace std::string_literals;

// A record filled with values no file would give, to see whether a refused
// file changed anything.
IscPositions Sentinel() {
    IscPositions p;
    p.count = 7;
    // All slots are filled, not just the first seven, and each x differs, so a stray write or a
    // shifted copy shows up.
    for (int k = 0; k < MAX_ELECTRONS; ++k) {
        p.x[k] = 42.0f + static_cast<float>(k);
        p.y[k] = 17.0f;
    }
    return p;
}

// Compares the whole arrays, including slots past count, so a refused file that wrote into an
// unused slot is noticed too. Comparing bytes asks for identical values, without a tolerance.
bool Same(const IscPositions& a, const IscPositions& b) {
    return a.count == b.count && std::memcmp(a.x, b.x, sizeof a.x) == 0 && std::memcmp(a.y, b.y, sizeof a.y) == 0;
}

// One text the parser must refuse. The line counts from 1, and the description also becomes the
// test's name, so it has to stay unique once its punctuation is replaced by underscores.
struct BrokenFile {
    const char* what;
    std::string text;
    int line;
    const char* message;  // a part of the message the user must see
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BrokenFile& file, std::ostream* os) { *os << file.what; }

class IscParseBroken : public testing::TestWithParam<BrokenFile> {};

// Checks the message in two parts, the quoted file name with the line and then the reason, so a
// table row only needs to give the telling piece of the reason.
TEST_P(IscParseBroken, IsRefusedNamingFileAndLineAndNothingChanges) {
    const BrokenFile& c = GetParam();
    IscPositions out = Sentinel();
    const IscResult r = ParseIsc(c.text, out, "charges.isc");
    EXPECT_EQ(r.status, IscStatus::Malformed);
    EXPECT_EQ(r.line, c.line);
    EXPECT_NE(r.message.find("\"charges.isc\": line " + std::to_string(c.line) + ": "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find('\n'), std::string::npos) << "one line for the user";
    EXPECT_TRUE(Same(out, Sentinel()));
}

const BrokenFile kBrokenFiles[] = {
    {"empty file", "", 1, "the file is empty"},
    {"blank first line", "\n1 2\n", 1, "found nothing"},
    {"count zero", "0 \n", 1, "whole number from 1 to 128, found \"0\""},
    {"count above capacity", "129 \n" + std::string(129, 'x'), 1, "found \"129\""},
    {"negative count", "-1 \n1 2\n", 1, "found \"-1\""},
    {"count with trailing text", "9abc\n", 1, "found \"9abc\""},
    {"count of two words", "3 x\n1 1\n1 1\n1 1\n", 1, "found \"3 x\""},
    {"fractional count", "1.5\n1 2\n", 1, "found \"1.5\""},
    {"count beyond int", "99999999999999999999\n", 1, "found \"99999999999999999999\""},
    {"text file of words", "hello world\n", 1, "found \"hello world\""},
    {"binary file",
     "\x7f"
     "ELF\x02\x01\x01\n"s,
     1, "not a text file"},
    {"zero byte on a position line", "1 \n1\0 2\n"s, 2, "not a text file"},
    {"CR line ends", "2 \r1 2\r3 4\r", 1,
     "line 1: the lines end in a carriage return alone (CR line ends); only LF and CR LF line ends can be read"},
    {"a lone CR inside a line", "1 \n1\r2\n", 2, "the lines end in a carriage return alone (CR line ends)"},
    {"too few lines", "3 \n1 2\n3 4\n", 4, "the file ends after 2 of its 3 electrons"},
    {"count only", "2 \n", 2, "the file ends after 0 of its 2 electrons"},
    {"one number", "1 \n100.5\n", 2, "found one"},
    {"empty position line", "2 \n\n1 2\n", 2, "found none"},
    {"x is text", "1 \nabc 2\n", 2, "x is not a number: \"abc\""},
    {"y is text", "1 \n1 abc\n", 2, "y is not a number: \"abc\""},
    {"trailing garbage on a number", "1 \n1.5x 2\n", 2, "x is not a number: \"1.5x\""},
    {"comma as decimal separator", "1 \n100,5 2,25\n", 2, "x is not a number: \"100,5\""},
    {"hexadecimal", "1 \n0x10 5\n", 2, "x is not a number"},
    {"three numbers", "1 \n1 2 3\n", 2, "unexpected text after the two numbers: \"3\""},
    {"not a number", "1 \nnan 2\n", 2, "x is not a finite number"},
    {"infinite", "1 \n1 inf\n", 2, "y is not a finite number"},
    {"on the left wall", "1 \n0 5\n", 2, "x = 0 is outside the region (it must lie strictly between 0 and 202)"},
    {"on the bottom wall", "1 \n5 202\n", 2, "y = 202 is outside the region"},
    {"negative", "1 \n-3 5\n", 2, "x = -3 is outside"},
    {"rounds to the wall as float", "1 \n201.999999999 5\n", 2, "x = 201.999999999 rounds to 202 in single precision"},
    {"shown as written", "1 \n5 201.9999999\n", 2,
     "line 2: y = 201.9999999 rounds to 202 in single precision, on the wall (it must lie strictly between 0 and 202)"},
    {"rounds to zero as float", "1 \n1e-50 5\n", 2, "x = 1e-50 rounds to 0 in single precision, on the wall"},
    {"below the least float", "1 \n1e-46 5\n", 2, "x = 1e-46 rounds to 0 in single precision"},
    {"just past the wall", "1 \n202.0000001 5\n", 2, "x = 202.0000001 is outside the region"},
    {"beyond double", "1 \n1e400 5\n", 2, "x = 1e400 is outside the region (it must lie strictly between"},
    {"second electron bad", "2 \n1 2\n3 999\n", 3, "y = 999 is outside"},
    {"huge line", "1 \n" + std::string(5000, ' ') + "1 2\n", 2, "the line is too long"},
};

// Runs the refusal test once per table row. GoogleTest takes only letters, digits and underscores
// in these names and requires them to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Files, IscParseBroken, testing::ValuesIn(kBrokenFiles),
                         [](const testing::TestParamInfo<BrokenFile>& info) {
                             std::string name = info.param.what;
                             // For example, "CR line ends" becomes "CR_line_ends". The cast
                             // matters because isalnum is undefined for a negative char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Expected first and last electron of an accepted text. With a count of 1 both pairs describe the
// same electron.
struct GoodFile {
    const char* what;
    std::string text;
    int count;
    float x0, y0, xLast, yLast;
};

TEST(IscParse, AcceptsWhatAUserOrAnotherSystemMayHaveWritten) {
    // The rows cover a missing final line end, tabs, a plus sign on the count and exponents. The
    // zero byte after the last electron is accepted, although the same byte on a position line is
    // refused: the text check does not reach lines that are not needed.
    const GoodFile cases[] = {
        {"as written", "1 \n100.500000 2.250000\n", 1, 100.5f, 2.25f, 100.5f, 2.25f},
        {"CRLF line ends", "2 \r\n1.000000 2.000000\r\n3.000000 4.000000\r\n", 2, 1, 2, 3, 4},
        {"surrounding blanks, no final line end", "  2\t \n\t1   2  \n 3 4", 2, 1, 2, 3, 4},
        {"lines after the last electron ignored", "1 \n1 2\ngarbage \0\xff\n"s, 1, 1, 2, 1, 2},
        {"exponents and signs", "+1\n1e1 +2.5E1\n", 1, 10, 25, 10, 25},
        {"just inside the region", "2\n0.000001 201.99998\n201.99998 0.000001\n", 2, 1e-6f, 201.99998f, 201.99998f,
         1e-6f},
    };
    for (const GoodFile& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a count of 7 and odd coordinates, a parser that reported success without
        // filling the record would be caught.
        IscPositions out = Sentinel();
        const IscResult r = ParseIsc(c.text, out, "good.isc");
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(out.count, c.count);
        EXPECT_EQ(out.x[0], c.x0);
        EXPECT_EQ(out.y[0], c.y0);
        EXPECT_EQ(out.x[c.count - 1], c.xLast);
        EXPECT_EQ(out.y[c.count - 1], c.yLast);
    }
}

TEST(IscParse, ReadsAllOfAFullFile) {
    std::string text = "128 \n";
    // The fractions .5 and .25 are exact in binary, so the results can be compared for equality.
    // The last line, for k = 127, is "128.5 73.25", and the largest y is 200.25, still inside the
    // region.
    for (int k = 0; k < 128; ++k) text += std::to_string(k + 1) + ".5 " + std::to_string(200 - k) + ".25\n";
    IscPositions out;
    ASSERT_TRUE(ParseIsc(text, out).ok());
    ASSERT_EQ(out.count, 128);
    EXPECT_EQ(out.x[127], 128.5f);
    EXPECT_EQ(out.y[127], 73.25f);
}

// The name contains a raw escape byte and two quotes. The byte must appear as the four characters
// \x1b, so that a terminal does not act on it, and the inner quotes get a backslash so that the
// end of the name stays clear.
TEST(IscParse, TheFileNameIsQuotedWithItsControlCharactersEscaped) {
    IscPositions out;
    EXPECT_EQ(ParseIsc("1 \n1\n", out, "a\x1b[31m\"b\".isc").message,
              "\"a\\x1b[31m\\\"b\\\".isc\": line 2: expected two numbers (x and y), found one");
}

TEST(IscParse, MessageWithoutAFileNameStartsWithTheLine) {
    IscPositions out;
    // The file name argument is optional; without it the message has no quoted prefix at all, not
    // an empty pair of quotes.
    EXPECT_EQ(ParseIsc("1 \n1\n", out).message, "line 2: expected two numbers (x and y), found one");
}

}  // namespace
