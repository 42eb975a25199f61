/*
 * Computes the energy of a set of charges with the widest kernel the processor supports, trying
 * AVX-512, then AVX2, then the baseline. The member function hands its positions, count and walls
 * to the free function.
 */
#include "model/Energy.h"

#include "model/ChargeSystem.h"
#include "model/EnergyKernels.h"

namespace {
using EnergyFunction = float (*)(const float*, const float*, int, const WallCharges&);
}

float ComputeEnergyOf(const float* x, const float* y, int n, const WallCharges& walls) {
    // Chosen once: the processor does not change under a running program.
    static const EnergyFunction widest = EnergyKernels::HasAvx512() ? EnergyKernels::ComputeEnergyAvx512
                                         : EnergyKernels::HasAvx2() ? EnergyKernels::ComputeEnergyAvx2
                                                                    : EnergyKernels::ComputeEnergyBaseline;
    return widest(x, y, n, walls);
}

float CChargeSystem::ComputeEnergy() {
    const CChargeSettings& s = *m_pSettings;
    // The walls are passed by position, so the order top, bottom, left, right matters.
    return ComputeEnergyOf(m_x, m_y, s.m_nElectrons, {s.m_fWallTop, s.m_fWallBottom, s.m_fWallLeft, s.m_fWallRight});
}
