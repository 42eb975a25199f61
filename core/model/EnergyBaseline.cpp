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

void energy_kernels::SumsBaseline(const double* xs, const double* ys, int n, const double* perLength,
                                  EnergySums& sums) {
    energy_vector::LaneSums<Sse2Ops>(xs, ys, n, perLength, sums);
}

#else

void energy_kernels::SumsBaseline(const double* xs, const double* ys, int n, const double* perLength,
                                  EnergySums& sums) {
    SumsReference(xs, ys, n, perLength, sums);
}

#endif
