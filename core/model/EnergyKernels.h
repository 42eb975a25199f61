// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Energy.h"

// The builds of the energy behind ComputeEnergyOf, visible so the tests can
// run each one whatever the processor picks. Every one returns the same float
// for the same positions, on every x86-64 processor: they add the same terms
// in the same order (EnergyVector.h) and finish alike (Energy.cpp).
namespace EnergyKernels {

// True where the processor and the system support AVX2.
bool HasAvx2();
// True where the processor and the system support AVX-512 (the foundation set).
bool HasAvx512();

// Two doubles a vector: runs on every x86-64 processor.
float ComputeEnergyBaseline(const float* x, const float* y, int n, const WallCharges& walls);

// Four doubles a vector. Call only where HasAvx2() is true.
float ComputeEnergyAvx2(const float* x, const float* y, int n, const WallCharges& walls);

// Eight doubles a vector. Call only where HasAvx512() is true.
float ComputeEnergyAvx512(const float* x, const float* y, int n, const WallCharges& walls);

using EnergyFunction = float (*)(const float* x, const float* y, int n, const WallCharges& walls);

// The kernels ComputeEnergyOf uses on this processor: the widest, for few
// electrons and for many (the eight lanes of the sums suit every width
// alike). They all give the same result; only the time differs.
inline constexpr int kFewElectrons = 16;
struct Choice {
    EnergyFunction few;  // up to kFewElectrons
    EnergyFunction many;
};
Choice ChooseForThisProcessor();

// A testing seam: from now on ComputeEnergyOf uses the kernel of this name
// ("reference", "baseline", "avx2" or "avx512") for every count; an unknown
// name, or one this processor cannot run, changes nothing. Meant for
// start-up, before any energy is computed.
enum class Selection { kSelected, kUnknown, kUnsupported };
Selection SelectByName(const char* name);
// Back to the kernels ChooseForThisProcessor picks.
void SelectAutomatically();
// The name of the kernel SelectByName put in force, or nullptr.
const char* SelectedName();
// The names SelectByName knows, for messages: "reference, baseline, avx2, avx512".
const char* KernelNames();

// --- The pieces every kernel is made of.

// The sums are taken over eight lanes, whatever the vector width.
inline constexpr int kLanes = 8;

// Lane k of the pair term holds 1/sqrt(2 r^2) of the pairs (i, j), i < j,
// with j % 8 == k, as a compensated sum (pair + pairError); lane k of the
// wall term the electrons with i % 8 == k. Two electrons at one point make
// their lane 1e154 or more.
struct EnergySums {
    double pair[kLanes];
    double pairError[kLanes];
    double wall[kLanes];
};

// xs and ys: the n positions in double, padded to the next multiple of eight
// with a position inside the square; perLength: the four wall charges times
// the float nearest 1/202 (top, bottom, left, right). Only for positions
// strictly inside the square.
using SumsFunction = void (*)(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums);
void SumsReference(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums);
void SumsBaseline(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums);
void SumsAvx2(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums);
void SumsAvx512(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums);

// The energy from the sums of one kernel: checks the positions, pads them,
// takes the sums and rounds their total, times 100, once to float.
float EnergyFromSums(SumsFunction sums, const float* x, const float* y, int n, const WallCharges& walls);

}  // namespace EnergyKernels
