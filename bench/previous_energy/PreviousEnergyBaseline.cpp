// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/previous_energy/PreviousEnergy.h"

#if defined(__x86_64__)

#include <emmintrin.h>

#include "bench/previous_energy/PreviousEnergyVector.h"

namespace {

// Supplies the two-lane operations from which the shared vector template builds the energy on
// x86-64, with SSE and SSE2 intrinsics. On other processors the same entry point hands its
// arguments to the scalar reference.
struct Sse2Ops {
    using D = double __attribute__((vector_size(16)));
    using U = unsigned long long __attribute__((vector_size(16)));
    static constexpr int kWidth = 2;

    static D Sqrt(D v) { return (D)_mm_sqrt_pd((__m128d)v); }
    // Works through floats: both doubles narrow to the two low lanes, and only those widen back.
    static D RsqrtSeed(D r2) { return (D)_mm_cvtps_pd(_mm_rsqrt_ps(_mm_cvtpd_ps((__m128d)r2))); }
    static D MulAdd(D a, D b, D c) { return a * b + c; }
    static D NegMulAdd(D a, D b, D c) { return c - a * b; }
};

}  // namespace

float previous_energy::Baseline(const float* x, const float* y, int n, const WallCharges& walls) {
    return previous_energy_vector::Energy<Sse2Ops>(x, y, n, walls);
}

#else

float previous_energy::Baseline(const float* x, const float* y, int n, const WallCharges& walls) {
    return Reference(x, y, n, walls);
}

#endif
