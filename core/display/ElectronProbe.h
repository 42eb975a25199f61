// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the probe reads over the electron-charges map: which electron the
// pointer is on, and how far that electron is from its nearest neighbour.

// The dot of an electron covers about 4.4 region units around its cell at
// every zoom; a pointer this close counts as on it.
inline constexpr double kElectronProbeRadius = 5.0;

// The index of the electron (of the n at x, y) nearest to the position when
// it lies within `within` region units of it, else -1; the lower index wins
// a tie.
int ElectronNear(const float* x, const float* y, int n, double px, double py, double within = kElectronProbeRadius);

// The distance from electron k to the nearest other one; infinity when it is
// alone.
double NearestNeighbourDistance(const float* x, const float* y, int n, int k);
