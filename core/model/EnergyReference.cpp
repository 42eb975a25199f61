// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/EnergyKernels.h"
#include "core/model/EnergyTerms.h"

// The energy's sums as plain loops, one term at a time: the same terms, in the
// same lanes and the same order, as the vector builds of EnergyVector.h, which
// must match them bit for bit.

namespace {

struct ScalarOps {
    using D = double;
    using U = unsigned long long;
    static double Sqrt(double v) { return __builtin_sqrt(v); }
};

}  // namespace

void energy_kernels::SumsReference(const double* xs, const double* ys, int n, const double* perLength,
                                   EnergySums& sums) {
    for (int k = 0; k < kLanes; ++k) sums.pair[k] = sums.pairError[k] = sums.wall[k] = 0.0;

    for (int i = 0; i < n - 1; ++i) {
        double row[kLanes] = {};
        for (int j = i + 1; j < n; ++j) {
            const double dx = xs[i] - xs[j];
            const double dy = ys[i] - ys[j];
            const double r2 = dx * dx + dy * dy;
            row[j % kLanes] += energy_terms::HalfInverseDistance<ScalarOps>(r2);
        }
        for (int k = 0; k < kLanes; ++k) energy_terms::AddCompensated(sums.pair[k], sums.pairError[k], row[k]);
    }

    for (int i = 0; i < n; ++i)
        sums.wall[i % kLanes] += energy_terms::WallPotential<ScalarOps>(xs[i], ys[i], perLength);
}

float ComputeEnergyReference(const float* x, const float* y, int n, const WallCharges& walls) {
    return energy_kernels::EnergyFromSums(energy_kernels::SumsReference, x, y, n, walls);
}
