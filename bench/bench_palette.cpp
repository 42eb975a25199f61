// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/display/ColorizeKernels.h"
#include "core/display/ColorizeReference.h"
#include "core/display/Palette.h"
#include "core/field/Grid.h"
#ifdef IONOSCAPE_HAVE_RENDER
#include "render/MapImage.h"
#endif

namespace {

// A grid that walks through every band of every palette, some values above
// the normal range included.
std::vector<float> BandedGrid() {
    std::vector<float> grid(kFineCells);
    for (int p = 0; p < kFineCells; ++p) grid[p] = static_cast<float>(p % 1100) * 0.001f;
    return grid;
}

// A smooth potential, as a relaxed map looks: 1 at an electron in the middle,
// falling off with the distance.
std::vector<float> SmoothGrid() {
    std::vector<float> grid(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c)
            grid[r * kFineSide + c] = static_cast<float>(1.0 / (1.0 + 0.05 * std::hypot(r - 101.0, c - 101.0)));
    return grid;
}

using Colorizer = void (*)(const float*, int, std::uint32_t*);

void Baseline(const float* grid, int palette, std::uint32_t* out) {
    colorize_kernels::ColorizeFineGridWith(colorize_kernels::ColorizeBaseline, grid, palette, out);
}

// The colouring by kernel: 0 today's per-pixel loop (the reference), 1 the
// colouring the program uses (the build the family picked), 2 the baseline
// x86-64 kernel. Each palette's three run one after the other over
// the same grid, so their ratios are read off one run.
const Colorizer kColorizers[] = {ColorizeFineGridReference, ColorizeFineGrid, Baseline};

void Colorize(benchmark::State& state, const std::vector<float>& grid) {
    std::vector<std::uint32_t> out(kFineCells);
    const Colorizer colorize = kColorizers[state.range(0)];
    const int palette = static_cast<int>(state.range(1));
    for (auto _ : state) {
        colorize(grid.data(), palette, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFineCells);
}

void BM_Colorize(benchmark::State& state) { Colorize(state, BandedGrid()); }
void BM_ColorizeSmooth(benchmark::State& state) { Colorize(state, SmoothGrid()); }

// On a shared machine the least time of several repetitions is the one least
// disturbed: run with --benchmark_repetitions=N and read the _min rows.
double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void EveryPaletteAndKernel(benchmark::internal::Benchmark* b) {
    // The first argument varies fastest: a palette's kernels run side by side.
    b->ArgNames({"kernel", "palette"})->ArgsProduct({{0, 1, 2}, benchmark::CreateDenseRange(0, kPaletteCount - 1, 1)});
    b->ComputeStatistics("min", Least);
}
BENCHMARK(BM_Colorize)->Apply(EveryPaletteAndKernel);
BENCHMARK(BM_ColorizeSmooth)->Apply(EveryPaletteAndKernel);

#ifdef IONOSCAPE_HAVE_RENDER
void BM_PotentialImage(benchmark::State& state) {
    const std::vector<float> grid = BandedGrid();
    for (auto _ : state) {
        QImage image = MapImage::PotentialImage(grid.data(), PaletteSpectrum);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PotentialImage);
#endif

}  // namespace
