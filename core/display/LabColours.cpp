// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/LabColours.h"

#include <algorithm>
#include <cmath>

namespace {

// Maps a signed error and a residual to colours: the error is scaled by the map's largest and
// blended away from near-white, while the residual passes through a logarithm to the shared
// palette lookup.
constexpr Rgb kBelow{33, 102, 172};
constexpr Rgb kZero{247, 247, 247};
constexpr Rgb kAbove{178, 24, 43};

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {Mix(a.red, b.red, t), Mix(a.green, b.green, t), Mix(a.blue, b.blue, t)};
}

}  // namespace

Rgb ErrorColour(double error, double largest) {
    // Written as a negated comparison so that a NaN largest also ends here, before the division.
    if (!(largest > 0.0) || std::isnan(error)) return kZero;
    const double t = std::clamp(error / largest, -1.0, 1.0);
    return t < 0.0 ? Mix(kZero, kBelow, -t) : Mix(kZero, kAbove, t);
}

Rgb ResidualColour(double residual, double largest) {
    double t = 0.0;
    // A residual a thousandth of the largest gives 1 - 3 / 6 = 0.5, the middle of the palette.
    if (largest > 0.0 && residual > 0.0)
        t = std::clamp(1.0 + std::log10(residual / largest) / kResidualDecades, 0.0, 1.0);
    return *ValueColor(PaletteViridis, static_cast<float>(t));
}
