#include "model/ChargeSystem.h"
void CChargeSystem::RelaxStep() {}
void CChargeSystem::PublishPotential() {}
