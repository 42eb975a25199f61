// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/io/QuotedText.h"

namespace {

TEST(QuotedPath, ShowsTheNameWholeAndNothingATerminalWouldObey) {
    const struct {
        std::string path, shown;
    } cases[] = {
        {"charges.isc", "\"charges.isc\""},
        {"/home/ana/Übungen/ε.isc", "\"/home/ana/Übungen/ε.isc\""},
        {"a\x1b[31mred.isc", "\"a\\x1b[31mred.isc\""},
        {"tab\there\nnew", "\"tab\\x09here\\x0anew\""},
        {"del\x7f", "\"del\\x7f\""},
        {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\\\ back\""},
        // C1 controls written in UTF-8 (U+009B is the one-byte CSI).
        {"c1\xc2\x9b"
         "2J",
         "\"c1\\xc2\\x9b2J\""},
        // Bytes that are not UTF-8: a lone continuation, an overlong '/', a cut sequence.
        {"x\x80y", "\"x\\x80y\""},
        {"\xc0\xaf", "\"\\xc0\\xaf\""},
        {"end\xe2\x82", "\"end\\xe2\\x82\""},
        {"", "\"\""},
        // Bidirectional controls would reorder what follows on the line: the
        // override U+202E makes "cod.exe" of "exe.doc".
        {"report\u202Ecod.exe", "\"report\\u202ecod.exe\""},
        {"a\u202Ab\u202Bc\u202Cd\u202De", "\"a\\u202ab\\u202bc\\u202cd\\u202de\""},
        {"\u2066x\u2067y\u2068z\u2069", "\"\\u2066x\\u2067y\\u2068z\\u2069\""},
        // Their neighbours are ordinary punctuation and stay.
        {"\u2029\u202F\u2065\u206A", "\"\u2029\u202F\u2065\u206A\""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedPath(c.path), c.shown) << c.path;
}

TEST(QuotedText, ShowsAtMostTheGivenBytesAndCutsOnlyBetweenCharacters) {
    const struct {
        std::string text;
        std::size_t shown;
        std::string quoted;
    } cases[] = {
        {"abcdef", 6, "\"abcdef\""},
        {"abcdefg", 6, "\"abcdef...\""},
        // A two-byte letter that would not fit whole is left out whole.
        {"abcde\u00e9", 6, "\"abcde...\""},
        {"abcd\u00e9", 6, "\"abcd\u00e9\""},
        // The escapes of what is shown count as the bytes they stand for.
        {"\x1b\x1b\x1b", 2, "\"\\x1b\\x1b...\""},
        {"\u202Ex", 3, "\"\\u202e...\""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedText(c.text, c.shown), c.quoted) << c.text;
}

}  // namespace
