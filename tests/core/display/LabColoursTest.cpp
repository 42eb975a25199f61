// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/display/LabColours.h"
#include "core/display/Palette.h"

namespace {

// Pins two colour scales: signed errors run linearly from blue through white to red, and residuals
// run logarithmically along Viridis. The expected residual colours come from ValueColor, so those
// cases test the scale and not the palette's entries.
constexpr Rgb kWhite{247, 247, 247};
constexpr Rgb kBlue{33, 102, 172};
constexpr Rgb kRed{178, 24, 43};

Rgb Viridis(float t) { return *ValueColor(PaletteViridis, t); }

TEST(ErrorColour, IsWhiteAtZeroAndRunsToBlueBelowAndRedAbove) {
    struct Case {
        double error, largest;
        Rgb expected;
    };
    // Halfway to red is (212.5, 135.5, 145), and the halves round up to give {213, 136, 145}.
    const Case cases[] = {
        {0.0, 1e-3, kWhite},
        {1e-3, 1e-3, kRed},
        {-1e-3, 1e-3, kBlue},
        {5e-3, 1e-3, kRed},  // beyond the range: the end colour
        {-5e-3, 1e-3, kBlue},
        {0.5, 1.0, {213, 136, 145}},  // halfway from white to red
        {-0.5, 1.0, {140, 175, 210}},
        {0.3, 0.0, kWhite},  // a grid without error
        {std::numeric_limits<double>::quiet_NaN(), 1.0, kWhite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorColour(c.error, c.largest), c.expected) << c.error << " of " << c.largest;
}

TEST(ResidualColour, SpansSixDecadesBelowTheLargestOnViridis) {
    struct Case {
        double residual, largest;
        Rgb expected;
    };
    // 2e-3 of 2 is 1e-3, three of the six decades down, so it sits at 1 - 3/6 = 0.5. Nine decades
    // down, a zero residual and a zero largest all take the low end.
    const Case cases[] = {
        {2.0, 2.0, Viridis(1.0f)},  {2e-3, 2.0, Viridis(0.5f)}, {2e-6, 2.0, Viridis(0.0f)},
        {2e-9, 2.0, Viridis(0.0f)}, {0.0, 2.0, Viridis(0.0f)},  {1.0, 0.0, Viridis(0.0f)},
    };
    for (const Case& c : cases) EXPECT_EQ(ResidualColour(c.residual, c.largest), c.expected) << c.residual;
    // If both ends of the lower half had one colour, the cases above could not tell a right
    // position from a clamped one.
    EXPECT_NE(Viridis(0.5f), Viridis(0.0f));
}

}  // namespace
