// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/Relaxation.h"

#include "core/field/FieldKernels.h"

// The sweeps and the convergence sum run in the kernels of FieldKernels.h,
// which give the same bits as the plain loops of RelaxationReference.cpp.

namespace {

constexpr int kSide = kCoarseSide;
constexpr float kWallScale = 1.0f / 99.0f;                             // wall charge to potential
constexpr float kMeanScale = 1.0f / static_cast<float>(kCoarseCells);  // the mean counts every cell of the grid
constexpr int kLast = kCoarseSide - 1;                                 // index of the right and bottom edges

// trunc(coordinate) / 2, or false when the coordinate is not a number or so
// far out that the conversion to int would be undefined.
bool CellIndex(float coordinate, int* index) {
    if (!(coordinate > -1.0e6f && coordinate < 1.0e6f)) return false;
    *index = static_cast<int>(coordinate) / 2;
    return true;
}

bool InGrid(int index) { return index >= 0 && index <= kLast; }

float WallValue(float charge) {
    return static_cast<float>(static_cast<double>(charge) * static_cast<double>(kWallScale));
}

}  // namespace

void BuildSourceGrid(const float* x, const float* y, int electrons, const WallCharges& walls, float* source) {
    for (int p = 0; p < kCoarseCells; ++p) source[p] = 0.0f;

    // Electron blocks: 3 x 3 cells at 1.0 around each electron's cell. Block
    // cells outside the grid are skipped; those on an edge are overwritten by
    // the walls below.
    if (electrons > MAX_ELECTRONS) electrons = MAX_ELECTRONS;
    for (int n = 0; n < electrons; ++n) {
        int ci = 0;
        int cj = 0;
        if (!CellIndex(x[n], &ci) || !CellIndex(y[n], &cj)) continue;
        for (int a = -1; a <= 1; ++a) {
            for (int b = -1; b <= 1; ++b) {
                const int i = ci + a;
                const int j = cj + b;
                if (InGrid(i) && InGrid(j)) source[i * kSide + j] = 1.0f;
            }
        }
    }

    // Walls after the electrons; the later writes decide the corners.
    const float top = WallValue(walls.top);
    const float bottom = WallValue(walls.bottom);
    const float left = WallValue(walls.left);
    const float right = WallValue(walls.right);
    for (int r = 0; r <= kLast; ++r) {
        source[r * kSide + 0] = top;
        source[r * kSide + kLast] = bottom;
        source[0 * kSide + r] = left;
        source[kLast * kSide + r] = right;
    }
}

void DoubleSweep(SweepMode mode, const float* held, float* a, float* b) {
    field_kernels::Active().doubleSweep(mode, held, a, b);
}

float SumOfChanges(const float* a, const float* b) { return field_kernels::Active().sumOfChanges(a, b); }

float MeanChange(float changeSum) { return static_cast<float>(static_cast<double>(changeSum) * kMeanScale); }
