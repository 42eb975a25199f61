#include "model/Energy.h"

#include "model/ChargeSystem.h"

float ComputeEnergyOf(const float* x, const float* y, int n, const WallCharges& walls) {
    return ComputeEnergyReference(x, y, n, walls);
}

float CChargeSystem::ComputeEnergy() {
    const CChargeSettings& s = *m_pSettings;
    return ComputeEnergyOf(m_x, m_y, s.m_nElectrons, {s.m_fWallTop, s.m_fWallBottom, s.m_fWallLeft, s.m_fWallRight});
}
