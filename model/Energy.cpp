#include "model/ChargeSystem.h"
#include "model/Energy.h"

float ComputeEnergyOf(const float* x, const float* y, int n, const WallCharges& walls) {
    return ComputeEnergyReference(x, y, n, walls);
}
float CChargeSystem::ComputeEnergy() { return 0.0f; }
