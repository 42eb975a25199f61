// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/ColorizeReference.h"

#include "core/display/ListedPaletteTables.h"
#include "core/display/Palette.h"
#include "core/display/PaletteBands.h"
#include "core/field/Grid.h"

using namespace palette_bands;

namespace {

// The colour of one grid value as an opaque 0xFFRRGGBB pixel. One
// instantiation per palette keeps the palette test out of the pixel loop.
template <int kPalette>
std::uint32_t Pixel(float value) {
    if constexpr (kPalette == PaletteViridis) {
        return Argb(kViridisTable[ListedIndex(value)]);
    } else if constexpr (kPalette == PaletteCividis) {
        return Argb(kCividisTable[ListedIndex(value)]);
    } else {
        const int level = ValueToLevel(value);
        if constexpr (kPalette == PaletteGrayScale) {
            return Argb(Gray(level));
        } else if constexpr (kPalette == PaletteGrayScaleInverse) {
            return Argb(GrayInverse(level));
        } else if constexpr (kPalette == PaletteRadioactive) {
            return Argb(Radioactive(level));
        } else if constexpr (kPalette == PaletteSpectrum) {
            return Argb(Spectrum(level));
        } else {
            return EarthPaints(level) ? Argb(Earth(level)) : Argb(kUnpaintedColor);
        }
    }
}

// Writes the picture row by row, so the writes are sequential. The grid is
// stored by columns: a picture row reads one value from each grid column,
// and the whole grid (160 KB) stays in cache while the rows are written.
template <int kPalette>
void Colorize(const float* grid, std::uint32_t* out) {
    constexpr int kSide = kFineSide;
    for (int y = 0; y < kSide; ++y) {
        std::uint32_t* row = out + y * kSide;
        const float* column = grid + y;
        for (int x = 0; x < kSide; ++x) row[x] = Pixel<kPalette>(column[x * kSide]);
    }
}

}  // namespace

void ColorizeFineGridReference(const float* grid, int palette, std::uint32_t* out) {
    switch (palette) {
    case PaletteGrayScaleInverse: Colorize<PaletteGrayScaleInverse>(grid, out); break;
    case PaletteRadioactive: Colorize<PaletteRadioactive>(grid, out); break;
    case PaletteSpectrum: Colorize<PaletteSpectrum>(grid, out); break;
    case PaletteEarth: Colorize<PaletteEarth>(grid, out); break;
    case PaletteGrayScale: Colorize<PaletteGrayScale>(grid, out); break;
    case PaletteViridis: Colorize<PaletteViridis>(grid, out); break;
    case PaletteCividis: Colorize<PaletteCividis>(grid, out); break;
    default:
        // No palette, no colour: as PaletteColor says.
        for (int p = 0; p < kFineCells; ++p) out[p] = Argb(kUnpaintedColor);
        break;
    }
}
