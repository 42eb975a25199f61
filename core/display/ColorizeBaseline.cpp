// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/ColorizeKernels.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include "core/display/ColorizeVector.h"
#include "core/display/Palette.h"
#include "core/field/Grid.h"

namespace {

// The vector code's own names for the palettes and the grid's side.
static_assert(colorize_vector::kSide == kFineSide);
constexpr bool SamePalette(int vectorName, int palette) { return vectorName == palette; }
static_assert(SamePalette(colorize_vector::kGrayScale, PaletteGrayScale) &&
              SamePalette(colorize_vector::kEarth, PaletteEarth) &&
              SamePalette(colorize_vector::kViridis, PaletteViridis) &&
              SamePalette(colorize_vector::kCividis, PaletteCividis) &&
              SamePalette(colorize_vector::kCividis + 1, kPaletteCount));

struct Sse2Ops {
    using I = int __attribute__((vector_size(16)));
    static constexpr int kWidth = 4;

    // The product is exact in double and clamped to the int range before the
    // truncating conversion; a value that is not a number passes both clamps
    // (minpd and maxpd hand back their second operand then) and converts to
    // INT_MIN.
    static I Levels(const float* p) {
        const __m128d scale = _mm_set1_pd(250.0);
        const __m128d top = _mm_set1_pd(2147483647.0);
        const __m128d bottom = _mm_set1_pd(-2147483648.0);
        const __m128 v = _mm_loadu_ps(p);
        __m128d lo = _mm_mul_pd(_mm_cvtps_pd(v), scale);
        __m128d hi = _mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(v, v)), scale);
        lo = _mm_max_pd(bottom, _mm_min_pd(top, lo));
        hi = _mm_max_pd(bottom, _mm_min_pd(top, hi));
        return (I)_mm_unpacklo_epi64(_mm_cvttpd_epi32(lo), _mm_cvttpd_epi32(hi));
    }

    // v * 255 + 0.5 is exact in double; clamped to the table, truncated. A
    // value that is not a number becomes 0: maxpd hands back its second
    // operand then.
    static I ListedEntries(const float* p) {
        const __m128d scale = _mm_set1_pd(255.0);
        const __m128d half = _mm_set1_pd(0.5);
        const __m128d zero = _mm_setzero_pd();
        const __m128d last = _mm_set1_pd(255.0);
        const __m128 v = _mm_loadu_ps(p);
        __m128d lo = _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(v), scale), half);
        __m128d hi = _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(v, v)), scale), half);
        lo = _mm_min_pd(_mm_max_pd(lo, zero), last);
        hi = _mm_min_pd(_mm_max_pd(hi, zero), last);
        return (I)_mm_unpacklo_epi64(_mm_cvttpd_epi32(lo), _mm_cvttpd_epi32(hi));
    }

    static void TransposeStore(const I* columns, unsigned* out, int stride) {
        __m128 r0 = (__m128)columns[0], r1 = (__m128)columns[1], r2 = (__m128)columns[2], r3 = (__m128)columns[3];
        _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
        _mm_storeu_ps(reinterpret_cast<float*>(out + 0 * stride), r0);
        _mm_storeu_ps(reinterpret_cast<float*>(out + 1 * stride), r1);
        _mm_storeu_ps(reinterpret_cast<float*>(out + 2 * stride), r2);
        _mm_storeu_ps(reinterpret_cast<float*>(out + 3 * stride), r3);
    }
};

}  // namespace

void colorize_kernels::ColorizeBaseline(int palette, const std::uint32_t* table, const float* grid,
                                        std::uint32_t* out) {
    colorize_vector::ColorizeAny<Sse2Ops>(palette, grid, table, out);
}

#else

#include "core/display/Palette.h"
#include "core/field/Grid.h"

// Without SSE2, one pixel at a time through the palette's rule.
void colorize_kernels::ColorizeBaseline(int palette, const std::uint32_t*, const float* grid, std::uint32_t* out) {
    for (int y = 0; y < kFineSide; ++y) {
        for (int x = 0; x < kFineSide; ++x) {
            const Rgb c = ValueColor(palette, grid[x * kFineSide + y]).value_or(kUnpaintedColor);
            out[y * kFineSide + x] =
                0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | std::uint32_t{c.blue};
        }
    }
}

#endif
