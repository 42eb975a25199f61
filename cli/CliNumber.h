#pragma once

#include <charconv>
#include <string>

// A number as the command line prints and tabulates it: nine significant
// digits (enough to give every float back exactly), whatever the locale.
inline std::string CliNumber(double v) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    return std::string(buf, r.ptr);
}
