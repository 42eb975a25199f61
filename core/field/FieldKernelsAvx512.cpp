// SPDX-License-Identifier: GPL-3.0-or-later
// This file alone is compiled for AVX-512 (field/CMakeLists.txt); the
// kernels use no fused multiply-add and keep every rounding of the plain
// loops. It must include nothing with inline functions of external linkage,
// the standard library above all: the linker could keep this file's copy of
// such a function for callers on processors without those instructions.

#include "core/field/FieldKernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "core/field/FieldVector.h"

namespace {

struct Avx512Ops {
    using D = double __attribute__((vector_size(64)));
    using U = unsigned long long __attribute__((vector_size(64)));
    using F = float __attribute__((vector_size(64)));
    using M = long long __attribute__((vector_size(64)));
    static constexpr int kWidth = 8;

    // The zero-masked forms throughout: GCC 12 flags the plain ones'
    // undefined filler as maybe uninitialised.
    static __m512d Widen(__m256 v) { return _mm512_maskz_cvtps_pd(0xff, v); }
    static __m256 Narrow(__m512d v) { return _mm512_maskz_cvtpd_ps(0xff, v); }

    static D Load(const float* p) { return (D)Widen(_mm256_loadu_ps(p)); }
    static void Store(float* p, D v) { _mm256_storeu_ps(p, Narrow((__m512d)v)); }
    static void StoreHeld(float* p, D v, const float* held) {
        const __m256 one = _mm256_set1_ps(1.0f);
        const __m256 isHeld = _mm256_cmp_ps(_mm256_loadu_ps(held), one, _CMP_EQ_OQ);
        _mm256_storeu_ps(p, _mm256_blendv_ps(Narrow((__m512d)v), one, isHeld));
    }
    static void StoreInterleaved(float* p, D even, D odd) {
        const __m256 e = Narrow((__m512d)even);
        const __m256 o = Narrow((__m512d)odd);
        const __m256 low = _mm256_unpacklo_ps(e, o);   // e0 o0 e1 o1 | e4 o4 e5 o5
        const __m256 high = _mm256_unpackhi_ps(e, o);  // e2 o2 e3 o3 | e6 o6 e7 o7
        _mm256_storeu_ps(p, _mm256_permute2f128_ps(low, high, 0x20));
        _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(low, high, 0x31));
    }
    static D Round(D v) { return (D)Widen(Narrow((__m512d)v)); }
    static void StoreInterleavedFloats(float* p, F even, F odd) {
        const __m512i low = _mm512_set_epi32(23, 7, 22, 6, 21, 5, 20, 4, 19, 3, 18, 2, 17, 1, 16, 0);
        const __m512i high = _mm512_set_epi32(31, 15, 30, 14, 29, 13, 28, 12, 27, 11, 26, 10, 25, 9, 24, 8);
        _mm512_storeu_ps(p, _mm512_permutex2var_ps((__m512)even, low, (__m512)odd));
        _mm512_storeu_ps(p + 16, _mm512_permutex2var_ps((__m512)even, high, (__m512)odd));
    }
    static F NarrowPair(D low, D high) {
        using F8 = float __attribute__((vector_size(32)));
        return __builtin_shufflevector((F8)Narrow((__m512d)low), (F8)Narrow((__m512d)high), 0, 1, 2, 3, 4, 5, 6, 7, 8,
                                       9, 10, 11, 12, 13, 14, 15);
    }
    static D Sqrt(D v) { return (D)_mm512_maskz_sqrt_pd(0xff, (__m512d)v); }
    static D OrNotLess(D acc, D a, D b) {
        const __mmask8 notLess = _mm512_cmp_pd_mask((__m512d)a, (__m512d)b, _CMP_NLT_UQ);
        return (D)_mm512_mask_mov_pd((__m512d)acc, notLess, _mm512_set1_pd(-1.0));
    }
    static bool AnySign(D v) { return _mm512_cmplt_epi64_mask((__m512i)v, _mm512_setzero_si512()) != 0; }
    static unsigned TieBits(D t) {
        const __m512i low = _mm512_and_epi64((__m512i)t, _mm512_set1_epi64((1 << 29) - 1));
        return _mm512_cmpeq_epi64_mask(low, _mm512_set1_epi64(1 << 28));
    }
    static unsigned FloatLastBits(D t) { return _mm512_test_epi64_mask((__m512i)t, _mm512_set1_epi64(1 << 29)); }
};

void DoubleSweepAvx512(SweepMode mode, const float* held, float* a, float* b) {
    // Over-relaxation lengthens every cell's chain of roundings; there the
    // vector wavefront pays for its staging copies, without it the scalar one
    // runs as fast.
    if (mode.gaussSeidel && mode.overRelax)
        field_vector::OverRelaxedDoubleSweepVector<Avx512Ops>(held, a, b);
    else if (mode.gaussSeidel)
        field_kernels::GaussSeidelDoubleSweep(false, held, a, b);
    else
        field_vector::PlainDoubleSweep<Avx512Ops>(mode.overRelax, held, a, b);
}

}  // namespace

const field_kernels::KernelSet& field_kernels::Avx512() {
    static const KernelSet kernels{simd::Kernel::kAvx512,
                                   DoubleSweepAvx512,
                                   field_vector::SumOfChanges<Avx512Ops>,
                                   field_vector::InterpolateFine<Avx512Ops>,
                                   field_vector::NormalizeGrid<Avx512Ops>,
                                   field_vector::FieldMagnitude<Avx512Ops>,
                                   field_vector::ComputeField<Avx512Ops>};
    return kernels;
}

#else

const field_kernels::KernelSet& field_kernels::Avx512() { return Baseline(); }

#endif
