// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CChargeSystem;

// ionoscape-cli polish: polishes the system's positions and puts the end in
// force (the best configuration follows, as in the desktop program). Returns
// the report lines "energy-before", "energy-after" and "iterations".
std::string PolishAndReport(CChargeSystem& system);
