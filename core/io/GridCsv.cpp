// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/GridCsv.h"

#include <charconv>

#include "core/field/Grid.h"

// Turns numbers and square grids into CSV text through std::to_chars, which ignores the locale.
// Both grid writers put the second index on the outer loop, so a line of text gathers elements one
// whole side apart in memory.
std::string NineDigits(double value) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 9);
    return std::string(buf, r.ptr);
}

std::string FormatGridCsv(const float* grid) {
    std::string text;
    // Room for about twelve characters a value, comma included; longer text still fits, as the
    // string grows.
    text.reserve(static_cast<std::size_t>(kFineCells) * 12);
    for (int y = 0; y < kFineSide; ++y) {
        for (int x = 0; x < kFineSide; ++x) {
            if (x > 0) text += ',';
            text += NineDigits(grid[x * kFineSide + y]);
        }
        text += '\n';
    }
    return text;
}

std::string FormatCoarseGridCsv(const double* grid) {
    std::string text;
    for (int j = 0; j < kCoarseSide; ++j) {
        for (int i = 0; i < kCoarseSide; ++i) {
            if (i > 0) text += ',';
            text += NineDigits(grid[i * kCoarseSide + j]);
        }
        text += '\n';
    }
    return text;
}
