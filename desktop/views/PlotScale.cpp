// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/PlotScale.h"

#include <cmath>

namespace PlotScale {

// Maps values to heights on a logarithmic axis and picks rounded axis limits, keeping no state.
// NiceLinearRange builds its tick step on NiceCeiling.
std::optional<double> OnLogAxis(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value < kLogFloor ? kLogFloor : value;
}

double NiceCeiling(double value) {
    double decade = std::pow(10.0, std::floor(std::log10(value)));
    // log10 may land a hair beside a power of ten; these settle the decade.
    if (decade > value) decade /= 10.0;
    if (decade * 10.0 <= value) decade *= 10.0;
    // For 37 the decade is 10: 10 and 20 fall short, so 50 is returned. For 70 all three do, and
    // the result is 100.
    for (double stage : {1.0, 2.0, 5.0}) {
        if (stage * decade >= value) return stage * decade;
    }
    return 10.0 * decade;
}

std::pair<double, double> DecadeRange(double lo, double hi) {
    // The 1e-9 keeps a bound that is itself a power of ten from gaining an extra decade through
    // rounding in log10.
    const double low = std::pow(10.0, std::floor(std::log10(lo) + 1e-9));
    double high = std::pow(10.0, std::ceil(std::log10(hi) - 1e-9));
    if (high <= low) high = low * 10.0;
    return {low, high};
}

LinearRange NiceLinearRange(double lo, double hi) {
    if (!(hi > lo)) {
        const double pad = lo != 0.0 ? std::abs(lo) * 0.05 : 1.0;
        lo -= pad;
        hi += pad;
    }
    // For 3 to 47 the step is 10 (44 / 5 = 8.8), giving 0 to 50 with 6 ticks.
    const double step = NiceCeiling((hi - lo) / 5.0);
    const double min = std::floor(lo / step) * step;
    const double max = std::ceil(hi / step) * step;
    return {min, max, static_cast<int>(std::lround((max - min) / step)) + 1};
}

}  // namespace PlotScale
