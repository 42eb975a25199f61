// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Energy.h"
#include "core/simd/Kernel.h"

// The builds of the energy behind ComputeEnergyOf, one per kind of
// simd::Kernel, visible so the tests can run each one whatever the processor
// picks. Every one returns the same float for the same positions, on every
// x86-64 processor: they add the same terms in the same order (EnergyVector.h)
// and finish alike (Energy.cpp). ComputeEnergyReference is the reference build.
namespace energy_kernels {

// Two doubles a vector: runs on every x86-64 processor.
float ComputeEnergyBaseline(const float* x, const float* y, int n, const WallCharges& walls);
// Four doubles a vector; only where simd::CanRun says so.
float ComputeEnergyAvx2(const float* x, const float* y, int n, const WallCharges& walls);
// Eight doubles a vector; only where simd::CanRun says so.
float ComputeEnergyAvx512(const float* x, const float* y, int n, const WallCharges& walls);

using EnergyFunction = float (*)(const float* x, const float* y, int n, const WallCharges& walls);

// The build of that kind.
EnergyFunction BuildOf(simd::Kernel kernel);

// The family's choice of build. IONOSCAPE_ENERGY_KERNEL, the override's older
// name, kept for the energy alone, comes before IONOSCAPE_KERNEL.
inline constexpr const char* kEnergyKernelVariable = "IONOSCAPE_ENERGY_KERNEL";
simd::KernelChoice& Choice();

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

}  // namespace energy_kernels
