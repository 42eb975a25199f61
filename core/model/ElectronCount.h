// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Region.h"

// The electron count the per-electron arrays are indexed with: the settings'
// count held to 1 to MAX_ELECTRONS. The writers of the settings keep it there;
// this makes sure that a count which slipped past them still cannot reach
// beyond the arrays, whatever entry of the simulation it meets.
inline int ElectronsInUse(int settingsCount) {
    if (settingsCount < 1) return 1;
    if (settingsCount > MAX_ELECTRONS) return MAX_ELECTRONS;
    return settingsCount;
}
