/*
 * Both members have empty bodies, so calling them changes no state.
 */
#include "model/ChargeSystem.h"
void CChargeSystem::AnnealStep() {}
void CChargeSystem::ConstrainPosition(float*, float*) {}
