// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A file name as messages show it: in double quotes, whole, with anything a
// terminal could take as a command shown as an escape instead of passed on.
// Control characters (C0, DEL, and C1 written in UTF-8), bytes that are not
// UTF-8 and the quote and backslash themselves are escaped (\x1b, \", \\);
// letters of any script stay as they are.
std::string QuotedPath(std::string_view path);
