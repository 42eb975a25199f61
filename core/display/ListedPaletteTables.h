// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/display/Palette.h"

// The published 256-entry tables of the listed palettes, entry k standing for
// the value k / 255.
inline constexpr int kListedEntries = 256;
extern const Rgb kViridisTable[kListedEntries];
extern const Rgb kCividisTable[kListedEntries];
