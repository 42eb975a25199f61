// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Numbers and grids as text for other programs: nine significant digits
// (enough to give every float back exactly) whatever the process locale.
std::string NineDigits(double value);

// A 202 x 202 fine grid as CSV: line y holds the values for x = 0 to 201
// (element x * 202 + y), comma-separated, no header.
std::string FormatGridCsv(const float* grid);

// A 101 x 101 coarse grid as CSV: line j holds the values for i = 0 to 100
// (element i * 101 + j), comma-separated, no header.
std::string FormatCoarseGridCsv(const double* grid);
