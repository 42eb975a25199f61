// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The energy's sums, written once over a vector width and compiled once per
// instruction set: EnergyBaseline.cpp instantiates them with 2 doubles (SSE2,
// every x86-64), EnergyAvx2.cpp with 4 and EnergyAvx512.cpp with 8, each file
// compiled for its own instruction set (no FMA anywhere). Everything here has
// internal linkage and the header includes nothing of the standard library:
// no inline function built for one instruction set can be picked by the
// linker for a caller of another.
//
// Every width adds the same terms in the same order as the plain loops of
// EnergyReference.cpp: eight lanes, lane k taking the pairs (i, j) with
// j % 8 == k and the electrons i with i % 8 == k. A row's terms are added in
// the lane, the row's lane sum then into the lane's compensated sum. A vector
// of W doubles holds W of the eight lanes, so every kernel gives the same
// eight sums bit for bit, and Energy.cpp finishes them all alike.
//
// Requires from Ops:
//   using D = double vector, U = unsigned 64-bit vector of the same width
//   static constexpr int kWidth (doubles a vector: 2, 4 or 8)
//   static D Sqrt(D)

#include "core/model/EnergyKernels.h"
#include "core/model/EnergyTerms.h"
#include "core/simd/VectorHelpers.h"

namespace {
namespace energy_vector {

using energy_kernels::kLanes;

using simd_vector::LaneIndex;
using simd_vector::Load;
using simd_vector::Splat;
using simd_vector::Store;

// Reads xs and ys up to the next multiple of eight past n (the padding).
template <class Ops>
inline void LaneSums(const double* xs, const double* ys, int n, const double* perLength,
                     energy_kernels::EnergySums& sums) {
    using D = typename Ops::D;
    constexpr int W = Ops::kWidth;
    constexpr int V = kLanes / W;  // vectors a chunk of eight lanes
    // Rows taken together: eight vectors of inverse distances.
    constexpr int kRows = 8 / V;
    static_assert(kLanes % kRows == 0, "blocks of rows start on a chunk");
    static_assert(kLanes % W == 0, "whole vectors of the eight lanes");
    const int chunks = (n + kLanes - 1) / kLanes;

    D lanes[V];  // lane numbers of each vector of a chunk, 0 to 7
    for (int v = 0; v < V; ++v) lanes[v] = LaneIndex<D>(v * W);
    const D electrons = Splat<D>(n);

    // The pair term, kRows rows at a time (a multiple of eight rows starts at
    // the block's first chunk): they share the loads of each chunk, and their
    // kRows times V inverse distances, side by side, keep the processor busy.
    // Each row's terms still go into its lanes chunk after chunk, and the
    // finished rows into the lanes' compensated sums in row order. Lanes of
    // pairs with j <= i (in the first chunk) and beyond n add zero (a row's
    // terms are positive, so adding zero leaves the sum as it was); so do the
    // rows of the last block past n - 2.
    D pair[V] = {}, pairError[V] = {};
    for (int i0 = 0; i0 < n - 1; i0 += kRows) {
        D xi[kRows], yi[kRows], rowIndex[kRows];
        D row[kRows][V];
#pragma GCC unroll 8
        for (int r = 0; r < kRows; ++r) {
            xi[r] = Splat<D>(xs[i0 + r]);
            yi[r] = Splat<D>(ys[i0 + r]);
            rowIndex[r] = Splat<D>(i0 + r);
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) row[r][v] = D{};
        }
        const int first = i0 / kLanes;
        for (int c = first; c < chunks; ++c) {
            D r2[kRows * V];
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) {
                const D xj = Load<D>(xs + c * kLanes + v * W);
                const D yj = Load<D>(ys + c * kLanes + v * W);
#pragma GCC unroll 8
                for (int r = 0; r < kRows; ++r) {
                    const D dx = xi[r] - xj;
                    const D dy = yi[r] - yj;
                    r2[r * V + v] = dx * dx + dy * dy;
                }
            }
            D terms[kRows * V];
            energy_terms::HalfInverseDistances<Ops>(r2, terms);
            if (c == first || (c == chunks - 1 && n % kLanes != 0)) {
#pragma GCC unroll 8
                for (int v = 0; v < V; ++v) {
                    const D index = lanes[v] + static_cast<double>(c * kLanes);
#pragma GCC unroll 8
                    for (int r = 0; r < kRows; ++r) {
                        const auto live = (index > rowIndex[r]) & (index < electrons);
                        terms[r * V + v] = live ? terms[r * V + v] : D{};
                    }
                }
            }
#pragma GCC unroll 8
            for (int r = 0; r < kRows; ++r) {
#pragma GCC unroll 8
                for (int v = 0; v < V; ++v) row[r][v] += terms[r * V + v];
            }
        }
#pragma GCC unroll 8
        for (int r = 0; r < kRows; ++r) {
            if (i0 + r >= n - 1) break;
#pragma GCC unroll 8
            for (int v = 0; v < V; ++v) energy_terms::AddCompensated(pair[v], pairError[v], row[r][v]);
        }
    }

    D wall[V] = {};
    for (int c = 0; c < chunks; ++c) {
        for (int v = 0; v < V; ++v) {
            const int i = c * kLanes + v * W;
            const D potential = energy_terms::WallPotential<Ops>(Load<D>(xs + i), Load<D>(ys + i), perLength);
            const auto live = lanes[v] + static_cast<double>(c * kLanes) < electrons;
            wall[v] += live ? potential : D{};
        }
    }

    for (int v = 0; v < V; ++v) {
        Store(sums.pair + v * W, pair[v]);
        Store(sums.pairError + v * W, pairError[v]);
        Store(sums.wall + v * W, wall[v]);
    }
}

}  // namespace energy_vector
}  // namespace
