// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "core/settings/Palettes.h"

// Grid values to colours. The banded palettes (0 to 4) turn a value into the
// level trunc(value * 250) and the level into a colour with byte arithmetic:
// channels wrap modulo 256, band tests look at the whole level. The listed
// palettes (Viridis, Cividis) take the entry of their 256-entry table nearest
// to the value itself; values outside [0, 1] take the end colours.
// The palettes' indices and names are core/settings/Palettes.h.

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// True for Viridis and Cividis, which colour values, not levels.
bool IsListedPalette(int palette);

int ValueToLevel(float value);

// No colour for Earth above level 255: the caller paints its fixed colour. A
// listed palette gives the colour of the level's value, level / 250.
std::optional<Rgb> PaletteColor(int palette, int level);

// The entry of a listed palette's table nearest to the value: round(value *
// 255) within 0 to 255, a tie going up; 0 below the table and for a value that
// is not a number, 255 above it.
int ListedIndex(float value);

// The colour a map shows for one grid value: through the level for a banded
// palette, directly for a listed one. No colour where PaletteColor has none.
std::optional<Rgb> ValueColor(int palette, float value);

// The colour a map shows where a palette gives none.
inline constexpr Rgb kUnpaintedColor{0, 0, 0};

// Colours a 202 x 202 fine grid into 0xAARRGGBB pixels laid out by rows of the
// picture: pixel (x, y) is out[y * 202 + x] and shows grid element x * 202 + y,
// in the colour ValueColor gives (kUnpaintedColor where it gives none).
void ColorizeFineGrid(const float* grid, int palette, std::uint32_t* out);
