// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/io/IscFile.h"
#include "tests/core/io/CommaLocale.h"

namespace {

// Checks the text FormatIsc produces and its way back through ParseIsc. Coordinates are written
// with six decimals, and values that would show as zero are raised to 0.000001 so that the reader
// accepts them. Neither direction may depend on the process locale.
TEST(IscFormat, WritesTheCountAndSixDecimalsPerCoordinate) {
    struct Case {
        float x, y;
        const char* text;
    };
    // The float nearest 201.99998 is about 201.999985, which is what six decimals show. 6e-7
    // reaches 0.000001 by rounding, while 0 and 4e-7 have to be lifted to it.
    const Case cases[] = {
        {100.5f, 2.25f, "1 \n100.500000 2.250000\n"},
        {201.99998f, 1.0f, "1 \n201.999985 1.000000\n"},
        {1e-6f, 0.1f, "1 \n0.000001 0.100000\n"},
        // Six decimals would show these as zero, which no reader accepts.
        {0.0f, 4e-7f, "1 \n0.000001 0.000001\n"},
        {6e-7f, 150.0f, "1 \n0.000001 150.000000\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatIsc(&c.x, &c.y, 1), c.text);
}

TEST(IscFormat, NineElectronsMakeTenLines) {
    float x[9], y[9];
    for (int k = 0; k < 9; ++k) {
        x[k] = 10.0f * static_cast<float>(k + 1);
        y[k] = 200.0f - static_cast<float>(k);
    }
    const std::string text = FormatIsc(x, y, 9);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
    EXPECT_EQ(text.substr(0, 3), "9 \n");
    // The last line is 9 + 1 + 10 characters and the line end, 21 in all, from x = 10 * 9 and y =
    // 200 - 8.
    EXPECT_EQ(text.substr(text.size() - 21), "90.000000 192.000000\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('e'), std::string::npos);
}

TEST(IscFormat, RoundTripKeepsSixDecimals) {
    // Values spread over the region, with many binary digits each.
    float x[MAX_ELECTRONS], y[MAX_ELECTRONS];
    for (int k = 0; k < MAX_ELECTRONS; ++k) {
        // x runs from 0.000001 to about 201.99 and y falls from 200 to about 1.04, so every pair
        // stays strictly inside the region.
        x[k] = 1e-6f + 201.99f * static_cast<float>(k) / 127.0f;
        y[k] = 200.0f - std::sqrt(static_cast<float>(k) * 311.7f);
    }
    IscPositions out;
    ASSERT_TRUE(ParseIsc(FormatIsc(x, y, MAX_ELECTRONS), out).ok());
    ASSERT_EQ(out.count, MAX_ELECTRONS);
    for (int k = 0; k < MAX_ELECTRONS; ++k) {
        // Half a unit in the sixth decimal, plus half a float step below 256.
        EXPECT_NEAR(out.x[k], x[k], 5e-7 + 7.7e-6) << k;
        EXPECT_NEAR(out.y[k], y[k], 5e-7 + 7.7e-6) << k;
    }
}

TEST(IscFormat, TextAndNumbersDoNotFollowTheProcessLocale) {
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be found or built";
    char probe[16];
    // snprintf follows the C locale, so this proves the comma is in force before the format is
    // tested against it.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the comma locale is in force";

    const float x = 100.5f, y = 2.25f;
    EXPECT_EQ(FormatIsc(&x, &y, 1), "1 \n100.500000 2.250000\n");
    IscPositions out;
    ASSERT_TRUE(ParseIsc("1 \n100.500000 2.250000\n", out).ok());
    EXPECT_EQ(out.x[0], 100.5f);
    EXPECT_EQ(out.y[0], 2.25f);
    // A decimal comma is refused even where the locale calls for it.
    EXPECT_FALSE(ParseIsc("1 \n100,5 2,25\n", out).ok());
}

}  // namespace
