// SPDX-License-Identifier: GPL-3.0-or-later
// The grid kernels for every x86-64 processor: SSE2, two doubles a vector.
// Like the wider builds, this file includes nothing with inline functions of
// external linkage.

#include "core/field/FieldKernels.h"

#if defined(__x86_64__)

#include <emmintrin.h>

#include "core/field/FieldVector.h"

namespace {

// Builds the two-lane kernel table: an ops struct supplies the vector types and the load,
// rounding, store and mask steps, and the field_vector templates are instantiated over it. Cells
// are floats in memory and doubles in the arithmetic, narrowed again on the way out. Gauss-Seidel
// sweeps bypass the ops for a shared scalar routine that the wider builds also call. Where x86-64
// is absent, PortableOps offers the same interface, so a change to one struct's contract must be
// made in the other too.
struct Sse2Ops {
    using D = double __attribute__((vector_size(16)));
    using U = unsigned long long __attribute__((vector_size(16)));
    using F = float __attribute__((vector_size(16)));
    // Lanes in D; F holds twice as many floats, so NarrowPair fills one F from two D.
    static constexpr int kWidth = 2;

    // Reads exactly eight bytes, at any alignment, so a load at the end of a row touches nothing
    // past p[1]; the upper two lanes are zero.
    static __m128 LoadTwo(const float* p) { return _mm_castsi128_ps(_mm_loadl_epi64((const __m128i*)p)); }
    static void StoreTwo(float* p, __m128 v) { _mm_storel_epi64((__m128i*)p, _mm_castps_si128(v)); }

    static D Load(const float* p) { return (D)_mm_cvtps_pd(LoadTwo(p)); }
    static void Store(float* p, D v) { StoreTwo(p, _mm_cvtpd_ps((__m128d)v)); }
    static void StoreHeld(float* p, D v, const float* held) {
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 isHeld = _mm_cmpeq_ps(LoadTwo(held), one);
        // SSE2 has no blend instruction, so the masks select: held {1.0, 0.5} with v {0.3, 0.7}
        // stores {1.0, 0.7}.
        StoreTwo(p, _mm_or_ps(_mm_and_ps(isHeld, one), _mm_andnot_ps(isHeld, _mm_cvtpd_ps((__m128d)v))));
    }
    static void StoreInterleaved(float* p, D even, D odd) {
        _mm_storeu_ps(p, _mm_unpacklo_ps(_mm_cvtpd_ps((__m128d)even), _mm_cvtpd_ps((__m128d)odd)));
    }
    // Gives the value a float store and reload would give, so a chain of steps can stay in
    // registers and still round like the plain loops.
    static D Round(D v) { return (D)_mm_cvtps_pd(_mm_cvtpd_ps((__m128d)v)); }
    static void StoreInterleavedFloats(float* p, F even, F odd) {
        _mm_storeu_ps(p, _mm_unpacklo_ps((__m128)even, (__m128)odd));
        _mm_storeu_ps(p + 4, _mm_unpackhi_ps((__m128)even, (__m128)odd));
    }
    static F NarrowPair(D low, D high) {
        return (F)_mm_movelh_ps(_mm_cvtpd_ps((__m128d)low), _mm_cvtpd_ps((__m128d)high));
    }
    static D Sqrt(D v) { return (D)_mm_sqrt_pd((__m128d)v); }
    // Not-less also holds when either side is NaN, so a NaN sets its lane. Hits accumulate as set
    // bits in acc, whose sign bits AnySign reads at the end.
    static D OrNotLess(D acc, D a, D b) { return (D)_mm_or_pd((__m128d)acc, _mm_cmpnlt_pd((__m128d)a, (__m128d)b)); }
    static bool AnySign(D v) { return _mm_movemask_pd((__m128d)v) != 0; }
    // Bit k is set where lane k lies exactly halfway between two neighbouring floats: narrowing
    // drops 29 of the double's 52 fraction bits, and a tie leaves only the top one of those set. 1
    // + 2^-24 is such a value. This holds for results in the normal float range.
    static unsigned TieBits(D t) {
        // The 29 bits lie in each lane's low half: compare those, copy the
        // result to the high half, whose sign bit movemask reads.
        const __m128i low = _mm_and_si128((__m128i)t, _mm_set1_epi64x((1 << 29) - 1));
        // SSE2 compares only 32-bit halves here, and the high halves are zero on both sides, so
        // they always match; without the copy every lane would report a tie.
        const __m128i tie = _mm_cmpeq_epi32(low, _mm_set1_epi64x(1 << 28));
        return static_cast<unsigned>(_mm_movemask_pd(_mm_castsi128_pd(_mm_shuffle_epi32(tie, 0xa0))));
    }
    // Bit 29 is the lowest fraction bit a float keeps, and the shift by 34 moves it to the sign
    // bit. On a tie it tells the direction: set means the truncated float is odd, so round-to-even
    // goes away from zero.
    static unsigned FloatLastBits(D t) {
        return static_cast<unsigned>(_mm_movemask_pd(_mm_castsi128_pd(_mm_slli_epi64((__m128i)t, 34))));
    }
};

void DoubleSweepSse2(SweepMode mode, const float* held, float* a, float* b) {
    if (mode.gaussSeidel)
        field_kernels::GaussSeidelDoubleSweep(mode.overRelax, held, a, b);
    else
        field_vector::PlainDoubleSweep<Sse2Ops>(mode.overRelax, held, a, b);
}

}  // namespace

const field_kernels::KernelSet& field_kernels::Baseline() {
    static const KernelSet kernels{simd::Kernel::kBaseline,
                                   DoubleSweepSse2,
                                   field_vector::SumOfChanges<Sse2Ops>,
                                   field_vector::InterpolateFine<Sse2Ops>,
                                   field_vector::NormalizeGrid<Sse2Ops>,
                                   field_vector::FieldMagnitude<Sse2Ops>,
                                   field_vector::ComputeField<Sse2Ops>};
    return kernels;
}

void field_kernels::GaussSeidelDoubleSweep(bool overRelax, const float* held, float* a, float* b) {
    // The field_vector qualifier matters: the bare name would find this function itself and
    // recurse.
    field_vector::GaussSeidelDoubleSweep(overRelax, held, a, b);
}

#else

#include "core/field/FieldVector.h"

namespace {

// Elsewhere the same kernels over the compiler's own vectors.
struct PortableOps {
    using D = double __attribute__((vector_size(16)));
    using U = unsigned long long __attribute__((vector_size(16)));
    using F = float __attribute__((vector_size(16)));
    using F2 = float __attribute__((vector_size(8)));
    static constexpr int kWidth = 2;

    static D Load(const float* p) { return __builtin_convertvector(simd_vector::Load<F2>(p), D); }
    static void Store(float* p, D v) { simd_vector::Store(p, __builtin_convertvector(v, F2)); }
    static void StoreHeld(float* p, D v, const float* held) {
        F2 value = __builtin_convertvector(v, F2);
        const F2 h = simd_vector::Load<F2>(held);
        // Only exactly 1.0 counts as held; a NaN or a nearby value in held lets the computed value
        // through.
        for (int k = 0; k < 2; ++k) value[k] = h[k] == 1.0f ? 1.0f : value[k];
        simd_vector::Store(p, value);
    }
    static void StoreInterleaved(float* p, D even, D odd) {
        const F2 e = __builtin_convertvector(even, F2);
        const F2 o = __builtin_convertvector(odd, F2);
        const F v{e[0], o[0], e[1], o[1]};
        simd_vector::Store(p, v);
    }
    static D Round(D v) { return __builtin_convertvector(__builtin_convertvector(v, F2), D); }
    static void StoreInterleavedFloats(float* p, F even, F odd) {
        const F low{even[0], odd[0], even[1], odd[1]};
        const F high{even[2], odd[2], even[3], odd[3]};
        simd_vector::Store(p, low);
        simd_vector::Store(p + 4, high);
    }
    static F NarrowPair(D low, D high) {
        const F2 l = __builtin_convertvector(low, F2);
        const F2 h = __builtin_convertvector(high, F2);
        return F{l[0], l[1], h[0], h[1]};
    }
    static D Sqrt(D v) { return D{__builtin_sqrt(v[0]), __builtin_sqrt(v[1])}; }
    // Gathers the sign bits as movemask does, lane 0 in bit 0 and lane 1 in bit 1; a sign in lane
    // 1 alone gives 2.
    static unsigned Lanes(U v) { return static_cast<unsigned>((v[0] >> 63) | ((v[1] >> 63) << 1)); }
    // Written as !(a < b) rather than a >= b so that NaN counts as not less, as in the SSE2 form.
    static D OrNotLess(D acc, D a, D b) { return __builtin_bit_cast(D, __builtin_bit_cast(U, acc) | (U)(!(a < b))); }
    static bool AnySign(D v) { return Lanes(__builtin_bit_cast(U, v)) != 0; }
    // The comparison covers whole 64-bit lanes, so a match is all ones up to the sign bit that
    // Lanes reads.
    static unsigned TieBits(D t) { return Lanes((U)((__builtin_bit_cast(U, t) & ((1ULL << 29) - 1)) == (1ULL << 28))); }
    static unsigned FloatLastBits(D t) { return Lanes(__builtin_bit_cast(U, t) << 34); }
};

void DoubleSweepPortable(SweepMode mode, const float* held, float* a, float* b) {
    if (mode.gaussSeidel)
        field_kernels::GaussSeidelDoubleSweep(mode.overRelax, held, a, b);
    else
        field_vector::PlainDoubleSweep<PortableOps>(mode.overRelax, held, a, b);
}

}  // namespace

const field_kernels::KernelSet& field_kernels::Baseline() {
    // Avx2() and Avx512() return this same table here, so its kernel field reads kBaseline even
    // when a wider kind was asked for.
    static const KernelSet kernels{simd::Kernel::kBaseline,
                                   DoubleSweepPortable,
                                   field_vector::SumOfChanges<PortableOps>,
                                   field_vector::InterpolateFine<PortableOps>,
                                   field_vector::NormalizeGrid<PortableOps>,
                                   field_vector::FieldMagnitude<PortableOps>,
                                   field_vector::ComputeField<PortableOps>};
    return kernels;
}

void field_kernels::GaussSeidelDoubleSweep(bool overRelax, const float* held, float* a, float* b) {
    field_vector::GaussSeidelDoubleSweep(overRelax, held, a, b);
}

#endif
