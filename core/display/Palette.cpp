// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/Palette.h"

#include <climits>
#include <cmath>

#include "core/display/ListedPaletteTables.h"
#include "core/display/PaletteBands.h"

using namespace palette_bands;

namespace {

const Rgb* ListedTable(int palette) { return palette == PaletteViridis ? kViridisTable : kCividisTable; }

}  // namespace

bool IsListedPalette(int palette) { return palette == PaletteViridis || palette == PaletteCividis; }

int ValueToLevel(float value) {
    // value * 250 is exact in double, so the truncation is exact. A value
    // that is not a number gets level 0; levels beyond the int range are
    // clamped to it, since the conversion would be undefined there.
    const double scaled = static_cast<double>(value) * 250.0;
    if (std::isnan(scaled)) return 0;
    if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(scaled);
}

int ListedIndex(float value) {
    if (!(value > 0.0f)) return 0;  // below the table, or not a number
    if (value >= 1.0f) return kListedEntries - 1;
    // value * 255 is exact in double and so is adding one half, so the
    // truncation is the exact nearest entry.
    return static_cast<int>(static_cast<double>(value) * 255.0 + 0.5);
}

std::optional<Rgb> PaletteColor(int palette, int level) {
    switch (palette) {
    case PaletteGrayScale: return Gray(level);
    case PaletteGrayScaleInverse: return GrayInverse(level);
    case PaletteRadioactive: return Radioactive(level);
    case PaletteSpectrum: return Spectrum(level);
    case PaletteEarth:
        if (!EarthPaints(level)) return std::nullopt;
        return Earth(level);
    case PaletteViridis:
    case PaletteCividis: return ListedTable(palette)[ListedIndex(static_cast<float>(level / 250.0))];
    default: return std::nullopt;
    }
}

std::optional<Rgb> ValueColor(int palette, float value) {
    if (IsListedPalette(palette)) return ListedTable(palette)[ListedIndex(value)];
    return PaletteColor(palette, ValueToLevel(value));
}
