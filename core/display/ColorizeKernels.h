// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/simd/Kernel.h"

// The colouring kernels behind ColorizeFineGrid, for it and for the tests and
// benchmarks that compare them. A kernel colours the whole 202 x 202 map in
// blocks of its vector width (the last block of a row or column overlaps the
// one before it and writes the same pixels again). The gray palettes' pixels
// are formed in the vector lanes; the others are looked up in table, the
// palette's pixels as 0xFFRRGGBB words: a listed palette's 256 entries, or a
// banded palette's 768 (a banded colour depends on the level only through its
// band and its low byte, every negative level lies in the first band and every
// level above 255 in the last, so the negative levels, the levels 0 to 255 and
// the levels above 255 need 256 entries each).
namespace colorize_kernels {

using ColorizeFunction = void (*)(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out);

// The plain per-pixel loop of ColorizeReference.h (the table unused).
void ColorizeReference(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out);

// Four values at a time, on every x86-64 processor (one at a time elsewhere).
void ColorizeBaseline(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out);

// Eight values at a time; only where simd::CanRun says so.
void ColorizeAvx2(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out);

// Sixteen values at a time for the gray palettes, the others as ColorizeAvx2;
// only where simd::CanRun says so.
void ColorizeAvx512(int palette, const std::uint32_t* table, const float* grid, std::uint32_t* out);

// The build of that kind.
ColorizeFunction BuildOf(simd::Kernel kernel);

// The family's choice of build (IONOSCAPE_KERNEL overrides the pick).
simd::KernelChoice& Choice();

// ColorizeFineGrid through the given build.
void ColorizeFineGridWith(ColorizeFunction kernel, const float* grid, int palette, std::uint32_t* out);

}  // namespace colorize_kernels
