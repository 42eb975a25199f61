// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/OverRelaxation.h"

#include "core/field/Grid.h"

namespace {

constexpr int kSide = kCoarseSide;
constexpr int kLast = kCoarseSide - 1;

bool IsHeld(const float* held, int p) { return held[p] == 1.0f; }

// One half-sweep `to` from `from`, the neighbours summed in the order method
// 2's kernels sum them (the second half-sweep adds them in another order).
template <bool kSecond>
void SorHalfSweep(float omega, const float* held, const float* from, float* to) {
    const double w = static_cast<double>(omega);
    const double rest = static_cast<double>(1.0f - omega);  // formed in float, as method 2 forms it
    for (int i = 1; i < kLast; ++i) {
        for (int j = 1; j < kLast; ++j) {
            const int p = i * kSide + j;
            if (IsHeld(held, p)) {
                to[p] = 1.0f;
                continue;
            }
            double sum;
            if constexpr (!kSecond)
                sum = static_cast<double>(from[p + 1]) + to[p - 1] + from[p + kSide] + to[p - kSide];
            else
                sum = static_cast<double>(from[p + kSide]) + to[p - kSide] + to[p - 1] + from[p + 1];
            to[p] = static_cast<float>(sum * 0.25);
            to[p] = static_cast<float>(w * to[p] + rest * from[p]);
        }
    }
}

void RestoreHeld(const float* held, float* grid) {
    for (int p = 0; p < kCoarseCells; ++p)
        if (IsHeld(held, p)) grid[p] = 1.0f;
}

void RedBlackHalf(double omega, const float* held, double* grid, int colour) {
    for (int i = 1; i < kLast; ++i) {
        for (int j = 1 + ((i + 1 + colour) & 1); j < kLast; j += 2) {
            const int p = i * kSide + j;
            if (IsHeld(held, p)) continue;
            const double mean = 0.25 * (grid[p - kSide] + grid[p + kSide] + grid[p - 1] + grid[p + 1]);
            grid[p] += omega * (mean - grid[p]);
        }
    }
}

}  // namespace

void SorDoubleSweep(float omega, const float* held, float* a, float* b) {
    SorHalfSweep<false>(omega, held, a, b);
    RestoreHeld(held, b);
    SorHalfSweep<true>(omega, held, b, a);
    RestoreHeld(held, a);
}

void RedBlackSorStep(double omega, const float* held, double* grid) {
    for (int sweep = 0; sweep < 2; ++sweep) {
        RedBlackHalf(omega, held, grid, 0);
        RedBlackHalf(omega, held, grid, 1);
    }
}
