// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ShownEnergy.h"

#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/Energy.h"

float ShownEnergy(const CChargeSystem& system) {
    // The same kernel as the simulation's own, so an accepted arrangement
    // reads the very float annealing compared.
    return ComputeEnergyOf(system.m_x, system.m_y, ElectronsInUse(system.GetElectronCount()),
                           system.m_pSettings->Walls());
}
