// SPDX-License-Identifier: GPL-3.0-or-later
// The previous kernel, kept as the benchmarks' yardstick. This file alone is
// compiled for AVX-512 (bench/CMakeLists.txt). It must include nothing with
// inline functions of external linkage, the standard library above all: the
// linker could keep this file's copy of such a function for callers on
// processors without those instructions.

#include "bench/previous_energy/PreviousEnergy.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "bench/previous_energy/PreviousEnergyVector.h"

namespace {

struct Avx512Ops {
    using D = double __attribute__((vector_size(64)));
    using U = unsigned long long __attribute__((vector_size(64)));
    static constexpr int kWidth = 8;

    // The zero-masked forms: GCC 12 flags the plain ones' undefined filler as
    // maybe uninitialised.
    static D Sqrt(D v) { return (D)_mm512_maskz_sqrt_pd(0xff, (__m512d)v); }
    // 14 bits straight from the doubles: no round trip through floats.
    static D RsqrtSeed(D r2) { return (D)_mm512_maskz_rsqrt14_pd(0xff, (__m512d)r2); }
    static D MulAdd(D a, D b, D c) { return (D)_mm512_fmadd_pd((__m512d)a, (__m512d)b, (__m512d)c); }
    static D NegMulAdd(D a, D b, D c) { return (D)_mm512_fnmadd_pd((__m512d)a, (__m512d)b, (__m512d)c); }
};

}  // namespace

float previous_energy::Avx512(const float* x, const float* y, int n, const WallCharges& walls) {
    return previous_energy_vector::Energy<Avx512Ops>(x, y, n, walls);
}

#else

float previous_energy::Avx512(const float* x, const float* y, int n, const WallCharges& walls) {
    return Reference(x, y, n, walls);
}

#endif
