// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/display/ColorizeKernels.h"
#include "core/display/ColorizeReference.h"
#include "core/display/Palette.h"
#include "core/field/Grid.h"
#include "core/simd/KernelChoice.h"
#include "core/simd/KernelPick.h"
#include "tests/core/simd/ExpectedKernel.h"

namespace {

// Values where a colour can change: the level boundaries k / 250 and the
// listed palettes' half-way points (k + 0.5) / 255, each with its float
// neighbours, then the values no grid holds but a pixel must still get
// right (non-numbers, infinities, the int range's edges), then random bits.
std::vector<float> HardValues() {
    std::vector<float> values;
    const auto around = [&](float v) {
        float below = v, above = v;
        values.push_back(v);
        for (int step = 0; step < 2; ++step) {
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
            values.push_back(below);
            values.push_back(above);
        }
    };
    for (int k = -600; k <= 800; ++k) around(static_cast<float>(k / 250.0));
    for (int k = 0; k < 256; ++k) around(static_cast<float>((k + 0.5) / 255.0));
    for (double v : {2147483647.0 / 250, -2147483648.0 / 250, 8589935.0, -8589935.0, 1e10, -1e10, 101.0, 25252.0 / 250})
        around(static_cast<float>(v));
    for (float v : {0.0f, -0.0f, FLT_MIN, -FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN, FLT_MAX, -FLT_MAX,
                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()})
        values.push_back(v);
    std::mt19937 random(2024);
    while (values.size() % kFineCells != 0) {
        const std::uint32_t bits = random();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    return values;
}

struct KernelCase {
    const char* name;
    simd::Kernel kernel;
};

void PrintTo(const KernelCase& c, std::ostream* os) { *os << c.name; }

const KernelCase kKernels[] = {
    {"Baseline", simd::Kernel::kBaseline},
    {"Avx2", simd::Kernel::kAvx2},
    {"Avx512", simd::Kernel::kAvx512},
};

class ColorizeKernel : public testing::TestWithParam<KernelCase> {};

// Same pixels as the plain loop for every palette, on grids that put every
// hard value at every place of a vector block (each grid is shifted by one
// cell against the one before).
TEST_P(ColorizeKernel, SamePixelsAsThePlainLoop) {
    if (!simd::CanRun(simd::ThisProcessor(), GetParam().kernel))
        GTEST_SKIP() << "this processor lacks the instructions";
    const std::vector<float> values = HardValues();
    std::vector<float> grid(kFineCells);
    std::vector<std::uint32_t> expected(kFineCells), actual(kFineCells);
    const std::size_t grids = values.size() / kFineCells;
    for (int shift = 0; shift < 17; ++shift) {
        for (std::size_t g = 0; g < grids; ++g) {
            for (int p = 0; p < kFineCells; ++p) grid[p] = values[(g * kFineCells + p + shift) % values.size()];
            for (int palette = -1; palette <= kPaletteCount; ++palette) {
                ColorizeFineGridReference(grid.data(), palette, expected.data());
                colorize_kernels::ColorizeFineGridWith(colorize_kernels::BuildOf(GetParam().kernel), grid.data(),
                                                       palette, actual.data());
                for (int p = 0; p < kFineCells; ++p) {
                    const float value = grid[(p % kFineSide) * kFineSide + p / kFineSide];
                    ASSERT_EQ(actual[p], expected[p]) << "palette " << palette << " pixel " << p << " value " << value;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, ColorizeKernel, testing::ValuesIn(kKernels),
                         [](const testing::TestParamInfo<KernelCase>& info) { return std::string(info.param.name); });

// The picture the program draws is the plain loop's, whichever kernel this
// processor runs.
TEST(ColorizeFineGrid, SamePixelsAsThePlainLoop) {
    std::vector<float> grid(kFineCells);
    for (int p = 0; p < kFineCells; ++p) grid[p] = static_cast<float>(std::sin(p * 0.001) * 1.3);
    std::vector<std::uint32_t> expected(kFineCells), actual(kFineCells);
    for (int palette = 0; palette < kPaletteCount; ++palette) {
        ColorizeFineGridReference(grid.data(), palette, expected.data());
        ColorizeFineGrid(grid.data(), palette, actual.data());
        EXPECT_EQ(actual, expected) << "palette " << palette;
    }
}

// ColorizeFineGrid runs the build the pick rule gives for this processor and
// IONOSCAPE_KERNEL, and the test seam switches it to any build the processor
// runs.
TEST(ColorizeKernelChoice, RunsThePickedBuildUntilTestsSwitchIt) {
    const simd::Kernel expected = ExpectedKernel({simd::kKernelVariable});
    simd::KernelChoice& choice = colorize_kernels::Choice();
    EXPECT_EQ(choice.Picked(), expected) << simd::NameOf(choice.Picked());
    EXPECT_EQ(choice.Active(), expected) << simd::NameOf(choice.Active());
    for (const simd::Kernel kernel :
         {simd::Kernel::kReference, simd::Kernel::kBaseline, simd::Kernel::kAvx2, simd::Kernel::kAvx512}) {
        const simd::Kernel before = choice.Active();
        const bool runs = simd::CanRun(simd::ThisProcessor(), kernel);
        EXPECT_EQ(choice.Use(kernel), runs) << simd::NameOf(kernel);
        EXPECT_EQ(choice.Active(), runs ? kernel : before) << simd::NameOf(kernel);
    }
    choice.UsePicked();
    EXPECT_EQ(choice.Active(), expected);
}

// Each kind has its own build: the others differ from it in their code, if
// not in their pixels.
TEST(ColorizeKernelChoice, EveryKindHasItsOwnBuild) {
    EXPECT_EQ(colorize_kernels::BuildOf(simd::Kernel::kReference), &colorize_kernels::ColorizeReference);
    EXPECT_EQ(colorize_kernels::BuildOf(simd::Kernel::kBaseline), &colorize_kernels::ColorizeBaseline);
    EXPECT_EQ(colorize_kernels::BuildOf(simd::Kernel::kAvx2), &colorize_kernels::ColorizeAvx2);
    EXPECT_EQ(colorize_kernels::BuildOf(simd::Kernel::kAvx512), &colorize_kernels::ColorizeAvx512);
}

}  // namespace
