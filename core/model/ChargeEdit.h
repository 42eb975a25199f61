// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class CChargeSystem;

// The user's hands on the charges: one electron moved, one added, one
// removed, as on the map; and the exact potential of the charges as they
// stand, for a map that follows a drag.
//
// Every place an edit leaves an electron at lies in the box Polish keeps (1
// to 201 in each coordinate) and at least kMinimumSeparation from every other
// electron, so the energy stays finite.
inline constexpr double kMinimumSeparation = 0.5;

// A place as an electron's position is stored, and its distances measured.
struct ElectronPlace {
    float x = 0.0f;
    float y = 0.0f;
};

// Where an electron asked to sit at (x, y) may sit: the point held to the
// box, and pushed out beside any other electron (all but `self`, -1 for a new
// one) it comes too close to. None when no such place is found near it.
std::optional<ElectronPlace> FreePlaceNear(const CChargeSystem& system, int self, double x, double y);

// Electron i goes to (x, y), or stops short beside the electron in the way.
// The energy follows; the kept minimum only when the new arrangement is as
// low (the annealing's rule); the temperature stays. False, and nothing
// changed, when i is no electron in use or no place is free.
bool MoveElectron(CChargeSystem& system, int i, double x, double y);

// A new electron at (x, y), or beside it, as the last one; the others keep
// their places, and energy, kept minimum and temperature are derived from
// the positions as for an opened file. False at 128 electrons or without
// room.
bool AddElectron(CChargeSystem& system, double x, double y);

// Electron i goes; the ones after it move up one. The same derivation as
// AddElectron. False for the last electron left or an index not in use.
bool RemoveElectron(CChargeSystem& system, int i);

// Solves the potential of the charges directly and puts it on the coarse
// and fine grids as a converged relaxation would leave them. The relaxation's
// own grids are left to be built again.
void PublishExactPotential(CChargeSystem& system);
