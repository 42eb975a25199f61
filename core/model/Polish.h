// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "core/settings/Region.h"

// Polish: a local descent from an arrangement to the nearest minimum of its
// energy (the walls' and the pairs' terms), every coordinate kept within
// [1, 201]. Annealing stops where the electrons no longer move much at its
// last temperature, which is near a minimum but not at one; polish finishes
// the way down with a bounded quasi-Newton method (NLopt's L-BFGS) on the
// energy and its analytic gradient in double.
//
// The optimiser runs to its end. Every evaluation that lowers the energy
// below the best so far is recorded as an iterate (rounded to float, its
// energy taken by ComputeEnergyOf as annealing does, and kept only when that
// float energy falls too), so the recorded iterates are the path downhill
// without the line search's trial points, and a replay of them never shows
// the energy rise.

inline constexpr float kPolishLow = 1.0f;
inline constexpr float kPolishHigh = 201.0f;

struct PolishResult {
    int electrons = 0;
    float energyBefore = 0.0f;  // ComputeEnergyOf of the start
    float energyAfter = 0.0f;   // of the end, never above energyBefore
    int iterations = 0;         // iterates after the start; 0 when nothing lowered the energy
    int evaluations = 0;        // energy-and-gradient evaluations the optimiser made

    // Iterate k, from 0 (the start, as given) to iterations (the end): the
    // electrons' x, their y, and the energy there.
    const float* X(int k) const { return x.data() + Offset(k); }
    const float* Y(int k) const { return y.data() + Offset(k); }
    float Energy(int k) const { return energy[static_cast<std::size_t>(k)]; }
    const float* FinalX() const { return X(iterations); }
    const float* FinalY() const { return Y(iterations); }

    std::vector<float> x, y;    // (iterations + 1) * electrons each
    std::vector<float> energy;  // iterations + 1

private:
    std::size_t Offset(int k) const { return static_cast<std::size_t>(k) * static_cast<std::size_t>(electrons); }
};

// Polishes n electrons at (x[i], y[i]) between walls of these charges. A start
// whose energy is not finite (two electrons at one point) is left as it is.
PolishResult Polish(const float* x, const float* y, int n, const WallCharges& walls);
