#include "core/field/Relaxation.h"

#include <cmath>

// Two working grids A and B are relaxed in turn. Cells whose value in the
// source grid is exactly 1.0 are held fixed; the edges are never written by a
// sweep, so they keep the wall values of the build.

namespace {

constexpr int kSide = kCoarseSide;
constexpr float kWallScale = 1.0f / 99.0f;     // wall charge to potential
constexpr float kMeanScale = 1.0f / 10201.0f;  // the mean counts every cell of the grid
constexpr float kOverRelaxWeight = 1.3f;
constexpr float kOverRelaxRest = 1.0f - kOverRelaxWeight;  // formed in float: -0.29999995
constexpr int kLast = kCoarseSide - 1;                     // index of the right and bottom edges

bool IsFixed(const float* coarse, int p) { return coarse[p] == 1.0f; }

// One half-sweep `to` from `from` over the interior, i outer and j inner.
// Plain mode reads only `from`; Gauss-Seidel order reads the cells above
// (j - 1) and to the left (i - 1) from `to`, where this half-sweep has already
// replaced them. In Gauss-Seidel order a fixed cell is not recomputed: it
// holds 1.0 throughout, so its neighbours below and to the right read 1.0.
// (Recomputing it and restoring it only afterwards makes the ordered sweeps
// converge to a wrong potential.) The plain mode's result is the same either
// way, because nothing in its half-sweep reads `to`.
//
// The first and second half-sweeps add their four neighbours in different
// orders; `second` selects the second's order so the rounding is the same
// run after run.
template <bool kGaussSeidel, bool kOverRelax, bool kSecond>
void HalfSweep(const float* coarse, const float* from, float* to) {
    const double w = static_cast<double>(kOverRelaxWeight);
    const double rest = static_cast<double>(kOverRelaxRest);
    for (int i = 1; i < kLast; ++i) {
        for (int j = 1; j < kLast; ++j) {
            const int p = i * kSide + j;
            if (kGaussSeidel && IsFixed(coarse, p)) {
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
void HalfSweepInMode(bool gaussSeidel, bool overRelax, const float* coarse, const float* from, float* to) {
    if (gaussSeidel) {
        if (overRelax)
            HalfSweep<true, true, kSecond>(coarse, from, to);
        else
            HalfSweep<true, false, kSecond>(coarse, from, to);
    } else {
        if (overRelax)
            HalfSweep<false, true, kSecond>(coarse, from, to);
        else
            HalfSweep<false, false, kSecond>(coarse, from, to);
    }
}

// Sets every fixed cell of `grid` back to 1.0.
void RestoreFixed(const float* coarse, float* grid) {
    for (int p = 0; p < kCoarseCells; ++p) {
        if (IsFixed(coarse, p)) grid[p] = 1.0f;
    }
}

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

bool SweepModeForMethod(int method, SweepMode& mode) {
    switch (method) {
    case 0: mode = {false, false}; return true;
    case 1: mode = {true, false}; return true;
    case 2: mode = {true, true}; return true;
    default: return false;
    }
}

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

void DoubleSweep(SweepMode mode, const float* source, float* a, float* b) {
    HalfSweepInMode<false>(mode.gaussSeidel, mode.overRelax, source, a, b);
    RestoreFixed(source, b);
    HalfSweepInMode<true>(mode.gaussSeidel, mode.overRelax, source, b, a);
    RestoreFixed(source, a);
}

float SumOfChanges(const float* a, const float* b) {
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

float MeanChange(float changeSum) { return static_cast<float>(static_cast<double>(changeSum) * kMeanScale); }
