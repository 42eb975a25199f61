// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The pieces of a line of a configuration file, and how its messages show them.

// What separates the words of a line.
inline constexpr std::string_view kBlanks = " \t";

// The line without the blanks at its ends.
std::string_view TrimBlanks(std::string_view s);

// A token as the user may see it in a message: quoted, short, and with
// anything that is not printable escaped.
std::string QuotedToken(std::string_view token);

// A number as the file writes it: the user finds it again in the file, and a
// value that rounds onto a wall as a float is not shown as the wall.
std::string AsWritten(std::string_view token);
