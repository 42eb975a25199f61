// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Region.h"

// The energy kernels as they were before every kernel gave the same float:
// the benchmarks' yardstick (bench_energy.cpp), never used by the program.
namespace previous_energy {

float Reference(const float* x, const float* y, int n, const WallCharges& walls);
float Baseline(const float* x, const float* y, int n, const WallCharges& walls);
// Call only where the processor has AVX2 and FMA, and AVX-512 respectively.
float Avx2(const float* x, const float* y, int n, const WallCharges& walls);
float Avx512(const float* x, const float* y, int n, const WallCharges& walls);

}  // namespace previous_energy
