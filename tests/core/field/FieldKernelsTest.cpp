// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/field/FieldKernels.h"
#include "core/field/FineGridReference.h"
#include "core/field/Relaxation.h"
#include "core/field/RelaxationReference.h"
#include "core/model/ChargeSystem.h"
#include "core/simd/KernelChoice.h"
#include "core/simd/KernelPick.h"
#include "tests/core/simd/ExpectedKernel.h"

// Every build of the grid kernels against the plain loops they replaced: the
// same bits for every grid, on relaxations of real arrangements and on grids
// made to reach the corners of float arithmetic.

namespace {

using field_kernels::KernelSet;

struct Kernels {
    const char* name;
    simd::Kernel kernel;
};

const Kernels kAllKernels[] = {
    {"Baseline", simd::Kernel::kBaseline},
    {"Avx2", simd::Kernel::kAvx2},
    {"Avx512", simd::Kernel::kAvx512},
};

bool Available(const Kernels& k) { return simd::CanRun(simd::ThisProcessor(), k.kernel); }

void PrintTo(const Kernels& k, std::ostream* os) { *os << k.name; }
std::string KernelsName(const testing::TestParamInfo<Kernels>& info) { return info.param.name; }

using Grid = std::vector<float>;

// Equal bit for bit (so -0 differs from +0, and a non-number's bits count).
bool SameBits(const Grid& a, const Grid& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

std::uint32_t Bits(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The first cell where two grids differ, for the failure message.
std::string FirstDifference(const Grid& a, const Grid& b) {
    for (std::size_t p = 0; p < a.size(); ++p) {
        if (Bits(a[p]) != Bits(b[p]))
            return "cell " + std::to_string(p) + ": " + std::to_string(a[p]) + " vs " + std::to_string(b[p]);
    }
    return "none";
}

class FieldKernelsTest : public testing::TestWithParam<Kernels> {
protected:
    void SetUp() override {
        if (!Available(GetParam())) GTEST_SKIP() << "the processor lacks the instructions of " << GetParam().name;
    }
    const KernelSet& K() const { return field_kernels::BuildOf(GetParam().kernel); }
};

INSTANTIATE_TEST_SUITE_P(AllBuilds, FieldKernelsTest, testing::ValuesIn(kAllKernels), KernelsName);

// --- Relaxations of real arrangements, step by step.

struct Arrangement {
    const char* name;
    std::vector<std::pair<float, float>> electrons;
    WallCharges walls;
};

std::vector<std::pair<float, float>> NineOnADiagonal() {
    std::vector<std::pair<float, float>> e;
    for (int n = 0; n < 9; ++n) e.emplace_back(10.125f + 20.0f * n, 190.5f - 19.0f * n);
    return e;
}

std::vector<std::pair<float, float>> Random(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> position(2.0f, 200.0f);
    std::vector<std::pair<float, float>> e;
    for (int n = 0; n < count; ++n) e.emplace_back(position(rng), position(rng));
    return e;
}

// Eight blocks around one free cell, (50, 50): its four neighbours are held,
// so it comes to exactly 1.0 though it is no source.
std::vector<std::pair<float, float>> RingAroundACell() {
    std::vector<std::pair<float, float>> e;
    for (const auto& [di, dj] : {std::pair{-2, -2}, {-2, 0}, {-2, 2}, {0, -2}, {0, 2}, {2, -2}, {2, 0}, {2, 2}})
        e.emplace_back(100.0f + 2.0f * di, 100.0f + 2.0f * dj);
    return e;
}

// Walls of at most 99: the kernels hold the source's cells, the loops of
// before the published grid's 1.0 cells; on these the two give the same run.
const Arrangement kUpTo99[] = {
    {"nine, walls 10", NineOnADiagonal(), {10, 10, 10, 10}},
    {"nine, walls 0", NineOnADiagonal(), {0, 0, 0, 0}},
    {"nine, walls 99", NineOnADiagonal(), {99, 99, 99, 99}},
    {"nine, mixed walls", NineOnADiagonal(), {99, 0, 50, 10}},
    {"one, walls 0", {{101.0f, 101.0f}}, {0, 0, 0, 0}},
    {"128 at random", Random(128, 5u), {10, 10, 10, 10}},
    {"blocks on the edges", {{1.0f, 100.0f}, {200.0f, 3.5f}, {3.9f, 201.0f}, {120.0f, 0.5f}}, {30, 10, 20, 40}},
    {"a ring around a cell", RingAroundACell(), {10, 10, 10, 10}},
};

// Walls above 99, where a cell can pass through 1.0 on its way up: compared
// with the plain loops holding the source's cells.
const Arrangement kAbove99[] = {
    {"nine, walls 198/10/30/99", NineOnADiagonal(), {198, 10, 30, 99}},
    {"nine, walls 198", NineOnADiagonal(), {198, 198, 198, 198}},
};

// A relaxation as RelaxStep runs it, on grids of its own.
struct Relaxation {
    Grid source = Grid(kCoarseCells), a, b, coarse, fine = Grid(kFineCells);
    float changeSum = 0.0f, mean = 0.0f;

    explicit Relaxation(const Arrangement& arrangement) {
        std::vector<float> x, y;
        for (const auto& [ex, ey] : arrangement.electrons) {
            x.push_back(ex);
            y.push_back(ey);
        }
        BuildSourceGrid(x.data(), y.data(), static_cast<int>(x.size()), arrangement.walls, source.data());
        a = b = coarse = source;
    }

    void Publish() {
        mean = MeanChange(changeSum);
        coarse = a;
    }
    void Step(const KernelSet& k, SweepMode mode) {
        k.doubleSweep(mode, source.data(), a.data(), b.data());
        changeSum = k.sumOfChanges(a.data(), b.data());
        Publish();
        k.interpolateFine(coarse.data(), fine.data());
    }
    // The loops of before; holdPublished: the rule they had, holding every
    // cell of the published grid that is 1.0.
    void StepReference(SweepMode mode, bool holdPublished) {
        DoubleSweepReference(mode, holdPublished ? coarse.data() : source.data(), a.data(), b.data());
        changeSum = SumOfChangesReference(a.data(), b.data());
        Publish();
        InterpolateFineReference(coarse.data(), fine.data());
    }
};

constexpr float kTolerance = 5.0e-4f;  // the default: a hundred steps or so
constexpr int kMostSteps = 600;

std::vector<const KernelSet*> AvailableKernels() {
    std::vector<const KernelSet*> sets;
    for (const Kernels& k : kAllKernels) {
        if (Available(k)) sets.push_back(&field_kernels::BuildOf(k.kernel));
    }
    return sets;
}

// The program's own relaxation of the arrangement: RelaxStep with its
// dispatched kernels, no finish-up.
std::unique_ptr<CChargeSystem> ProgramRelaxation(const Arrangement& arrangement, int method) {
    auto system = std::make_unique<CChargeSystem>(3u);
    CChargeSettings& s = *system->m_pSettings;
    s.SetWallCharges(arrangement.walls.top, arrangement.walls.bottom, arrangement.walls.left, arrangement.walls.right);
    s.SetRelaxation(method, 0, kTolerance);
    s.m_nElectrons = static_cast<int>(arrangement.electrons.size());
    for (int n = 0; n < s.m_nElectrons; ++n) {
        system->m_x[n] = arrangement.electrons[n].first;
        system->m_y[n] = arrangement.electrons[n].second;
    }
    system->m_bGridsBuilt = 0;
    system->m_bRelaxDone = 0;
    return system;
}

Grid Copy(const float* grid, int cells) { return Grid(grid, grid + cells); }

// Every build, and the program's RelaxStep, step by step beside the plain
// loops, to convergence: the same grids, sums and step count.
void ExpectSameRuns(const Arrangement& arrangement, bool holdPublished) {
    const std::vector<const KernelSet*> sets = AvailableKernels();
    for (int method = 0; method <= 2; ++method) {
        SweepMode mode;
        ASSERT_TRUE(SweepModeForMethod(method, mode));
        Relaxation reference(arrangement);
        std::vector<Relaxation> kernels(sets.size(), reference);
        const std::unique_ptr<CChargeSystem> program = ProgramRelaxation(arrangement, method);
        int step = 0;
        for (; step < kMostSteps; ++step) {
            reference.StepReference(mode, holdPublished);
            program->RelaxStep();
            for (std::size_t k = 0; k < sets.size(); ++k) {
                Relaxation& kernel = kernels[k];
                kernel.Step(*sets[k], mode);
                const auto where = testing::Message() << arrangement.name << ", method " << method << ", step " << step
                                                      << ", " << simd::NameOf(sets[k]->kernel);
                ASSERT_TRUE(SameBits(kernel.a, reference.a)) << where << ", " << FirstDifference(kernel.a, reference.a);
                ASSERT_TRUE(SameBits(kernel.b, reference.b)) << where << ", " << FirstDifference(kernel.b, reference.b);
                ASSERT_TRUE(SameBits(kernel.fine, reference.fine)) << where;
                ASSERT_EQ(Bits(kernel.changeSum), Bits(reference.changeSum)) << where;
            }
            const auto where = testing::Message() << arrangement.name << ", method " << method << ", step " << step;
            ASSERT_TRUE(SameBits(Copy(program->m_coarseGrid, kCoarseCells), reference.coarse)) << where;
            ASSERT_TRUE(SameBits(Copy(program->m_fineGrid, kFineCells), reference.fine)) << where;
            ASSERT_EQ(Bits(program->m_fMeanChange), Bits(reference.mean)) << where;
            ASSERT_EQ(program->m_bRelaxDone, reference.mean <= kTolerance ? 1 : 0) << where;
            if (reference.mean <= kTolerance) break;
        }
        EXPECT_LT(step, kMostSteps) << arrangement.name << ", method " << method << " never converged";
    }
}

TEST(FieldKernelsRelaxation, UpToWall99EveryBuildRunsAsBefore) {
    for (const Arrangement& arrangement : kUpTo99) ExpectSameRuns(arrangement, true);
}

TEST(FieldKernelsRelaxation, AboveWall99EveryBuildMatchesThePlainLoopsHoldingTheSources) {
    for (const Arrangement& arrangement : kAbove99) ExpectSameRuns(arrangement, false);
}

// --- Grids made to reach the corners: every mode, held cells anywhere (the
// edges too), values from subnormal to huge, both zeros, non-numbers.

// A float of random sign, mantissa and binade between 2^lowExponent and
// 2^highExponent, now and then one of the awkward ones.
float AwkwardFloat(std::mt19937& rng, int lowExponent, int highExponent) {
    std::uniform_int_distribution<int> pick(0, 99);
    const int kind = pick(rng);
    if (kind == 0) return 0.0f;
    if (kind == 1) return -0.0f;
    if (kind == 2) return std::numeric_limits<float>::denorm_min() * static_cast<float>(pick(rng) + 1);
    if (kind == 3) return 1.0f;
    std::uniform_int_distribution<int> exponent(lowExponent, highExponent);
    std::uniform_real_distribution<float> mantissa(1.0f, 2.0f);
    const float v = std::ldexp(mantissa(rng), exponent(rng));
    return pick(rng) < 20 ? -v : v;
}

Grid RandomGrid(std::mt19937& rng, int cells, int lowExponent, int highExponent) {
    Grid g(cells);
    for (float& v : g) v = AwkwardFloat(rng, lowExponent, highExponent);
    return g;
}

TEST_P(FieldKernelsTest, DoubleSweepMatchesThePlainLoopsOnAnyGrids) {
    std::mt19937 rng(31u);
    const SweepMode modes[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (int trial = 0; trial < 12; ++trial) {
        const int low = trial % 3 == 0 ? -140 : -20;
        const int high = trial % 3 == 2 ? 120 : 2;
        Grid held = RandomGrid(rng, kCoarseCells, -3, 3);
        std::bernoulli_distribution isHeld(0.08);
        for (float& v : held) v = isHeld(rng) ? 1.0f : v;
        const Grid a0 = RandomGrid(rng, kCoarseCells, low, high);
        const Grid b0 = RandomGrid(rng, kCoarseCells, low, high);
        for (const SweepMode mode : modes) {
            Grid a = a0, b = b0, ra = a0, rb = b0;
            K().doubleSweep(mode, held.data(), a.data(), b.data());
            DoubleSweepReference(mode, held.data(), ra.data(), rb.data());
            const auto where = testing::Message() << "trial " << trial << ", gauss-seidel " << mode.gaussSeidel
                                                  << ", over-relax " << mode.overRelax;
            EXPECT_TRUE(SameBits(a, ra)) << where << ", " << FirstDifference(a, ra);
            EXPECT_TRUE(SameBits(b, rb)) << where << ", " << FirstDifference(b, rb);
        }
    }
}

// The float sum of the changes, rounded after every addition: a block added
// at once must give exactly what the chain gives, through binades crossed
// mid-block, exact ties (changes on a coarse grid of steps), zeros,
// subnormal and overflowing sums and non-numbers.
TEST_P(FieldKernelsTest, SumOfChangesMatchesTheFloatChain) {
    std::mt19937 rng(47u);
    struct Case {
        const char* kind;
        Grid a, b;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* kind, Grid a, Grid b) { cases.push_back({kind, std::move(a), std::move(b)}); };
    for (int trial = 0; trial < 20; ++trial) {
        // Close values, as late in a relaxation.
        Grid a = RandomGrid(rng, kCoarseCells, -6, 0), b = a;
        std::uniform_int_distribution<int> ulps(-40, 40);
        for (float& v : b) v = std::nextafter(v, v + static_cast<float>(ulps(rng)));
        add("close values", a, b);
        // Values on a coarse grid of steps: changes of few bits, many ties.
        std::uniform_int_distribution<int> steps(0, 1 << 12);
        const float unit = std::ldexp(1.0f, -(trial % 12) - 4);
        Grid ca(kCoarseCells), cb(kCoarseCells);
        for (int p = 0; p < kCoarseCells; ++p) {
            ca[p] = unit * static_cast<float>(steps(rng));
            cb[p] = unit * static_cast<float>(steps(rng));
        }
        add("coarse steps", ca, cb);
        // Wildly different magnitudes.
        add("any magnitudes", RandomGrid(rng, kCoarseCells, -149, 60), RandomGrid(rng, kCoarseCells, -149, 60));
    }
    // A zero start, changes growing through every binade.
    Grid ga(kCoarseCells, 0.0f), gb(kCoarseCells, 0.0f);
    for (int p = 0; p < kCoarseCells; ++p) ga[p] = std::ldexp(1.0f, -149 + (p * 170) / kCoarseCells);
    add("growing from subnormal", ga, gb);
    add("all equal", ga, ga);
    Grid huge(kCoarseCells, 3.0e38f), negative(kCoarseCells, -3.0e38f);
    add("overflowing to infinity", huge, negative);
    Grid withNaN = RandomGrid(rng, kCoarseCells, -3, 3);
    withNaN[5000] = std::numeric_limits<float>::quiet_NaN();
    add("a non-number", withNaN, RandomGrid(rng, kCoarseCells, -3, 3));
    Grid withInf = RandomGrid(rng, kCoarseCells, -3, 3);
    withInf[3000] = std::numeric_limits<float>::infinity();
    add("an infinity", withInf, RandomGrid(rng, kCoarseCells, -3, 3));

    for (const Case& c : cases) {
        const float kernel = K().sumOfChanges(c.a.data(), c.b.data());
        const float reference = SumOfChangesReference(c.a.data(), c.b.data());
        EXPECT_EQ(Bits(kernel), Bits(reference)) << c.kind << ": " << kernel << " vs " << reference;
    }
}

TEST_P(FieldKernelsTest, InterpolateFineMatchesThePlainLoops) {
    std::mt19937 rng(53u);
    std::vector<std::pair<const char*, Grid>> cases;
    for (int trial = 0; trial < 8; ++trial) cases.emplace_back("unit range", RandomGrid(rng, kCoarseCells, -20, 1));
    cases.emplace_back("any magnitudes", RandomGrid(rng, kCoarseCells, -149, 125));
    Grid large = RandomGrid(rng, kCoarseCells, -3, 3);
    large[4321] = 2.0e38f;  // means of values this large are taken in double
    cases.emplace_back("one value above 2^126", large);
    cases.emplace_back("values near the largest float", RandomGrid(rng, kCoarseCells, 120, 127));
    Grid special = RandomGrid(rng, kCoarseCells, -3, 3);
    special[2222] = std::numeric_limits<float>::infinity();
    special[3333] = -std::numeric_limits<float>::infinity();
    special[4444] = std::numeric_limits<float>::quiet_NaN();
    cases.emplace_back("infinities and a non-number", special);
    for (const auto& [kind, coarse] : cases) {
        Grid fine(kFineCells, -1.0f), reference(kFineCells, -2.0f);
        K().interpolateFine(coarse.data(), fine.data());
        InterpolateFineReference(coarse.data(), reference.data());
        EXPECT_TRUE(SameBits(fine, reference)) << kind << ", " << FirstDifference(fine, reference);
    }
}

TEST_P(FieldKernelsTest, FieldAndNormalisationMatchThePlainLoops) {
    std::mt19937 rng(59u);
    std::vector<std::pair<const char*, Grid>> cases;
    for (int trial = 0; trial < 6; ++trial) cases.emplace_back("unit range", RandomGrid(rng, kFineCells, -20, 1));
    cases.emplace_back("any magnitudes", RandomGrid(rng, kFineCells, -149, 100));
    cases.emplace_back("constant", Grid(kFineCells, 0.25f));
    Grid smooth(kFineCells);
    for (int p = 0; p < kFineCells; ++p) smooth[p] = std::sin(0.001f * static_cast<float>(p));
    cases.emplace_back("smooth", smooth);
    Grid withNaN = RandomGrid(rng, kFineCells, -3, 3);
    withNaN[5555] = std::numeric_limits<float>::quiet_NaN();
    cases.emplace_back("a non-number", withNaN);
    for (const auto& [kind, fine] : cases) {
        Grid field(kFineCells, -1.0f), fused(kFineCells, -3.0f), reference(kFineCells, -2.0f);
        K().fieldMagnitude(fine.data(), field.data());
        K().normalizeGrid(field.data());
        K().computeField(fine.data(), fused.data());
        ComputeFieldReference(fine.data(), reference.data());
        EXPECT_TRUE(SameBits(field, reference)) << kind << ", " << FirstDifference(field, reference);
        EXPECT_TRUE(SameBits(fused, reference)) << kind << ", in one: " << FirstDifference(fused, reference);
    }
}

// The normalisation keeps the first value below lo as the plain loop does:
// which zero comes first decides the sign of every shifted zero.
TEST_P(FieldKernelsTest, NormalizeGridMatchesThePlainLoopOnAnyGrid) {
    std::mt19937 rng(61u);
    std::vector<std::pair<const char*, Grid>> cases;
    for (int trial = 0; trial < 6; ++trial) cases.emplace_back("any", RandomGrid(rng, kFineCells, -30, 12));
    Grid zeros(kFineCells, 0.5f);
    zeros[100] = -0.0f;
    zeros[200] = 0.0f;
    cases.emplace_back("-0 before +0", zeros);
    zeros[100] = 0.0f;
    zeros[200] = -0.0f;
    cases.emplace_back("+0 before -0", zeros);
    Grid tail(kFineCells, 3.0f);
    tail[kFineCells - 1] = -7.0f;  // in the cells after the last whole vector
    tail[kFineCells - 2] = 9.0f;
    cases.emplace_back("extremes in the last cells", tail);
    cases.emplace_back("above 1000", Grid(kFineCells, 1500.0f));
    Grid withNaN = RandomGrid(rng, kFineCells, -3, 3);
    withNaN[17] = std::numeric_limits<float>::quiet_NaN();
    cases.emplace_back("a non-number", withNaN);
    for (const auto& [kind, grid] : cases) {
        Grid g = grid, reference = grid;
        K().normalizeGrid(g.data());
        NormalizeGridReference(reference.data());
        EXPECT_TRUE(SameBits(g, reference)) << kind << ", " << FirstDifference(g, reference);
    }
}

// --- Which build runs.

// The grid functions run the build the pick rule gives for this processor
// and IONOSCAPE_KERNEL, and the test seam switches it to any build the
// processor runs.
TEST(FieldKernelChoice, RunsThePickedBuildUntilTestsSwitchIt) {
    const simd::Kernel expected = ExpectedKernel({simd::kKernelVariable});
    simd::KernelChoice& choice = field_kernels::Choice();
    EXPECT_EQ(choice.Picked(), expected) << simd::NameOf(choice.Picked());
    EXPECT_EQ(field_kernels::Active().kernel, expected) << simd::NameOf(field_kernels::Active().kernel);
    for (const simd::Kernel kernel :
         {simd::Kernel::kReference, simd::Kernel::kBaseline, simd::Kernel::kAvx2, simd::Kernel::kAvx512}) {
        const simd::Kernel before = field_kernels::Active().kernel;
        const bool runs = simd::CanRun(simd::ThisProcessor(), kernel);
        EXPECT_EQ(choice.Use(kernel), runs) << simd::NameOf(kernel);
        EXPECT_EQ(field_kernels::Active().kernel, runs ? kernel : before) << simd::NameOf(kernel);
        // Each build says which it is, so the name above is the build's own.
        if (runs) {
            EXPECT_EQ(field_kernels::BuildOf(kernel).kernel, kernel) << simd::NameOf(kernel);
        }
    }
    choice.UsePicked();
    EXPECT_EQ(field_kernels::Active().kernel, expected);
}

}  // namespace
