// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CChargeSystem;

// What ionoscape-cli polish says: the report lines "energy-before",
// "energy-after" and "iterations"; a note for standard error when the start
// had to be moved into the box or apart; and, when the polish was refused,
// the reason instead of a report.
struct PolishOutcome {
    std::string report;
    std::string note;
    std::string refusal;
};

// Polishes the system's positions and puts the end in force (the best
// configuration follows, as in the desktop program); a refused polish changes
// nothing.
PolishOutcome PolishAndReport(CChargeSystem& system);
