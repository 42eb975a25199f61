// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Arrows of the field E = -grad V (as the probe reads it) on a coarse lattice
// over the region, for drawing over the field map.
//
// The lattice points are the centres of fine cells spaced `spacing` region
// units apart, centred in the square. An arrow is centred on its point and
// its length grows with log |E|: the strongest field on the lattice draws
// kFieldArrowLongest of the spacing, a field kFieldArrowDecades decades weaker
// or less kFieldArrowShortest of it. An arrow therefore never leaves its own
// lattice square, and neighbours never overlap. Where E vanishes there is no
// arrow.

inline constexpr int kFieldArrowSpacing = 12;  // region units
inline constexpr double kFieldArrowLongest = 0.9;
inline constexpr double kFieldArrowShortest = 0.25;
inline constexpr double kFieldArrowDecades = 3.0;

struct FieldArrow {
    double centreX = 0.0, centreY = 0.0;  // region units
    double tailX = 0.0, tailY = 0.0, headX = 0.0, headY = 0.0;
    double strength = 0.0;  // |E|, potential units per region unit
};

std::vector<FieldArrow> ComputeFieldArrows(const float* fine, int spacing = kFieldArrowSpacing);
