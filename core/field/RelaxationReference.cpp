// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/RelaxationReference.h"

#include <cmath>

// These loops are the ones the solver ran before its kernels were vectorised;
// keep them as they are: they are the yardstick, not the production code.

namespace {

constexpr int kSide = kCoarseSide;
constexpr float kOverRelaxWeight = 1.3f;
constexpr float kOverRelaxRest = 1.0f - kOverRelaxWeight;  // formed in float: -0.29999995
constexpr int kLast = kCoarseSide - 1;

bool IsFixed(const float* fixed, int p) { return fixed[p] == 1.0f; }

// One half-sweep `to` from `from` over the interior, i outer and j inner.
// Plain mode reads only `from`; Gauss-Seidel order reads the cells above
// (j - 1) and to the left (i - 1) from `to`, where this half-sweep has already
// replaced them, and holds a fixed cell at 1.0 at once, so its neighbours below
// and to the right read 1.0. The two half-sweeps add their neighbours in
// different orders.
template <bool kGaussSeidel, bool kOverRelax, bool kSecond>
void HalfSweep(const float* fixed, const float* from, float* to) {
    const double w = static_cast<double>(kOverRelaxWeight);
    const double rest = static_cast<double>(kOverRelaxRest);
    for (int i = 1; i < kLast; ++i) {
        for (int j = 1; j < kLast; ++j) {
            const int p = i * kSide + j;
            if (kGaussSeidel && IsFixed(fixed, p)) {
                to[p] = 1.0f;
                continue;
            }
            double sum;
            if constexpr (!kGaussSeidel && !kSecond) {
                sum = static_cast<double>(from[p + 1]) + from[p - kSide] + from[p + kSide] + from[p - 1];
            } else if constexpr (!kGaussSeidel && kSecond) {
                sum = static_cast<double>(from[p + kSide]) + from[p - 1] + from[p + 1] + from[p - kSide];
            } else if constexpr (kGaussSeidel && !kSecond) {
                sum = static_cast<double>(from[p + 1]) + to[p - 1] + from[p + kSide] + to[p - kSide];
            } else {
                sum = static_cast<double>(from[p + kSide]) + to[p - kSide] + to[p - 1] + from[p + 1];
            }
            to[p] = static_cast<float>(sum * 0.25);
            if constexpr (kOverRelax) {
                to[p] = static_cast<float>(w * to[p] + rest * from[p]);
            }
        }
    }
}

template <bool kSecond>
void HalfSweepInMode(SweepMode mode, const float* fixed, const float* from, float* to) {
    if (mode.gaussSeidel) {
        if (mode.overRelax)
            HalfSweep<true, true, kSecond>(fixed, from, to);
        else
            HalfSweep<true, false, kSecond>(fixed, from, to);
    } else {
        if (mode.overRelax)
            HalfSweep<false, true, kSecond>(fixed, from, to);
        else
            HalfSweep<false, false, kSecond>(fixed, from, to);
    }
}

void RestoreFixed(const float* fixed, float* grid) {
    for (int p = 0; p < kCoarseCells; ++p) {
        if (IsFixed(fixed, p)) grid[p] = 1.0f;
    }
}

}  // namespace

void DoubleSweepReference(SweepMode mode, const float* fixed, float* a, float* b) {
    HalfSweepInMode<false>(mode, fixed, a, b);
    RestoreFixed(fixed, b);
    HalfSweepInMode<true>(mode, fixed, b, a);
    RestoreFixed(fixed, a);
}

float SumOfChangesReference(const float* a, const float* b) {
    float sum = 0.0f;
    for (int i = 1; i < kLast; ++i) {
        for (int j = 1; j < kLast; ++j) {
            const int p = i * kSide + j;
            const double change = std::fabs(static_cast<double>(a[p]) - b[p]);
            sum = static_cast<float>(sum + change);
        }
    }
    return sum;
}
