// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The energy kernels as the program had them before they were made to give the
// same float everywhere (an approximate reciprocal square root, fused
// multiply-adds, each width its own order of summation): kept here, unchanged,
// as the benchmarks' yardstick. PreviousEnergyBaseline.cpp instantiates it
// with 2 doubles, PreviousEnergyAvx2.cpp with 4 and PreviousEnergyAvx512.cpp
// with 8, each file compiled for its own instruction set. Everything here has
// internal linkage and the header includes nothing of the standard library:
// no inline function built for one instruction set can be picked by the
// linker for a caller of another.
//
// The fast path covers the configurations annealing meets almost always: every
// coordinate strictly inside (0, 202) and no two electrons closer than
// kMinPairDistanceSquared allows. Anything else (an electron on or beyond a
// wall line, a coincident or nearly coincident pair, a non-number) goes to
// ComputeEnergyReference, which gives the IEEE values (+infinity, NaN) that
// annealing relies on to reject a trial.
//
// Accuracy: every term is within about 1e-14 of the reference's (a series
// step for 1/r, a logarithm good to a few double ulps, reordered sums), so the
// double totals differ far below one float step and the stored energies by at
// most one.
//
// Requires from Ops:
//   using D = double vector, U = unsigned 64-bit vector of the same width
//   static constexpr int kWidth (doubles a vector)
//   static D Sqrt(D)
//   static D RsqrtSeed(D): 1/sqrt within 1.5 * 2^-12 for every r2 from
//     kMinPairDistanceSquared up
//   static D MulAdd(a, b, c) = a * b + c, static D NegMulAdd(a, b, c) = c - a * b
//     (fused where the processor has it; either way far more exact than needed)

#include "bench/previous_energy/PreviousEnergy.h"
#include "core/settings/Region.h"

namespace {
namespace previous_energy_vector {

// Below this squared distance the float seed of the reciprocal square root
// would leave the normal float range; such pairs (and coincident ones, whose
// seed is infinite) are left to the reference.
constexpr double kMinPairDistanceSquared = 1e-30;

// Positions beyond the count, read by the last chunk of a loop: far from every
// electron for the pair term (so they never trip the distance test), well
// inside the square for the wall term. Their contributions are masked out.
constexpr double kPadPairCoordinate = 1.0e4;
constexpr double kPadWallCoordinate = 101.0;

template <class D>
inline D Splat(double v) {
    return D{} + v;
}

template <class D>
inline D Load(const double* p) {
    D v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

template <class D>
inline double HorizontalSum(D v) {
    double s = 0.0;
    for (int k = 0; k < static_cast<int>(sizeof(D) / sizeof(double)); ++k) s += v[k];
    return s;
}

// Lanes 0, 1, 2, ... as a double vector.
template <class D>
inline D LaneIndex() {
    D v{};
    for (int k = 0; k < static_cast<int>(sizeof(D) / sizeof(double)); ++k) v[k] = k;
    return v;
}

// Natural logarithm of positive, normal, finite arguments, to within about one
// double ulp. The argument is split into 2^k * m with m in [sqrt(2)/2, sqrt(2));
// ln m = 2 atanh(s) with s = (m - 1) / (m + 1), the odd series in s summed by
// the classic minimax coefficients, and k ln 2 added in two parts so it adds no
// rounding of its own.
template <class Ops>
inline typename Ops::D Log(typename Ops::D x) {
    using D = typename Ops::D;
    using U = typename Ops::U;
    constexpr double kLn2Hi = 6.93147180369123816490e-01;
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    constexpr double kLg1 = 6.666666666666735130e-01;
    constexpr double kLg2 = 3.999999999940941908e-01;
    constexpr double kLg3 = 2.857142874366239149e-01;
    constexpr double kLg4 = 2.222219843214978396e-01;
    constexpr double kLg5 = 1.818357216161805012e-01;
    constexpr double kLg6 = 1.531383769920937332e-01;
    constexpr double kLg7 = 1.479819860511658591e-01;
    // High word of sqrt(2)/2: mantissas from it upwards stay in this binade.
    constexpr unsigned long long kSqrtHalfBits = 0x3fe6a09eULL << 32;
    constexpr unsigned long long kOneBits = 0x3ff0000000000000ULL;
    constexpr unsigned long long kMantissaMask = 0x000fffffffffffffULL;
    // 2^52 as bits: or-ing a small integer into its mantissa and subtracting
    // 2^52 converts the integer to double without a 64-bit integer convert.
    constexpr unsigned long long kTwo52Bits = 0x4330000000000000ULL;
    constexpr double kTwo52 = 4503599627370496.0;

    U bits = __builtin_bit_cast(U, x);
    bits += kOneBits - kSqrtHalfBits;
    const U biasedExponent = bits >> 52;
    const D k = __builtin_bit_cast(D, biasedExponent | kTwo52Bits) - (kTwo52 + 1023.0);
    const D m = __builtin_bit_cast(D, (bits & kMantissaMask) + kSqrtHalfBits);

    const D f = m - 1.0;
    const D halfSquare = 0.5 * f * f;
    const D s = f / (2.0 + f);
    const D z = s * s;
    const D w = z * z;
    const D t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
    const D t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
    const D r = t2 + t1;
    return s * (halfSquare + r) + k * kLn2Lo - halfSquare + f + k * kLn2Hi;
}

// 1/sqrt(r2) from the float seed y0 in one step of the series
// 1/sqrt(r2) = y0 (1 - e)^(-1/2) = y0 (1 + e/2 + 3e^2/8 + 5e^3/16 + ...),
// e = 1 - r2 y0^2. The seed is good to 1.5 * 2^-12, so what is left out
// (35/128 e^4) stays near 5e-15, far below a float step of the sum.
template <class Ops>
inline typename Ops::D InverseDistance(typename Ops::D r2) {
    using D = typename Ops::D;
    const D y0 = Ops::RsqrtSeed(r2);
    const D e = Ops::NegMulAdd(r2, y0 * y0, Splat<D>(1.0));
    const D series = Ops::MulAdd(e, Ops::MulAdd(e, Splat<D>(0.3125), Splat<D>(0.375)), Splat<D>(0.5));
    return Ops::MulAdd(y0 * e, series, y0);
}

// Squared distances from (xi, yi) to the electrons j .. j + W - 1.
template <class Ops>
inline typename Ops::D SquaredDistances(typename Ops::D xi, typename Ops::D yi, const double* xs, const double* ys,
                                        int j) {
    using D = typename Ops::D;
    const D dx = xi - Load<D>(xs + j);
    const D dy = yi - Load<D>(ys + j);
    return Ops::MulAdd(dx, dx, dy * dy);
}

// Sum over i < j of 1/r_ij; minSquared receives the smallest r_ij^2 seen.
template <class Ops>
inline double PairTerm(const double* xs, const double* ys, int n, double& minSquared) {
    using D = typename Ops::D;
    constexpr int W = Ops::kWidth;
    const D lanes = LaneIndex<D>();
    D sum0{}, sum1{};
    D minR2 = Splat<D>(kPadPairCoordinate * kPadPairCoordinate);
    for (int i = 0; i < n - 1; ++i) {
        const D xi = Splat<D>(xs[i]);
        const D yi = Splat<D>(ys[i]);
        int j = i + 1;
        // Two chunks at a time: two sums keep the additions from waiting on each other.
        for (; j + 2 * W <= n; j += 2 * W) {
            const D r2a = SquaredDistances<Ops>(xi, yi, xs, ys, j);
            const D r2b = SquaredDistances<Ops>(xi, yi, xs, ys, j + W);
            minR2 = r2a < minR2 ? r2a : minR2;
            minR2 = r2b < minR2 ? r2b : minR2;
            sum0 += InverseDistance<Ops>(r2a);
            sum1 += InverseDistance<Ops>(r2b);
        }
        // The rest, lanes at or beyond n masked out (they read the padding).
        for (; j < n; j += W) {
            const D r2 = SquaredDistances<Ops>(xi, yi, xs, ys, j);
            const auto live = lanes < Splat<D>(n - j);
            minR2 = r2 < minR2 ? r2 : minR2;
            sum0 += live ? InverseDistance<Ops>(r2) : D{};
        }
    }
    double m = minR2[0];
    for (int k = 1; k < W; ++k) m = minR2[k] < m ? minR2[k] : m;
    minSquared = m;
    return HorizontalSum(sum0 + sum1);
}

// Sum over electrons of the four wall potentials. The two logarithms of one
// wall are merged into the logarithm of their product: valid here because
// every electron is strictly inside, so both quotients are at least 1. The
// four corner distances serve two walls each.
template <class Ops>
inline double WallTerm(const double* xs, const double* ys, int n, const WallCharges& walls) {
    using D = typename Ops::D;
    constexpr int W = Ops::kWidth;
    const float perLength = 1.0f / 202.0f;
    const D top = Splat<D>(static_cast<double>(walls.top) * perLength);
    const D bottom = Splat<D>(static_cast<double>(walls.bottom) * perLength);
    const D left = Splat<D>(static_cast<double>(walls.left) * perLength);
    const D right = Splat<D>(static_cast<double>(walls.right) * perLength);
    const D lanes = LaneIndex<D>();
    D sum{};
    for (int i = 0; i < n; i += W) {
        const D x = Load<D>(xs + i);
        const D y = Load<D>(ys + i);
        const D toRight = 202.0 - x;
        const D toBottom = 202.0 - y;
        const D xx = x * x, yy = y * y, rr = toRight * toRight, bb = toBottom * toBottom;
        const D cornerTopLeft = Ops::Sqrt(xx + yy);
        const D cornerTopRight = Ops::Sqrt(rr + yy);
        const D cornerBottomLeft = Ops::Sqrt(xx + bb);
        const D cornerBottomRight = Ops::Sqrt(rr + bb);
        // Each quotient pair over the squared distance from that wall's line.
        const D topLog = Log<Ops>((x + cornerTopLeft) * (toRight + cornerTopRight) / yy);
        const D bottomLog = Log<Ops>((x + cornerBottomLeft) * (toRight + cornerBottomRight) / bb);
        const D leftLog = Log<Ops>((y + cornerTopLeft) * (toBottom + cornerBottomLeft) / xx);
        const D rightLog = Log<Ops>((y + cornerTopRight) * (toBottom + cornerBottomRight) / rr);
        const D electron = top * topLog + bottom * bottomLog + left * leftLog + right * rightLog;
        const auto live = lanes < Splat<D>(n - i);
        sum += live ? electron : D{};
    }
    return HorizontalSum(sum);
}

template <class Ops>
inline float Energy(const float* x, const float* y, int n, const WallCharges& walls) {
    constexpr int W = Ops::kWidth;
    if (n < 1 || n > MAX_ELECTRONS) return previous_energy::Reference(x, y, n, walls);

    alignas(64) double xs[MAX_ELECTRONS + 2 * W];
    alignas(64) double ys[MAX_ELECTRONS + 2 * W];
    for (int i = 0; i < n; ++i) {
        // Written so that a non-number fails the test too.
        if (!(x[i] > 0.0f && x[i] < kRegionSize && y[i] > 0.0f && y[i] < kRegionSize))
            return previous_energy::Reference(x, y, n, walls);
        xs[i] = x[i];
        ys[i] = y[i];
    }

    // The wall term reads whole chunks from 0, the pair term up to W past n.
    for (int i = n; i < n + 2 * W; ++i) xs[i] = ys[i] = kPadWallCoordinate;
    const double wall = WallTerm<Ops>(xs, ys, n, walls);

    for (int i = n; i < n + 2 * W; ++i) {
        xs[i] = kPadPairCoordinate;
        ys[i] = kPadPairCoordinate;
    }
    double minSquared = 0.0;
    const double pair = PairTerm<Ops>(xs, ys, n, minSquared);
    if (!(minSquared >= kMinPairDistanceSquared)) return previous_energy::Reference(x, y, n, walls);

    return static_cast<float>(100.0 * (pair + wall));
}

}  // namespace previous_energy_vector
}  // namespace
