// SPDX-License-Identifier: GPL-3.0-or-later
// This file alone is compiled for AVX-512 (model/CMakeLists.txt); the code
// uses no fused multiply-add, so every kernel rounds the same. It must include
// nothing with inline functions of external linkage, the standard library
// above all: the linker could keep this file's copy of such a function for
// callers on processors without those instructions.

#include "core/model/EnergyKernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "core/model/EnergyVector.h"

namespace {

struct Avx512Ops {
    using D = double __attribute__((vector_size(64)));
    using U = unsigned long long __attribute__((vector_size(64)));
    static constexpr int kWidth = 8;

    // The zero-masked form: GCC 12 flags the plain one's undefined filler as
    // maybe uninitialised.
    static D Sqrt(D v) { return (D)_mm512_maskz_sqrt_pd(0xff, (__m512d)v); }
};

}  // namespace

void energy_kernels::SumsAvx512(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums) {
    energy_vector::LaneSums<Avx512Ops>(xs, ys, n, perLength, sums);
}

#else

void energy_kernels::SumsAvx512(const double* xs, const double* ys, int n, const double* perLength, EnergySums& sums) {
    SumsReference(xs, ys, n, perLength, sums);
}

#endif
