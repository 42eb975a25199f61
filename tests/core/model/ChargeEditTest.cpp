// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/model/ChargeEdit.h"
#include "core/model/ChargeSystem.h"

namespace {

// Tests the functions that edit a charge system by hand: finding a free spot for an electron,
// moving, adding and removing one, and publishing the exact potential. Each test starts from an
// arrangement with chosen positions, mostly built by SystemAt, applies an edit and reads the
// system's public arrays and energies back. Add and remove are checked against a second system
// that adopts the expected positions afresh, so the expected energy and temperature come from
// AdoptCharges and not from literals.
struct RegionPoint {
    double x = 0.0;
    double y = 0.0;
};

// A system with electrons at the given places, adopted as a file's are.
std::unique_ptr<CChargeSystem> SystemAt(const std::vector<RegionPoint>& places) {
    auto system = std::make_unique<CChargeSystem>(11u);
    // The count must be in the settings before AdoptCharges runs, because that call receives bare
    // pointers and no length.
    system->m_pSettings->SetElectronCount(static_cast<int>(places.size()));
    std::vector<float> x, y;
    for (const RegionPoint& p : places) {
        x.push_back(static_cast<float>(p.x));
        y.push_back(static_cast<float>(p.y));
    }
    system->AdoptCharges(x.data(), y.data());
    return system;
}

double Distance(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// The least distance between electrons, measured on the floats stored.
double LeastSeparation(const CChargeSystem& system) {
    // With fewer than two electrons the loops find no pair and 1e9 comes back, which passes any
    // lower bound on the separation.
    double least = 1e9;
    for (int i = 0; i < system.GetElectronCount(); ++i)
        for (int j = i + 1; j < system.GetElectronCount(); ++j)
            least = std::min(least, Distance(system.m_x[i], system.m_y[i], system.m_x[j], system.m_y[j]));
    return least;
}

// When exact is false, wantX and wantY are not read; the zeros in those table rows are fillers.
struct PlaceCase {
    const char* name;
    double x, y;          // asked for
    double wantX, wantY;  // where it may go (when exact)
    bool exact;           // the answer is the point held to the box
};

class FreePlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(FreePlace, HoldsToTheBoxAndKeepsItsDistance) {
    // Two electrons at (50, 50) and (50.7, 50): a point between them has to
    // leave both at 0.5 or more.
    auto system = SystemAt({{50.0, 50.0}, {50.7, 50.0}, {150.0, 150.0}});
    const PlaceCase& c = GetParam();
    // The index -1 matches no electron, and the loop below accordingly demands the least distance
    // from all three.
    const std::optional<ElectronPlace> place = FreePlaceNear(*system, -1, c.x, c.y);
    // This has to be an ASSERT: the lines after it dereference the optional.
    ASSERT_TRUE(place.has_value());
    EXPECT_GE(place->x, 1.0);
    EXPECT_LE(place->x, 201.0);
    EXPECT_GE(place->y, 1.0);
    EXPECT_LE(place->y, 201.0);
    for (int j = 0; j < system->GetElectronCount(); ++j)
        EXPECT_GE(Distance(place->x, place->y, system->m_x[j], system->m_y[j]), kMinimumSeparation) << "electron " << j;
    if (c.exact) {
        // The stored float widens to double without loss, so the wanted value must itself be
        // exactly a float. That holds for 100.25, while 150.5001 is passed through float in the
        // table first.
        EXPECT_EQ(double(place->x), c.wantX);
        EXPECT_EQ(double(place->y), c.wantY);
    } else {
        // Beside, not far: within a least distance and a little of the ask.
        EXPECT_LT(Distance(place->x, place->y, c.x, c.y), 1.2);
    }
}

// The inexact asks lie too near an electron: "close to one" is about 0.22 away and "between two
// close ones" 0.35 from both. The last row is about 0.5001 away, just enough for the ask to come
// back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, FreePlace,
                         testing::Values(PlaceCase{"free", 100.25, 30.5, 100.25, 30.5, true},
                                         PlaceCase{"beyond the left and top", -5.0, 0.2, 1.0, 1.0, true},
                                         PlaceCase{"beyond the right and bottom", 250.0, 201.5, 201.0, 201.0, true},
                                         PlaceCase{"on top of an electron", 150.0, 150.0, 0, 0, false},
                                         PlaceCase{"close to one", 150.2, 150.1, 0, 0, false},
                                         PlaceCase{"between two close ones", 50.35, 50.0, 0, 0, false},
                                         PlaceCase{"just outside the least distance", 150.0, 150.5001, 150.0,
                                                   double(150.5001f), true}),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "close to one" becomes close_to_one. The cast matters
                             // because isalnum is undefined for negative char values.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(MoveElectron, StopsShortOfAnotherAndTheEnergyStaysFinite) {
    auto system = SystemAt({{40.0, 40.0}, {160.0, 160.0}});
    // The target is exactly where electron 0 sits. The move still reports success, but has to end
    // beside it, since two electrons at one point give an infinite energy.
    ASSERT_TRUE(MoveElectron(*system, 1, 40.0, 40.0));
    EXPECT_GE(LeastSeparation(*system), kMinimumSeparation);
    EXPECT_TRUE(std::isfinite(system->m_fEnergy));
    // Exact equality is intended: the stored energy must be the very float a full recomputation
    // gives, so an update that rounds differently fails here.
    EXPECT_EQ(system->m_fEnergy, system->ComputeEnergy());
}

TEST(MoveElectron, KeepsTheMinimumUnlessLowerAndLeavesTheTemperature) {
    // Two electrons near the middle of charged walls: apart is lower, together higher.
    auto system = SystemAt({{100.0, 101.0}, {104.0, 101.0}});
    const float temperature = system->m_fTemperature;
    const float startEnergy = system->m_fEnergy;

    // The gap shrinks from 4 to 1, so the pair term, 100 over the distance, rises from 25 to 100.
    ASSERT_TRUE(MoveElectron(*system, 1, 101.0, 101.0));  // closer: higher
    EXPECT_GT(system->m_fEnergy, startEnergy);
    EXPECT_EQ(system->m_fBestEnergy, startEnergy);
    // The recorded best keeps its positions along with its energy, so electron 1 is still at 104
    // there although it now stands elsewhere.
    EXPECT_EQ(system->m_bestX[1], 104.0f);
    EXPECT_EQ(system->m_fTemperature, temperature);

    // At 40 apart the pair term is 2.5, against 25 at the start, which outweighs the change in the
    // wall terms.
    ASSERT_TRUE(MoveElectron(*system, 1, 140.0, 101.0));  // far apart: lower
    EXPECT_LT(system->m_fEnergy, startEnergy);
    EXPECT_EQ(system->m_fBestEnergy, system->m_fEnergy);
    EXPECT_EQ(system->m_bestX[1], 140.0f);
    EXPECT_EQ(system->m_fTemperature, temperature);
}

TEST(MoveElectron, RefusesAnElectronNotInUse) {
    auto system = SystemAt({{40.0, 40.0}, {160.0, 160.0}});
    // Two electrons occupy slots 0 and 1, so 2 is the first index past the count.
    EXPECT_FALSE(MoveElectron(*system, 2, 10.0, 10.0));
    EXPECT_FALSE(MoveElectron(*system, -1, 10.0, 10.0));
    EXPECT_EQ(system->m_x[0], 40.0f);
    EXPECT_EQ(system->m_x[1], 160.0f);
}

// Add and remove leave what a file of the new positions leaves when opened.
void ExpectAsAdopted(const CChargeSystem& edited, const std::vector<RegionPoint>& places) {
    auto opened = SystemAt(places);
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_EQ(edited.GetElectronCount(), opened->GetElectronCount());
    for (int i = 0; i < opened->GetElectronCount(); ++i) {
        EXPECT_EQ(edited.m_x[i], opened->m_x[i]) << i;
        EXPECT_EQ(edited.m_y[i], opened->m_y[i]) << i;
        EXPECT_EQ(edited.m_bestX[i], opened->m_bestX[i]) << i;
    }
    EXPECT_EQ(edited.m_fEnergy, opened->m_fEnergy);
    EXPECT_EQ(edited.m_fBestEnergy, opened->m_fBestEnergy);
    EXPECT_EQ(edited.m_fTemperature, opened->m_fTemperature);
}

TEST(AddElectron, TheOthersKeepTheirPlacesAndTheRestIsDerived) {
    auto system = SystemAt({{40.0, 40.0}, {160.0, 160.0}});
    MoveElectron(*system, 0, 60.0, 40.0);  // the kept minimum now differs from an opened file's
    ASSERT_TRUE(AddElectron(*system, 101.0, 101.0));
    // AddElectron raises the count in the settings itself; the caller does not.
    EXPECT_EQ(system->m_pSettings->m_nElectrons, 3);
    // The new electron takes the last index, and electron 0 is expected where the move put it.
    ExpectAsAdopted(*system, {{60.0, 40.0}, {160.0, 160.0}, {101.0, 101.0}});
}

TEST(AddElectron, NotBeyondTheCapacity) {
    auto system = std::make_unique<CChargeSystem>(3u);
    system->m_pSettings->SetElectronCount(MAX_ELECTRONS);
    // Raising the count alone would leave the added slots at their unused position, so a new
    // arrangement is drawn to fill them all.
    system->GenerateCharges();
    const float energy = system->m_fEnergy;
    EXPECT_FALSE(AddElectron(*system, 101.0, 101.0));
    EXPECT_EQ(system->GetElectronCount(), MAX_ELECTRONS);
    EXPECT_EQ(system->m_fEnergy, energy);
}

TEST(RemoveElectron, TheOnesAfterMoveUpAndTheRestIsDerived) {
    auto system = SystemAt({{40.0, 40.0}, {160.0, 160.0}, {30.0, 170.0}});
    ASSERT_TRUE(RemoveElectron(*system, 0));
    // Former electrons 1 and 2 are now 0 and 1, with their order kept.
    ExpectAsAdopted(*system, {{160.0, 160.0}, {30.0, 170.0}});
}

TEST(RemoveElectron, NeverTheLastOne) {
    auto system = SystemAt({{40.0, 40.0}});
    EXPECT_FALSE(RemoveElectron(*system, 0));
    EXPECT_EQ(system->GetElectronCount(), 1);
    auto two = SystemAt({{40.0, 40.0}, {50.0, 50.0}});
    // An index equal to the count is refused too, even when more than one electron remains.
    EXPECT_FALSE(RemoveElectron(*two, 2));
    EXPECT_EQ(two->GetElectronCount(), 2);
}

TEST(PublishExactPotential, TheMapsHoldTheExactSolutionOfTheChargesAsTheyStand) {
    auto system = SystemAt({{40.0, 40.0}, {160.0, 120.0}});
    PublishExactPotential(*system);
    // Moving between two publications shows that the second one follows the charges; a solution
    // kept from the first would fail the comparisons below.
    MoveElectron(*system, 1, 120.0, 60.0);
    PublishExactPotential(*system);
    std::vector<float> fine(kFineCells);
    std::vector<float> coarse(kCoarseCells);
    const ExactSolution& exact = system->ExactSolutionOfCharges();
    exact.ToFine(fine.data());
    exact.ToCoarse(coarse.data());
    for (int p = 0; p < kFineCells; ++p) ASSERT_EQ(system->m_fineGrid[p], fine[p]) << p;
    for (int p = 0; p < kCoarseCells; ++p) ASSERT_EQ(system->m_coarseGrid[p], coarse[p]) << p;
    // The block of the electron at (120, 60) is held at 1.
    EXPECT_EQ(system->m_coarseGrid[60 * kCoarseSide + 30], 1.0f);
    // Publishing fills both maps yet leaves this flag at 0.
    EXPECT_EQ(system->m_bGridsBuilt, 0);
}

}  // namespace
