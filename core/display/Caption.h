// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/settings/Region.h"

// The one line a saved picture carries: what made the map.
struct CaptionFacts {
    int electrons = 0;
    WallCharges walls{};
    int method = 0;  // 0 Direct+SOR, 1 Normal, 2 Directional
    int steps = 0;   // relaxation steps of the run
    float meanChange = 0.0f;
};

// "9 electrons, walls T 10 B 10 L 10 R 10, Direct+SOR, 412 steps, mean change
// 0.000498", whatever the process locale.
std::string CaptionText(const CaptionFacts& facts);

// The relaxation method's name as the Settings dialog lists it; "" for no
// method.
const char* MethodName(int method);
