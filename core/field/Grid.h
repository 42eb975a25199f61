// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sizes of the potential and field grids over the 202 x 202 region.

// Coarse grids: 101 x 101 cells at a spacing of 2; cell (i, j) is element
// i * 101 + j, the first index following x.
inline constexpr int kCoarseSide = 101;
inline constexpr int kCoarseCells = kCoarseSide * kCoarseSide;

// Fine grids: 202 x 202 cells at a spacing of 1; cell (R, C) is element
// R * 202 + C and is drawn at pixel x = R, y = C. Fine cell (2i, 2j) carries
// coarse cell (i, j).
inline constexpr int kFineSide = 202;
inline constexpr int kFineCells = kFineSide * kFineSide;
