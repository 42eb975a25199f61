// SPDX-License-Identifier: GPL-3.0-or-later
// This file alone is compiled for AVX-512F (display/CMakeLists.txt). It must
// include nothing with inline functions of external linkage, the standard
// library above all: the linker could keep this file's copy of such a
// function for callers on processors without those instructions.

#include "core/display/ColorizeKernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include "core/display/ColorizeVector.h"

namespace {

// Every lane: the masked forms of the intrinsics, whose unmasked ones start
// from an undefined vector that the compiler takes for an uninitialised one.
constexpr __mmask8 kAll = 0xFF;       // 8 lanes of 64 bits
constexpr __mmask16 kAll32 = 0xFFFF;  // 16 lanes of 32 bits

struct Avx512Ops {
    using I = int __attribute__((vector_size(64)));
    static constexpr int kWidth = 16;

    // As the baseline kernel forms them: exact products in double, clamped
    // to the int range, a value that is not a number converting to INT_MIN.
    static I Levels(const float* p) {
        const __m512d scale = _mm512_set1_pd(250.0);
        const __m512d top = _mm512_set1_pd(2147483647.0);
        const __m512d bottom = _mm512_set1_pd(-2147483648.0);
        __m512d lo = _mm512_mul_pd(_mm512_maskz_cvtps_pd(kAll, _mm256_loadu_ps(p)), scale);
        __m512d hi = _mm512_mul_pd(_mm512_maskz_cvtps_pd(kAll, _mm256_loadu_ps(p + 8)), scale);
        lo = _mm512_maskz_max_pd(kAll, bottom, _mm512_maskz_min_pd(kAll, top, lo));
        hi = _mm512_maskz_max_pd(kAll, bottom, _mm512_maskz_min_pd(kAll, top, hi));
        return (I)_mm512_maskz_inserti64x4(kAll, _mm512_castsi256_si512(_mm512_maskz_cvttpd_epi32(kAll, lo)),
                                           _mm512_maskz_cvttpd_epi32(kAll, hi), 1);
    }

    // v * 255 + 0.5 exact in double, clamped to the table (a value that is not
    // a number becomes 0), truncated.
    static I ListedEntries(const float* p) {
        const __m512d scale = _mm512_set1_pd(255.0);
        const __m512d half = _mm512_set1_pd(0.5);
        const __m512d zero = _mm512_setzero_pd();
        const __m512d last = _mm512_set1_pd(255.0);
        __m512d lo = _mm512_add_pd(_mm512_mul_pd(_mm512_maskz_cvtps_pd(kAll, _mm256_loadu_ps(p)), scale), half);
        __m512d hi = _mm512_add_pd(_mm512_mul_pd(_mm512_maskz_cvtps_pd(kAll, _mm256_loadu_ps(p + 8)), scale), half);
        lo = _mm512_maskz_min_pd(kAll, _mm512_maskz_max_pd(kAll, lo, zero), last);
        hi = _mm512_maskz_min_pd(kAll, _mm512_maskz_max_pd(kAll, hi, zero), last);
        return (I)_mm512_maskz_inserti64x4(kAll, _mm512_castsi256_si512(_mm512_maskz_cvttpd_epi32(kAll, lo)),
                                           _mm512_maskz_cvttpd_epi32(kAll, hi), 1);
    }

    // Three rounds: t pairs neighbouring columns, u gathers four columns so
    // that its 128-bit lane j holds row 4j + k of them, and the last round
    // transposes those lanes across the four groups of columns.
    static void TransposeStore(const I* columns, unsigned* out, int stride) {
        __m512i t[kWidth], u[kWidth];
        for (int i = 0; i < kWidth; i += 2) {
            const __m512i a = (__m512i)columns[i], b = (__m512i)columns[i + 1];
            t[i] = _mm512_maskz_unpacklo_epi32(kAll32, a, b);
            t[i + 1] = _mm512_maskz_unpackhi_epi32(kAll32, a, b);
        }
        for (int i = 0; i < kWidth; i += 4) {
            u[i + 0] = _mm512_maskz_unpacklo_epi64(kAll, t[i], t[i + 2]);
            u[i + 1] = _mm512_maskz_unpackhi_epi64(kAll, t[i], t[i + 2]);
            u[i + 2] = _mm512_maskz_unpacklo_epi64(kAll, t[i + 1], t[i + 3]);
            u[i + 3] = _mm512_maskz_unpackhi_epi64(kAll, t[i + 1], t[i + 3]);
        }
        for (int k = 0; k < 4; ++k) {
            // Lane j of u[4g + k] holds row 4j + k of columns 4g to 4g + 3.
            const __m512i v0 = _mm512_maskz_shuffle_i32x4(kAll32, u[k], u[4 + k], 0x44);
            const __m512i v1 = _mm512_maskz_shuffle_i32x4(kAll32, u[k], u[4 + k], 0xEE);
            const __m512i w0 = _mm512_maskz_shuffle_i32x4(kAll32, u[8 + k], u[12 + k], 0x44);
            const __m512i w1 = _mm512_maskz_shuffle_i32x4(kAll32, u[8 + k], u[12 + k], 0xEE);
            const __m512i rows[4] = {
                _mm512_maskz_shuffle_i32x4(kAll32, v0, w0, 0x88),
                _mm512_maskz_shuffle_i32x4(kAll32, v0, w0, 0xDD),
                _mm512_maskz_shuffle_i32x4(kAll32, v1, w1, 0x88),
                _mm512_maskz_shuffle_i32x4(kAll32, v1, w1, 0xDD),
            };
            for (int j = 0; j < 4; ++j) _mm512_storeu_si512(out + (4 * j + k) * stride, rows[j]);
        }
    }
};

}  // namespace

// The gray palettes in sixteen lanes. The table look-ups of the other palettes
// gain nothing from the wider lanes (they measured slower than with eight),
// so those go through the AVX2 kernel, which every AVX-512 processor runs.
void colorize_kernels::ColorizeAvx512(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out) {
    using colorize_vector::Rule;
    if (palette == colorize_vector::kGrayScale) {
        colorize_vector::Colorize<Avx512Ops, Rule::kGray>(grid, table, out);
    } else if (palette == colorize_vector::kGrayScaleInverse) {
        colorize_vector::Colorize<Avx512Ops, Rule::kGrayInverse>(grid, table, out);
    } else {
        ColorizeAvx2(palette, table, grid, out);
    }
}

#else

void colorize_kernels::ColorizeAvx512(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out) {
    ColorizeBaseline(palette, table, grid, out);
}

#endif
