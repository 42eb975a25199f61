// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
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

#include "core/model/ChargeSystem.h"
#include "core/model/Energy.h"
#include "core/model/EnergyKernels.h"
#include "core/settings/Region.h"
#include "core/simd/KernelChoice.h"
#include "core/simd/KernelPick.h"
#include "tests/core/simd/ExpectedKernel.h"
#include "tests/core/model/ExactEnergy.h"
#include "tests/core/model/NearMidpointConfigurations.h"

namespace {

using energy_kernels::EnergyFunction;

// Ties a kernel to the check that must pass before it may be called. Running a kernel on a
// processor without its instructions would end the whole test program, so callers ask available
// first.
struct Kernel {
    const char* name;
    EnergyFunction energy;
    bool (*available)();
};

bool Always() { return true; }
bool RunsAvx2() { return simd::CanRun(simd::ThisProcessor(), simd::Kernel::kAvx2); }
bool RunsAvx512() { return simd::CanRun(simd::ThisProcessor(), simd::Kernel::kAvx512); }

const Kernel kReference{"Reference", ComputeEnergyReference, Always};
const Kernel kDispatched{"Dispatched", ComputeEnergyOf, Always};
const Kernel kBaseline{"Baseline", energy_kernels::ComputeEnergyBaseline, Always};
const Kernel kAvx2{"Avx2", energy_kernels::ComputeEnergyAvx2, RunsAvx2};
const Kernel kAvx512{"Avx512", energy_kernels::ComputeEnergyAvx512, RunsAvx512};

// Supplies the last part of each test's name. GoogleTest accepts only letters, digits and
// underscores there, and the names within one suite must differ.
std::string KernelName(const testing::TestParamInfo<Kernel>& info) { return info.param.name; }
void PrintTo(const Kernel& kernel, std::ostream* os) { *os << kernel.name; }

constexpr float kInf = std::numeric_limits<float>::infinity();
// The four values stand in the order top, bottom, left, right.
constexpr WallCharges kWalls10{10.0f, 10.0f, 10.0f, 10.0f};
constexpr WallCharges kNoWalls{0.0f, 0.0f, 0.0f, 0.0f};

// Distance in float steps; two non-numbers count as equal, a non-number and a
// number as far apart.
std::int64_t UlpDistance(float a, float b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) ? 0 : std::numeric_limits<std::int64_t>::max();
    // Catches +0 against -0, whose bits differ, and equal infinities.
    if (a == b) return 0;
    // Float bits hold a sign and a magnitude, so negative values are mirrored to make the integers
    // rise with the floats. The smallest positive float maps to 1 and the smallest negative one to
    // -1, two steps apart with zero between them. The 64-bit result keeps the later subtraction
    // from overflowing when the signs differ.
    const auto ordered = [](float v) {
        std::int32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits < 0 ? -static_cast<std::int64_t>(bits & 0x7fffffff) : static_cast<std::int64_t>(bits);
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// The vectors x and y must have equal length: Count looks only at x, and the kernels read that
// many values from both.
struct Config {
    std::vector<float> x, y;
    int Count() const { return static_cast<int>(x.size()); }
};

// n electrons on a lattice 15 apart: no two close, all well inside.
Config Lattice(int n) {
    Config c;
    // Electron 13 lands in column 1 of row 1, at (23, 23). For 128 electrons the largest
    // coordinates are x = 173 and y = 158, so the lattice stays clear of the walls at 202.
    for (int i = 0; i < n; ++i) {
        c.x.push_back(8.0f + 15.0f * static_cast<float>(i % 12));
        c.y.push_back(8.0f + 15.0f * static_cast<float>(i / 12));
    }
    return c;
}

class EnergyKernelTest : public testing::TestWithParam<Kernel> {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so an unsupported kernel is never
        // called through this fixture.
        if (!GetParam().available()) GTEST_SKIP() << "the processor lacks the instructions of " << GetParam().name;
    }
    float Energy(const Config& c, const WallCharges& walls) const {
        return GetParam().energy(c.x.data(), c.y.data(), c.Count(), walls);
    }
};

INSTANTIATE_TEST_SUITE_P(AllKernels, EnergyKernelTest,
                         testing::Values(kReference, kDispatched, kBaseline, kAvx2, kAvx512), KernelName);

TEST_P(EnergyKernelTest, CentreElectronFeelsFourEqualWalls) {
    // The centre of a square of side 202 is 101 from each wall. One wall gives 10 / 202 * 2 *
    // 0.88137 = 0.08726, and four of them times 100 give 34.906.
    const float e = Energy({{101.0f}, {101.0f}}, kWalls10);
    EXPECT_NEAR(e, 34.9f, 0.05f);
    // Each wall: (10 k) * 2 asinh(101 / 101), k the float nearest 1/202.
    const double exact = 100.0 * 4.0 * (10.0 * static_cast<double>(1.0f / 202.0f)) * 2.0 * std::asinh(1.0);
    EXPECT_LE(UlpDistance(e, static_cast<float>(exact)), 1) << e << " vs " << exact;
}

// Uncharged walls leave 100 times the sum of inverse distances.
TEST_P(EnergyKernelTest, UnchargedWallsLeaveThePairTerm) {
    // n electrons 1.5 apart on the line y = 100: sum over gaps d of (n - d) / (1.5 d).
    const auto line = [](int n) {
        Config c;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            c.x.push_back(5.0f + 1.5f * static_cast<float>(i));
            c.y.push_back(100.0f);
        }
        // A line of n electrons has n - d pairs that are d places apart. For n = 7 the sum is (6/1
        // + 5/2 + 4/3 + 3/4 + 2/5 + 1/6) / 1.5 = 7.433, so the expected energy is about 743.3.
        for (int d = 1; d < n; ++d) sum += (n - d) / (1.5 * d);
        return std::pair{c, static_cast<float>(100.0 * sum)};
    };
    // The triangle has sides 30, 40 and 50, and 1/30 + 1/40 + 1/50 = 47/600, which times 100 is
    // 4700/600. A single electron has no pair and must give exactly 0. The line of 128 ends at x =
    // 195.5, still inside the square.
    const struct {
        const char* name;
        Config config;
        float expected;
    } cases[] = {
        {"one electron", {{50.0f}, {70.0f}}, 0.0f},
        {"two 100 apart", {{50.0f, 150.0f}, {101.0f, 101.0f}}, 1.0f},
        {"3-4-5 triangle", {{10.0f, 40.0f, 10.0f}, {10.0f, 10.0f, 50.0f}}, static_cast<float>(4700.0 / 600.0)},
        {"nine on a line 10 apart",
         {{10, 20, 30, 40, 50, 60, 70, 80, 90}, {5, 5, 5, 5, 5, 5, 5, 5, 5}},
         static_cast<float>(46090.0 / 280.0)},
        {"seven on a line", line(7).first, line(7).second},
        {"128 on a line", line(128).first, line(128).second},
    };
    for (const auto& c : cases) {
        const float e = Energy(c.config, kNoWalls);
        EXPECT_LE(UlpDistance(e, c.expected), 1) << c.name << ": " << e << " vs " << c.expected;
    }
}

TEST_P(EnergyKernelTest, CoincidentElectronsGivePlusInfinity) {
    EXPECT_EQ(Energy({{50.0f, 50.0f}, {60.0f, 60.0f}}, kWalls10), kInf);
    // Every electron in turn lands on a neighbour and on one far along the
    // arrays, so the pair meets every lane and the tail of each row.
    for (const int n : {2, 5, 9, 127, 128}) {
        // With n = 9 and j = 7 the partners are 8 and 2, so the coincident pair is met from either
        // side of the arrays. The remainder wraps the last electron round to the first ones.
        for (int j = 0; j < n; ++j) {
            for (const int partner : {(j + 1) % n, (j + n / 2) % n}) {
                if (partner == j) continue;
                // A fresh lattice for each pair leaves exactly one coincident pair, so the
                // infinity can only come from that pair.
                Config c = Lattice(n);
                c.x[j] = c.x[partner];
                c.y[j] = c.y[partner];
                EXPECT_EQ(Energy(c, kWalls10), kInf) << "n " << n << ", electron " << j << " on " << partner;
                EXPECT_EQ(Energy(c, kNoWalls), kInf) << "n " << n << ", electron " << j << " on " << partner;
            }
        }
    }
}

TEST_P(EnergyKernelTest, ElectronOutsideTheSquareGivesNaN) {
    // The negative value closest to zero. A kernel that flushed such tiny numbers to zero would
    // take the electron to be on the wall line and miss that it is outside.
    const float justBelow = -std::numeric_limits<float>::denorm_min();
    const float justAbove = std::nextafter(kRegionSize, 1000.0f);
    const struct {
        bool alongX;
        float value;
    } outside[] = {{true, -0.5f},  {true, justBelow},  {true, justAbove},  {true, 250.0f},
                   {false, -0.5f}, {false, justBelow}, {false, justAbove}, {false, 250.0f}};
    // One electron alone, one more than the eight lanes hold, and the full count.
    for (const int n : {1, 9, 128}) {
        for (int j = 0; j < n; ++j) {
            for (const auto& o : outside) {
                Config c = Lattice(n);
                (o.alongX ? c.x : c.y)[j] = o.value;
                // The uncharged walls show that the non-number follows from the position alone and
                // does not need a charge to bring it out.
                for (const WallCharges& walls : {kWalls10, kNoWalls}) {
                    EXPECT_TRUE(std::isnan(Energy(c, walls)))
                        << "n " << n << ", electron " << j << (o.alongX ? " x = " : " y = ") << o.value << ", walls "
                        << walls.top;
                }
            }
        }
    }
}

// The wall term is the charge times a factor that is infinite on the line. A positive charge gives
// plus infinity, while a charge of zero gives zero times infinity, a non-number.
TEST_P(EnergyKernelTest, ElectronOnAWallLineTakesTheSignOfItsCharge) {
    // In each uncharged set the other three walls carry 10, so the non-number has to come from the
    // wall the electron sits on and not from walls that are all bare.
    const struct {
        const char* wall;
        float x, y;
        WallCharges charged, uncharged;
    } lines[] = {
        {"top", 37.0f, 0.0f, {10, 0, 0, 0}, {0, 10, 10, 10}},
        {"bottom", 37.0f, 202.0f, {0, 10, 0, 0}, {10, 0, 10, 10}},
        {"left", 0.0f, 37.0f, {0, 0, 10, 0}, {10, 10, 0, 10}},
        {"right", 202.0f, 37.0f, {0, 0, 0, 10}, {10, 10, 10, 0}},
    };
    for (const int n : {1, 128}) {
        for (int j = 0; j < n; ++j) {
            for (const auto& l : lines) {
                Config c = Lattice(n);
                c.x[j] = l.x;
                c.y[j] = l.y;
                EXPECT_EQ(Energy(c, l.charged), kInf) << l.wall << ", n " << n << ", electron " << j;
                EXPECT_TRUE(std::isnan(Energy(c, l.uncharged))) << l.wall << ", n " << n << ", electron " << j;
            }
        }
    }
}

// Random configurations of every kind the annealing produces.
struct RandomCase {
    const char* kind;
    Config config;
    WallCharges walls;
};

// Builds 1536 cases: 128 counts, three kinds of wall charges and four kinds of positions. The
// fixed seed makes each call return the same cases, so the kernels are compared on equal input.
// The values may differ between standard libraries, which are free to implement the distribution
// in their own way.
std::vector<RandomCase> RandomCases() {
    std::mt19937 rng(20261218u);
    // All draws share one generator by reference, so adding or reordering a draw changes the cases
    // that come after it.
    const auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const auto randomWalls = [&](int variant) -> WallCharges {
        switch (variant) {
        case 0: return kWalls10;
        // Zero for the top and left walls mixes charged and bare walls in one case, so a term that
        // must vanish sits beside one that must not.
        case 1: return {0.0f, uniform(0, 100), 0.0f, uniform(0, 100)};
        default: return {uniform(0, 10000), uniform(0, 10000), uniform(0, 10000), uniform(0, 10000)};
        }
    };
    std::vector<RandomCase> cases;
    for (int n = 1; n <= MAX_ELECTRONS; ++n) {
        for (int variant = 0; variant < 3; ++variant) {
            Config annealing, square, nearWalls, clustered;
            for (int i = 0; i < n; ++i) {
                annealing.x.push_back(uniform(1.0f, 201.0f));
                annealing.y.push_back(uniform(1.0f, 201.0f));
                // The lower limit is above zero because a coordinate of exactly 0 lies on a wall
                // line, where the energy is infinite or a non-number and says nothing about
                // precision.
                square.x.push_back(uniform(1e-6f, 202.0f));
                square.y.push_back(uniform(1e-6f, 202.0f));
                // 1e-3 (or closer) from a random wall, anywhere along it.
                const float gap = std::pow(10.0f, uniform(-7.0f, -3.0f));
                // Near 202 a float step is 1.5e-5: the closest there is one step below.
                const float highSide = std::min(202.0f - gap, std::nextafter(kRegionSize, 0.0f));
                const float along = uniform(1e-3f, 201.999f);
                // Consecutive electrons go to the top, bottom, left and right wall in turn, so
                // from four electrons on a case has one near each wall.
                switch (i % 4) {
                case 0: nearWalls.x.push_back(along), nearWalls.y.push_back(gap); break;
                // Without its limit, highSide could be the wall line itself: for a gap of 1e-7,
                // 202 - gap rounds back to 202.
                case 1: nearWalls.x.push_back(along), nearWalls.y.push_back(highSide); break;
                case 2: nearWalls.x.push_back(gap), nearWalls.y.push_back(along); break;
                default: nearWalls.x.push_back(highSide), nearWalls.y.push_back(along); break;
                }
                // Groups of four within 1e-3 of each other.
                if (i % 4 == 0) {
                    clustered.x.push_back(uniform(1.0f, 201.0f));
                    clustered.y.push_back(uniform(1.0f, 201.0f));
                } else {
                    // Each follower is placed from the electron before it, at most about 1e-3 away
                    // on each axis. Index 0 always starts a group, so i - 1 exists. A start
                    // between 1 and 201 leaves room for the whole group inside the square.
                    clustered.x.push_back(clustered.x[i - 1] + uniform(-1e-3f, 1e-3f));
                    clustered.y.push_back(clustered.y[i - 1] + uniform(-1e-3f, 1e-3f));
                }
            }
            cases.push_back({"annealing range", annealing, randomWalls(variant)});
            cases.push_back({"whole square", square, randomWalls(variant)});
            cases.push_back({"near walls", nearWalls, randomWalls(variant)});
            cases.push_back({"clustered", clustered, randomWalls(variant)});
        }
    }
    return cases;
}

// Leaves the reference out of the kernels, because these tests compare against it and it would
// only be compared with itself. The skip and the call helper come from the base fixture.
class FastEnergyTest : public EnergyKernelTest {};

INSTANTIATE_TEST_SUITE_P(FastKernels, FastEnergyTest, testing::Values(kDispatched, kBaseline, kAvx2, kAvx512),
                         KernelName);

TEST_P(FastEnergyTest, AgreesWithTheReferenceOnRandomConfigurations) {
    for (const RandomCase& c : RandomCases()) {
        const float fast = Energy(c.config, c.walls);
        const float reference = ComputeEnergyReference(c.config.x.data(), c.config.y.data(), c.config.Count(), c.walls);
        // UlpDistance also counts equal infinities as agreement, which covers a clustered pair
        // that rounding has put at one point.
        EXPECT_LE(UlpDistance(fast, reference), 1)
            << c.kind << ", n " << c.config.Count() << ": " << fast << " vs " << reference;
    }
}

TEST_P(FastEnergyTest, AgreesWithTheReferenceAtTheLimits) {
    // The smallest positive float is inside the square, although only just: the energy near that
    // wall is large but must stay finite.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float belowWall = std::nextafter(kRegionSize, 0.0f);
    const float ulpAt100 = std::nextafter(100.0f, 200.0f);
    const struct {
        const char* name;
        Config config;
    } cases[] = {
        {"smallest coordinates", {{tiny, 50.0f}, {tiny, 60.0f}}},
        {"largest coordinates", {{belowWall, 50.0f}, {belowWall, 60.0f}}},
        {"a pair one float step apart", {{100.0f, ulpAt100, 30.0f}, {100.0f, 100.0f, 40.0f}}},
        {"a pair 1e-20 apart", {{1e-20f, 2e-20f, 30.0f}, {50.0f, 50.0f, 40.0f}}},
        {"corners of the square", {{tiny, belowWall, tiny, belowWall}, {tiny, tiny, belowWall, belowWall}}},
    };
    // The pair 1e-20 apart has a squared distance of 1e-40, below the normal range of float, so
    // squaring in float would lose digits. The energy itself, about 100 / 1e-20 = 1e22, fits a
    // float easily.
    for (const auto& c : cases) {
        for (const WallCharges& walls : {kWalls10, kNoWalls, WallCharges{10000, 0, 10000, 0}}) {
            const float fast = Energy(c.config, walls);
            const float reference =
                ComputeEnergyReference(c.config.x.data(), c.config.y.data(), c.config.Count(), walls);
            // Needed because two infinities or two non-numbers would pass the comparison below
            // without showing anything about precision.
            EXPECT_TRUE(std::isfinite(reference)) << c.name;
            EXPECT_LE(UlpDistance(fast, reference), 1) << c.name << ": " << fast << " vs " << reference;
        }
    }
}

// Mirroring in the diagonal swaps x with y, the top wall with the left one and
// the bottom wall with the right one: the energy stays.
TEST_P(EnergyKernelTest, MirrorInTheDiagonalKeepsTheEnergy) {
    for (const RandomCase& c : RandomCases()) {
        const Config mirrored{c.config.y, c.config.x};
        // Written in the order top, bottom, left, right, so charges of 1, 20, 300 and 4000 become
        // 300, 4000, 1 and 20. Mirroring only the positions would pair the electrons with the
        // wrong walls.
        const WallCharges mirroredWalls{c.walls.left, c.walls.right, c.walls.top, c.walls.bottom};
        const float e = Energy(c.config, c.walls);
        const float m = Energy(mirrored, mirroredWalls);
        // One step is allowed because the mirrored wall terms trade places, so intermediate
        // rounding need not be the same.
        EXPECT_LE(UlpDistance(e, m), 1) << c.kind << ", n " << c.config.Count() << ": " << e << " vs " << m;
    }
}

// The member reads the electron count and the four walls of the settings, each
// in its own place: an electron off-centre feels each wall differently.
TEST(ChargeSystemEnergyTest, ReadsTheCountAndEachWallFromTheSettings) {
    auto system = std::make_unique<CChargeSystem>(1u);
    const float x[] = {60.0f, 120.0f, 170.0f};
    const float y[] = {30.0f, 90.0f, 40.0f};
    for (int i = 0; i < 3; ++i) {
        system->m_x[i] = x[i];
        system->m_y[i] = y[i];
    }
    // Beyond the count: on top of electron 0, which would make the energy infinite.
    system->m_x[3] = x[0];
    system->m_y[3] = y[0];
    // Limits the sum to three electrons. If the fourth slot were read as well, its zero distance
    // to electron 0 would make each energy below infinite.
    system->m_pSettings->SetElectronCount(3);
    // The first four sets charge one wall each, and the last gives all four different charges, so
    // a mixed-up pair of walls changes the result.
    const WallCharges cases[] = {{10, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}, {0, 0, 0, 10}, {1, 20, 300, 4000}};
    std::vector<float> seen;
    for (const WallCharges& walls : cases) {
        system->m_pSettings->SetWallCharges(walls.top, walls.bottom, walls.left, walls.right);
        const float e = system->ComputeEnergy();
        const float expected = ComputeEnergyReference(x, y, 3, walls);
        EXPECT_LE(UlpDistance(e, expected), 1) << walls.top << " " << walls.bottom << " " << walls.left << " "
                                               << walls.right << ": " << e << " vs " << expected;
        // Checks that the sets really give different energies. If two were equal, swapping their
        // walls inside ComputeEnergy could go unnoticed.
        for (const float other : seen) EXPECT_NE(e, other);
        seen.push_back(e);
    }
}

// --- One float everywhere: every kernel adds the same terms in the same
// order and rounds once, so all of them give the same bits; and that float is
// the formula's value, the float nearest the exact sum of its terms.

std::vector<const Kernel*> AvailableKernels() {
    std::vector<const Kernel*> kernels;
    for (const Kernel* k : {&kReference, &kDispatched, &kBaseline, &kAvx2, &kAvx512}) {
        // The check keeps later loops from calling a kernel the processor cannot run, as these
        // plain tests have no fixture to skip them.
        if (k->available()) kernels.push_back(k);
    }
    return kernels;
}

// Comparing bits is stricter than UlpDistance: it tells +0 from -0 and one non-number from
// another.
std::uint32_t Bits(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Random configurations in annealing's range, 2 to 128 electrons.
std::vector<RandomCase> AnnealingConfigurations(int count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> electrons(2, MAX_ELECTRONS);
    std::uniform_real_distribution<float> position(1.0f, 201.0f), charge(0.0f, 100.0f);
    std::vector<RandomCase> cases;
    for (int k = 0; k < count; ++k) {
        Config c;
        const int n = electrons(rng);
        for (int i = 0; i < n; ++i) {
            c.x.push_back(position(rng));
            c.y.push_back(position(rng));
        }
        // The index picks the walls in turn, so 3000 cases hold 1000 with charges of 10, 1000 with
        // bare walls and 1000 with random charges. Only the last kind draws from the generator
        // here.
        const WallCharges walls = k % 3 == 0   ? kWalls10
                                  : k % 3 == 1 ? kNoWalls
                                               : WallCharges{charge(rng), charge(rng), charge(rng), charge(rng)};
        cases.push_back({"annealing range", c, walls});
    }
    return cases;
}

TEST(EnergyOneFloat, EveryKernelGivesTheSameBits) {
    std::vector<RandomCase> cases = RandomCases();
    // The temporary vector lives until the loop ends, so its cases can be moved out instead of
    // copied.
    for (RandomCase& c : AnnealingConfigurations(3000, 11u)) cases.push_back(std::move(c));
    // On and beyond the walls and at one point: infinities and non-numbers.
    cases.push_back({"on the top wall", {{37.0f, 80.0f}, {0.0f, 90.0f}}, kWalls10});
    cases.push_back({"outside", {{-3.0f, 80.0f}, {50.0f, 90.0f}}, kWalls10});
    cases.push_back({"at one point", {{50.0f, 50.0f}, {90.0f, 90.0f}}, kNoWalls});
    const std::vector<const Kernel*> kernels = AvailableKernels();
    for (const RandomCase& c : cases) {
        const float reference = ComputeEnergyReference(c.config.x.data(), c.config.y.data(), c.config.Count(), c.walls);
        for (const Kernel* k : kernels) {
            const float e = k->energy(c.config.x.data(), c.config.y.data(), c.config.Count(), c.walls);
            // Stops at the first difference, since one wrong term would otherwise fail in
            // thousands of cases. The non-numbers also have to match bit for bit.
            ASSERT_EQ(Bits(e), Bits(reference))
                << k->name << ", " << c.kind << ", n " << c.config.Count() << ": " << e << " vs " << reference;
        }
    }
}

// Near a rounding midpoint a kernel is right only if its own error is
// smaller than the distance; those of before missed most of these.
TEST(EnergyOneFloat, NearMidpointConfigurationsGiveTheFormulasValue) {
    for (const NearMidpointConfiguration& c : NearMidpointConfigurations()) {
        Config config;
        for (const auto& [x, y] : c.electrons) {
            config.x.push_back(x);
            config.y.push_back(y);
        }
        const long double exact = exact_energy::Energy(config.x.data(), config.y.data(), config.Count(), c.walls);
        // Guards the test data: a case far from a midpoint would pass even with a less precise
        // kernel and so prove nothing.
        ASSERT_LT(exact_energy::MidpointDistance(exact), 1e-15) << c.name << " is no near-midpoint case";
        // Confirms the stored value against the long double sum before any kernel is judged by it,
        // so a wrong table entry shows up as such.
        ASSERT_EQ(Bits(exact_energy::Rounded(exact)), Bits(c.formula)) << c.name;
        for (const Kernel* k : AvailableKernels()) {
            const float e = k->energy(config.x.data(), config.y.data(), config.Count(), c.walls);
            EXPECT_EQ(Bits(e), Bits(c.formula)) << k->name << ", " << c.name << ": " << e << " vs " << c.formula;
        }
    }
}

// Away from the midpoints (farther than the kernels' error of a few 1e-16)
// every energy is the formula's value; random energies lie that close to a
// midpoint once in tens of millions.
TEST(EnergyOneFloat, RandomConfigurationsGiveTheFormulasValue) {
    std::vector<RandomCase> cases = AnnealingConfigurations(1500, 23u);
    for (const RandomCase& c : RandomCases()) {
        // Adds 1143 cases, from 127 counts, three kinds of walls and three kinds of positions, to
        // the 1500 above. A single electron has no pair term and is left out.
        if (c.config.Count() >= 2 && std::string(c.kind) != "clustered") cases.push_back(c);
    }
    int checked = 0;
    for (const RandomCase& c : cases) {
        const long double exact = exact_energy::Energy(c.config.x.data(), c.config.y.data(), c.config.Count(), c.walls);
        // This close to a midpoint the reference's own tiny error could tip the rounding either
        // way, so a difference would not point to a wrong formula.
        if (exact_energy::MidpointDistance(exact) < 1e-15) continue;
        ++checked;
        // Testing the reference is enough here, because EveryKernelGivesTheSameBits ties the other
        // kernels to it.
        const float e = ComputeEnergyReference(c.config.x.data(), c.config.y.data(), c.config.Count(), c.walls);
        EXPECT_EQ(Bits(e), Bits(exact_energy::Rounded(exact)))
            << c.kind << ", n " << c.config.Count() << ": " << e << " vs " << static_cast<double>(exact);
    }
    // Makes sure the skipping above has not emptied the test: of 2643 cases more than 1400 must
    // really have been compared.
    EXPECT_GT(checked, 1400);
}

// --- Which build runs.

// ComputeEnergyOf runs the build the pick rule gives for this processor and
// the override (IONOSCAPE_ENERGY_KERNEL before IONOSCAPE_KERNEL), and the
// test seam switches it, for every count, to any build the processor runs.
TEST(EnergyKernelChoice, RunsThePickedBuildUntilTestsSwitchIt) {
    const simd::Kernel expected = ExpectedKernel({energy_kernels::kEnergyKernelVariable, simd::kKernelVariable});
    simd::KernelChoice& choice = energy_kernels::Choice();
    EXPECT_EQ(choice.Picked(), expected) << simd::NameOf(choice.Picked());
    EXPECT_EQ(choice.Active(), expected) << simd::NameOf(choice.Active());

    const Config nine = Lattice(9);
    const float automatic = ComputeEnergyOf(nine.x.data(), nine.y.data(), 9, kWalls10);
    ASSERT_TRUE(choice.Use(simd::Kernel::kReference));
    EXPECT_EQ(choice.Active(), simd::Kernel::kReference);
    EXPECT_EQ(Bits(ComputeEnergyOf(nine.x.data(), nine.y.data(), 9, kWalls10)), Bits(automatic));

    // One the processor cannot run changes nothing.
    EXPECT_EQ(choice.Use(simd::Kernel::kAvx512), RunsAvx512());
    EXPECT_EQ(choice.Active(), RunsAvx512() ? simd::Kernel::kAvx512 : simd::Kernel::kReference);

    choice.UsePicked();
    EXPECT_EQ(choice.Active(), expected);
}

// Each build of the energy is the one its name says: the builds of the
// other kinds differ from it in their code, if not in their results.
TEST(EnergyKernelChoice, EveryKindHasItsOwnBuild) {
    EXPECT_EQ(energy_kernels::BuildOf(simd::Kernel::kReference), &ComputeEnergyReference);
    EXPECT_EQ(energy_kernels::BuildOf(simd::Kernel::kBaseline), &energy_kernels::ComputeEnergyBaseline);
    EXPECT_EQ(energy_kernels::BuildOf(simd::Kernel::kAvx2), &energy_kernels::ComputeEnergyAvx2);
    EXPECT_EQ(energy_kernels::BuildOf(simd::Kernel::kAvx512), &energy_kernels::ComputeEnergyAvx512);
}

}  // namespace
