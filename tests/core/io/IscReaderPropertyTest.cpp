// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/IscFile.h"
#include "tests/core/io/IscReaderProperty.h"

namespace {

using namespace std::string_literals;

// The text of a failing input as a C string literal, to paste into a test.
std::string Shown(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u >= 0x20 && u < 0x7f) {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
            out += "\"\"";  // so a following hex digit is not taken into the escape
        }
    }
    return out + "\"";
}

// Files whose written form a person can work out: six decimals of the float
// each number narrows to, and "0.000001" for what six decimals would show as 0.
TEST(IscReaderProperty, AcceptedFilesAreWrittenBackAsTheyWereRead) {
    struct Case {
        std::string text, written;
    };
    const Case cases[] = {
        {"1 \n100.500000 2.250000\n", "1 \n100.500000 2.250000\n"},
        // The smallest float and the largest one below the wall.
        {"1\n1e-45 201.99998\n", "1 \n0.000001 201.999985\n"},
        // Half a unit in the sixth decimal narrows to just below it.
        {"1\n0.0000005 1.0000005\n", "1 \n0.000001 1.000000\n"},
        // Around 8 the float step doubles: one side rounds to 8, the other up to the next step.
        {"1\n7.99999995 8.0000005\n", "1 \n8.000000 8.000001\n"},
        {"2 \r\n1e1 +2.5E1\r\n\t3   4 \r\n", "2 \n10.000000 25.000000\n3.000000 4.000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Shown(c.text));
        EXPECT_EQ(isc_property::Check(c.text), "");
        IscPositions out;
        ASSERT_TRUE(ParseIsc(c.text, out).ok());
        EXPECT_EQ(FormatIsc(out.x, out.y, out.count), c.written);
    }
}

// A number as a person or another program may write one, often near a
// boundary of the reader.
std::string RandomNumber(std::mt19937& random) {
    static const char* const kNumbers[] = {"0",    "1",   "202", "201.99999", "1e-45", "0.0000005", "-3",
                                           "+7.5", "1e2", "nan", "inf",       "1e400", "0x10",      "3,5",
                                           ".5",   "5.",  "-0",  "99.999999", "1e-7",  "128",       "129"};
    if (random() % 2) return kNumbers[random() % std::size(kNumbers)];
    std::uniform_real_distribution<double> wide(-10.0, 212.0);
    return std::to_string(wide(random));
}

// Random bytes: some drawn from the whole range, some from the characters
// numbers are made of, and some as lines of random numbers, so that many of
// them get past the first line and some are accepted.
std::string RandomText(std::mt19937& random, int flavour) {
    std::string text;
    const std::size_t length = random() % 200;
    switch (flavour) {
    case 0:
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(random() & 0xff);
        break;
    case 1: {
        const std::string_view numberish = "0123456789 .\t\r\n-+eE";
        if (random() % 2) text = std::to_string(1 + random() % 4) + " \n";
        for (std::size_t i = 0; i < length; ++i) text += numberish[random() % numberish.size()];
        break;
    }
    default: {
        const int lines = 1 + static_cast<int>(random() % 6);
        text = std::to_string(random() % 6) + (random() % 2 ? " " : "") + (random() % 4 ? "\n" : "\r\n");
        for (int line = 0; line < lines; ++line) {
            const int numbers = random() % 8 == 0 ? static_cast<int>(random() % 4) : 2;
            for (int k = 0; k < numbers; ++k) {
                if (k) text += ' ';
                text += RandomNumber(random);
            }
            text += random() % 4 ? "\n" : "\r\n";
        }
        break;
    }
    }
    return text;
}

TEST(IscReaderProperty, HoldsForRandomText) {
    std::mt19937 random(20261218);
    for (int round = 0; round < 30000; ++round) {
        const std::string text = RandomText(random, round % 3);
        ASSERT_EQ(isc_property::Check(text), "") << Shown(text);
    }
}

// A file the program could have written, for any arrangement in the region,
// including the smallest coordinates and the largest below the wall.
std::string WrittenFile(std::mt19937& random) {
    const float edges[] = {1e-45f, 4.9e-7f, 5e-7f, 1e-6f, 0.5f, 7.9999995f, 8.0f, 201.99998f};
    std::uniform_real_distribution<float> anywhere(0.0f, kRegionSize);
    const int n = 1 + static_cast<int>(random() % MAX_ELECTRONS);
    float x[MAX_ELECTRONS], y[MAX_ELECTRONS];
    for (int k = 0; k < n; ++k) {
        x[k] = random() % 4 == 0 ? edges[random() % std::size(edges)] : anywhere(random);
        y[k] = random() % 4 == 0 ? edges[random() % std::size(edges)] : anywhere(random);
    }
    std::string text = FormatIsc(x, y, n);
    if (random() % 3 == 0) {  // as written with CRLF line ends
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.insert(at, 1, '\r');
    }
    return text;
}

// One random edit of the kinds that damage files: a changed, inserted or lost
// byte, a token that sits at a boundary of the reader, a lost, doubled or cut
// line, or a different count.
void Mutate(std::string& text, std::mt19937& random) {
    static const std::string kTokens[] = {
        "0",   "202",  "201.99999", "1e-45", "1e-46", "0.0000005", "1e39", "1e400",
        "nan", "-inf", "+",         "-0",    "\r",    "\n",        "\r\n", " ",
        "\t",  "\0"s,  "\x7f",      "\xff",  "129 ",  "128 ",      "1 ",   std::string(1100, '1'),
    };
    const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    switch (random() % 7) {
    case 0:
        if (at < text.size()) text[at] = static_cast<char>(random() & 0xff);
        break;
    case 1: text.insert(at, 1, "0123456789 .\n-e"[random() % 15]); break;
    case 2:
        if (at < text.size()) text.erase(at, 1 + random() % 8);
        break;
    case 3: text.insert(at, kTokens[random() % std::size(kTokens)]); break;
    case 4: {  // a line lost or doubled
        const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
        const std::size_t end = text.find('\n', from);
        const std::size_t to = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(from, to - from);
        if (random() % 2)
            text.erase(from, to - from);
        else
            text.insert(from, line);
        break;
    }
    case 5: text.resize(at); break;  // cut off
    default: {                       // another count on the first line
        const std::size_t eol = text.find('\n');
        text.replace(0, eol == std::string::npos ? text.size() : eol, std::to_string(random() % 131) + " ");
        break;
    }
    }
}

TEST(IscReaderProperty, HoldsForDamagedWrittenFiles) {
    std::mt19937 random(4242);
    for (int round = 0; round < 4000; ++round) {
        std::string text = WrittenFile(random);
        ASSERT_EQ(isc_property::Check(text), "") << Shown(text);
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) Mutate(text, random);
        ASSERT_EQ(isc_property::Check(text), "") << Shown(text);
    }
}

}  // namespace
