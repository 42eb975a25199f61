// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/settings/Region.h"

// Polish: a local descent from an arrangement to the nearest minimum of its
// energy (the walls' and the pairs' terms), every coordinate kept within
// [1, 201]. The descent starts inside that box: a coordinate outside it (the
// fold of annealing can leave one in (0, 1)) is moved onto its edge, and an
// electron at the very point of another is moved a little away from it, since
// two at one point have an infinite energy and no gradient to follow. Annealing stops where the electrons no longer move much at its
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

// The box: annealing folds a move that leaves it back in, and polish keeps
// its descent within it.
inline constexpr float kPolishLow = 1.0f;
inline constexpr float kPolishHigh = 201.0f;

struct PolishResult {
    int electrons = 0;
    float energyAsGiven = 0.0f;  // ComputeEnergyOf of the arrangement handed in (infinite when two coincide)
    int movedIntoBox = 0;        // electrons the start moved into the box
    int movedApart = 0;          // electrons the start moved off another at the same point
    float energyBefore = 0.0f;   // ComputeEnergyOf of the start, inside the box
    float energyAfter = 0.0f;    // of the end, never above energyBefore
    int iterations = 0;          // iterates after the start; 0 when nothing lowered the energy
    int evaluations = 0;         // energy-and-gradient evaluations the optimiser made
    // Why there was no descent, for the user; empty when it ran. The end is
    // then the start, and no energy that is not finite is reported as reached.
    std::string refusal;

    bool Refused() const { return !refusal.empty(); }
    bool StartMoved() const { return movedIntoBox > 0 || movedApart > 0; }

    // Iterate k, from 0 (the start, inside the box) to iterations (the end): the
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

// Polishes n electrons at (x[i], y[i]) between walls of these charges.
PolishResult Polish(const float* x, const float* y, int n, const WallCharges& walls);
