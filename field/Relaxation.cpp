#include <cmath>
#include <cstdint>
#include <limits>

#include "model/ChargeSystem.h"

// The relaxation solver: a 101 x 101 coarse grid relaxed by repeated
// averaging between two working grids A (m_relaxGridA) and B (m_relaxGridB).
// Cells whose value in m_coarseGrid is exactly 1.0 are held fixed; the edges
// are never written by a sweep, so they keep the wall values of the build.
// Every average is summed in double and rounded once to float when stored.

namespace {

constexpr int kSide = kCoarseSide;
constexpr float kWallScale = 1.0f / 99.0f;        // wall charge to potential
constexpr float kMeanScale = 1.0f / 10201.0f;     // the mean counts every cell of the grid
constexpr float kOverRelaxWeight = 1.3f;
constexpr float kOverRelaxRest = 1.0f - kOverRelaxWeight;  // formed in float: -0.29999995
constexpr int kLast = kCoarseSide - 1;  // index of the right and bottom edges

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
        if (overRelax) HalfSweep<true, true, kSecond>(coarse, from, to);
        else HalfSweep<true, false, kSecond>(coarse, from, to);
    } else {
        if (overRelax) HalfSweep<false, true, kSecond>(coarse, from, to);
        else HalfSweep<false, false, kSecond>(coarse, from, to);
    }
}

// Sets every fixed cell of `grid` back to 1.0.
void RestoreFixed(const float* coarse, float* grid) {
    for (int p = 0; p < kCoarseCells; ++p) {
        if (IsFixed(coarse, p)) grid[p] = 1.0f;
    }
}

// A double sweep: B from A, restore, A from B, restore.
void DoubleSweep(bool gaussSeidel, bool overRelax, const float* coarse, float* a, float* b) {
    HalfSweepInMode<false>(gaussSeidel, overRelax, coarse, a, b);
    RestoreFixed(coarse, b);
    HalfSweepInMode<true>(gaussSeidel, overRelax, coarse, b, a);
    RestoreFixed(coarse, a);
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

// Builds the source grid and both working grids from the electrons and walls.
void BuildGrids(CChargeSystem& s) {
    // The method in the settings decides the sweep order for this relaxation;
    // a resumed relaxation keeps the order it started with.
    switch (s.m_pSettings->m_nMethod) {
    case 0: s.m_bGaussSeidel = 0; s.m_bOverRelax = 0; break;
    case 1: s.m_bGaussSeidel = 1; s.m_bOverRelax = 0; break;
    case 2: s.m_bGaussSeidel = 1; s.m_bOverRelax = 1; break;
    default: break;
    }

    for (float& cell : s.m_coarseGrid) cell = 0.0f;

    // Electron blocks: 3 x 3 cells at 1.0 around each electron's cell. Block
    // cells outside the grid are skipped; those on an edge are overwritten by
    // the walls below.
    int electrons = s.m_pSettings->m_nElectrons;
    if (electrons > MAX_ELECTRONS) electrons = MAX_ELECTRONS;
    for (int n = 0; n < electrons; ++n) {
        int ci = 0;
        int cj = 0;
        if (!CellIndex(s.m_x[n], &ci) || !CellIndex(s.m_y[n], &cj)) continue;
        for (int a = -1; a <= 1; ++a) {
            for (int b = -1; b <= 1; ++b) {
                const int i = ci + a;
                const int j = cj + b;
                if (InGrid(i) && InGrid(j)) s.m_coarseGrid[i * kSide + j] = 1.0f;
            }
        }
    }

    // Walls after the electrons; the later writes decide the corners.
    const float top = WallValue(s.m_pSettings->m_fWallTop);
    const float bottom = WallValue(s.m_pSettings->m_fWallBottom);
    const float left = WallValue(s.m_pSettings->m_fWallLeft);
    const float right = WallValue(s.m_pSettings->m_fWallRight);
    for (int r = 0; r <= kLast; ++r) {
        s.m_coarseGrid[r * kSide + 0] = top;
        s.m_coarseGrid[r * kSide + kLast] = bottom;
        s.m_coarseGrid[0 * kSide + r] = left;
        s.m_coarseGrid[kLast * kSide + r] = right;
    }

    for (int p = 0; p < kCoarseCells; ++p) s.m_relaxGridB[p] = s.m_coarseGrid[p];
    for (int p = 0; p < kCoarseCells; ++p) s.m_relaxGridA[p] = s.m_relaxGridB[p];
    s.m_bGridsBuilt = 1;
}

}  // namespace

void CChargeSystem::RelaxStep() {
    m_nState = StateRelaxing;
    if (!m_bGridsBuilt) {
        BuildGrids(*this);
    }

    DoubleSweep(m_bGaussSeidel != 0, m_bOverRelax != 0, m_coarseGrid, m_relaxGridA, m_relaxGridB);
    m_nRelaxSweeps += 2;  // the step's own half-sweeps; finish-up passes count in m_nRelaxPasses

    // Convergence: the mean absolute change over the interior, summed in the
    // single-precision member and divided by all 10201 cells.
    m_fChangeSum = 0.0f;
    for (int i = 1; i < kLast; ++i) {
        for (int j = 1; j < kLast; ++j) {
            const int p = i * kSide + j;
            const double change = std::fabs(static_cast<double>(m_relaxGridA[p]) - m_relaxGridB[p]);
            m_fChangeSum = static_cast<float>(m_fChangeSum + change);
        }
    }
    m_fMeanChange = static_cast<float>(static_cast<double>(m_fChangeSum) * kMeanScale);
    if (m_fMeanChange <= m_pSettings->m_fTolerance) {
        m_bRelaxDone = 1;
        m_bGridsBuilt = 0;
        const int requested = m_pSettings->m_nFinishupIterations;
        m_nFinishupCount = static_cast<std::int16_t>(
            requested < 0 ? 0 : (requested > std::numeric_limits<std::int16_t>::max()
                                     ? std::numeric_limits<std::int16_t>::max()
                                     : requested));
    } else {
        m_bRelaxDone = 0;
        m_nFinishupCount = 0;
    }

    PublishPotential();
}

void CChargeSystem::PublishPotential() {
    // Finish-up: plain double sweeps after a converged step, without a
    // convergence test.
    if (m_nState == StateRelaxing) {
        for (m_nFinishupPass = 0; m_nFinishupPass < m_nFinishupCount; ++m_nFinishupPass) {
            DoubleSweep(false, false, m_coarseGrid, m_relaxGridA, m_relaxGridB);
            ++m_nRelaxPasses;
        }
        m_nFinishupCount = 0;
    }

    for (int p = 0; p < kCoarseCells; ++p) m_coarseGrid[p] = m_relaxGridA[p];
    InterpolateFine(m_coarseGrid, m_fineGrid);
    m_nState = StateIdle;
}
