// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "core/display/ColorizeKernels.h"
#include "core/display/ListedPaletteTables.h"
#include "core/display/Palette.h"
#include "core/display/PaletteBands.h"
#include "core/field/Grid.h"

// The colouring of a whole map through a vector kernel (ColorizeVector.h),
// with the palettes' pixels in tables built once from their rules.

namespace colorize {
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

void ColorizeFineGridWith(Kernel kernel, const float* grid, int palette, std::uint32_t* out) {
    if (palette < 0 || palette >= kPaletteCount) {
        // No palette, no colour: as PaletteColor says.
        for (int p = 0; p < kFineCells; ++p) out[p] = palette_bands::Argb(kUnpaintedColor);
        return;
    }
    kernel(palette, TableOf(palette), grid, out);
}

bool HasAvx2() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool HasAvx512() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx512f");
#else
    return false;
#endif
}

Kernel FastestKernel() {
    if (HasAvx512() && HasAvx2()) return KernelAvx512;
    if (HasAvx2()) return KernelAvx2;
    return KernelBaseline;
}

}  // namespace colorize

void ColorizeFineGrid(const float* grid, int palette, std::uint32_t* out) {
    // Chosen once: the processor does not change under a running program.
    static const colorize::Kernel kernel = colorize::FastestKernel();
    colorize::ColorizeFineGridWith(kernel, grid, palette, out);
}
