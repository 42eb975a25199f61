// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/display/Palette.h"

// Colours of the method lab's maps of how far a relaxation still is.
//
// The error (published minus exact) has a sign and its interesting value is
// 0, so it takes a diverging palette centred on white at 0: blue below, red
// above, the two ends of ColorBrewer's RdBu, which readers with the common
// colour-vision deficiencies still tell apart. Its range is symmetric, the
// largest |error| of the map at either end. The residual spans many decades
// and is 0 only where the grid holds a cell, so it is drawn on a log scale:
// Viridis from the largest residual down six decades, anything smaller
// (and 0) at the dark end.

inline constexpr double kResidualDecades = 6.0;

// The colour of an error where the largest |error| is `largest` (0: white).
Rgb ErrorColour(double error, double largest);

// The colour of a residual where the largest is `largest`.
Rgb ResidualColour(double residual, double largest);
