// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/settings/Region.h"

// The lowest energies known for 2 to 30 electrons between four walls of
// charge 0 and between four walls of charge 10, each with the arrangement
// that has it (every coordinate within 1 to 201, the box Polish keeps). The
// table (BestKnownTable.cpp) is written by scripts/best_known.sh; its energies
// are those of its positions, in double, by the formula Polish descends on
// (EnergyWithGradient), which is the program's energy.

struct BestKnownEntry {
    float walls;       // the charge of each of the four walls
    int electrons;     // 2 to 30
    double energy;     // of xy, in double
    const double* xy;  // x0, y0, x1, y1, ... (2 * electrons values)
};

extern const BestKnownEntry kBestKnownEntries[];
extern const int kBestKnownEntryCount;

// The entry for n electrons between these walls, or null: the table holds
// only equal walls of 0 or of 10.
const BestKnownEntry* FindBestKnown(const WallCharges& walls, int n);

// Within a relative kBestKnownTolerance of the entry an energy is the best
// known; the float positions of a minimum keep its energy far closer.
inline constexpr double kBestKnownTolerance = 1e-6;

enum class BestKnownStanding { None, Equal, Above, Below };

struct BestKnownComparison {
    BestKnownStanding standing = BestKnownStanding::None;  // None: no entry for these walls and count
    double energy = 0.0;                                   // of the positions, in double
    double best = 0.0;                                     // the entry's
    double difference = 0.0;                               // energy - best
};

// The energy of n positions in double (the program's energy, its sums in
// double from the float positions).
double EnergyInDouble(const float* x, const float* y, int n, const WallCharges& walls);

// How the energy of these positions, in double, stands to the entry for their
// walls and count. A non-finite energy stands Above.
BestKnownComparison CompareWithBestKnown(const float* x, const float* y, int n, const WallCharges& walls);

// The words of a comparison, with %1 for the difference; the desktop passes
// its translations.
struct BestKnownWording {
    const char* equal = "the best known";
    const char* above = "%1 above the best known";
    const char* below = "%1 below the best known";
};

// "the best known", "0.0123457 above the best known", "1.5e-05 below the best
// known" (the difference to six significant digits); empty for None.
std::string DescribeBestKnown(const BestKnownComparison& comparison, const BestKnownWording& wording = {});
