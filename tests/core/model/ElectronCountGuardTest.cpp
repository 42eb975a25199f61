// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>

#include "core/model/ChargeSystem.h"

// No writer of the settings lets an electron count outside 1 to 128 through,
// but the simulation must not trust that: an entry that indexes the
// per-electron arrays with such a count would read and write past them. A
// count outside the range works as the nearest count inside it.

namespace {

constexpr std::uint32_t kSeed = 11;

struct Entry {
    const char* name;
    std::function<void(CChargeSystem&)> run;
};

void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }

// 128 distinct positions inside the region, as a file might hold them.
struct FilePositions {
    float x[MAX_ELECTRONS], y[MAX_ELECTRONS];
    FilePositions() {
        for (int i = 0; i < MAX_ELECTRONS; ++i) {
            x[i] = 10.0f + static_cast<float>(i % 12) * 15.0f;
            y[i] = 10.0f + static_cast<float>(i / 12) * 15.0f;
        }
    }
};
const FilePositions kFile;

const Entry kEntries[] = {
    {"GenerateCharges", [](CChargeSystem& s) { s.GenerateCharges(); }},
    {"AdoptCharges", [](CChargeSystem& s) { s.AdoptCharges(kFile.x, kFile.y); }},
    {"ComputeEnergy", [](CChargeSystem& s) { s.m_fEnergy = s.ComputeEnergy(); }},
    {"AnnealStep",
     [](CChargeSystem& s) {
         s.m_bAnnealDone = 0;
         s.AnnealStep();
         s.AnnealStep();
     }},
    {"KeepMinimum",
     [](CChargeSystem& s) {
         for (float& x : s.m_x) x += 0.5f;
         s.m_fEnergy = s.m_fBestEnergy - 1.0f;
         s.KeepMinimum();
     }},
    {"RestoreMinimum",
     [](CChargeSystem& s) {
         for (float& x : s.m_x) x += 0.5f;
         s.RestoreMinimum();
     }},
    {"RelaxStep", [](CChargeSystem& s) { s.RelaxStep(); }},
};

struct Counts {
    int given;    // outside 1 to 128
    int nearest;  // the count it works as
};

void PrintTo(const Counts& counts, std::ostream* os) { *os << counts.given << " as " << counts.nearest; }

class ElectronCountGuard : public testing::TestWithParam<std::tuple<Entry, Counts>> {};

// Everything an entry may touch, compared slot by slot and cell by cell.
void ExpectSameState(const CChargeSystem& a, const CChargeSystem& b) {
    EXPECT_EQ(std::memcmp(a.m_x, b.m_x, sizeof a.m_x), 0);
    EXPECT_EQ(std::memcmp(a.m_y, b.m_y, sizeof a.m_y), 0);
    EXPECT_EQ(std::memcmp(a.m_bestX, b.m_bestX, sizeof a.m_bestX), 0);
    EXPECT_EQ(std::memcmp(a.m_bestY, b.m_bestY, sizeof a.m_bestY), 0);
    EXPECT_EQ(std::memcmp(a.m_coarseGrid, b.m_coarseGrid, sizeof a.m_coarseGrid), 0);
    EXPECT_EQ(std::memcmp(a.m_fieldGrid, b.m_fieldGrid, sizeof a.m_fieldGrid), 0);
    EXPECT_EQ(std::memcmp(&a.m_fEnergy, &b.m_fEnergy, sizeof a.m_fEnergy), 0) << a.m_fEnergy << " " << b.m_fEnergy;
    EXPECT_EQ(std::memcmp(&a.m_fBestEnergy, &b.m_fBestEnergy, sizeof a.m_fBestEnergy), 0);
    EXPECT_EQ(std::memcmp(&a.m_fTemperature, &b.m_fTemperature, sizeof a.m_fTemperature), 0);
}

TEST_P(ElectronCountGuard, ACountOutsideTheRangeWorksAsTheNearestCountInside) {
    const auto& [entry, counts] = GetParam();
    // Both start from the same 128 positions inside the region, so only the
    // count differs.
    auto given = std::make_unique<CChargeSystem>(kSeed);
    auto nearest = std::make_unique<CChargeSystem>(kSeed);
    for (CChargeSystem* s : {given.get(), nearest.get()}) {
        s->m_pSettings->SetElectronCount(MAX_ELECTRONS);
        s->GenerateCharges();
    }
    given->m_pSettings->SetElectronCount(counts.given);
    nearest->m_pSettings->SetElectronCount(counts.nearest);

    entry.run(*given);
    entry.run(*nearest);
    ExpectSameState(*given, *nearest);
}

INSTANTIATE_TEST_SUITE_P(Entries, ElectronCountGuard,
                         testing::Combine(testing::ValuesIn(kEntries),
                                          testing::Values(Counts{0, 1}, Counts{-5, 1}, Counts{129, MAX_ELECTRONS},
                                                          Counts{200, MAX_ELECTRONS})),
                         [](const testing::TestParamInfo<ElectronCountGuard::ParamType>& info) {
                             const int given = std::get<1>(info.param).given;
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    (given < 0 ? "minus" + std::to_string(-given) : std::to_string(given));
                         });

}  // namespace
