// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Arrows of the force on a test electron, F = -grad U (as the probe reads
// it), on a coarse lattice over the region, for drawing over the potential
// and the field maps.
//
// The lattice points are the centres of fine cells spaced `spacing` region
// units apart, centred in the square. An arrow is centred on its point and
// its length is proportional to |F| up to a cap: an arrow of the cap's
// strength or stronger is kFieldArrowLongest of the spacing long, so an arrow
// never leaves its own lattice square and neighbours never overlap. The cap
// is a round number (1, 2 or 5 times a power of ten), the smallest at or
// above the kFieldArrowCapShare quantile of |F| over the lattice: the typical
// field draws a readable length, and at most a tenth of the arrows (the
// strongest, beside the electrons) are cut to the cap and marked as capped.
// Where F is weaker than kFieldArrowWeakest of the cap there is no arrow: it
// would be a dot, its direction unreadable, and the bare map says "weak".

inline constexpr int kFieldArrowSpacing = 12;  // region units
inline constexpr double kFieldArrowLongest = 0.9;
inline constexpr double kFieldArrowCapShare = 0.9;
inline constexpr double kFieldArrowWeakest = 0.1;

struct FieldArrow {
    double centreX = 0.0, centreY = 0.0;  // region units
    double tailX = 0.0, tailY = 0.0, headX = 0.0, headY = 0.0;
    double strength = 0.0;  // |F|, potential units per region unit
    bool capped = false;    // stronger than the cap, drawn at the cap's length
};

struct FieldArrows {
    std::vector<FieldArrow> arrows;
    double cap = 0.0;        // |F| drawn kFieldArrowLongest of the spacing long; 0 without arrows
    double capLength = 0.0;  // that length, region units
};

// The smallest of 1, 2 and 5 times a power of ten at or above a positive
// strength; 0 for one that is not positive and finite.
double RoundCapAbove(double strength);

// The length rule: region units for |F| under a cap drawn capLength long.
double FieldArrowLength(double strength, double cap, double capLength);

FieldArrows ComputeFieldArrows(const float* fine, int spacing = kFieldArrowSpacing);
