// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/field/Grid.h"
#include "core/io/GridCsv.h"

// Checks the CSV text of a field grid: the array is indexed x * kFineSide + y, yet y selects the
// line and x the column, so the text is the transpose of memory order.
TEST(GridCsv, PutsRowYOnLineY) {
    static float grid[kFineCells] = {};
    grid[0 * kFineSide + 1] = 0.5f;     // x = 0, y = 1
    grid[201 * kFineSide + 0] = 0.25f;  // x = 201, y = 0
    grid[3 * kFineSide + 201] = 1.0f / 3.0f;
    const std::string text = FormatGridCsv(grid);
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 5), ",0.25");
    EXPECT_EQ(lines[1].substr(0, 4), "0.5,");
    EXPECT_EQ(lines[201].substr(0, 18), "0,0,0,0.333333343,");
}

TEST(GridCsv, NineDigitsGiveEveryFloatBack) {
    // Nine significant digits identify any float, so the comparison is exact and needs no
    // tolerance.
    for (const float v : {1.0f / 3.0f, 0.0005f, 387.310303f, 1e-9f, -2.5f}) EXPECT_EQ(std::stof(NineDigits(v)), v);
    EXPECT_EQ(NineDigits(0.25), "0.25");
}
