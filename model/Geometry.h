#pragma once

// Sizes shared by the simulation, the grids and the views. The region is the
// square 0 to 202 on both axes, x to the right and y downward.
inline constexpr int MAX_ELECTRONS = 128;
inline constexpr float kRegionSize = 202.0f;

// Coarse grids: 101 x 101 cells at a spacing of 2; cell (i, j) is element
// i * 101 + j, the first index following x.
inline constexpr int kCoarseSide = 101;
inline constexpr int kCoarseCells = kCoarseSide * kCoarseSide;

// Fine grids: 202 x 202 cells at a spacing of 1; cell (R, C) is element
// R * 202 + C and is drawn at pixel x = R, y = C.
inline constexpr int kFineSide = 202;
inline constexpr int kFineCells = kFineSide * kFineSide;
