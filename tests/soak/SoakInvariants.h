// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CChargeSystem;

// What must hold between any two steps of the program, whatever it was asked
// to do: every position in use (current and best) finite and strictly inside
// the region, every value of the potential and field grids finite. Returns a
// description of the first breach, or an empty string.
std::string FindBrokenInvariant(const CChargeSystem& system);
