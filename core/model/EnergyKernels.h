#pragma once

#include "core/model/Energy.h"

// The builds of the fast energy behind ComputeEnergyOf, visible so the
// tests can run each one whatever the processor picks.
namespace EnergyKernels {

// True where the processor and the system support AVX2 and FMA.
bool HasAvx2();
// True where the processor and the system support AVX-512 (the foundation set).
bool HasAvx512();

// Two doubles a vector: runs on every x86-64 processor (elsewhere it is the
// reference itself).
float ComputeEnergyBaseline(const float* x, const float* y, int n, const WallCharges& walls);

// Four doubles a vector, fused multiply-adds. Call only where HasAvx2() is true.
float ComputeEnergyAvx2(const float* x, const float* y, int n, const WallCharges& walls);

// Eight doubles a vector. Call only where HasAvx512() is true.
float ComputeEnergyAvx512(const float* x, const float* y, int n, const WallCharges& walls);

using EnergyFunction = float (*)(const float* x, const float* y, int n, const WallCharges& walls);

// The kernels ComputeEnergyOf uses on this processor: the widest for many
// electrons; for few, AVX2 where there is AVX-512 as well, since eight lanes
// leave most of the last chunk of each short row empty.
inline constexpr int kFewElectrons = 16;
struct Choice {
    EnergyFunction few;  // up to kFewElectrons
    EnergyFunction many;
};
Choice ChooseForThisProcessor();

}  // namespace EnergyKernels
