#include "core/display/Palette.h"

#include <climits>
#include <cmath>

#include "core/field/Grid.h"

// Channels are formed as int and stored as their low eight bits, so every
// channel wraps modulo 256; the band tests look at the whole level.

namespace {

constexpr std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }

// The low eight bits of the level in two's complement: 0 to 255.
constexpr int LowByte(int level) { return level & 0xFF; }

constexpr Rgb Gray(int level) {
    const std::uint8_t b = Byte(LowByte(level));
    return {b, b, b};
}

constexpr Rgb GrayInverse(int level) {
    const std::uint8_t b = Byte(255 - LowByte(level));
    return {b, b, b};
}

constexpr Rgb Radioactive(int level) {
    const int b = LowByte(level);
    if (level < 80) return {Byte(b + 70), Byte(b + 160), Byte(b)};
    if (level < 170) return {Byte(b + 50), 0, Byte(b + 50)};
    return {255, Byte(b - 170), 0};
}

constexpr Rgb Spectrum(int level) {
    const int b = LowByte(level);
    if (level < 20) return {Byte(2 * b), Byte(2 * b), 255};
    if (level < 40) return {Byte(b), 255, Byte(b)};
    if (level < 80) return {255, Byte(b), 255};
    if (level < 150) return {255, Byte(b), Byte(b)};
    if (level < 200) return {Byte(level / 5), 255, 255};
    if (level < 256) return {255, 255, Byte(3 * b + 55)};
    return {255, 255, 255};
}

// Earth has no colour above 255; the caller decides what such a pixel shows.
constexpr bool EarthPaints(int level) { return level <= 255; }

constexpr Rgb Earth(int level) {
    const int b = LowByte(level);
    if (level < 70) return {Byte(b), Byte(b), 200};
    if (level < 100) return {Byte(b - 30), Byte(b - 30), 255};
    if (level < 150) return {Byte(b + 70), Byte(b + 40), Byte(b + 5)};
    return {0, Byte(b), 0};
}

constexpr std::uint32_t Argb(Rgb c) {
    return 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | std::uint32_t{c.blue};
}

// The colour of one grid value as an opaque 0xFFRRGGBB pixel. One
// instantiation per palette keeps the palette test out of the pixel loop.
template <int kPalette>
std::uint32_t Pixel(float value) {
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

std::optional<Rgb> PaletteColor(int palette, int level) {
    switch (palette) {
    case PaletteGrayScale: return Gray(level);
    case PaletteGrayScaleInverse: return GrayInverse(level);
    case PaletteRadioactive: return Radioactive(level);
    case PaletteSpectrum: return Spectrum(level);
    case PaletteEarth:
        if (!EarthPaints(level)) return std::nullopt;
        return Earth(level);
    default: return std::nullopt;
    }
}

void ColorizeFineGrid(const float* grid, int palette, std::uint32_t* out) {
    switch (palette) {
    case PaletteGrayScaleInverse: Colorize<PaletteGrayScaleInverse>(grid, out); break;
    case PaletteRadioactive: Colorize<PaletteRadioactive>(grid, out); break;
    case PaletteSpectrum: Colorize<PaletteSpectrum>(grid, out); break;
    case PaletteEarth: Colorize<PaletteEarth>(grid, out); break;
    case PaletteGrayScale: Colorize<PaletteGrayScale>(grid, out); break;
    default:
        // No palette, no colour: as PaletteColor says.
        for (int p = 0; p < kFineCells; ++p) out[p] = Argb(kUnpaintedColor);
        break;
    }
}
