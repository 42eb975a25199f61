// SPDX-License-Identifier: GPL-3.0-or-later
// This file alone is compiled for AVX2 (field/CMakeLists.txt), without FMA:
// the kernels keep every rounding of the plain loops. It must include nothing
// with inline functions of external linkage, the standard library above all:
// the linker could keep this file's copy of such a function for callers on
// processors without those instructions.

#include "core/field/FieldKernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "core/field/FieldVector.h"

namespace {

struct Avx2Ops {
    using D = double __attribute__((vector_size(32)));
    using U = unsigned long long __attribute__((vector_size(32)));
    using F = float __attribute__((vector_size(32)));
    using M = long long __attribute__((vector_size(32)));
    static constexpr int kWidth = 4;

    static D Load(const float* p) { return (D)_mm256_cvtps_pd(_mm_loadu_ps(p)); }
    static void Store(float* p, D v) { _mm_storeu_ps(p, _mm256_cvtpd_ps((__m256d)v)); }
    static void StoreHeld(float* p, D v, const float* held) {
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 isHeld = _mm_cmpeq_ps(_mm_loadu_ps(held), one);
        _mm_storeu_ps(p, _mm_blendv_ps(_mm256_cvtpd_ps((__m256d)v), one, isHeld));
    }
    static void StoreInterleaved(float* p, D even, D odd) {
        const __m128 e = _mm256_cvtpd_ps((__m256d)even);
        const __m128 o = _mm256_cvtpd_ps((__m256d)odd);
        _mm_storeu_ps(p, _mm_unpacklo_ps(e, o));
        _mm_storeu_ps(p + 4, _mm_unpackhi_ps(e, o));
    }
    static D Round(D v) { return (D)_mm256_cvtps_pd(_mm256_cvtpd_ps((__m256d)v)); }
    static void StoreInterleavedFloats(float* p, F even, F odd) {
        const __m256 low = _mm256_unpacklo_ps((__m256)even, (__m256)odd);   // e0 o0 e1 o1 | e4 o4 e5 o5
        const __m256 high = _mm256_unpackhi_ps((__m256)even, (__m256)odd);  // e2 o2 e3 o3 | e6 o6 e7 o7
        _mm256_storeu_ps(p, _mm256_permute2f128_ps(low, high, 0x20));
        _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(low, high, 0x31));
    }
    static F NarrowPair(D low, D high) {
        return (F)_mm256_set_m128(_mm256_cvtpd_ps((__m256d)high), _mm256_cvtpd_ps((__m256d)low));
    }
    static D Sqrt(D v) { return (D)_mm256_sqrt_pd((__m256d)v); }
    static D OrNotLess(D acc, D a, D b) {
        return (D)_mm256_or_pd((__m256d)acc, _mm256_cmp_pd((__m256d)a, (__m256d)b, _CMP_NLT_UQ));
    }
    static bool AnySign(D v) { return _mm256_movemask_pd((__m256d)v) != 0; }
    static unsigned TieBits(D t) {
        const __m256i low = _mm256_and_si256((__m256i)t, _mm256_set1_epi64x((1 << 29) - 1));
        const __m256i tie = _mm256_cmpeq_epi64(low, _mm256_set1_epi64x(1 << 28));
        return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(tie)));
    }
    static unsigned FloatLastBits(D t) {
        return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_slli_epi64((__m256i)t, 34))));
    }
};

void DoubleSweepAvx2(SweepMode mode, const float* held, float* a, float* b) {
    // Over-relaxation lengthens every cell's chain of roundings; there the
    // vector wavefront pays for its staging copies, without it the scalar one
    // runs as fast.
    if (mode.gaussSeidel && mode.overRelax)
        field_vector::OverRelaxedDoubleSweepVector<Avx2Ops>(held, a, b);
    else if (mode.gaussSeidel)
        field_kernels::GaussSeidelDoubleSweep(false, held, a, b);
    else
        field_vector::PlainDoubleSweep<Avx2Ops>(mode.overRelax, held, a, b);
}

}  // namespace

const field_kernels::KernelSet& field_kernels::Avx2() {
    static const KernelSet kernels{simd::Kernel::kAvx2,
                                   DoubleSweepAvx2,
                                   field_vector::SumOfChanges<Avx2Ops>,
                                   field_vector::InterpolateFine<Avx2Ops>,
                                   field_vector::NormalizeGrid<Avx2Ops>,
                                   field_vector::FieldMagnitude<Avx2Ops>,
                                   field_vector::ComputeField<Avx2Ops>};
    return kernels;
}

#else

const field_kernels::KernelSet& field_kernels::Avx2() { return Baseline(); }

#endif
