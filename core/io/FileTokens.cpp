// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileTokens.h"

#include "core/io/QuotedText.h"

// Trims the lines that the configuration parsers cut up, and shortens tokens for their messages,
// either quoted or as the file has them.
std::string_view TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

std::string QuotedToken(std::string_view token) {
    // As long as the reader cuts the tokens of positions.
    constexpr std::size_t kShown = 24;
    return QuotedText(token, kShown);
}

std::string AsWritten(std::string_view token) {
    constexpr std::size_t kShown = 40;
    // A token of 41 characters shows its first 40 and "...".
    return token.size() > kShown ? std::string(token.substr(0, kShown)) + "..." : std::string(token);
}
