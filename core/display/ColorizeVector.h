// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colouring of a map, written once over a vector width and compiled once
// per instruction set: ColorizeBaseline.cpp instantiates it with 4 lanes
// (SSE2, every x86-64), ColorizeAvx2.cpp with 8 and ColorizeAvx512.cpp with 16
// (the gray palettes), each file compiled for its own instruction set.
// Everything here has internal linkage and the header includes nothing of the
// standard library: no inline function built for one instruction set can be
// picked by the linker for a caller of another.
//
// Each lane turns one value into its level (or table entry) as a 32-bit int.
// The two gray palettes then form their pixels in the lanes and write whole
// rows; the others look each pixel up in the palette's table (ColorizeKernels.h).
//
// Requires from Ops:
//   using I: a vector of kWidth ints
//   static constexpr int kWidth
//   static I Levels(const float* p): trunc(v * 250) of the kWidth values from
//     p on, as ValueToLevel gives it, or INT_MIN for a value that is not a
//     number (whose pixel is then level 0's, as ValueToLevel has it: low byte
//     0 and, being negative, the first band)
//   static I ListedEntries(const float* p): ListedIndex of each value
//   static void TransposeStore(const I* columns, unsigned* out, int stride):
//     columns[c] holds kWidth pixels of picture column c, top to bottom;
//     writes them as kWidth rows of kWidth pixels, stride pixels apart

#include "core/simd/VectorHelpers.h"

namespace {
namespace colorize_vector {

constexpr int kSide = 202;  // the fine grid's side

enum Palette { kGrayScale, kGrayScaleInverse, kRadioactive, kSpectrum, kEarth, kViridis, kCividis };

enum class Rule { kGray, kGrayInverse, kBandedTable, kListedTable };

using simd_vector::Splat;

// The table entry of a banded palette's level: below 256 the negative levels
// whose low byte is the entry, then the levels 0 to 255, then the levels above
// 255 whose low byte is the entry - 512. Low byte + 256, less 256 below 0,
// plus 256 above 255 (a lane of a comparison is all ones where it holds).
template <class I>
inline I BandedEntries(I level) {
    const I low = level & 0xFF;
    const I negative = (I)(level < 0);
    const I above = (I)(level > 255);
    return low + 256 + (above & 256) - (negative & 256);
}

// The first corner of block k of a line: blocks of kWidth, the last one
// moved back to end at the line's end (and so writing some pixels twice).
template <class Ops>
inline int BlockStart(int k) {
    const int start = k * Ops::kWidth;
    return start + Ops::kWidth <= kSide ? start : kSide - Ops::kWidth;
}

// Grid element x * 202 + y becomes pixel out[y * 202 + x]. Each block reads
// kWidth values of kWidth neighbouring grid columns in memory order.
template <class Ops, Rule kRule>
void Colorize(const float* grid, const unsigned* table, unsigned* out) {
    using I = typename Ops::I;
    constexpr int kWidth = Ops::kWidth;
    constexpr int kBlocks = (kSide + kWidth - 1) / kWidth;
    for (int bx = 0; bx < kBlocks; ++bx) {
        const int x = BlockStart<Ops>(bx);
        for (int by = 0; by < kBlocks; ++by) {
            const int y = BlockStart<Ops>(by);
            I lanes[kWidth];  // [column c], rows y to y + kWidth - 1
#pragma GCC unroll 16
            for (int c = 0; c < kWidth; ++c) {
                const float* values = grid + (x + c) * kSide + y;
                if constexpr (kRule == Rule::kListedTable) {
                    lanes[c] = Ops::ListedEntries(values);
                } else if constexpr (kRule == Rule::kBandedTable) {
                    lanes[c] = BandedEntries(Ops::Levels(values));
                } else {
                    // Gray: red = green = blue = the level's low byte, or 255 less it.
                    I b = Ops::Levels(values) & 0xFF;
                    if constexpr (kRule == Rule::kGrayInverse) b = 255 - b;
                    lanes[c] = (b << 16) | (b << 8) | b | Splat<I>(static_cast<int>(0xFF000000u));
                }
            }
            if constexpr (kRule == Rule::kGray || kRule == Rule::kGrayInverse) {
                Ops::TransposeStore(lanes, out + y * kSide + x, kSide);
            } else {
                // One look-up a pixel, unrolled: the loop's own counting
                // would cost more than the look-up.
#pragma GCC unroll 16
                for (int r = 0; r < kWidth; ++r) {
                    unsigned* row = out + (y + r) * kSide + x;
#pragma GCC unroll 16
                    for (int c = 0; c < kWidth; ++c) row[c] = table[lanes[c][r]];
                }
            }
        }
    }
}

template <class Ops>
void ColorizeAny(int palette, const float* grid, const unsigned* table, unsigned* out) {
    switch (palette) {
    case kGrayScale: Colorize<Ops, Rule::kGray>(grid, table, out); break;
    case kGrayScaleInverse: Colorize<Ops, Rule::kGrayInverse>(grid, table, out); break;
    case kViridis:
    case kCividis: Colorize<Ops, Rule::kListedTable>(grid, table, out); break;
    default: Colorize<Ops, Rule::kBandedTable>(grid, table, out); break;
    }
}

}  // namespace colorize_vector
}  // namespace
