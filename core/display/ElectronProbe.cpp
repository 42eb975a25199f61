// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/ElectronProbe.h"

#include <cmath>
#include <limits>

// Linear scans over parallel coordinate arrays find the entry closest to a point, and the distance
// from one entry to its closest fellow.
int ElectronNear(const float* x, const float* y, int n, double px, double py, double within) {
    int nearest = -1;
    double best = within;
    for (int k = 0; k < n; ++k) {
        const double d = std::hypot(x[k] - px, y[k] - py);
        // A first hit exactly at within counts, but later ties lose: distances 2, 2 with within 2
        // give index 0.
        if (d <= best && (nearest < 0 || d < best)) {
            nearest = k;
            best = d;
        }
    }
    return nearest;
}

double NearestNeighbourDistance(const float* x, const float* y, int n, int k) {
    // Stays infinite when k is the sole entry.
    double best = std::numeric_limits<double>::infinity();
    for (int j = 0; j < n; ++j) {
        if (j == k) continue;
        const double d = std::hypot(static_cast<double>(x[j]) - x[k], static_cast<double>(y[j]) - y[k]);
        if (d < best) best = d;
    }
    return best;
}
