// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The terms of the energy, written once for plain doubles (the reference) and
// for vectors of doubles (the wider kernels), so every kernel forms every term
// by the same operations in the same order: only adds, multiplies, divides and
// square roots, which IEEE arithmetic rounds the same on every processor, and
// integer operations on a double's bits. No approximate reciprocal square
// root, no fused multiply-add. Everything here has internal linkage and the
// header includes nothing of the standard library (see EnergyVector.h).
//
// Requires from Ops:
//   using D (double or a vector of doubles), U (unsigned 64-bit of the same
//   shape)
//   static D Sqrt(D)

#include "core/settings/Region.h"

namespace {
namespace energy_terms {

// 1/sqrt(2 r2) for a normal positive r2, within about one unit in the last
// place, for K values at once (the pair sums carry 1/sqrt(2 r2) and the finish
// multiplies their total by sqrt(2): that spares the halving in every step).
// The seed halves the exponent with integer arithmetic on the bits of 2 r2
// (the classic magic constant, less one in the exponent: within 3.5%
// everywhere); three Newton steps z' = z (1.5 - r2 z^2) take the error to
// 1.8e-3, 4.6e-6, 3.2e-11, and a last one written as a correction,
// z' = z + z (0.5 - r2 z^2), to the rounding of that final addition (the
// correction is 1e-11 of z, so its own rounding no longer shows). Each stage
// runs over all K values before the next: every step waits for the one
// before, and K independent chains keep the processor busy meanwhile.
template <class Ops, int K>
inline void HalfInverseDistances(const typename Ops::D (&r2)[K], typename Ops::D (&z)[K]) {
    using D = typename Ops::D;
    using U = typename Ops::U;
    constexpr unsigned long long kMagic = 0x5fe6eb50c7b537a9ULL - (1ULL << 51);
#pragma GCC unroll 16
    for (int k = 0; k < K; ++k) z[k] = __builtin_bit_cast(D, (U{} + kMagic) - (__builtin_bit_cast(U, r2[k]) >> 1));
#pragma GCC unroll 3
    for (int step = 0; step < 3; ++step) {
#pragma GCC unroll 16
        for (int k = 0; k < K; ++k) z[k] = z[k] * (1.5 - r2[k] * (z[k] * z[k]));
    }
#pragma GCC unroll 16
    for (int k = 0; k < K; ++k) z[k] = z[k] + z[k] * (0.5 - r2[k] * (z[k] * z[k]));
}

template <class Ops>
inline typename Ops::D HalfInverseDistance(typename Ops::D r2) {
    const typename Ops::D in[1] = {r2};
    typename Ops::D out[1];
    HalfInverseDistances<Ops, 1>(in, out);
    return out[0];
}

// ln(num / den) for positive, normal, finite num and den, to within about two
// double ulps, with a single division. num = mn 2^en and den = md 2^ed with
// mantissas in [1, 2); doubling one mantissa brings m = mn / md into
// [sqrt(2)/2, sqrt(2)) (k = en - ed, moved by one for it), and
// ln m = 2 atanh(s) = 2s + s R(s^2) with s = (mn - md) / (mn + md), the
// series by the same minimax coefficients as Log.
template <class Ops>
inline typename Ops::D LogOfQuotient(typename Ops::D num, typename Ops::D den) {
    using D = typename Ops::D;
    using U = typename Ops::U;
    constexpr double kLn2Hi = 6.93147180369123816490e-01;  // its last 32 bits are 0: k * kLn2Hi is exact
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    constexpr double kLg1 = 6.666666666666735130e-01;
    constexpr double kLg2 = 3.999999999940941908e-01;
    constexpr double kLg3 = 2.857142874366239149e-01;
    constexpr double kLg4 = 2.222219843214978396e-01;
    constexpr double kLg5 = 1.818357216161805012e-01;
    constexpr double kLg6 = 1.531383769920937332e-01;
    constexpr double kLg7 = 1.479819860511658591e-01;
    constexpr double kSqrt2 = 1.4142135623730951;
    constexpr unsigned long long kOneBits = 0x3ff0000000000000ULL;
    constexpr unsigned long long kMantissaMask = 0x000fffffffffffffULL;
    // 2^52 as bits: or-ing a small integer into its mantissa gives 2^52 plus
    // that integer, a double without a 64-bit integer convert.
    constexpr unsigned long long kTwo52Bits = 0x4330000000000000ULL;

    const U numBits = __builtin_bit_cast(U, num);
    const U denBits = __builtin_bit_cast(U, den);
    D mn = __builtin_bit_cast(D, (numBits & kMantissaMask) | kOneBits);
    D md = __builtin_bit_cast(D, (denBits & kMantissaMask) | kOneBits);
    // The biased exponents; the bias cancels in the difference.
    D k = __builtin_bit_cast(D, (numBits >> 52) | kTwo52Bits) - __builtin_bit_cast(D, (denBits >> 52) | kTwo52Bits);
    const auto tooLarge = mn >= kSqrt2 * md;
    const auto tooSmall = kSqrt2 * mn < md;
    md = tooLarge ? md + md : md;
    mn = tooSmall ? mn + mn : mn;
    k = tooLarge ? k + 1.0 : k;
    k = tooSmall ? k - 1.0 : k;

    // mn and md lie within a factor of two, so the difference is exact.
    const D s = (mn - md) / (mn + md);
    const D z = s * s;
    const D w = z * z;
    const D t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
    const D t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
    return k * kLn2Hi + ((s + s) + (s * (t2 + t1) + k * kLn2Lo));
}

// The four wall potentials of an electron strictly inside the square, each
// times its wall's charge per unit length (top, bottom, left, right). The two
// logarithms of one wall are merged into the logarithm of their product over
// the squared distance: both quotients are at least 1 inside. The four corner
// distances serve two walls each.
template <class Ops>
inline typename Ops::D WallPotential(typename Ops::D x, typename Ops::D y, const double* perLength) {
    using D = typename Ops::D;
    const D toRight = static_cast<double>(kRegionSize) - x;
    const D toBottom = static_cast<double>(kRegionSize) - y;
    const D xx = x * x, yy = y * y, rr = toRight * toRight, bb = toBottom * toBottom;
    const D cornerTopLeft = Ops::Sqrt(xx + yy);
    const D cornerTopRight = Ops::Sqrt(rr + yy);
    const D cornerBottomLeft = Ops::Sqrt(xx + bb);
    const D cornerBottomRight = Ops::Sqrt(rr + bb);
    const D topLog = LogOfQuotient<Ops>((x + cornerTopLeft) * (toRight + cornerTopRight), yy);
    const D bottomLog = LogOfQuotient<Ops>((x + cornerBottomLeft) * (toRight + cornerBottomRight), bb);
    const D leftLog = LogOfQuotient<Ops>((y + cornerTopLeft) * (toBottom + cornerBottomLeft), xx);
    const D rightLog = LogOfQuotient<Ops>((y + cornerTopRight) * (toBottom + cornerBottomRight), rr);
    return perLength[0] * topLog + perLength[1] * bottomLog + perLength[2] * leftLog + perLength[3] * rightLog;
}

// Adds x to the compensated sum (sum, error): the rounding error of every
// addition is kept (Knuth's two-sum) and added up apart.
template <class D>
inline void AddCompensated(D& sum, D& error, D x) {
    const D s = sum + x;
    const D xPart = s - sum;
    const D e = (sum - (s - xPart)) + (x - xPart);
    sum = s;
    error = error + e;
}

}  // namespace energy_terms
}  // namespace
