// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/Caption.h"

#include <charconv>

namespace {

// The shortest text that reads back as the same float: 10, 2.5, 10000.
std::string Shortest(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so r.ptr marks where the text ends.
    return std::string(buf, r.ptr);
}

// Three significant digits: 0.000498, 1.5e-07.
std::string ThreeDigits(float v) {
    char buf[32];
    // The general format drops trailing zeros: 0.5 stays 0.5, and 0.012345 gives 0.0123.
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 3);
    return std::string(buf, r.ptr);
}

// A caption that wraps keeps a number on the line of its unit or its wall.
constexpr char kNoBreakSpace[] = "\u00a0";

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + kNoBreakSpace + (n == 1 ? one : many);
}

std::string Wall(const char* side, float charge) { return side + (kNoBreakSpace + Shortest(charge)); }

}  // namespace

std::string CaptionText(const CaptionFacts& f) {
    return Counted(f.electrons, "electron", "electrons") + ", walls " + Wall("T", f.walls.top) + ' ' +
           Wall("B", f.walls.bottom) + ' ' + Wall("L", f.walls.left) + ' ' + Wall("R", f.walls.right) + ", " +
           DisplayName(f.method, f.omega) + ", " + Counted(f.steps, "step", "steps") + ", mean change" + kNoBreakSpace +
           ThreeDigits(f.meanChange);
}
