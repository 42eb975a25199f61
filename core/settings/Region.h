// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The region: the square 0 to 202 on both axes, x to the right and y
// downward; the same numbers serve as pixel coordinates in the maps.
inline constexpr float kRegionSize = 202.0f;

// The capacity of every per-electron array; the count in use is 1 to this.
inline constexpr int MAX_ELECTRONS = 128;

// The total charges the four walls carry: top along y = 0, bottom along
// y = 202, left along x = 0, right along x = 202.
struct WallCharges {
    float top, bottom, left, right;
};
