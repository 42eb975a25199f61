#include "core/model/Energy.h"

#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/EnergyKernels.h"

float ComputeEnergyOf(const float* x, const float* y, int n, const WallCharges& walls) {
    // Chosen once: the processor does not change under a running program.
    static const EnergyKernels::Choice choice = EnergyKernels::ChooseForThisProcessor();
    return (n <= EnergyKernels::kFewElectrons ? choice.few : choice.many)(x, y, n, walls);
}

EnergyKernels::Choice EnergyKernels::ChooseForThisProcessor() {
    if (HasAvx512()) return {HasAvx2() ? ComputeEnergyAvx2 : ComputeEnergyAvx512, ComputeEnergyAvx512};
    if (HasAvx2()) return {ComputeEnergyAvx2, ComputeEnergyAvx2};
    return {ComputeEnergyBaseline, ComputeEnergyBaseline};
}

float CChargeSystem::ComputeEnergy() {
    const CChargeSettings& s = *m_pSettings;
    return ComputeEnergyOf(m_x, m_y, ElectronsInUse(s.m_nElectrons),
                           {s.m_fWallTop, s.m_fWallBottom, s.m_fWallLeft, s.m_fWallRight});
}
