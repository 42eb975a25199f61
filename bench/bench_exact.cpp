// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <random>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/Relaxation.h"

namespace {

// The source grid of n electrons at random places between the default walls;
// variant shifts the draw, so two variants are two different sources.
std::vector<float> Source(int n, unsigned variant = 0) {
    std::mt19937 rng(3u + variant);
    std::uniform_real_distribution<float> place(2.0f, 200.0f);
    std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        x[static_cast<std::size_t>(k)] = place(rng);
        y[static_cast<std::size_t>(k)] = place(rng);
    }
    std::vector<float> source(kCoarseCells);
    BuildSourceGrid(x.data(), y.data(), n, {10.0f, 10.0f, 10.0f, 10.0f}, source.data());
    return source;
}

// The plain way, for comparison: the free cells alone are the unknowns,
// assembled from triplets, factorised by SimplicialLDLT with its default
// (minimum degree) ordering, solved.
void BM_ExactSimplicialLDLTDefault(benchmark::State& state) {
    const std::vector<float> source = Source(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<int> unknown(kCoarseCells, -1);
        int n = 0;
        for (int i = 1; i < kCoarseSide - 1; ++i)
            for (int j = 1; j < kCoarseSide - 1; ++j)
                if (source[i * kCoarseSide + j] != 1.0f) unknown[i * kCoarseSide + j] = n++;
        std::vector<Eigen::Triplet<double>> entries;
        entries.reserve(static_cast<std::size_t>(5 * n));
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
        for (int p = 0; p < kCoarseCells; ++p) {
            if (unknown[p] < 0) continue;
            entries.emplace_back(unknown[p], unknown[p], 4.0);
            for (int q : {p - 1, p + 1, p - kCoarseSide, p + kCoarseSide}) {
                if (unknown[q] >= 0)
                    entries.emplace_back(unknown[p], unknown[q], -1.0);
                else
                    rhs[unknown[p]] += source[q];
            }
        }
        Eigen::SparseMatrix<double> matrix(n, n);
        matrix.setFromTriplets(entries.begin(), entries.end());
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(matrix);
        Eigen::VectorXd solution = ldlt.solve(rhs);
        benchmark::DoNotOptimize(solution.data());
    }
}
BENCHMARK(BM_ExactSimplicialLDLTDefault)->ArgName("electrons")->Arg(9)->Arg(128)->Unit(benchmark::kMillisecond);

// The program's solver on a new source: the values of the fixed pattern,
// one numeric factorisation, one solve. Two sources alternate, so every
// iteration misses the cache.
void BM_ExactSolve(benchmark::State& state) {
    const std::vector<float> sources[] = {Source(static_cast<int>(state.range(0)), 0),
                                          Source(static_cast<int>(state.range(0)), 1)};
    ExactSolutionCache cache;
    cache.Solve(sources[1].data());  // the symbolic analysis, once
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Solve(sources[k].data()).Potential());
        k ^= 1;
    }
}
BENCHMARK(BM_ExactSolve)->ArgName("electrons")->Arg(9)->Arg(128)->Unit(benchmark::kMillisecond);

// The first solve of a new cache: the symbolic analysis of the pattern as
// well (the ordering of the grid's pattern is made once for the program).
void BM_ExactFirstSolve(benchmark::State& state) {
    const std::vector<float> source = Source(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ExactSolutionCache cache;
        benchmark::DoNotOptimize(cache.Solve(source.data()).Potential());
    }
}
BENCHMARK(BM_ExactFirstSolve)->ArgName("electrons")->Arg(9)->Arg(128)->Unit(benchmark::kMillisecond);

// A relaxation of the same charges again: the comparison with the kept source.
void BM_ExactCacheHit(benchmark::State& state) {
    const std::vector<float> source = Source(9);
    ExactSolutionCache cache;
    cache.Solve(source.data());
    for (auto _ : state) benchmark::DoNotOptimize(cache.Solve(source.data()).Potential());
}
BENCHMARK(BM_ExactCacheHit);

// The error readout of one relaxation step.
void BM_ExactErrorOf(benchmark::State& state) {
    const std::vector<float> source = Source(9);
    ExactSolutionCache cache;
    const ExactSolution& exact = cache.Solve(source.data());
    for (auto _ : state) benchmark::DoNotOptimize(exact.ErrorOf(source.data()));
}
BENCHMARK(BM_ExactErrorOf);

}  // namespace
