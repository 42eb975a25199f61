// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/ChargeSystem.h"

#include <chrono>
#include <vector>

#include "core/field/Relaxation.h"
#include "core/model/ElectronCount.h"

namespace {

// The float nearest 1/32767: the largest draw times it rounds to exactly 1.0f.
constexpr float kInverseRandMax = 3.0518509e-05f;

// Positions of an unused slot after Reset: outside the region.
constexpr float kUnusedPosition = -10.0f;

// The starting temperature is the energy over 128, capped here.
constexpr float kTemperatureScale = 0.0078125f;
constexpr float kMaxStartTemperature = 2.0f;

// Random positions are drawn from [2, 2 + 198].
constexpr float kGenerateLow = 2.0f;
constexpr float kGenerateSpan = 198.0f;

// The top 15 of the 32 bits, 0 to 32767 uniformly, scaled into [0, 1]; the
// product is exact in double and rounded once when stored.
float UnitFromWord(std::uint32_t word) {
    return static_cast<float>(static_cast<double>(word >> 17) * static_cast<double>(kInverseRandMax));
}

// A high-resolution clock, folded to 32 bits: two programs started within the
// same second still get different seeds.
std::uint32_t ClockSeed() {
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

// The positions now in m_x/m_y become the configuration in force: its energy,
// the best configuration and the starting temperature follow from them.
void TakeCurrentPositions(CChargeSystem& system) {
    const int n = ElectronsInUse(system.m_pSettings->m_nElectrons);
    system.m_fEnergy = system.m_fBestEnergy = system.ComputeEnergy();
    for (int i = 0; i < n; ++i) {
        system.m_bestX[i] = system.m_x[i];
        system.m_bestY[i] = system.m_y[i];
    }
    const float temperature = static_cast<float>(static_cast<double>(system.m_fEnergy) * kTemperatureScale);
    system.m_fTemperature = temperature < kMaxStartTemperature ? temperature : kMaxStartTemperature;
}

}  // namespace

CChargeSystem::CChargeSystem() : CChargeSystem(ClockSeed()) {}

CChargeSystem::CChargeSystem(std::uint32_t seed)
    : m_pSettings(std::make_unique<CChargeSettings>()), m_pRandom(std::make_unique<float[]>(2 * MAX_ELECTRONS + 1)) {
    SeedRandom(seed);
    m_nState = StateIdle;
    Reset();
}

CChargeSystem::~CChargeSystem() = default;

void CChargeSystem::Reset() {
    for (int i = 0; i < MAX_ELECTRONS; ++i) {
        m_x[i] = kUnusedPosition;
        m_y[i] = kUnusedPosition;
    }
    m_bFieldReady = 0;
    m_bRelaxDone = 0;
    m_bGridsBuilt = 0;
    TakeSweepOfMethod();
    m_nRelaxSweeps = 0;
    m_nAnnealSteps = 0;
    GenerateCharges();
}

void CChargeSystem::GenerateCharges() {
    m_nState = StateIdle;
    const int n = ElectronsInUse(m_pSettings->m_nElectrons);
    m_bGridsBuilt = 0;
    // The generator is not reseeded: it was seeded once, at construction, so
    // every call gives a new arrangement.
    for (int i = 0; i < n; ++i) {
        m_x[i] = static_cast<float>(kGenerateLow + static_cast<double>(kGenerateSpan) * Random01());
        m_y[i] = static_cast<float>(kGenerateLow + static_cast<double>(kGenerateSpan) * Random01());
    }
    TakeCurrentPositions(*this);
}

void CChargeSystem::AdoptCharges(const float* x, const float* y) {
    m_nState = StateIdle;
    const int n = ElectronsInUse(m_pSettings->m_nElectrons);
    m_bGridsBuilt = 0;
    for (int i = 0; i < n; ++i) {
        m_x[i] = x[i];
        m_y[i] = y[i];
    }
    TakeCurrentPositions(*this);
}

void CChargeSystem::KeepMinimum() {
    // A non-number energy fails the comparison and is never recorded.
    if (!(m_fEnergy <= m_fBestEnergy)) {
        return;
    }
    const int n = ElectronsInUse(m_pSettings->m_nElectrons);
    m_fBestEnergy = m_fEnergy;
    for (int i = 0; i < n; ++i) {
        m_bestX[i] = m_x[i];
        m_bestY[i] = m_y[i];
    }
}

void CChargeSystem::RestoreMinimum() {
    m_nState = StateIdle;
    const int n = ElectronsInUse(m_pSettings->m_nElectrons);
    m_fEnergy = m_fBestEnergy;
    for (int i = 0; i < n; ++i) {
        m_x[i] = m_bestX[i];
        m_y[i] = m_bestY[i];
    }
    m_bGridsBuilt = 0;
}

const ExactSolution& CChargeSystem::ExactSolutionOfCharges() {
    // The same build as a relaxation's first step, so the solution is that of
    // the grid the relaxation iterates on.
    std::vector<float> source(kCoarseCells);
    BuildSourceGrid(m_x, m_y, ElectronsInUse(m_pSettings->m_nElectrons), m_pSettings->Walls(), source.data());
    return m_exactSolutions.Solve(source.data());
}

void CChargeSystem::SeedRandom() { SeedRandom(ClockSeed()); }

void CChargeSystem::SeedRandom(std::uint32_t seed) { m_generator.Seed(seed); }

float CChargeSystem::Random01() { return UnitFromWord(m_generator()); }

void CChargeSystem::FillRandomBuffer(int n) {
    // The same numbers as n calls of Random01, drawn in one pass.
    float* out = m_pRandom.get();
    m_generator.Generate(n, [&out](std::uint32_t word) { *out++ = UnitFromWord(word); });
}
