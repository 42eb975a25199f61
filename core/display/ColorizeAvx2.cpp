// SPDX-License-Identifier: GPL-3.0-or-later
// This file alone is compiled for AVX2 (display/CMakeLists.txt). It must
// include nothing with inline functions of external linkage, the standard
// library above all: the linker could keep this file's copy of such a
// function for callers on processors without those instructions.

#include "core/display/ColorizeKernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "core/display/ColorizeVector.h"

namespace {

struct Avx2Ops {
    using I = int __attribute__((vector_size(32)));
    static constexpr int kWidth = 8;

    // As the baseline kernel forms them: exact products in double, clamped
    // to the int range, a value that is not a number converting to INT_MIN.
    static I Levels(const float* p) {
        const __m256d scale = _mm256_set1_pd(250.0);
        const __m256d top = _mm256_set1_pd(2147483647.0);
        const __m256d bottom = _mm256_set1_pd(-2147483648.0);
        __m256d lo = _mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(p)), scale);
        __m256d hi = _mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(p + 4)), scale);
        lo = _mm256_max_pd(bottom, _mm256_min_pd(top, lo));
        hi = _mm256_max_pd(bottom, _mm256_min_pd(top, hi));
        return (I)_mm256_set_m128i(_mm256_cvttpd_epi32(hi), _mm256_cvttpd_epi32(lo));
    }

    // v * 255 + 0.5 exact in double, clamped to the table (a value that is not
    // a number becomes 0), truncated.
    static I ListedEntries(const float* p) {
        const __m256d scale = _mm256_set1_pd(255.0);
        const __m256d half = _mm256_set1_pd(0.5);
        const __m256d zero = _mm256_setzero_pd();
        const __m256d last = _mm256_set1_pd(255.0);
        __m256d lo = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(p)), scale), half);
        __m256d hi = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(p + 4)), scale), half);
        lo = _mm256_min_pd(_mm256_max_pd(lo, zero), last);
        hi = _mm256_min_pd(_mm256_max_pd(hi, zero), last);
        return (I)_mm256_set_m128i(_mm256_cvttpd_epi32(hi), _mm256_cvttpd_epi32(lo));
    }

    // t pairs neighbouring columns, u holds rows r and r + 4 of four columns,
    // the lane swap joins the two column halves.
    static void TransposeStore(const I* columns, unsigned* out, int stride) {
        __m256i c[kWidth];
        for (int k = 0; k < kWidth; ++k) c[k] = (__m256i)columns[k];
        const __m256i t0 = _mm256_unpacklo_epi32(c[0], c[1]), t1 = _mm256_unpackhi_epi32(c[0], c[1]);
        const __m256i t2 = _mm256_unpacklo_epi32(c[2], c[3]), t3 = _mm256_unpackhi_epi32(c[2], c[3]);
        const __m256i t4 = _mm256_unpacklo_epi32(c[4], c[5]), t5 = _mm256_unpackhi_epi32(c[4], c[5]);
        const __m256i t6 = _mm256_unpacklo_epi32(c[6], c[7]), t7 = _mm256_unpackhi_epi32(c[6], c[7]);
        const __m256i u0 = _mm256_unpacklo_epi64(t0, t2), u1 = _mm256_unpackhi_epi64(t0, t2);
        const __m256i u2 = _mm256_unpacklo_epi64(t1, t3), u3 = _mm256_unpackhi_epi64(t1, t3);
        const __m256i u4 = _mm256_unpacklo_epi64(t4, t6), u5 = _mm256_unpackhi_epi64(t4, t6);
        const __m256i u6 = _mm256_unpacklo_epi64(t5, t7), u7 = _mm256_unpackhi_epi64(t5, t7);
        const __m256i rows[kWidth] = {
            _mm256_permute2x128_si256(u0, u4, 0x20), _mm256_permute2x128_si256(u1, u5, 0x20),
            _mm256_permute2x128_si256(u2, u6, 0x20), _mm256_permute2x128_si256(u3, u7, 0x20),
            _mm256_permute2x128_si256(u0, u4, 0x31), _mm256_permute2x128_si256(u1, u5, 0x31),
            _mm256_permute2x128_si256(u2, u6, 0x31), _mm256_permute2x128_si256(u3, u7, 0x31),
        };
        for (int r = 0; r < kWidth; ++r) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + r * stride), rows[r]);
    }
};

}  // namespace

void colorize_kernels::ColorizeAvx2(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out) {
    colorize_vector::ColorizeAny<Avx2Ops>(palette, grid, table, out);
}

#else

void colorize_kernels::ColorizeAvx2(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out) {
    ColorizeBaseline(palette, table, grid, out);
}

#endif
