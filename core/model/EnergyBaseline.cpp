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
    static D RsqrtSeed(D r2) { return (D)_mm_cvtps_pd(_mm_rsqrt_ps(_mm_cvtpd_ps((__m128d)r2))); }
    static D MulAdd(D a, D b, D c) { return a * b + c; }
    static D NegMulAdd(D a, D b, D c) { return c - a * b; }
};

}  // namespace

float EnergyKernels::ComputeEnergyBaseline(const float* x, const float* y, int n, const WallCharges& walls) {
    return energy_vector::Energy<Sse2Ops>(x, y, n, walls);
}

bool EnergyKernels::HasAvx2() {
    // May run during static initialisation (the simulation computes its first
    // energy in its constructor), before the processor model is filled in.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

bool EnergyKernels::HasAvx512() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
}

#else

float EnergyKernels::ComputeEnergyBaseline(const float* x, const float* y, int n, const WallCharges& walls) {
    return ComputeEnergyReference(x, y, n, walls);
}

bool EnergyKernels::HasAvx2() { return false; }
bool EnergyKernels::HasAvx512() { return false; }

#endif
