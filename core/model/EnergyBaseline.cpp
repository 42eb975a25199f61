// SPDX-License-Identifier: GPL-3.0-or-later
// The energy's sums for every x86-64 processor: SSE2, two doubles a vector.
// Like the wider builds, this file includes nothing with inline functions of
// external linkage.

#include "core/model/EnergyKernels.h"

#if defined(__x86_64__)

#include <emmintrin.h>

#include "core/model/EnergyVector.h"

namespace {

struct Sse2Ops {
    using D = double __attribute__((vector_size(16)));
    using U = unsigned long long __attribute__((vector_size(16)));
    static constexpr int kWidth = 2;

    static D Sqrt(D v) { return (D)_mm_sqrt_pd((__m128d)v); }
};

}  // namespace

void EnergyKernels::SumsBaseline(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums) {
    energy_vector::LaneSums<Sse2Ops>(xs, ys, n, perLength, sums);
}

bool EnergyKernels::HasAvx2() {
    // May run during static initialisation (the simulation computes its first
    // energy in its constructor), before the processor model is filled in.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

bool EnergyKernels::HasAvx512() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
}

#else

void EnergyKernels::SumsBaseline(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums) {
    SumsReference(xs, ys, n, perLength, sums);
}

bool EnergyKernels::HasAvx2() { return false; }
bool EnergyKernels::HasAvx512() { return false; }

#endif
