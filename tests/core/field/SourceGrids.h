// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>
#include <vector>

#include "core/field/Relaxation.h"

// Source grids the solver tests start from.

inline int Cell(int i, int j) { return i * kCoarseSide + j; }
inline bool IsEdge(int i, int j) { return i == 0 || j == 0 || i == kCoarseSide - 1 || j == kCoarseSide - 1; }

// A source grid whose edges follow edge(i, j) and whose interior is 0.
template <typename EdgeValue>
std::vector<float> EdgesOnly(EdgeValue edge) {
    std::vector<float> source(kCoarseCells, 0.0f);
    for (int i = 0; i < kCoarseSide; ++i)
        for (int j = 0; j < kCoarseSide; ++j)
            if (IsEdge(i, j)) source[Cell(i, j)] = edge(i, j);
    return source;
}

// n electrons at random places, as GenerateCharges draws them.
inline std::vector<float> RandomSource(unsigned seed, int n, const WallCharges& walls) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(2.0f, 200.0f);
    std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        x[static_cast<std::size_t>(k)] = place(random);
        y[static_cast<std::size_t>(k)] = place(random);
    }
    std::vector<float> source(kCoarseCells);
    BuildSourceGrid(x.data(), y.data(), n, walls, source.data());
    return source;
}
