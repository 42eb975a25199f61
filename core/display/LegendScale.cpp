// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/LegendScale.h"

#include <charconv>
#include <cmath>

#include "core/display/Palette.h"

// Works out what a colour bar's legend shows: where the ticks stand, how a number is written and
// how a palette behaves past its top. LegendTicks tries candidate steps in rising order, starting
// a decade below top / maxTicks, and keeps the first that fits; LegendNumber formats one value and
// then strips its zeros. The functions share no state, so they can be called in any order.
std::vector<double> LegendTicks(double top, int maxTicks) {
    std::vector<double> ticks;
    if (!(top > 0.0) || !std::isfinite(top) || maxTicks < 2) return ticks;
    // The smallest step of the 1, 2, 2.5, 5 series with few enough ticks.
    double power = std::pow(10.0, std::floor(std::log10(top / maxTicks)) - 1.0);
    double step = 0.0;
    for (int guard = 0; guard < 8 && step == 0.0; ++guard, power *= 10.0) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            // The + 1 counts the tick at 0, and 1e-9 keeps a quotient just under a whole number
            // from losing a tick. For top 1.024 and 6 ticks, 0.1 gives 11 ticks and 0.2 gives 6,
            // so 0.2 is taken.
            if (std::floor(top / (m * power) + 1e-9) + 1 <= maxTicks) {
                step = m * power;
                break;
            }
        }
    }
    if (step == 0.0) return ticks;
    // Multiplying k by the step, rather than adding it up, keeps rounding errors from accumulating
    // along the bar.
    for (int k = 0; k * step <= top * (1.0 + 1e-9); ++k) ticks.push_back(k * step);
    return ticks;
}

std::string LegendNumber(double value) {
    if (value == 0.0) return "0";
    char buf[32];
    const double magnitude = std::abs(value);
    const bool fixed = magnitude >= 0.001 && magnitude < 10000.0;
    std::to_chars_result r{};
    if (fixed) {
        // Three significant digits, as decimals after the point.
        const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(magnitude))));
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    } else {
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 2);
    }
    std::string text(buf, r.ptr);
    // Trailing zeros of the digits go, and a point left alone.
    const auto exponent = text.find('e');
    std::string mantissa = text.substr(0, exponent);
    const std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    // Without a point the zeros carry value: stripping 100 would leave 1.
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + tail;
}

// 1.024 * 250 = 256, the first level that no longer fits a byte.
double PaletteFaithfulTop(int palette) { return IsListedPalette(palette) ? 1.0 : 1.024; }

const char* BeyondTopWord(int palette) {
    switch (palette) {
    case PaletteSpectrum: return "white";
    case PaletteEarth: return "unpainted";
    case PaletteViridis:
    case PaletteCividis: return "clipped";
    default: return "wraps";
    }
}
