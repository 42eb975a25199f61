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
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedPath(c.path), c.shown) << c.path;
}

}  // namespace
