// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/display/ListedPaletteTables.h"
#include "core/display/Palette.h"

namespace {

// CIE L* of an sRGB colour (D65): the channels linearised, the luminance Y,
// then L* = 116 f(Y) - 16.
double Lightness(Rgb c) {
    const auto linear = [](int channel) {
        const double u = channel / 255.0;
        return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
    };
    const double y = 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
    const double f = y > 216.0 / 24389.0 ? std::cbrt(y) : (24389.0 / 27.0 * y + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

struct Listed {
    const char* name;
    int palette;
    const Rgb* table;
    Rgb first, middle, last;  // entries 0, 128 and 255 of the published table
};

const Listed kListed[] = {
    {"Viridis", PaletteViridis, kViridisTable, {68, 1, 84}, {33, 145, 140}, {253, 231, 37}},
    {"Cividis", PaletteCividis, kCividisTable, {0, 34, 78}, {125, 124, 120}, {254, 232, 56}},
};

class ListedPalette : public testing::TestWithParam<Listed> {};

TEST_P(ListedPalette, EndsAndMiddleAreThePublishedEntries) {
    const Listed& p = GetParam();
    EXPECT_EQ(p.table[0], p.first);
    EXPECT_EQ(p.table[128], p.middle);
    EXPECT_EQ(p.table[kListedEntries - 1], p.last);
    EXPECT_EQ(ValueColor(p.palette, 0.0f), p.first);
    EXPECT_EQ(ValueColor(p.palette, 0.5f), p.middle);
    EXPECT_EQ(ValueColor(p.palette, 1.0f), p.last);
}

// Lightness rises from end to end: a reader can order the values by
// brightness alone, also in print and with a colour-vision deficiency.
// Rounding the published floats to bytes leaves a few steps between
// neighbouring entries a few hundredths the wrong way, never a step of two.
TEST_P(ListedPalette, LightnessRisesMonotonically) {
    const Listed& p = GetParam();
    for (int k = 1; k < kListedEntries; ++k)
        EXPECT_GT(Lightness(p.table[k]), Lightness(p.table[k - 1]) - 0.05) << p.name << " entry " << k;
    for (int k = 2; k < kListedEntries; ++k)
        EXPECT_GT(Lightness(p.table[k]), Lightness(p.table[k - 2])) << p.name << " entry " << k;
    EXPECT_GT(Lightness(p.table[kListedEntries - 1]) - Lightness(p.table[0]), 70.0) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Tables, ListedPalette, testing::ValuesIn(kListed),
                         [](const testing::TestParamInfo<Listed>& info) { return std::string(info.param.name); });

}  // namespace
