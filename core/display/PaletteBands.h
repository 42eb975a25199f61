// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/display/Palette.h"

// The banded palettes' rules, level to colour, for the files of this folder.
// Channels are formed as int and stored as their low eight bits, so every
// channel wraps modulo 256; the band tests look at the whole level.
namespace palette_bands {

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

// An opaque 0xFFRRGGBB pixel.
constexpr std::uint32_t Argb(Rgb c) {
    return 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | std::uint32_t{c.blue};
}

}  // namespace palette_bands
