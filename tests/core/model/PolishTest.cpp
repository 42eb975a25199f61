// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include "core/model/ChargeSystem.h"
#include "core/model/Energy.h"
#include "core/model/EnergyGradient.h"
#include "core/model/Polish.h"

namespace {

// Checks a local minimizer of the electrons' energy in three stages. The energy and its gradient
// are compared with central differences and with a reference energy. The descent is then run from
// random, annealed, crowded, out-of-box and coinciding starts, and its recorded path of iterates
// and energies is checked. Last, a chosen iterate is put in force in a charge system and the
// current and best configurations are compared with the path. Starts come from fixed seeds, and
// wall charges are given in the order top, bottom, left, right.
constexpr WallCharges kDefaultWalls{10.0f, 10.0f, 10.0f, 10.0f};
constexpr WallCharges kNoWalls{0.0f, 0.0f, 0.0f, 0.0f};

// n positions drawn uniformly from [low, high], interleaved x, y.
std::vector<double> RandomPoints(std::uint32_t seed, int n, double low = 2.0, double high = 200.0) {
    // A fixed seed repeats the same points on every run with one standard library. The engine's
    // words are fixed by the standard but the distribution's mapping is not, so another library
    // may place the electrons elsewhere; tests must not rely on particular coordinates.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(low, high);
    std::vector<double> xy(static_cast<std::size_t>(2 * n));
    for (double& v : xy) v = place(random);
    return xy;
}

struct GradientCase {
    std::uint32_t seed;
    int electrons;
    WallCharges walls;
    double low, high;  // where the electrons are drawn from
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GradientCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const GradientCase& c, std::ostream* os) {
    *os << c.electrons << " electrons in [" << c.low << ", " << c.high << "], walls " << c.walls.top << ','
        << c.walls.bottom << ',' << c.walls.left << ',' << c.walls.right << ", seed " << c.seed;
}

class EnergyGradientCheck : public testing::TestWithParam<GradientCase> {};

// Central differences with a step of 1e-5 are accurate to about 1e-9 of the
// gradient's scale; an error in a derivative's formula is far larger.
TEST_P(EnergyGradientCheck, MatchesCentralDifferences) {
    const GradientCase& c = GetParam();
    std::vector<double> xy = RandomPoints(c.seed, c.electrons, c.low, c.high);
    std::vector<double> gradient(xy.size());
    EnergyWithGradient(xy.data(), c.electrons, c.walls, gradient.data());
    // The largest component sets the tolerance for all of them. A component that happens to be
    // near zero would fail a bound relative to itself, because the differences carry an absolute
    // error.
    double scale = 0.0;
    for (const double g : gradient) scale = std::max(scale, std::fabs(g));
    const double h = 1e-5;
    for (std::size_t k = 0; k < xy.size(); ++k) {
        const double v = xy[k];
        xy[k] = v + h;
        // A null gradient pointer asks for the energy alone, which is all a difference needs.
        const double up = EnergyWithGradient(xy.data(), c.electrons, c.walls, nullptr);
        xy[k] = v - h;
        const double down = EnergyWithGradient(xy.data(), c.electrons, c.walls, nullptr);
        // Put back the saved value instead of adding h again: the sum could round differently, and
        // the later components would then be differentiated at a slightly shifted point.
        xy[k] = v;
        EXPECT_NEAR(gradient[k], (up - down) / (2 * h), 1e-6 * scale) << "component " << k;
    }
}

TEST_P(EnergyGradientCheck, EnergyIsTheEnergyOfTheConfiguration) {
    const GradientCase& c = GetParam();
    const std::vector<double> xy = RandomPoints(c.seed, c.electrons, c.low, c.high);
    std::vector<float> x, y;
    // The reference takes floats, so the double version is fed the same positions after rounding
    // to float. Both then see identical points, and the comparison measures the arithmetic and not
    // the rounding of the input.
    std::vector<double> rounded;
    for (int i = 0; i < c.electrons; ++i) {
        x.push_back(static_cast<float>(xy[static_cast<std::size_t>(2 * i)]));
        y.push_back(static_cast<float>(xy[static_cast<std::size_t>(2 * i + 1)]));
        rounded.push_back(x.back());
        rounded.push_back(y.back());
    }
    const double energy = EnergyWithGradient(rounded.data(), c.electrons, c.walls, nullptr);
    EXPECT_NEAR(energy, ComputeEnergyReference(x.data(), y.data(), c.electrons, c.walls), 2e-7 * energy);
}

// The single electron exercises the wall terms alone and the pair without walls the pair term
// alone. Four different wall charges make a swap of two walls visible, and the last two cases
// crowd the electrons near the top left and bottom right corners.
INSTANTIATE_TEST_SUITE_P(
    Configurations, EnergyGradientCheck,
    testing::Values(GradientCase{1, 1, kDefaultWalls, 2, 200}, GradientCase{2, 2, kNoWalls, 2, 200},
                    GradientCase{3, 9, kDefaultWalls, 2, 200}, GradientCase{4, 30, {0, 20, 300, 4000}, 2, 200},
                    GradientCase{5, 9, {7, 0, 0, 10000}, 1, 5}, GradientCase{6, 9, {7, 3, 5, 11}, 197, 201}));

// The gradient with the components that push a coordinate against its bound
// removed: zero at a minimum on the box [1, 201]^2n.
double ProjectedGradientNorm(const float* x, const float* y, int n, const WallCharges& walls) {
    std::vector<double> xy, gradient(static_cast<std::size_t>(2 * n));
    for (int i = 0; i < n; ++i) {
        xy.push_back(x[i]);
        xy.push_back(y[i]);
    }
    EnergyWithGradient(xy.data(), n, walls, gradient.data());
    double sum = 0.0;
    for (std::size_t k = 0; k < xy.size(); ++k) {
        // Descent moves against the gradient. At x = 1 a component of +3 would push the electron
        // out of the box, so it counts as 0; one of -3 points to lower energy inside and still
        // adds 9 to the sum. The slack of 1e-4 spans several float steps at 201, which are about
        // 1.5e-5.
        double g = gradient[k];
        if (xy[k] <= kPolishLow + 1e-4 && g > 0) g = 0;   // descent would leave through the low bound
        if (xy[k] >= kPolishHigh - 1e-4 && g < 0) g = 0;  // or through the high one
        sum += g * g;
    }
    return std::sqrt(sum);
}

// The electron count and wall charges go into the settings before the charges are generated, so
// the system is returned with its arrangement in place and ready to polish or anneal.
std::unique_ptr<CChargeSystem> MakeSystem(std::uint32_t seed, int electrons, const WallCharges& walls) {
    auto system = std::make_unique<CChargeSystem>(seed);
    system->m_pSettings->ApplyNewDefaults(electrons);
    system->m_pSettings->SetWallCharges(walls.top, walls.bottom, walls.left, walls.right);
    system->GenerateCharges();
    return system;
}

// Clearing the flag first lets the loop run even on a system that had finished before. The cap of
// 10000 steps keeps a run that does not settle from hanging the test; the caller is not told which
// of the two ended it.
void AnnealUntilSettled(CChargeSystem& system) {
    system.m_bAnnealDone = 0;
    for (int step = 0; step < 10000 && !system.m_bAnnealDone; ++step) system.AnnealStep();
}

struct MinimumCase {
    std::uint32_t seed;
    bool annealed;
};

void PrintTo(const MinimumCase& c, std::ostream* os) {
    *os << (c.annealed ? "annealed" : "random") << ", seed " << c.seed;
}

class PolishReachesAMinimum : public testing::TestWithParam<MinimumCase> {};

TEST_P(PolishReachesAMinimum, NineElectronsBetweenTheDefaultWalls) {
    auto system = MakeSystem(GetParam().seed, 9, kDefaultWalls);
    if (GetParam().annealed) AnnealUntilSettled(*system);
    const PolishResult r = system->PolishCharges();
    ASSERT_GT(r.iterations, 0);
    EXPECT_LT(r.energyAfter, r.energyBefore);
    // Final positions are floats, so the gradient cannot be expected to vanish exactly. The bound
    // scales with the energy: at an energy of 500 the norm must stay below 0.0005.
    const double norm = ProjectedGradientNorm(r.FinalX(), r.FinalY(), 9, kDefaultWalls);
    EXPECT_LT(norm, 1e-6 * r.energyAfter) << "energy " << r.energyAfter << " after " << r.iterations << " iterations";
}

INSTANTIATE_TEST_SUITE_P(Starts, PolishReachesAMinimum,
                         testing::Values(MinimumCase{1, false}, MinimumCase{2, false}, MinimumCase{3, false},
                                         MinimumCase{4, true}, MinimumCase{5, true}));

// Without wall charges four electrons repel each other into the corners of
// the box, one to a corner, whatever the start.
TEST(Polish, FourElectronsWithoutWallChargesEndInTheFourCorners) {
    // Holds the result of seed 1, against which the later seeds are compared to within a few float
    // steps. The closing check expects 100 * (0.02 + 0.00707), about 2.7071.
    float energy = 0.0f;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const std::vector<double> xy = RandomPoints(seed, 4);
        float x[4], y[4];
        for (int i = 0; i < 4; ++i) {
            x[i] = static_cast<float>(xy[static_cast<std::size_t>(2 * i)]);
            y[i] = static_cast<float>(xy[static_cast<std::size_t>(2 * i + 1)]);
        }
        const PolishResult r = Polish(x, y, 4, kNoWalls);
        // Counts electrons by corner, indexed by right and low as 0 or 1. The coordinate y grows
        // downward, so an electron at (201, 1) is top right and lands in corners[1][0].
        int corners[2][2] = {};
        for (int i = 0; i < 4; ++i) {
            const float fx = r.FinalX()[i];
            const float fy = r.FinalY()[i];
            const bool right = fx > 101.0f;
            const bool low = fy > 101.0f;
            ++corners[right][low];
            EXPECT_NEAR(fx, right ? kPolishHigh : kPolishLow, 1e-3) << "seed " << seed;
            EXPECT_NEAR(fy, low ? kPolishHigh : kPolishLow, 1e-3) << "seed " << seed;
        }
        // The coordinate checks above would also pass with two electrons in one corner and another
        // corner empty; the counts rule that out.
        for (const auto& column : corners)
            for (const int count : column) EXPECT_EQ(count, 1) << "seed " << seed;
        if (seed == 1) energy = r.energyAfter;
        EXPECT_FLOAT_EQ(r.energyAfter, energy) << "seed " << seed;
    }
    // Four at the corners of a square of side 200: four sides and two diagonals.
    EXPECT_NEAR(energy, 100.0 * (4.0 / 200.0 + 2.0 / (200.0 * std::sqrt(2.0))), 1e-4);
}

// Unlike the gradient cases, the range here may reach outside the box, so that the move of the
// start into it is exercised too.
struct SafetyCase {
    std::uint32_t seed;
    int electrons;
    WallCharges walls;
    double low, high;
};

void PrintTo(const SafetyCase& c, std::ostream* os) {
    *os << c.electrons << " electrons in [" << c.low << ", " << c.high << "], walls " << c.walls.top << ','
        << c.walls.bottom << ',' << c.walls.left << ',' << c.walls.right << ", seed " << c.seed;
}

class PolishSafety : public testing::TestWithParam<SafetyCase> {};

// Every iterate lies in the box, the energy never rises along the path, and
// the recorded energies are those of the recorded positions.
TEST_P(PolishSafety, NeverLeavesTheBoxNorRaisesTheEnergy) {
    const SafetyCase& c = GetParam();
    const std::vector<double> xy = RandomPoints(c.seed, c.electrons, c.low, c.high);
    std::vector<float> x, y;
    for (int i = 0; i < c.electrons; ++i) {
        x.push_back(static_cast<float>(xy[static_cast<std::size_t>(2 * i)]));
        y.push_back(static_cast<float>(xy[static_cast<std::size_t>(2 * i + 1)]));
    }
    const PolishResult r = Polish(x.data(), y.data(), c.electrons, c.walls);
    // The arrays hold the start as well as each iterate: 5 iterations with 9 electrons make 54 x
    // values and 6 energies. These are assertions because the loops below read that far.
    ASSERT_EQ(r.x.size(), static_cast<std::size_t>((r.iterations + 1) * c.electrons));
    ASSERT_EQ(r.energy.size(), static_cast<std::size_t>(r.iterations + 1));
    // The energy as given belongs to the caller's positions, the energy before to iterate 0, after
    // any move into the box or apart. They can differ only when the start was moved.
    EXPECT_EQ(r.energyAsGiven, ComputeEnergyOf(x.data(), y.data(), c.electrons, c.walls));
    EXPECT_EQ(r.energyBefore, ComputeEnergyOf(r.X(0), r.Y(0), c.electrons, c.walls));
    // The start is the arrangement given, moved into the box where it was not.
    if (!r.StartMoved()) {
        EXPECT_EQ(std::vector<float>(r.X(0), r.X(0) + c.electrons), x);
    }
    EXPECT_LE(r.energyAfter, r.energyBefore);
    EXPECT_EQ(r.energyAfter, r.Energy(r.iterations));
    // Each accepted iterate costs at least one evaluation of the energy; rejected trial steps may
    // add more.
    EXPECT_GE(r.evaluations, r.iterations);
    for (int k = 0; k <= r.iterations; ++k) {
        for (int i = 0; i < c.electrons; ++i) {
            ASSERT_GE(r.X(k)[i], kPolishLow);
            ASSERT_LE(r.X(k)[i], kPolishHigh);
            ASSERT_GE(r.Y(k)[i], kPolishLow);
            ASSERT_LE(r.Y(k)[i], kPolishHigh);
        }
        if (k > 0) {
            // Equality is allowed, since a small step can lower the energy by less than a float
            // can show.
            ASSERT_LE(r.Energy(k), r.Energy(k - 1)) << "iterate " << k;
        }
        // Exact equality is meant: the recorded energy must be what ComputeEnergyOf gives for the
        // float positions stored, not a value carried over from the descent's own arithmetic.
        ASSERT_EQ(r.Energy(k), ComputeEnergyOf(r.X(k), r.Y(k), c.electrons, c.walls));
    }
}

// In the last case about two thirds of each coordinate's range lies below 1, so some 4/9 of the
// electrons, about 13 of 30, are expected below it in both. Clamping puts those on the same
// corner, from where they have to be moved apart.
INSTANTIATE_TEST_SUITE_P(Starts, PolishSafety,
                         testing::Values(SafetyCase{1, 128, kDefaultWalls, 2, 200},
                                         SafetyCase{2, 20, kNoWalls, 0.5, 201.5},  // some start beyond the box
                                         SafetyCase{3, 9, {10000, 10000, 10000, 10000}, 90, 110},
                                         SafetyCase{4, 1, {0, 0, 0, 50}, 2, 200},
                                         // most beyond the low edges, some meeting at the corner
                                         SafetyCase{5, 30, kNoWalls, 0.001, 1.5}));

// Both edges count as inside, and a NaN fails because its comparisons are false.
bool InsideTheBox(const float* v, int n) {
    return std::all_of(v, v + n, [](float c) { return c >= kPolishLow && c <= kPolishHigh; });
}

TEST(Polish, StartsFromTheArrangementMovedIntoTheBox) {
    // A polished arrangement, then one electron moved to x = 0.006407, where
    // the fold of an annealing move can leave it.
    const std::vector<double> xy = RandomPoints(11, 12);
    float x0[12], y0[12];
    for (int i = 0; i < 12; ++i) {
        x0[i] = static_cast<float>(xy[static_cast<std::size_t>(2 * i)]);
        y0[i] = static_cast<float>(xy[static_cast<std::size_t>(2 * i + 1)]);
    }
    const PolishResult settled = Polish(x0, y0, 12, kDefaultWalls);
    // Copies of the final positions, so that one electron can be displaced without touching the
    // settled result.
    std::vector<float> x(settled.FinalX(), settled.FinalX() + 12), y(settled.FinalY(), settled.FinalY() + 12);
    x[3] = 0.006407f;
    for (const WallCharges& walls : {kDefaultWalls, kNoWalls}) {
        const PolishResult r = Polish(x.data(), y.data(), 12, walls);
        // Only electron 3 lies outside; the other eleven come from a finished polish and are
        // already in the box. Its place on the edge meets no other electron, hence nothing is
        // moved apart.
        EXPECT_EQ(r.movedIntoBox, 1);
        EXPECT_EQ(r.movedApart, 0);
        EXPECT_EQ(r.energyAsGiven, ComputeEnergyOf(x.data(), y.data(), 12, walls));
        // Iterate 0 is the start on the box's edge, and the end is inside too.
        EXPECT_EQ(r.X(0)[3], kPolishLow);
        EXPECT_TRUE(InsideTheBox(r.FinalX(), 12) && InsideTheBox(r.FinalY(), 12));
        EXPECT_GT(r.iterations, 0);
        EXPECT_FALSE(r.Refused());
        EXPECT_LE(r.energyAfter, r.energyBefore);
    }
}

TEST(Polish, MovesCoincidingElectronsApartAndDescendsToAFiniteEnergy) {
    // Two, then three, electrons at one point (the third at a corner of the
    // box, where only two of the moves stay inside), and one alone.
    const float x[] = {50.0f, 50.0f, 120.0f, 201.0f, 201.0f, 201.0f};
    const float y[] = {60.0f, 60.0f, 10.0f, 1.0f, 1.0f, 1.0f};
    for (const WallCharges& walls : {kDefaultWalls, kNoWalls}) {
        const PolishResult r = Polish(x, y, 6, walls);
        // Coinciding electrons have distance 0, which makes their pair term infinite. The energy
        // as given reports that, while the energy before is taken after the separation and must be
        // finite.
        EXPECT_TRUE(std::isinf(r.energyAsGiven));
        // One electron of a group can stay where it is: the pair at (50, 60) needs one move and
        // the three at (201, 1) need two, which makes 3.
        EXPECT_EQ(r.movedApart, 3);
        EXPECT_FALSE(r.Refused());
        EXPECT_TRUE(std::isfinite(r.energyBefore));
        EXPECT_TRUE(std::isfinite(r.energyAfter));
        EXPECT_LT(r.energyAfter, r.energyBefore);
        EXPECT_GT(r.iterations, 0);
        EXPECT_TRUE(InsideTheBox(r.FinalX(), 6) && InsideTheBox(r.FinalY(), 6));
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(r.FinalX()[i] == r.FinalX()[j] && r.FinalY()[i] == r.FinalY()[j]) << i << ", " << j;
    }
}

TEST(Polish, LeavesAStartItCannotImproveAsItIs) {
    const float x[] = {120.0f};
    const float y[] = {10.0f};
    // One electron without wall charges has nowhere lower to go.
    const PolishResult alone = Polish(x, y, 1, kNoWalls);
    EXPECT_FALSE(alone.StartMoved());
    EXPECT_EQ(alone.iterations, 0);
    // With no pairs and no wall charges there is no term to add, so the energy is exactly zero and
    // needs no tolerance.
    EXPECT_EQ(alone.energyAfter, 0.0f);

    // Polishing a polished arrangement again finds nothing to lower.
    const std::vector<double> xy = RandomPoints(7, 9);
    float px[9], py[9];
    for (int i = 0; i < 9; ++i) {
        px[i] = static_cast<float>(xy[static_cast<std::size_t>(2 * i)]);
        py[i] = static_cast<float>(xy[static_cast<std::size_t>(2 * i + 1)]);
    }
    const PolishResult once = Polish(px, py, 9, kDefaultWalls);
    const PolishResult twice = Polish(once.FinalX(), once.FinalY(), 9, kDefaultWalls);
    EXPECT_LE(twice.energyAfter, once.energyAfter);
    // The second run may still gain a little from rounding, so a relative difference of 1e-6 is
    // accepted instead of demanding zero iterations.
    EXPECT_NEAR(twice.energyAfter, once.energyAfter, 1e-6 * once.energyAfter);
}

TEST(ApplyPolish, PutsAnIterateInForceAndKeepsTheBest) {
    auto system = MakeSystem(3, 9, kDefaultWalls);
    // Set by hand to values that ApplyPolish has to reset, so the checks of the idle state and the
    // cleared grid flag below cannot pass by accident.
    system->m_bGridsBuilt = 1;
    system->m_nState = StateAnnealing;
    const PolishResult r = system->PolishCharges();
    // With at least 3 iterations the halfway index is 1 or more and below the last, so it is
    // neither the start nor the end of the path.
    ASSERT_GT(r.iterations, 2);

    // Stopped partway: the iterate reached is in force, and being lower than
    // the start it becomes the best configuration.
    const int k = r.iterations / 2;
    ASSERT_TRUE(system->ApplyPolish(r, k));
    EXPECT_EQ(system->GetState(), StateIdle);
    EXPECT_EQ(system->m_bGridsBuilt, 0);
    EXPECT_EQ(system->m_fEnergy, r.Energy(k));
    EXPECT_EQ(system->m_fBestEnergy, r.Energy(k));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(system->m_x[i], r.X(k)[i]);
        EXPECT_EQ(system->m_bestY[i], r.Y(k)[i]);
    }

    // The same result can be applied again at another iterate. The end is no higher than the
    // halfway point, so the best configuration follows it.
    ASSERT_TRUE(system->ApplyPolish(r, r.iterations));
    EXPECT_EQ(system->m_fEnergy, r.energyAfter);
    EXPECT_EQ(system->m_fBestEnergy, r.energyAfter);
    EXPECT_EQ(system->m_bestX[4], r.FinalX()[4]);

    // Going back to the start does not forget the best.
    ASSERT_TRUE(system->ApplyPolish(r, 0));
    // The current energy and positions return to iterate 0 while the best ones stay at the final
    // iterate: the best is replaced only by something lower.
    EXPECT_EQ(system->m_fEnergy, r.energyBefore);
    EXPECT_EQ(system->m_fBestEnergy, r.energyAfter);
    EXPECT_EQ(system->m_bestX[4], r.FinalX()[4]);
    EXPECT_EQ(system->m_x[4], r.X(0)[4]);
}

TEST(ApplyPolish, RefusesAResultThatDoesNotFit) {
    auto system = MakeSystem(4, 9, kDefaultWalls);
    const PolishResult r = system->PolishCharges();
    const float x0 = system->m_x[0];
    // Valid iterates run from 0, the start, to r.iterations, the end; these two calls lie just
    // outside on either side.
    EXPECT_FALSE(system->ApplyPolish(r, -1));
    EXPECT_FALSE(system->ApplyPolish(r, r.iterations + 1));
    // The result holds 9 electrons per iterate, so after the count changes to 8 even a valid index
    // has to be refused.
    system->m_pSettings->SetElectronCount(8);
    EXPECT_FALSE(system->ApplyPolish(r, r.iterations));
    // A refusal must leave the arrangement as it was, which is checked on the first electron's x
    // saved before the calls.
    EXPECT_EQ(system->m_x[0], x0);
}

}  // namespace
