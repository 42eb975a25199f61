// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Equipotential lines of the fine potential grid by marching squares.
//
// Coordinates are the region's, with fine cell (R, C) at the point (R, C); a
// picture that draws the cell as the block from (R, C) to (R + 1, C + 1) draws
// these points half a cell further on, at the blocks' centres.

struct ContourPoint {
    float x = 0.0f, y = 0.0f;
    friend bool operator==(const ContourPoint&, const ContourPoint&) = default;
};

struct ContourSegment {
    ContourPoint a, b;
};

struct ContourLevel {
    double value = 0.0;
    std::vector<ContourSegment> segments;
};

// The spacings the program offers.
inline constexpr double kContourSpacings[] = {0.05, 0.1, 0.2, 0.25};

// A spacing that would need more levels than this draws none.
inline constexpr int kMaxContourLevels = 10000;

// The lines at every multiple k * spacing of the spacing (spacing > 0) that
// the grid crosses below its largest value, lowest first; a level no square
// crosses is left out. A level at the largest value would only outline the
// cells that hold it (the electrons' cells, held at 1), parting nothing. A
// cell counts as above a level when its value is at least the level; a
// square whose corners alternate above and below takes its centre's mean to
// decide which pair of corners the lines keep apart.
std::vector<ContourLevel> ComputeContours(const float* fine, double spacing);

// A level's segments joined into lines end to end; a closed line ends on its
// first point.
std::vector<std::vector<ContourPoint>> JoinSegments(const std::vector<ContourSegment>& segments);
