// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/display/Caption.h"
#include "core/display/LegendScale.h"
#include "core/display/Palette.h"

namespace {

// Checks what is written around a colour map: the legend's tick positions, the text of its
// numbers, the highest value each palette shows faithfully, and the caption. Texts are compared
// exactly, ticks within 1e-12, because steps such as 0.2 have no exact binary form.
TEST(LegendTicks, ZeroAndNiceStepsUpToTheTop) {
    struct Case {
        double top;
        int maxTicks;
        std::vector<double> ticks;
    };
    // The expected step is the smallest 2, 2.5 or 5 times a power of ten that needs no more than
    // maxTicks ticks, zero included. For a top of 1 and 5 ticks, 0.2 would need six, so 0.25 is
    // taken. The last tick may stay below the top: 101 ends at 100.
    const Case cases[] = {
        {1.0, 6, {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}},
        {1.0, 5, {0.0, 0.25, 0.5, 0.75, 1.0}},
        {1.0, 3, {0.0, 0.5, 1.0}},
        {2.0, 6, {0.0, 0.5, 1.0, 1.5, 2.0}},
        {101.0, 6, {0.0, 20.0, 40.0, 60.0, 80.0, 100.0}},
        {0.0123, 5, {0.0, 0.0025, 0.005, 0.0075, 0.01}},
        {0.0123, 3, {0.0, 0.005, 0.01}},
        {0.9, 6, {0.0, 0.2, 0.4, 0.6, 0.8}},
    };
    for (const Case& c : cases) {
        const std::vector<double> ticks = LegendTicks(c.top, c.maxTicks);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.top << " / " << c.maxTicks;
        for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], c.ticks[k], 1e-12) << c.top;
    }
    // Without a positive, finite top there is no scale, and the list is empty rather than a lone
    // zero.
    EXPECT_TRUE(LegendTicks(0.0, 5).empty());
    EXPECT_TRUE(LegendTicks(-1.0, 5).empty());
    EXPECT_TRUE(LegendTicks(std::numeric_limits<double>::quiet_NaN(), 5).empty());
    EXPECT_TRUE(LegendTicks(std::numeric_limits<double>::infinity(), 5).empty());
}

TEST(LegendNumber, ThreeSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.6000000000000001 is what 3 * 0.2 gives in doubles, and the rounding hides it. Very small
    // numbers and those too long for three digits switch to an exponent, while 0.00498 stays
    // plain.
    const Case cases[] = {
        {0.0, "0"},
        {0.25, "0.25"},
        {1.0, "1"},
        {1.024, "1.02"},
        {101.0, "101"},
        {0.2, "0.2"},
        {0.6000000000000001, "0.6"},
        {0.00498, "0.00498"},
        {1.5e-5, "1.5e-05"},
        {12345.0, "1.23e+04"},
        {-0.5, "-0.5"},
        {2.5, "2.5"},
        {0.0123, "0.0123"},
    };
    for (const Case& c : cases) EXPECT_EQ(LegendNumber(c.value), c.text) << c.value;
}

TEST(PaletteFaithfulTop, BandedPalettesWrapListedOnesClip) {
    const char* const words[] = {"wraps", "wraps", "wraps", "white", "unpainted", "clipped", "clipped"};
    for (int p = 0; p < kPaletteCount; ++p) {
        // 1.024 is 256 / 250, the value of level 256, the first that no longer fits a colour byte.
        // Listed palettes reach their last entry at 1.
        EXPECT_EQ(PaletteFaithfulTop(p), IsListedPalette(p) ? 1.0 : 1.024) << p;
        EXPECT_STREQ(BeyondTopWord(p), words[p]) << p;
    }
}

// A number and its word are joined by a no-break space (written "~" in the
// expected texts), so a wrapped caption keeps them on one line.
TEST(CaptionText, NamesWhatMadeTheMap) {
    const auto spaced = [](std::string text) {
        std::string out;
        // The no-break space takes two bytes in UTF-8, so it has to be appended as a string, not
        // as a single char.
        for (char c : text) out += c == '~' ? std::string("\u00a0") : std::string(1, c);
        return out;
    };
    EXPECT_EQ(CaptionText({9, {10.0f, 10.0f, 10.0f, 10.0f}, RelaxMethod::DirectSor, 412, 0.000498f}),
              spaced("9~electrons, walls T~10 B~10 L~10 R~10, Jacobi (Direct+SOR), 412~steps, mean change~0.000498"));
    // A count of one takes the singular, for electrons and for steps alike.
    EXPECT_EQ(CaptionText({1, {0.0f, 2.5f, 198.0f, 10000.0f}, RelaxMethod::Directional, 1, 1.5e-7f}),
              spaced("1~electron, walls T~0 B~2.5 L~198 R~10000, SOR \u03c9 = 1.3 (Directional), 1~step, mean "
                     "change~1.5e-07"));
    EXPECT_EQ(CaptionText({2, {10.0f, 10.0f, 10.0f, 10.0f}, RelaxMethod::Normal, 3, 0.5f}),
              spaced("2~electrons, walls T~10 B~10 L~10 R~10, Gauss-Seidel (Normal), 3~steps, mean change~0.5"));
    // A method at another factor is named with it; one without a list text of
    // its own by its standard name alone.
    CaptionFacts lab{5, {0.0f, 0.0f, 0.0f, 0.0f}, RelaxMethod::RedBlack, 20, 1e-6f, 1.9f};
    EXPECT_EQ(CaptionText(lab),
              spaced("5~electrons, walls T~0 B~0 L~0 R~0, Red-black SOR \u03c9 = 1.9, 20~steps, mean change~1e-06"));
}

}  // namespace
