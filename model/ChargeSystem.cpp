/*
 * Only construction has an effect here: the other members are empty, and Random01 returns 0.
 */
#include "model/ChargeSystem.h"

CChargeSystem::CChargeSystem() : CChargeSystem(0u) {}
// The default constructor delegates here with seed 0. The buffer holds 2 * 128 + 1 = 257 floats,
// uninitialised until written.
CChargeSystem::CChargeSystem(std::uint32_t seed)
    : m_pSettings(std::make_unique<CChargeSettings>()), m_pRandom(new float[2 * MAX_ELECTRONS + 1]), m_generator(seed) {}
CChargeSystem::~CChargeSystem() = default;
void CChargeSystem::Reset() {}
void CChargeSystem::GenerateCharges() {}
void CChargeSystem::AdoptCharges(const float*, const float*) {}
void CChargeSystem::KeepMinimum() {}
void CChargeSystem::RestoreMinimum() {}
void CChargeSystem::SeedRandom() {}
void CChargeSystem::SeedRandom(std::uint32_t) {}
float CChargeSystem::Random01() { return 0.0f; }
void CChargeSystem::FillRandomBuffer(int) {}
