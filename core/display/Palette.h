#pragma once

#include <cstdint>
#include <optional>

// Grid values to colours. A value becomes the level trunc(value * 250), and a
// palette turns the level into a colour with byte arithmetic: channels wrap
// modulo 256, band tests look at the whole level.
enum PaletteIndex : int {
    PaletteGrayScale = 0,
    PaletteGrayScaleInverse = 1,
    PaletteRadioactive = 2,
    PaletteSpectrum = 3,
    PaletteEarth = 4,
};
inline constexpr int kPaletteCount = 5;

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

int ValueToLevel(float value);

// No colour for Earth above level 255: the caller paints its fixed colour.
std::optional<Rgb> PaletteColor(int palette, int level);

// The colour a map shows where a palette gives none.
inline constexpr Rgb kUnpaintedColor{0, 0, 0};

// Colours a 202 x 202 fine grid into 0xAARRGGBB pixels laid out by rows of the
// picture: pixel (x, y) is out[y * 202 + x] and shows grid element x * 202 + y.
void ColorizeFineGrid(const float* grid, int palette, std::uint32_t* out);
