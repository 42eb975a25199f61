// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FineGridReference.h"

#include <cmath>

// These loops are the ones the program ran before its kernels were
// vectorised; keep them as they are: they are the yardstick, not the
// production code. Cell (R, C) is element R * 202 + C, fine cell (2i, 2j)
// carries coarse cell (i, j); sums are formed in double and every stored value
// is rounded once to float.

namespace {

constexpr int kFine = kFineSide;
constexpr int kCoarse = kCoarseSide;
constexpr int kLastInterior = kFine - 2;  // the interior rows and columns: 1 to 200

float Coarse(const float* coarse, int i, int j) { return coarse[i * kCoarse + j]; }

float Mean2(float a, float b) { return static_cast<float>((static_cast<double>(a) + b) * 0.5); }

}  // namespace

void InterpolateFineReference(const float* coarse, float* fine) {
    // Even cells carry the coarse cells.
    for (int a = 0; a < kCoarse; ++a) {
        for (int b = 0; b < kCoarse; ++b) {
            fine[(2 * a) * kFine + 2 * b] = coarse[a * kCoarse + b];
        }
    }

    // Border lines, one value each, from the coarse edge cell next to the
    // first corner; the order of the writes decides the corners.
    const float top = Coarse(coarse, 1, 0);
    const float left = Coarse(coarse, 0, 1);
    const float bottom = Coarse(coarse, 1, kCoarse - 1);
    const float right = Coarse(coarse, kCoarse - 1, 1);
    for (int t = 0; t < kFine; ++t) {
        fine[t * kFine + 0] = top;
        fine[0 * kFine + t] = left;
        fine[t * kFine + kFine - 1] = bottom;
        fine[(kFine - 1) * kFine + t] = right;
    }

    // Interior: every value read is an even cell or a border cell, never one
    // written here, so the rows can be filled by parity.
    for (int r = 1; r <= kLastInterior; ++r) {
        float* row = fine + r * kFine;
        if (r % 2 == 0) {
            // Odd columns between two even cells of the same row.
            for (int c = 1; c <= kLastInterior; c += 2) row[c] = Mean2(row[c + 1], row[c - 1]);
        } else {
            const float* up = row - kFine;    // R - 1
            const float* down = row + kFine;  // R + 1
            for (int c = 1; c <= kLastInterior; ++c) {
                if (c % 2 == 0) {
                    row[c] = Mean2(down[c], up[c]);
                } else {
                    const double sum = static_cast<double>(down[c + 1]) + up[c - 1] + down[c - 1] + up[c + 1];
                    row[c] = static_cast<float>(sum * 0.25);
                }
            }
        }
    }
}

void NormalizeGridReference(float* grid) {
    float lo = 1000.0f;
    for (int p = 0; p < kFineCells; ++p) {
        if (grid[p] < lo) lo = grid[p];
    }
    for (int p = 0; p < kFineCells; ++p) grid[p] = grid[p] - lo;
    float hi = 0.0f;
    for (int p = 0; p < kFineCells; ++p) {
        if (grid[p] > hi) hi = grid[p];
    }
    // A constant grid has nothing to scale: it stays shifted, all zero,
    // rather than becoming 0 / 0.
    if (hi == 0.0f) return;
    for (int p = 0; p < kFineCells; ++p) grid[p] = grid[p] / hi;
}

void FieldMagnitudeReference(const float* fine, float* field) {
    for (int p = 0; p < kFineCells; ++p) field[p] = 0.0f;
    // Central differences over two cells, not divided by the spacing; the
    // border (R or C equal to 0 or 201) stays 0.
    for (int r = 1; r <= kLastInterior; ++r) {
        const float* row = fine + r * kFine;
        const float* up = row - kFine;
        const float* down = row + kFine;
        float* out = field + r * kFine;
        for (int c = 1; c <= kLastInterior; ++c) {
            const double dx = static_cast<double>(down[c]) - up[c];
            const double dy = static_cast<double>(row[c + 1]) - row[c - 1];
            out[c] = static_cast<float>(std::sqrt(dx * dx + dy * dy));
        }
    }
}

void ComputeFieldReference(const float* fine, float* field) {
    FieldMagnitudeReference(fine, field);
    NormalizeGridReference(field);
}
