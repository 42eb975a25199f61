#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/field/Grid.h"
#include "core/display/Palette.h"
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

void BM_ColorizeFineGrid(benchmark::State& state) {
    const std::vector<float> grid = BandedGrid();
    std::vector<std::uint32_t> out(kFineCells);
    const int palette = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ColorizeFineGrid(grid.data(), palette, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFineCells);
}
BENCHMARK(BM_ColorizeFineGrid)->ArgName("palette")->DenseRange(0, kPaletteCount - 1);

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
