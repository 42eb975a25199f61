// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/settings/Region.h"
#include "core/settings/RelaxMethod.h"

// The one line a saved picture carries: what made the map.
struct CaptionFacts {
    int electrons = 0;
    WallCharges walls{};
    RelaxMethod method = RelaxMethod::DirectSor;
    int steps = 0;  // relaxation steps of the run
    float meanChange = 0.0f;
    float omega = kOverRelaxationFactor;  // named for the methods that take it
};

// "9 electrons, walls T 10 B 10 L 10 R 10, Jacobi (Direct+SOR), 412 steps, mean change
// 0.000498", whatever the process locale, in UTF-8: a no-break space (U+00A0)
// joins each number to the word it belongs to, so a wrapped caption never
// parts "412" from "steps".
std::string CaptionText(const CaptionFacts& facts);
