#include "model/Energy.h"

#include "model/ChargeSystem.h"
#include "model/EnergyKernels.h"

float ComputeEnergyOf(const float* x, const float* y, int n, const WallCharges& walls) {
    // Chosen once: the processor does not change under a running program.
    static const bool useAvx2 = EnergyKernels::HasAvx2();
    return useAvx2 ? EnergyKernels::ComputeEnergyAvx2(x, y, n, walls)
                   : EnergyKernels::ComputeEnergyBaseline(x, y, n, walls);
}

float CChargeSystem::ComputeEnergy() {
    const CChargeSettings& s = *m_pSettings;
    return ComputeEnergyOf(m_x, m_y, s.m_nElectrons, {s.m_fWallTop, s.m_fWallBottom, s.m_fWallLeft, s.m_fWallRight});
}
