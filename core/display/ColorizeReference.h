// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The plain per-pixel colouring loop, one value at a time through the
// palette's rule: the definition ColorizeFineGrid is tested against and the
// baseline of its benchmark. Same layout and colours as ColorizeFineGrid.
void ColorizeFineGridReference(const float* grid, int palette, std::uint32_t* out);
