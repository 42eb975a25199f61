// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "core/display/ColorizeKernels.h"
#include "core/display/ColorizeReference.h"
#include "core/display/ListedPaletteTables.h"
#include "core/display/Palette.h"
#include "core/display/PaletteBands.h"
#include "core/field/Grid.h"
#include "core/simd/KernelChoice.h"

// The colouring of a whole map through a vector kernel (ColorizeVector.h),
// with the palettes' pixels in tables built once from their rules.

namespace colorize_kernels {
namespace {

constexpr int kBandedEntries = 768;

// Entry i: below 256 the negative levels whose low byte is i, then the levels
// 0 to 255, then the levels above 255 whose low byte is i - 512; the kernels
// compute the same entry.
constexpr int BandedEntry(int level) {
    if (level < 0) return level & 0xFF;
    if (level < 256) return 256 + level;
    return 512 + (level & 0xFF);
}

struct PixelTables {
    std::array<std::uint32_t, kBandedEntries> banded[PaletteEarth + 1];
    std::array<std::uint32_t, kListedEntries> viridis, cividis;
};

PixelTables MakePixelTables() {
    PixelTables t{};
    for (int p = 0; p <= PaletteEarth; ++p)
        for (int level = -256; level < 512; ++level)
            t.banded[p][BandedEntry(level)] = palette_bands::Argb(PaletteColor(p, level).value_or(kUnpaintedColor));
    for (int k = 0; k < kListedEntries; ++k) {
        t.viridis[k] = palette_bands::Argb(kViridisTable[k]);
        t.cividis[k] = palette_bands::Argb(kCividisTable[k]);
    }
    return t;
}

const std::uint32_t* TableOf(int palette) {
    static const PixelTables tables = MakePixelTables();
    if (palette == PaletteViridis) return tables.viridis.data();
    if (palette == PaletteCividis) return tables.cividis.data();
    return tables.banded[palette].data();
}

}  // namespace

void ColorizeFineGridWith(ColorizeFunction kernel, const float* grid, int palette, std::uint32_t* out) {
    if (palette < 0 || palette >= kPaletteCount) {
        // No palette, no colour: as PaletteColor says.
        for (int p = 0; p < kFineCells; ++p) out[p] = palette_bands::Argb(kUnpaintedColor);
        return;
    }
    kernel(palette, TableOf(palette), grid, out);
}

void ColorizeReference(int palette, const std::uint32_t*, const float* grid, std::uint32_t* out) {
    ColorizeFineGridReference(grid, palette, out);
}

ColorizeFunction BuildOf(simd::Kernel kernel) {
    switch (kernel) {
    case simd::Kernel::kReference: return ColorizeReference;
    case simd::Kernel::kBaseline: return ColorizeBaseline;
    case simd::Kernel::kAvx2: return ColorizeAvx2;
    case simd::Kernel::kAvx512: return ColorizeAvx512;
    }
    return ColorizeBaseline;
}

simd::KernelChoice& Choice() {
    static simd::KernelChoice choice({simd::kKernelVariable});
    return choice;
}

}  // namespace colorize_kernels

void ColorizeFineGrid(const float* grid, int palette, std::uint32_t* out) {
    colorize_kernels::ColorizeFineGridWith(colorize_kernels::BuildOf(colorize_kernels::Choice().Active()), grid,
                                           palette, out);
}
