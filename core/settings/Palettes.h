// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The palettes of the potential map: the index the program, the command line
// and the map options use, the Palette menu's item text and the name. The
// colours themselves are core/display's.
enum PaletteIndex : int {
    PaletteGrayScale = 0,
    PaletteGrayScaleInverse = 1,
    PaletteRadioactive = 2,
    PaletteSpectrum = 3,
    PaletteEarth = 4,
    PaletteViridis = 5,
    PaletteCividis = 6,
};
inline constexpr int kPaletteCount = 7;

struct PaletteTerms {
    PaletteIndex index;
    const char* menuText;  // with its mnemonic
    const char* name;
};

// In menu order, which is index order.
inline constexpr PaletteTerms kPalettes[kPaletteCount] = {
    {PaletteGrayScale, "&Gray Scale", "Gray Scale"},
    {PaletteGrayScaleInverse, "Gray Scale &Inverse", "Gray Scale Inverse"},
    {PaletteRadioactive, "&Radioactive", "Radioactive"},
    {PaletteSpectrum, "&Spectrum", "Spectrum"},
    {PaletteEarth, "&Earth", "Earth"},
    {PaletteViridis, "&Viridis", "Viridis"},
    {PaletteCividis, "&Cividis", "Cividis"},
};

constexpr bool IsPaletteIndex(int palette) { return palette >= 0 && palette < kPaletteCount; }

// The palette's name as the Palette menu shows it without its mnemonic
// ("Gray Scale", "Viridis"); empty for an index that is no palette.
constexpr const char* PaletteName(int palette) { return IsPaletteIndex(palette) ? kPalettes[palette].name : ""; }

// The Palette menu's item text ("&Gray Scale"); empty for an index that is no palette.
constexpr const char* PaletteMenuText(int palette) {
    return IsPaletteIndex(palette) ? kPalettes[palette].menuText : "";
}
