// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/settings/Region.h"

// The energy's formula in long double (64 bits of mantissa, about 1e-19):
// the yardstick for the kernels' rounding. Every term is formed from the
// exact float positions (their differences and squares are exact at this
// precision for positions of the square), and the terms are added with the
// rounding errors kept. Used by the tests and by the agreement tool of bench/.
namespace exact_energy {

struct Sum {
    long double sum = 0.0L, error = 0.0L;
    void Add(long double x) {
        const long double s = sum + x;
        const long double xPart = s - sum;
        error += (sum - (s - xPart)) + (x - xPart);
        sum = s;
    }
    long double Total() const { return sum + error; }
};

// ln((a + sqrt(a^2 + d^2)) / d): the potential of a wall piece of length a
// at distance d from its end.
inline long double Segment(long double a, long double d) { return std::log((a + std::sqrt(a * a + d * d)) / d); }

// 100 times the pair and wall terms, for positions strictly inside the square
// and no two at one point.
inline long double Energy(const float* x, const float* y, int n, const WallCharges& walls) {
    Sum total;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const long double dx = static_cast<long double>(x[i]) - x[j];
            const long double dy = static_cast<long double>(y[i]) - y[j];
            total.Add(1.0L / std::sqrt(dx * dx + dy * dy));
        }
    }
    const float perLength = 1.0f / 202.0f;
    const long double top = static_cast<long double>(walls.top) * perLength;
    const long double bottom = static_cast<long double>(walls.bottom) * perLength;
    const long double left = static_cast<long double>(walls.left) * perLength;
    const long double right = static_cast<long double>(walls.right) * perLength;
    for (int i = 0; i < n; ++i) {
        const long double px = x[i], py = y[i];
        const long double toRight = 202.0L - px, toBottom = 202.0L - py;
        total.Add(top * (Segment(px, py) + Segment(toRight, py)));
        total.Add(bottom * (Segment(px, toBottom) + Segment(toRight, toBottom)));
        total.Add(left * (Segment(py, px) + Segment(toBottom, px)));
        total.Add(right * (Segment(py, toRight) + Segment(toBottom, toRight)));
    }
    return 100.0L * total.Total();
}

// The float nearest the value.
inline float Rounded(long double value) { return static_cast<float>(value); }

// How far the value lies from the nearest midpoint between two floats, as a
// fraction of the value: a kernel whose error stays below this rounds it
// right. 0 for values the floats do not reach.
inline double MidpointDistance(long double value) {
    const float f = static_cast<float>(value);
    if (!std::isfinite(f) || f == 0.0f) return 0.0;
    const float below = std::nextafter(f, -INFINITY), above = std::nextafter(f, INFINITY);
    const long double down = (static_cast<long double>(f) + below) / 2, up = (static_cast<long double>(f) + above) / 2;
    const long double distance = std::fmin(std::fabs(value - down), std::fabs(value - up));
    return static_cast<double>(distance / std::fabs(value));
}

}  // namespace exact_energy
