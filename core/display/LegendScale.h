// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The numbers of a map's legend: the ticks of a colour bar from 0 up, their
// text, and where a palette's colours stop following the value.

// Ticks for a bar from 0 to top (top > 0): 0 and the multiples of one step, a
// step of 1, 2, 2.5 or 5 times a power of ten, the smallest step giving at
// most maxTicks ticks up to top. None for a top that is not a positive
// number.
std::vector<double> LegendTicks(double top, int maxTicks);

// A tick's text: at most three significant digits, without trailing zeros,
// fixed notation from 0.001 to below 10000 ("0", "0.25", "1.02", "101"),
// otherwise with an exponent ("1.5e-05").
std::string LegendNumber(double value);

// The value above which the palette's colours no longer follow the value:
// 1.024 for a banded palette (above level 255 its colours wrap or saturate),
// 1 for a listed one (the end colour: clipped).
double PaletteFaithfulTop(int palette);

// How the legend names what the map shows above that value: "wraps" (the
// gray scales, Radioactive), "white" (Spectrum), "unpainted" (Earth) or
// "clipped" (the listed palettes).
const char* BeyondTopWord(int palette);
