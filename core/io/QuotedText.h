// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text as messages show it: in double quotes, with anything a terminal could
// take as a command shown as an escape instead of passed on. Control
// characters (C0, DEL, and C1 written in UTF-8), bytes that are not UTF-8 and
// the quote and backslash themselves are escaped (\x1b, \", \\); the
// bidirectional controls U+202A to U+202E and U+2066 to U+2069, which would
// reorder the rest of the line as it is displayed, are shown as \u202e and the
// like; letters of any script stay as they are.

// A file name, whole.
std::string QuotedPath(std::string_view path);

// A text echoed back (a command-line argument, a token of a file): at most
// shownBytes of it, cut at the end of a character, and "..." after a cut.
std::string QuotedText(std::string_view text, std::size_t shownBytes);
