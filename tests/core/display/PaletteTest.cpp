// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "core/field/Grid.h"
#include "core/display/Palette.h"

namespace {

// Checks the way from a grid value to a pixel, layer by layer. ValueToLevel makes a value a whole
// level, PaletteColor colours a level, ValueColor colours a value, and ColorizeFineGrid does this
// for a whole grid. Banded palettes colour by level, listed ones by the value itself. The lower
// layers are pinned to literal numbers, so the last test can use them as the reference for the
// pixels.
TEST(ValueToLevel, TruncatesValueTimes250) {
    struct Case {
        float value;
        int level;
    };
    // Truncation goes towards zero, so level 0 reaches to both sides of it: -0.0039 * 250 = -0.975
    // gives 0, and only -0.004 gives -1. On the positive side 0.999 * 250 = 249.75 stays at 249.
    const Case cases[] = {
        {0.0f, 0},    {1.0f, 250},   {0.999f, 249}, {0.5f, 125},   {2.0f, 500},
        {-0.001f, 0}, {-0.0039f, 0}, {-0.004f, -1}, {-1.0f, -250}, {101.0f, 25250},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueToLevel(c.value), c.level) << c.value;
}

// Beyond what the grids hold: a non-number is level 0 and levels outside the
// int range are clamped to it.
TEST(ValueToLevel, NonNumbersAndHugeValuesHaveFixedLevels) {
    // C++ leaves the conversion of a NaN or an out-of-range float to int undefined, so these
    // results have to be settled before any cast.
    EXPECT_EQ(ValueToLevel(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(ValueToLevel(1.0e30f), INT_MAX);
    EXPECT_EQ(ValueToLevel(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(ValueToLevel(-1.0e30f), INT_MIN);
    EXPECT_EQ(ValueToLevel(-std::numeric_limits<float>::infinity()), INT_MIN);
}

// With painted false the palette must return no colour at all, and the colour field is not looked
// at.
struct Sample {
    int palette;
    int level;
    bool painted;
    Rgb colour;
};

// The samples sit on both sides of the band edges and where a channel wraps at 256. Gray at level
// 500 shows 500 - 256 = 244, and at -1 it shows 255. In the Spectrum band from 200 blue is 143 + 3
// * (level - 200): 254 at level 237, then 257 wraps to 1 at 238. From level 256 on Spectrum stays
// white, while Earth has no colour.
const Sample kSamples[] = {
    {PaletteGrayScale, 0, true, {0, 0, 0}},
    {PaletteGrayScale, 125, true, {125, 125, 125}},
    {PaletteGrayScale, 250, true, {250, 250, 250}},
    {PaletteGrayScale, 256, true, {0, 0, 0}},
    {PaletteGrayScale, 500, true, {244, 244, 244}},
    {PaletteGrayScale, -1, true, {255, 255, 255}},
    {PaletteGrayScaleInverse, 0, true, {255, 255, 255}},
    {PaletteGrayScaleInverse, 125, true, {130, 130, 130}},
    {PaletteGrayScaleInverse, 250, true, {5, 5, 5}},
    {PaletteGrayScaleInverse, -1, true, {0, 0, 0}},
    {PaletteRadioactive, 0, true, {70, 160, 0}},
    {PaletteRadioactive, 79, true, {149, 239, 79}},
    {PaletteRadioactive, 80, true, {130, 0, 130}},
    {PaletteRadioactive, 169, true, {219, 0, 219}},
    {PaletteRadioactive, 170, true, {255, 0, 0}},
    {PaletteRadioactive, 250, true, {255, 80, 0}},
    {PaletteRadioactive, 500, true, {255, 74, 0}},
    {PaletteRadioactive, -1, true, {69, 159, 255}},
    {PaletteSpectrum, 0, true, {0, 0, 255}},
    {PaletteSpectrum, 19, true, {38, 38, 255}},
    {PaletteSpectrum, 20, true, {20, 255, 20}},
    {PaletteSpectrum, 40, true, {255, 40, 255}},
    {PaletteSpectrum, 80, true, {255, 80, 80}},
    {PaletteSpectrum, 149, true, {255, 149, 149}},
    {PaletteSpectrum, 150, true, {30, 255, 255}},
    {PaletteSpectrum, 199, true, {39, 255, 255}},
    {PaletteSpectrum, 200, true, {255, 255, 143}},
    {PaletteSpectrum, 237, true, {255, 255, 254}},
    {PaletteSpectrum, 238, true, {255, 255, 1}},
    {PaletteSpectrum, 250, true, {255, 255, 37}},
    {PaletteSpectrum, 256, true, {255, 255, 255}},
    {PaletteSpectrum, 500, true, {255, 255, 255}},
    {PaletteSpectrum, -1, true, {254, 254, 255}},
    {PaletteEarth, 0, true, {0, 0, 200}},
    {PaletteEarth, 69, true, {69, 69, 200}},
    {PaletteEarth, 70, true, {40, 40, 255}},
    {PaletteEarth, 99, true, {69, 69, 255}},
    {PaletteEarth, 100, true, {170, 140, 105}},
    {PaletteEarth, 149, true, {219, 189, 154}},
    {PaletteEarth, 150, true, {0, 150, 0}},
    {PaletteEarth, 250, true, {0, 250, 0}},
    {PaletteEarth, 255, true, {0, 255, 0}},
    {PaletteEarth, 256, false, {}},
    {PaletteEarth, 500, false, {}},
    {PaletteEarth, -1, true, {255, 255, 200}},
    {kPaletteCount, 100, false, {}},  // not a palette
};

// The listed palettes colour the value itself: the nearest of their 256
// entries, a tie going up, the end colours beyond [0, 1].
TEST(ValueColor, ListedPalettesTakeTheNearestEntry) {
    struct Case {
        int palette;
        float value;
        Rgb colour;
    };
    // 127.4 rounds down to entry 127, the neighbour of the middle entry, so the two cases tell the
    // entries apart. A non-number takes the first entry, as values below 0 do.
    const Case cases[] = {
        {PaletteViridis, 0.0f, {68, 1, 84}},
        {PaletteViridis, 1.0f, {253, 231, 37}},
        {PaletteViridis, 0.5f, {33, 145, 140}},  // 127.5 rounds up to entry 128
        {PaletteViridis, 127.4f / 255.0f, {33, 144, 141}},
        {PaletteViridis, -0.3f, {68, 1, 84}},
        {PaletteViridis, 2.0f, {253, 231, 37}},
        {PaletteViridis, std::numeric_limits<float>::infinity(), {253, 231, 37}},
        {PaletteViridis, std::numeric_limits<float>::quiet_NaN(), {68, 1, 84}},
        {PaletteCividis, 0.0f, {0, 34, 78}},
        {PaletteCividis, 1.0f, {254, 232, 56}},
        {PaletteCividis, 0.5f, {125, 124, 120}},
        {PaletteCividis, 101.0f, {254, 232, 56}},
    };
    for (const Case& c : cases) {
        const std::optional<Rgb> colour = ValueColor(c.palette, c.value);
        // The next check dereferences the optional, so an empty one has to end the test here.
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(*colour, c.colour) << PaletteName(c.palette) << " " << c.value << ": (" << int(colour->red) << ", "
                                     << int(colour->green) << ", " << int(colour->blue) << ")";
    }
    // The half-way points are (k + 0.5) / 255, and one float step decides: 0.5 * 255 = 127.5 goes
    // up to 128, the next float below stays at 127.
    EXPECT_EQ(ListedIndex(0.5f), 128);
    EXPECT_EQ(ListedIndex(std::nextafter(0.5f, 0.0f)), 127);
    EXPECT_EQ(ListedIndex(0.5f / 255.0f), 1);
    EXPECT_EQ(ListedIndex(std::nextafter(0.5f / 255.0f, 0.0f)), 0);
}

// The banded palettes keep their level rule when reached by value; a listed
// palette given a level colours the level's value.
TEST(ValueColor, BandedPalettesGoThroughTheLevel) {
    // The loop relies on the banded palettes being numbered from 0 with Earth as the last. At 2.0,
    // level 500, Earth has no colour on either path, and two empty optionals compare equal.
    for (int palette = 0; palette <= PaletteEarth; ++palette)
        for (float value : {0.0f, 0.5f, 1.0f, 2.0f, -0.004f})
            EXPECT_EQ(ValueColor(palette, value), PaletteColor(palette, ValueToLevel(value)))
                << palette << " " << value;
    // A level stands for level / 250, so 125 is the value 0.5 and 250 is 1.
    EXPECT_EQ(PaletteColor(PaletteViridis, 125), ValueColor(PaletteViridis, 0.5f));
    EXPECT_EQ(PaletteColor(PaletteCividis, 250), ValueColor(PaletteCividis, 1.0f));
    EXPECT_FALSE(ValueColor(kPaletteCount, 0.5f).has_value());
    EXPECT_FALSE(ValueColor(-1, 0.5f).has_value());
}

TEST(PaletteName, NamesTheSevenPalettes) {
    const char* const names[] = {"Gray Scale", "Gray Scale Inverse", "Radioactive", "Spectrum", "Earth", "Viridis",
                                 "Cividis"};
    for (int p = 0; p < kPaletteCount; ++p) EXPECT_STREQ(PaletteName(p), names[p]);
    // The first number past the palettes gives an empty string, not a null pointer.
    EXPECT_STREQ(PaletteName(kPaletteCount), "");
    EXPECT_FALSE(IsListedPalette(PaletteEarth));
    EXPECT_TRUE(IsListedPalette(PaletteViridis));
    EXPECT_TRUE(IsListedPalette(PaletteCividis));
}

TEST(PaletteColor, SampleColours) {
    for (const Sample& s : kSamples) {
        const std::optional<Rgb> colour = PaletteColor(s.palette, s.level);
        ASSERT_EQ(colour.has_value(), s.painted) << "palette " << s.palette << " level " << s.level;
        if (s.painted) {
            EXPECT_EQ(*colour, s.colour) << "palette " << s.palette << " level " << s.level << ": (" << int(colour->red)
                                         << ", " << int(colour->green) << ", " << int(colour->blue) << ")";
        }
    }
}

// Packs a colour as 0xAARRGGBB with full alpha: {250, 250, 250} becomes 0xFFFAFAFA.
constexpr std::uint32_t Pixel(Rgb c) {
    return 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
}

// This indexes the grid, which keeps the cells of one x together. The picture keeps the pixels of
// one y together, so the same index into it would reach the mirrored pixel.
int Fine(int x, int y) { return x * kFineSide + y; }

// Grid element x * 202 + y lands at pixel (x, y), which is out[y * 202 + x].
TEST(ColorizeFineGrid, GridColumnsBecomePictureColumns) {
    std::vector<float> grid(kFineCells, 0.0f);
    // The lit cell lies off the diagonal, so a picture with rows and columns swapped would show it
    // at (150, 3) and fail. Value 1 is level 250, or 0xFA in each channel.
    grid[Fine(3, 150)] = 1.0f;
    std::vector<std::uint32_t> out(kFineCells, 0u);
    ColorizeFineGrid(grid.data(), PaletteGrayScale, out.data());
    for (int y = 0; y < kFineSide; ++y) {
        for (int x = 0; x < kFineSide; ++x) {
            const std::uint32_t expected = (x == 3 && y == 150) ? 0xFFFAFAFAu : 0xFF000000u;
            ASSERT_EQ(out[y * kFineSide + x], expected) << x << ", " << y;
        }
    }
}

// Every pixel is the palette's colour of its value (for a banded palette the
// colour of the value's level); where Earth has none the pixel shows the fixed
// unpainted colour.
TEST(ColorizeFineGrid, EveryPaletteAgreesWithPaletteColor) {
    std::vector<float> grid(kFineCells);
    // The values run from -0.2 to 1.199 in steps of 0.001, four to a level, and so pass 1.024,
    // where Earth stops painting.
    for (int p = 0; p < kFineCells; ++p) grid[p] = static_cast<float>(p % 1400) * 0.001f - 0.2f;
    // The non-number and the far too large value sit at mirrored cells, so swapping x and y would
    // exchange their colours.
    grid[Fine(5, 6)] = std::numeric_limits<float>::quiet_NaN();
    grid[Fine(6, 5)] = 101.0f;
    std::vector<std::uint32_t> out(kFineCells);
    for (int palette = 0; palette < kPaletteCount; ++palette) {
        ColorizeFineGrid(grid.data(), palette, out.data());
        for (int x = 0; x < kFineSide; ++x) {
            for (int y = 0; y < kFineSide; ++y) {
                const float value = grid[Fine(x, y)];
                const std::uint32_t pixel = out[y * kFineSide + x];
                ASSERT_EQ(pixel, Pixel(ValueColor(palette, value).value_or(kUnpaintedColor)))
                    << "palette " << palette << " at " << x << ", " << y;
                // A listed palette would fail the check by level: 0.003 is level 0, which takes
                // entry 0, but the value itself is nearest to entry 1, as 0.003 * 255 = 0.765.
                if (IsListedPalette(palette)) continue;
                const std::optional<Rgb> colour = PaletteColor(palette, ValueToLevel(value));
                ASSERT_EQ(pixel, Pixel(colour.value_or(kUnpaintedColor)))
                    << "palette " << palette << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
