// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/Caption.h"

#include <charconv>

namespace {

// The shortest text that reads back as the same float: 10, 2.5, 10000.
std::string Shortest(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Three significant digits: 0.000498, 1.5e-07.
std::string ThreeDigits(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 3);
    return std::string(buf, r.ptr);
}

std::string Counted(int n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

}  // namespace

std::string CaptionText(const CaptionFacts& f) {
    return Counted(f.electrons, "electron", "electrons") + ", walls T " + Shortest(f.walls.top) + " B " +
           Shortest(f.walls.bottom) + " L " + Shortest(f.walls.left) + " R " + Shortest(f.walls.right) + ", " +
           DisplayName(f.method, f.omega) + ", " + Counted(f.steps, "step", "steps") + ", mean change " +
           ThreeDigits(f.meanChange);
}
