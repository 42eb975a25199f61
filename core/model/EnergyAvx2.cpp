// SPDX-License-Identifier: GPL-3.0-or-later
// This file alone is compiled for AVX2 (model/CMakeLists.txt), without FMA:
// every kernel rounds the same. It must include nothing with inline functions
// of external linkage, the standard library above all: the linker could keep
// this file's copy of such a function for callers on processors without those
// instructions.

#include "core/model/EnergyKernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "core/model/EnergyVector.h"

namespace {

struct Avx2Ops {
    using D = double __attribute__((vector_size(32)));
    using U = unsigned long long __attribute__((vector_size(32)));
    static constexpr int kWidth = 4;

    static D Sqrt(D v) { return (D)_mm256_sqrt_pd((__m256d)v); }
};

}  // namespace

void energy_kernels::SumsAvx2(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums) {
    energy_vector::LaneSums<Avx2Ops>(xs, ys, n, perLength, sums);
}

#else

void energy_kernels::SumsAvx2(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums) {
    SumsReference(xs, ys, n, perLength, sums);
}

#endif
