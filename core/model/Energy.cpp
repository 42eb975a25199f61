// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/Energy.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/EnergyKernels.h"
#include "core/model/EnergyTerms.h"
#include "core/simd/KernelChoice.h"

namespace {

using energy_kernels::kLanes;

// The formula as it reads, in double, for positions the kernels leave out:
// an electron on or beyond a wall line, or two at one point. Those energies
// are never finite (an infinite or undefined logarithm, a division by zero),
// and IEEE arithmetic gives the same infinities everywhere; a non-number is
// returned in one form.
float StraightLoops(const float* x, const float* y, int n, const WallCharges& walls) {
    double pair = 0.0;
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const double dx = static_cast<double>(x[i]) - x[j];
            const double dy = static_cast<double>(y[i]) - y[j];
            pair += 1.0 / std::sqrt(dx * dx + dy * dy);
        }
    }
    const float perLength = 1.0f / kRegionSize;
    const double top = static_cast<double>(walls.top) * perLength;
    const double bottom = static_cast<double>(walls.bottom) * perLength;
    const double left = static_cast<double>(walls.left) * perLength;
    const double right = static_cast<double>(walls.right) * perLength;
    const auto segment = [](double a, double b, double d) {
        return std::log((a + std::sqrt(a * a + d * d)) / d) + std::log((b + std::sqrt(b * b + d * d)) / d);
    };
    double wall = 0.0;
    for (int i = 0; i < n; ++i) {
        const double px = x[i];
        const double py = y[i];
        const double toRight = kRegionSize - px;
        const double toBottom = kRegionSize - py;
        wall += top * segment(px, toRight, py);
        wall += bottom * segment(px, toRight, toBottom);
        wall += left * segment(py, toBottom, px);
        wall += right * segment(py, toBottom, toRight);
    }
    const float energy = static_cast<float>(100.0 * (pair + wall));
    return std::isnan(energy) ? std::numeric_limits<float>::quiet_NaN() : energy;
}

// The float one step from f away from zero (f finite and not zero), or
// towards it.
float StepAway(float f, int direction) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    bits += static_cast<std::uint32_t>(direction);
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The float nearest hi + lo (|lo| at most half a unit in hi's last place).
// The rounding of hi alone is that float unless hi lies exactly half way
// between two floats; then lo says on which side the sum lies.
float RoundToFloat(double hi, double lo) {
    const float f = static_cast<float>(hi);
    if (lo == 0.0 || static_cast<double>(f) == hi || !std::isfinite(f) || f == 0.0f) return f;
    // The float on hi's other side: away from zero if |f| < |hi|.
    const bool below = std::fabs(static_cast<double>(f)) < std::fabs(hi);
    const float beyond = StepAway(f, below ? 1 : -1);
    if ((static_cast<double>(f) + static_cast<double>(beyond)) * 0.5 != hi) return f;
    // A tie: lo decides, towards the float on its side.
    const bool loAway = (lo > 0.0) == (hi > 0.0);
    return loAway == below ? beyond : f;
}

// A double-double: hi + lo with |lo| at most half a unit in hi's last place.
struct Exact {
    double hi, lo;
};

// a * b exactly as a double-double, without a fused multiply-add: each factor
// split into halves of 26 bits (Dekker), whose products are exact.
inline Exact TwoProduct(double a, double b) {
    const auto split = [](double v, double& high, double& low) {
        const double t = 134217729.0 * v;  // 2^27 + 1
        high = t - (t - v);
        low = v - high;
    };
    double ah, al, bh, bl;
    split(a, ah, al);
    split(b, bh, bl);
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline Exact Normalised(double hi, double lo) {
    const double sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

// x * (c.hi + c.lo), to well below x's last place.
inline Exact Times(const Exact& x, const Exact& c) {
    const Exact p = TwoProduct(x.hi, c.hi);
    return Normalised(p.hi, p.lo + (x.hi * c.lo + x.lo * c.hi));
}

// 100 times the total of the lane sums, rounded once to float. The lanes are
// added in order with the rounding errors kept, and the products by sqrt(2)
// (the pair lanes hold 1/sqrt(2 r^2)) and by 100 are taken exactly enough, so
// only the final rounding remains. The sum of two electrons at one point is
// infinite: false then.
bool Finish(const energy_kernels::EnergySums& sums, float& energy) {
    constexpr Exact kSqrt2{1.4142135623730951, -9.6672933134529135e-17};
    constexpr Exact kHundred{100.0, 0.0};
    double hi = 0.0, lo = 0.0;
    for (int k = 0; k < kLanes; ++k) {
        energy_terms::AddCompensated(hi, lo, sums.pair[k]);
        lo += sums.pairError[k];
    }
    // Every pair at least 2^-149 apart keeps this below 1e45.
    if (!(hi < 1.0e100)) return false;
    const Exact pair = Times(Normalised(hi, lo), kSqrt2);

    hi = pair.hi;
    lo = pair.lo;
    for (int k = 0; k < kLanes; ++k) energy_terms::AddCompensated(hi, lo, sums.wall[k]);
    const Exact total = Times(Normalised(hi, lo), kHundred);
    energy = RoundToFloat(total.hi, total.lo);
    return true;
}

}  // namespace

float energy_kernels::EnergyFromSums(SumsFunction sumsOf, const float* x, const float* y, int n,
                                     const WallCharges& walls) {
    if (n < 1 || n > MAX_ELECTRONS) return StraightLoops(x, y, n, walls);
    alignas(64) double xs[MAX_ELECTRONS + kLanes];  // padded, see SumsFunction
    alignas(64) double ys[MAX_ELECTRONS + kLanes];
    bool inside = true;
    for (int i = 0; i < n; ++i) {
        // Written so that a non-number fails the test too.
        inside &= x[i] > 0.0f && x[i] < kRegionSize && y[i] > 0.0f && y[i] < kRegionSize;
        xs[i] = x[i];
        ys[i] = y[i];
    }
    if (!inside) return StraightLoops(x, y, n, walls);
    // The lanes past n read the centre of the square; their terms are dropped.
    for (int i = n; i % kLanes != 0; ++i) xs[i] = ys[i] = 0.5 * kRegionSize;

    const float perLength = 1.0f / kRegionSize;
    const double charges[4] = {
        static_cast<double>(walls.top) * perLength, static_cast<double>(walls.bottom) * perLength,
        static_cast<double>(walls.left) * perLength, static_cast<double>(walls.right) * perLength};
    EnergySums sums;
    sumsOf(xs, ys, n, charges, sums);
    float energy;
    if (!Finish(sums, energy)) return StraightLoops(x, y, n, walls);  // two electrons at one point
    return energy;
}

float energy_kernels::ComputeEnergyBaseline(const float* x, const float* y, int n, const WallCharges& walls) {
    return EnergyFromSums(SumsBaseline, x, y, n, walls);
}

float energy_kernels::ComputeEnergyAvx2(const float* x, const float* y, int n, const WallCharges& walls) {
    return EnergyFromSums(SumsAvx2, x, y, n, walls);
}

float energy_kernels::ComputeEnergyAvx512(const float* x, const float* y, int n, const WallCharges& walls) {
    return EnergyFromSums(SumsAvx512, x, y, n, walls);
}

energy_kernels::EnergyFunction energy_kernels::BuildOf(simd::Kernel kernel) {
    switch (kernel) {
    case simd::Kernel::kReference: return ComputeEnergyReference;
    case simd::Kernel::kBaseline: return ComputeEnergyBaseline;
    case simd::Kernel::kAvx2: return ComputeEnergyAvx2;
    case simd::Kernel::kAvx512: return ComputeEnergyAvx512;
    }
    return ComputeEnergyBaseline;
}

simd::KernelChoice& energy_kernels::Choice() {
    static simd::KernelChoice choice({kEnergyKernelVariable, simd::kKernelVariable});
    return choice;
}

float ComputeEnergyOf(const float* x, const float* y, int n, const WallCharges& walls) {
    return energy_kernels::BuildOf(energy_kernels::Choice().Active())(x, y, n, walls);
}

float CChargeSystem::ComputeEnergy() {
    const CChargeSettings& s = *m_pSettings;
    return ComputeEnergyOf(m_x, m_y, ElectronsInUse(s.m_nElectrons),
                           {s.m_fWallTop, s.m_fWallBottom, s.m_fWallLeft, s.m_fWallRight});
}
