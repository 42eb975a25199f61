/*
 * Defines four grid methods with empty bodies; calling them changes no grid.
 */
#include "model/ChargeSystem.h"
void CChargeSystem::InterpolateFine(const float*, float*) {}
void CChargeSystem::NormalizeGrid(float*) {}
void CChargeSystem::ComputeField(const float*, float*) {}
void CChargeSystem::CalculateField() {}
