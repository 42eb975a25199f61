// SPDX-License-Identifier: GPL-3.0-or-later
// The previous kernel, kept as the benchmarks' yardstick. This file alone is
// compiled for AVX2 and FMA (bench/CMakeLists.txt). It must include nothing with
// inline functions of external linkage, the standard library above all: the
// linker could keep this file's copy of such a function for callers on
// processors without those instructions.

#include "bench/previous_energy/PreviousEnergy.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "bench/previous_energy/PreviousEnergyVector.h"

namespace {

struct Avx2Ops {
    using D = double __attribute__((vector_size(32)));
    using U = unsigned long long __attribute__((vector_size(32)));
    static constexpr int kWidth = 4;

    static D Sqrt(D v) { return (D)_mm256_sqrt_pd((__m256d)v); }
    static D RsqrtSeed(D r2) { return (D)_mm256_cvtps_pd(_mm_rsqrt_ps(_mm256_cvtpd_ps((__m256d)r2))); }
    static D MulAdd(D a, D b, D c) { return (D)_mm256_fmadd_pd((__m256d)a, (__m256d)b, (__m256d)c); }
    static D NegMulAdd(D a, D b, D c) { return (D)_mm256_fnmadd_pd((__m256d)a, (__m256d)b, (__m256d)c); }
};

}  // namespace

float previous_energy::Avx2(const float* x, const float* y, int n, const WallCharges& walls) {
    return previous_energy_vector::Energy<Avx2Ops>(x, y, n, walls);
}

#else

float previous_energy::Avx2(const float* x, const float* y, int n, const WallCharges& walls) {
    return Reference(x, y, n, walls);
}

#endif
