// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grid kernels, written once over a vector width and compiled once per
// instruction set: FieldKernelsBaseline.cpp instantiates them with 2 doubles a
// vector (SSE2, every x86-64), FieldKernelsAvx2.cpp with 4 and
// FieldKernelsAvx512.cpp with 8, each file compiled for its own instruction
// set. Everything here has internal linkage and the header includes nothing of
// the standard library: no inline function built for one instruction set can
// be picked by the linker for a caller of another.
//
// Every kernel gives the same bits as the plain loops of RelaxationReference
// and FineGridReference: each value is formed by the same operations on the
// same operands in the same order (sums of floats in double, rounded once to
// float), only several cells at a time. Where the plain loops chain one cell
// to the next (the Gauss-Seidel sweeps, the float sum of the changes), the
// chain is kept; see each kernel for how it is still run fast.
//
// Requires from Ops:
//   using D = double vector, U = unsigned 64-bit vector, F = float vector of
//     twice as many lanes as D
//   static constexpr int kWidth (doubles a vector)
//   static D Load(const float*): kWidth floats, widened
//   static void Store(float*, D): rounded to float
//   static void StoreHeld(float*, D, const float* held): rounded to float,
//     1.0 where held is exactly 1.0
//   static void StoreInterleaved(float*, D even, D odd): 2 kWidth floats,
//     even[0], odd[0], even[1], ...
//   static void StoreInterleavedFloats(float*, F even, F odd): as
//     StoreInterleaved, for twice as many lanes
//   static F NarrowPair(D low, D high): both rounded to float, low first
//   static D Round(D): to float and back
//   static D Sqrt(D)
//   static D OrNotLess(D acc, D a, D b): acc with the sign bit set in the
//     lanes where a < b fails
//   static bool AnySign(D)
//   static unsigned TieBits(D t): bit k set where lane k's 29 bits below a
//     float step are 100...0 (lane 0 lowest)
//   static unsigned FloatLastBits(D t): bit 29 of each lane

#include "core/field/Grid.h"
#include "core/simd/VectorHelpers.h"

namespace {
namespace field_vector {

constexpr int kSide = kCoarseSide;
constexpr int kLast = kCoarseSide - 1;  // index of the right and bottom edges
constexpr int kInterior = kLast - 1;    // interior cells of a row: j from 1 to 99
constexpr double kWeight = static_cast<double>(1.3f);
constexpr double kRest = static_cast<double>(1.0f - 1.3f);  // formed in float: -0.29999995

using simd_vector::LaneCount;
using simd_vector::LaneIndex;
using simd_vector::Load;
using simd_vector::Splat;
using simd_vector::Store;

// Chunks of `width` cells over j from 1 to 99; the last chunk ends at 99 and
// overlaps the one before. Only for kernels whose cells read nothing they
// write, so a cell written twice gets the same value twice.
template <int kWidth, class Body>
inline void ForRowChunks(Body body) {
    for (int j = 1;; j += kWidth) {
        if (j > kLast - kWidth) j = kLast - kWidth;
        body(j);
        if (j == kLast - kWidth) break;
    }
}

// Cells that are exactly 1.0 in `held` on the four edges keep 1.0. The sweeps
// never write an edge, so on a grid built from its sources this changes
// nothing; it keeps the kernels equal to the plain restore pass on any grids.
inline void RestoreHeldEdges(const float* held, float* grid) {
    for (int r = 0; r <= kLast; ++r) {
        const int edges[4] = {r * kSide, r * kSide + kLast, r, kLast * kSide + r};
        for (const int p : edges) {
            if (held[p] == 1.0f) grid[p] = 1.0f;
        }
    }
}

// --- The plain (Jacobi) half-sweep: every cell reads only `from`, so a row is
// a run of independent cells; the restore of the held cells is folded into
// the store.
template <class Ops, bool kSecond, bool kOverRelax>
inline void JacobiHalfSweep(const float* held, const float* from, float* to) {
    using D = typename Ops::D;
    const D quarter = Splat<D>(0.25);
    for (int i = 1; i <= kInterior; ++i) {
        ForRowChunks<Ops::kWidth>([&](int j) {
            const int p = i * kSide + j;
            const D above = Ops::Load(from + p - 1);
            const D below = Ops::Load(from + p + 1);
            const D leftOf = Ops::Load(from + p - kSide);
            const D rightOf = Ops::Load(from + p + kSide);
            // The two half-sweeps add the neighbours in their own orders.
            const D sum = kSecond ? ((rightOf + above) + below) + leftOf : ((below + leftOf) + rightOf) + above;
            D value = sum * quarter;
            if constexpr (kOverRelax) {
                value = Splat<D>(kWeight) * Ops::Round(value) + Splat<D>(kRest) * Ops::Load(from + p);
            }
            Ops::StoreHeld(to + p, value, held + p);
        });
    }
}

// --- The Gauss-Seidel half-sweep as a wavefront. A cell reads its neighbour
// above (j - 1) and to the left (i - 1) from this half-sweep, so within a row
// every cell waits for the one before it: one row is one long chain of
// roundings. Rows are therefore swept kBand at a time, each row one column
// behind the row before it: at each time step lane m works on cell
// (i0 + m, t - m), whose left neighbour lane m - 1 finished one step earlier.
// Every cell still reads exactly the values the plain loop gives it; the
// processor overlaps the kBand independent chains.
constexpr int kBand = 11;
static_assert(kInterior % kBand == 0, "the bands tile the interior rows");

template <bool kSecond, bool kOverRelax>
struct GaussSeidelCell {
    // Cell p, whose neighbours above (`above`, j - 1) and to the left
    // (`leftOf`, i - 1) come from this half-sweep. A held cell is 1.0 at
    // once, so the cells after it read 1.0.
    static float Value(const float* __restrict held, const float* __restrict from, int p, double above, double leftOf) {
        const double below = from[p + 1];
        const double rightOf = from[p + kSide];
        const double sum = kSecond ? ((rightOf + leftOf) + above) + below : ((below + above) + rightOf) + leftOf;
        float value = static_cast<float>(sum * 0.25);
        if constexpr (kOverRelax) {
            value = static_cast<float>(kWeight * static_cast<double>(value) + kRest * static_cast<double>(from[p]));
        }
        return held[p] == 1.0f ? 1.0f : value;
    }
};

template <bool kSecond, bool kOverRelax>
inline void GaussSeidelHalfSweep(const float* __restrict held, const float* __restrict from, float* __restrict to) {
    using Cell = GaussSeidelCell<kSecond, kOverRelax>;
    for (int i0 = 1; i0 <= kInterior; i0 += kBand) {
        // last[m]: the value lane m wrote last, its next cell's neighbour
        // above; it starts as the row's top edge cell.
        double last[kBand];
        for (int m = 0; m < kBand; ++m) last[m] = to[(i0 + m) * kSide];

        // Lanes run from the last to the first, so lane m reads lane m - 1's
        // value of the previous step before lane m - 1 replaces it.
        const auto step = [&](int t, bool ramp) {
#pragma GCC unroll 16
            for (int m = kBand - 1; m >= 0; --m) {
                const int j = t - m;
                if (ramp && (j < 1 || j > kInterior)) continue;
                const int p = (i0 + m) * kSide + j;
                const double leftOf = m == 0 ? static_cast<double>(to[p - kSide]) : last[m - 1];
                const float value = Cell::Value(held, from, p, last[m], leftOf);
                to[p] = value;
                last[m] = value;
            }
        };
        int t = 1;
        for (; t < kBand; ++t) step(t, true);  // lanes starting one by one
        for (; t <= kInterior; ++t) step(t, false);
        for (; t < kInterior + kBand; ++t) step(t, true);  // lanes finishing one by one
    }
}

// --- The Gauss-Seidel half-sweep as a vector wavefront, for the wider builds
// with over-relaxation (whose longer chain of roundings a cell is worth the
// copies below): the same wavefront with the lanes of a vector as rows. A
// group of rows moves one column a step, each row one column behind the one
// above, so lane g works on cell (i0 + g, t - g) and finds its neighbour above
// (j - 1) in its own last result and its neighbour to the left (i - 1) in
// lane g - 1's last result: a shift of the vectors by one lane. The neighbours
// below and to the right are copied beforehand into a staging buffer in the
// same skewed order (lane g of step t), the held cells marked in another, so
// each step reads whole vectors; the results go to a third and are copied
// into the grid's rows when the group is done. Every cell adds exactly the
// operands of the plain loop in its order.
//
// Requires from Ops besides the above:
//   using M = 64-bit int vector of kWidth lanes
template <class Ops, int kVectors>
struct WavefrontGroup {
    static constexpr int W = Ops::kWidth;
    // The last lane of the last vector is the row below the group, whose
    // values the lane above reads as its neighbours to the right.
    static constexpr int kRows = kVectors * W - 1;
    static constexpr int kStride = kVectors * W;
    static constexpr int kSteps = kInterior + kRows + 1;  // t from 0; t - g is a column, 0 to 100
    struct Staging {
        float below[kSteps][kStride];  // from(i0 + g, t - g + 1)
        float held[kSteps][kStride];   // held(i0 + g, t - g)
        float out[kSteps][kStride];    // the result of lane g at step t
    };
};

template <class D>
inline D ShiftUpOneLane(D low, D high) {
    // [low[W - 1], high[0], ..., high[W - 2]]
    if constexpr (LaneCount<D>() == 8) {
        return __builtin_shufflevector(low, high, 7, 8, 9, 10, 11, 12, 13, 14);
    } else if constexpr (LaneCount<D>() == 4) {
        return __builtin_shufflevector(low, high, 3, 4, 5, 6);
    } else {
        return __builtin_shufflevector(low, high, 1, 2);
    }
}

template <class D>
inline D ShiftDownOneLane(D low, D high) {
    // [low[1], ..., low[W - 1], high[0]]
    if constexpr (LaneCount<D>() == 8) {
        return __builtin_shufflevector(low, high, 1, 2, 3, 4, 5, 6, 7, 8);
    } else if constexpr (LaneCount<D>() == 4) {
        return __builtin_shufflevector(low, high, 1, 2, 3, 4);
    } else {
        return __builtin_shufflevector(low, high, 1, 2);
    }
}

// The interior cells that are exactly 1.0 in `held`, in row order.
struct HeldCells {
    int count = 0;
    int cells[kInterior * kInterior];
};

inline void FindHeldCells(const float* held, HeldCells& found) {
    found.count = 0;
    for (int i = 1; i <= kInterior; ++i) {
        for (int j = 1; j <= kInterior; ++j) {
            const int p = i * kSide + j;
            if (held[p] == 1.0f) found.cells[found.count++] = p;
        }
    }
}

template <class Ops, bool kSecond, bool kOverRelax, int kVectors>
inline void GaussSeidelGroup(const HeldCells& heldCells, const float* from, float* to, int i0,
                             typename WavefrontGroup<Ops, kVectors>::Staging& s) {
    using D = typename Ops::D;
    using M = typename Ops::M;
    using Group = WavefrontGroup<Ops, kVectors>;
    constexpr int W = Ops::kWidth;
    const int rows = kInterior + 1 - i0 < Group::kRows ? kInterior + 1 - i0 : Group::kRows;

    // The skewed copies: lane g's row at steps g .. g + 100. Cells a lane
    // never reads stay as they are (they are dropped).
    for (int g = 0; g <= rows; ++g) {
        const float* fromRow = from + (i0 + g) * kSide;
        for (int j = 0; j < kLast; ++j) s.below[j + g][g] = fromRow[j + 1];
    }
    // Held cells are few: the staging holds 1.0 at them and 0 elsewhere.
    for (int t = 0; t < Group::kSteps; ++t) {
        for (int g = 0; g < Group::kStride; ++g) s.held[t][g] = 0.0f;
    }
    for (int n = 0; n < heldCells.count; ++n) {
        const int p = heldCells.cells[n];
        const int g = p / kSide - i0;
        if (g >= 0 && g < rows) s.held[p % kSide + g][g] = 1.0f;
    }

    D laneIndex[kVectors];
    for (int v = 0; v < kVectors; ++v) laneIndex[v] = LaneIndex<D>(v * W);
    const D quarter = Splat<D>(0.25), one = Splat<D>(1.0), count = Splat<D>(rows);

    // A lane's last result starts as its row's top edge cell. Each vector is
    // loaded whole from the cells gathered beforehand: written lane by lane,
    // it would be read before it holds anything.
    D last[kVectors], below[kVectors];
    for (int v = 0; v < kVectors; ++v) {
        double topEdge[W];
        for (int k = 0; k < W; ++k) {
            const int row = i0 + v * W + k;
            topEdge[k] = row <= kLast ? to[row * kSide] : 0.0;
        }
        last[v] = Load<D>(topEdge);
        below[v] = Ops::Load(&s.below[0][v * W]);
    }
    for (int t = 1; t < Group::kSteps - 1; ++t) {
        D belowNow[kVectors];
        for (int v = 0; v < kVectors; ++v) belowNow[v] = Ops::Load(&s.below[t][v * W]);
        // Lane 0's neighbour to the left: the row above the group, done.
        const D leftOfFirst = Splat<D>(t <= kInterior ? to[(i0 - 1) * kSide + t] : 0.0);
        const D step = Splat<D>(t);
        D next[kVectors];
        for (int v = 0; v < kVectors; ++v) {
            const D column = step - laneIndex[v];
            const M computed = (column >= 1.0) & (column <= static_cast<double>(kInterior)) & (laneIndex[v] < count);
            const M isHeld = Ops::Load(&s.held[t][v * W]) == one;
            const D rightOf = ShiftDownOneLane(belowNow[v], v + 1 < kVectors ? belowNow[v + 1] : belowNow[v]);
            const D leftOf = ShiftUpOneLane(v == 0 ? leftOfFirst : last[v - 1], last[v]);
            const D above = last[v];
            const D sum =
                kSecond ? ((rightOf + leftOf) + above) + belowNow[v] : ((belowNow[v] + above) + rightOf) + leftOf;
            D value = Ops::Round(sum * quarter);
            if constexpr (kOverRelax) {
                // The cell's own old value: its neighbour below one step ago.
                value = Ops::Round(Splat<D>(kWeight) * value + Splat<D>(kRest) * below[v]);
            }
            value = (isHeld & computed) ? one : value;
            next[v] = computed ? value : last[v];
            Ops::Store(&s.out[t][v * W], value);
        }
        for (int v = 0; v < kVectors; ++v) {
            last[v] = next[v];
            below[v] = belowNow[v];
        }
    }
    for (int g = 0; g < rows; ++g) {
        float* row = to + (i0 + g) * kSide;
        for (int j = 1; j <= kInterior; ++j) row[j] = s.out[j + g][g];
    }
}

template <class Ops, bool kSecond, bool kOverRelax>
inline void GaussSeidelHalfSweepVector(const HeldCells& heldCells, const float* from, float* to) {
    constexpr int kVectors = Ops::kWidth >= 8 ? 3 : 6;
    using Group = WavefrontGroup<Ops, kVectors>;
    typename Group::Staging staging;
    for (int i0 = 1; i0 <= kInterior; i0 += Group::kRows)
        GaussSeidelGroup<Ops, kSecond, kOverRelax, kVectors>(heldCells, from, to, i0, staging);
}

// Both over-relaxed Gauss-Seidel half-sweeps as vector wavefronts, and the
// restores.
template <class Ops>
inline void OverRelaxedDoubleSweepVector(const float* held, float* a, float* b) {
    HeldCells heldCells;
    FindHeldCells(held, heldCells);
    GaussSeidelHalfSweepVector<Ops, false, true>(heldCells, a, b);
    RestoreHeldEdges(held, b);
    GaussSeidelHalfSweepVector<Ops, true, true>(heldCells, b, a);
    RestoreHeldEdges(held, a);
}

// Both Gauss-Seidel half-sweeps and the restores; scalar code, the same for
// every instruction set.
inline void GaussSeidelDoubleSweep(bool overRelax, const float* held, float* a, float* b) {
    if (overRelax) {
        GaussSeidelHalfSweep<false, true>(held, a, b);
        RestoreHeldEdges(held, b);
        GaussSeidelHalfSweep<true, true>(held, b, a);
    } else {
        GaussSeidelHalfSweep<false, false>(held, a, b);
        RestoreHeldEdges(held, b);
        GaussSeidelHalfSweep<true, false>(held, b, a);
    }
    RestoreHeldEdges(held, a);
}

// Both plain half-sweeps and the edges' restores.
template <class Ops>
inline void PlainDoubleSweep(bool overRelax, const float* held, float* a, float* b) {
    if (overRelax) {
        JacobiHalfSweep<Ops, false, true>(held, a, b);
        RestoreHeldEdges(held, b);
        JacobiHalfSweep<Ops, true, true>(held, b, a);
    } else {
        JacobiHalfSweep<Ops, false, false>(held, a, b);
        RestoreHeldEdges(held, b);
        JacobiHalfSweep<Ops, true, false>(held, b, a);
    }
    RestoreHeldEdges(held, a);
}

// --- The sum of the changes. The plain loop adds |a - b| cell after cell to a
// float, s = float(s + change) with the sum formed in double, so every
// addition waits for the rounding of the one before. That chain is run
// eight changes at a time, exactly:
//
// While s is a normal float in the binade [P, 2P), it is P + m u with m a
// whole number and u = 2^-23 P its float step; a double there is a multiple
// of 2^-52 P. Adding a change c and rounding to double keeps only the part of
// c above 2^-52 P, the same for every s in the binade (s and P are even
// multiples of that step): y = double(P + c) - P. Rounding s + y to float
// then adds y / u rounded to a whole number, to the nearest, which again is
// the same for every s: d = float(P + y) - P. The one exception is an exact
// tie (y / u ends in one half), which goes to the even neighbour: to m + d/u
// if m is even, one step up or down from it if m is odd, and m is even after
// it. So for a block of changes: form every d, note the ties and the parity
// of every d / u, follow the parity of m through the block to correct the
// ties, and check that s plus the sum of the steps stays below 2P. Then every
// partial sum stayed in the binade, so every step was the true one, and their
// sum, of multiples of u below 2P, is exact in any order. A block that fails
// (a binade crossed, a change as large as P, a zero, subnormal or
// non-finite s, a non-finite change) is added change by change as the plain
// loop does.
constexpr int kSumBlock = 8;
constexpr int kPaddedRow = 104;  // 99 changes and zeros up to whole blocks (s + 0 is s)
static_assert(kPaddedRow % kSumBlock == 0 && kPaddedRow >= kInterior, "whole blocks over a row");

// Bit 29 of a double holding a float value is the float's last bit.
constexpr int kFloatLastBit = 29;

// The running float sum, held as a double, with what the blocks need of it:
// the bottom of its binade (0 while s is not a normal float) and the parity
// of m, kept apart so that following it does not wait for s.
struct FloatSum {
    double s = 0.0;
    double base = 0.0;
    unsigned odd = 0;

    void Resync() {
        constexpr double kSmallestNormalFloat = 1.17549435082228750797e-38;  // 2^-126
        const unsigned long long bits = __builtin_bit_cast(unsigned long long, s);
        odd = (bits >> kFloatLastBit) & 1;
        base = s >= kSmallestNormalFloat && s < __builtin_inf()
                   ? __builtin_bit_cast(double, bits & 0xfff0000000000000ULL)
                   : 0.0;
    }
};

// What a block of changes adds, as if m were even at each tie, and what the
// ties need: which changes tie, and for each change the bit that decides its
// effect on m's parity: for a tie whether its float step below is odd (then
// m odd rounds it down a step, else up), for the others whether their step is
// odd (then m's parity flips).
struct BlockSteps {
    unsigned ties = 0, oddBits = 0;
};

template <class Ops>
inline BlockSteps AddSteps(const double* changes, typename Ops::D p, typename Ops::D twoP, typename Ops::D& steps,
                           typename Ops::D& tooLarge) {
    using D = typename Ops::D;
    constexpr int W = Ops::kWidth;
    constexpr int kVectors = kSumBlock / W;
    unsigned ties = 0, tieOddBelow = 0, stepOdd = 0;
    D blockSteps[kVectors];
    for (int v = 0; v < kVectors; ++v) {
        const D t = p + Load<D>(changes + v * W);
        const D rounded = Ops::Round(t);
        blockSteps[v] = rounded - p;
        tooLarge = Ops::OrNotLess(tooLarge, t, twoP);
        ties |= Ops::TieBits(t) << (v * W);
        tieOddBelow |= Ops::FloatLastBits(t) << (v * W);
        stepOdd |= Ops::FloatLastBits(rounded) << (v * W);
    }
    // Pairwise, so the running sum waits for one addition a block (the sums
    // are exact whenever the block is kept, so their order does not matter).
    for (int width = kVectors / 2; width > 0; width /= 2) {
        for (int v = 0; v < width; ++v) blockSteps[v] += blockSteps[v + width];
    }
    steps += blockSteps[0];
    return {ties, (ties & tieOddBelow) | (~ties & stepOdd)};
}

// The ties of four changes: the correction in float steps for either parity
// of m before them, and m's parity after them as (before & keep) ^ flip.
// Indexed by the four tie bits and the four parity bits of BlockSteps; a
// table the compiler builds from the rule itself.
struct QuarterTies {
    signed char correction[2];
    unsigned char keep, flip;
};

struct TieTable {
    QuarterTies entry[256];
};

constexpr TieTable MakeTieTable() {
    TieTable table{};
    for (unsigned index = 0; index < 256; ++index) {
        const unsigned ties = index >> 4, oddBits = index & 15;
        unsigned after[2] = {0, 0};
        for (unsigned start = 0; start < 2; ++start) {
            unsigned odd = start;
            int correction = 0;
            for (int k = 0; k < 4; ++k) {
                const unsigned bit = (oddBits >> k) & 1;
                if ((ties >> k) & 1) {
                    if (odd) correction += bit ? -1 : 1;
                    odd = 0;
                } else {
                    odd ^= bit;
                }
            }
            table.entry[index].correction[start] = static_cast<signed char>(correction);
            after[start] = odd;
        }
        table.entry[index].keep = static_cast<unsigned char>(after[0] ^ after[1]);
        table.entry[index].flip = static_cast<unsigned char>(after[0]);
    }
    return table;
}

constexpr TieTable kTieTable = MakeTieTable();

// Follows m's parity through a block, adding the ties' corrections. The
// parity waits for an and and an xor a quarter, not for a table look-up.
inline void CorrectTies(const BlockSteps& b, unsigned& odd, int& correction) {
    for (int quarter = 0; quarter < kSumBlock / 4; ++quarter) {
        const unsigned index = (((b.ties >> (4 * quarter)) & 15) << 4) | ((b.oddBits >> (4 * quarter)) & 15);
        const QuarterTies& q = kTieTable.entry[index];
        correction += q.correction[odd];  // a look-up, not a branch on a coin toss
        odd = (odd & q.keep) ^ q.flip;
    }
}

// Adds `blocks` blocks of changes at once; false, with the sum untouched, if
// they cannot be (then smaller pieces are tried).
template <class Ops>
inline bool AddBlocksAtOnce(const double* changes, int blocks, FloatSum& sum) {
    using D = typename Ops::D;
    const D p = Splat<D>(sum.base);
    const D twoP = Splat<D>(2.0 * sum.base);
    D steps{};
    D tooLarge{};
    unsigned odd = sum.odd;
    int correction = 0;
    for (int n = 0; n < blocks; ++n) {
        CorrectTies(AddSteps<Ops>(changes + n * kSumBlock, p, twoP, steps, tooLarge), odd, correction);
    }
    if (Ops::AnySign(tooLarge)) return false;
    double total = 0.0;
    for (int k = 0; k < Ops::kWidth; ++k) total += steps[k];
    const double next = sum.s + (total + correction * (sum.base * 0x1p-23));
    if (!(next < 2.0 * sum.base)) return false;
    sum.s = next;
    sum.odd = odd;
    return true;
}

inline bool AllZero(const double* changes, int count) {
    for (int k = 0; k < count; ++k) {
        if (changes[k] != 0.0) return false;
    }
    return true;
}

template <class Ops>
inline float SumOfChanges(const float* a, const float* b) {
    using D = typename Ops::D;
    using U = typename Ops::U;
    constexpr int W = Ops::kWidth;
    constexpr int kBlocks = kPaddedRow / kSumBlock;
    const U magnitude = U{} + 0x7fffffffffffffffULL;
    alignas(64) double changes[kPaddedRow];
    for (int k = kInterior; k < kPaddedRow; ++k) changes[k] = 0.0;

    FloatSum sum;
    for (int i = 1; i <= kInterior; ++i) {
        ForRowChunks<W>([&](int j) {
            const int p = i * kSide + j;
            const D difference = Ops::Load(a + p) - Ops::Load(b + p);
            Store(changes + j - 1, __builtin_bit_cast(D, __builtin_bit_cast(U, difference) & magnitude));
        });
        // A row at once as a rule; where it crosses a binade, block by block,
        // and the block that crosses change by change.
        if (sum.base != 0.0 && AddBlocksAtOnce<Ops>(changes, kBlocks, sum)) continue;
        for (int k = 0; k < kPaddedRow; k += kSumBlock) {
            const double* block = changes + k;
            if (sum.base != 0.0 ? AddBlocksAtOnce<Ops>(block, 1, sum) : AllZero(block, kSumBlock)) continue;
            for (int n = 0; n < kSumBlock; ++n) sum.s = static_cast<float>(sum.s + block[n]);
            sum.Resync();
        }
    }
    return static_cast<float>(sum.s);
}

// --- Interpolation to the fine grid. Every value it writes reads only even
// cells (the coarse cells) and border cells, so each fine row is computed
// straight from one or two coarse rows. An even fine row 2a is coarse row a
// with its first cell replaced by the top border value (row 0: the left
// value throughout); call it E_a. Then
//   fine(2a, 2b) = E_a[b],  fine(2a, 2b + 1) = (E_a[b + 1] + E_a[b]) / 2,
//   fine(2a + 1, 2b) = (E_{a+1}[b] + E_a[b]) / 2,
//   fine(2a + 1, 2b + 1) = (E_{a+1}[b + 1] + E_a[b] + E_{a+1}[b] + E_a[b + 1]) / 4,
// each sum in the plain loop's order, and the border lines as it writes them.
//
// The mean of two floats is formed in float: float(a + b) * 0.5 is the
// double-formed float((a + b) * 0.5) whenever |a|, |b| < 2^126. Where a + b
// is exact in double, both are the float nearest (a + b) / 2 (the float sum
// rounds once, and halving is exact above the subnormals; below 2^-125 the
// float sum is itself exact, so the halving rounds once). Where it is not,
// one of them is below 2^-28 of the other, too little to move either result
// off half the larger. The mean of four stays in double.

// The border values and the rows in the order the fine grid needs them.
struct FineBorder {
    float top, left, bottom, right;
};

inline FineBorder BorderOf(const float* coarse) {
    return {coarse[1 * kSide + 0], coarse[0 * kSide + 1], coarse[1 * kSide + kLast], coarse[kLast * kSide + 1]};
}

inline void WriteOuterRows(const FineBorder& border, float* fine) {
    constexpr int kFine = kFineSide;
    for (int c = 0; c < kFine; ++c) fine[c] = border.left;
    float* last = fine + (kFine - 1) * kFine;
    last[0] = border.top;
    for (int c = 1; c < kFine; ++c) last[c] = border.right;
}

// Fine rows 2a + 1 (odd) and 2a + 2 (even) from coarse rows a (up) and
// a + 1 (down), as floats and widened to doubles for the mean of four. Both
// rows in one pass over b, sharing the loads of `down`; the chunks start at
// b = 0, and the cells of b = 0, which take the border values, are written
// after them.
template <class Ops>
inline void FineRowPair(const float* up, float upFirst, const double* upWide, const float* down, const double* downWide,
                        const FineBorder& border, float* odd, float* even) {
    using D = typename Ops::D;
    using F = typename Ops::F;
    constexpr int W = Ops::kWidth;
    constexpr int NF = static_cast<int>(sizeof(F) / sizeof(float));
    const F half = Splat<F>(0.5f);
    const D quarter = Splat<D>(0.25);
    for (int b = 0;; b += NF) {
        if (b > kSide - 1 - NF) b = kSide - 1 - NF;  // the last chunk ends at b = 99
        const F downHere = Load<F>(down + b);
        const F vertical = (downHere + Load<F>(up + b)) * half;
        D diagonal[2];
        for (int h = 0; h < 2; ++h) {
            const int q = b + h * W;
            diagonal[h] = (((Load<D>(downWide + q + 1) + Load<D>(upWide + q)) + Load<D>(downWide + q)) +
                           Load<D>(upWide + q + 1)) *
                          quarter;
        }
        Ops::StoreInterleavedFloats(odd + 2 * b, vertical, Ops::NarrowPair(diagonal[0], diagonal[1]));
        Ops::StoreInterleavedFloats(even + 2 * b, downHere, (Load<F>(down + b + 1) + downHere) * half);
        if (b == kSide - 1 - NF) break;
    }
    odd[0] = border.top;
    odd[1] = static_cast<float>(
        (((static_cast<double>(down[1]) + upFirst) + static_cast<double>(border.top)) + static_cast<double>(up[1])) *
        0.25);
    odd[kFineSide - 2] = (down[kLast] + up[kLast]) * 0.5f;
    odd[kFineSide - 1] = border.bottom;
    even[0] = border.top;
    even[1] = (down[1] + border.top) * 0.5f;
    even[kFineSide - 2] = down[kLast];
    even[kFineSide - 1] = border.bottom;
}

// Below 2^126 in magnitude (no infinity, no non-number): the float means of
// such values are the double ones.
constexpr double kFloatMeansLimit = 8.5070591730234616e+37;  // 2^126

// The row in double; true if every value is below kFloatMeansLimit.
template <class Ops>
inline bool WidenRow(const float* row, double* wide) {
    using D = typename Ops::D;
    constexpr int W = Ops::kWidth;
    const D limit = Splat<D>(kFloatMeansLimit);
    auto small = Splat<D>(0.0) == Splat<D>(0.0);
    for (int b = 0; b + W <= kSide; b += W) {
        const D v = Ops::Load(row + b);
        small &= (v < limit) & (v > -limit);
        Store(wide + b, v);
    }
    bool all = true;
    for (int k = 0; k < W; ++k) all &= small[k] != 0;
    for (int b = kSide - kSide % W; b < kSide; ++b) {
        wide[b] = row[b];
        all &= wide[b] < kFloatMeansLimit && wide[b] > -kFloatMeansLimit;
    }
    return all;
}

// Every mean in double: for grids holding values of 2^126 or more.
template <class Ops>
inline void EvenFineRowWide(const float* e, const FineBorder& border, float* out) {
    using D = typename Ops::D;
    out[0] = border.top;
    out[1] = static_cast<float>((static_cast<double>(e[1]) + border.top) * 0.5);
    ForRowChunks<Ops::kWidth>([&](int b) {
        const D here = Ops::Load(e + b);
        const D next = Ops::Load(e + b + 1);
        Ops::StoreInterleaved(out + 2 * b, here, (next + here) * Splat<D>(0.5));
    });
    out[kFineSide - 2] = e[kLast];
    out[kFineSide - 1] = border.bottom;
}

template <class Ops>
inline void OddFineRowWide(const float* up, float upFirst, const float* down, const FineBorder& border, float* out) {
    using D = typename Ops::D;
    out[0] = border.top;
    out[1] = static_cast<float>(
        (((static_cast<double>(down[1]) + upFirst) + static_cast<double>(border.top)) + static_cast<double>(up[1])) *
        0.25);
    ForRowChunks<Ops::kWidth>([&](int b) {
        const D upHere = Ops::Load(up + b);
        const D upNext = Ops::Load(up + b + 1);
        const D downHere = Ops::Load(down + b);
        const D downNext = Ops::Load(down + b + 1);
        const D vertical = (downHere + upHere) * Splat<D>(0.5);
        const D diagonal = (((downNext + upHere) + downHere) + upNext) * Splat<D>(0.25);
        Ops::StoreInterleaved(out + 2 * b, vertical, diagonal);
    });
    out[kFineSide - 2] = static_cast<float>((static_cast<double>(down[kLast]) + up[kLast]) * 0.5);
    out[kFineSide - 1] = border.bottom;
}

template <class Ops>
inline void InterpolateFine(const float* coarse, float* fine) {
    constexpr int kFine = kFineSide;
    constexpr int kWideRow = kSide + 16;  // room for the last chunk's reads
    const FineBorder border = BorderOf(coarse);

    // E_0, the source of fine row 1, holds the left value throughout, as fine
    // row 0 does.
    float leftRow[kSide];
    for (int b = 0; b < kSide; ++b) leftRow[b] = border.left;
    WriteOuterRows(border, fine);

    // Each coarse row is widened once, for the two odd rows it borders, and
    // one row ahead of its use: loads straight after the stores that wrote
    // them would wait for those stores. Rows next to values of 2^126 or more
    // take every mean in double.
    const bool topSmall = border.top < kFloatMeansLimit && border.top > -kFloatMeansLimit;
    alignas(64) double wide[3][kWideRow] = {};
    bool small[kSide];
    small[0] = WidenRow<Ops>(leftRow, wide[0]) && topSmall;
    small[1] = WidenRow<Ops>(coarse + kSide, wide[1]) && topSmall;
    for (int a = 0; a < kLast; ++a) {
        const float* up = a == 0 ? leftRow : coarse + a * kSide;
        const float upFirst = a == 0 ? border.left : border.top;
        const float* down = coarse + (a + 1) * kSide;
        float* odd = fine + (2 * a + 1) * kFine;
        float* even = fine + (2 * a + 2) * kFine;
        if (a + 2 <= kLast) small[a + 2] = WidenRow<Ops>(coarse + (a + 2) * kSide, wide[(a + 2) % 3]) && topSmall;
        if (small[a] && small[a + 1]) {
            FineRowPair<Ops>(up, upFirst, wide[a % 3], down, wide[(a + 1) % 3], border, odd, even);
        } else {
            OddFineRowWide<Ops>(up, upFirst, down, border, odd);
            EvenFineRowWide<Ops>(down, border, even);
        }
    }
}

// --- Field magnitude and normalisation.
// The field magnitude, border 0; returns the largest value (0 for none
// larger, non-numbers passed over, as the normalisation's test has it).
template <class Ops>
inline float FieldMagnitudeAndLargest(const float* fine, float* field) {
    using D = typename Ops::D;
    constexpr int kFine = kFineSide;
    static_assert((kFine - 2) % Ops::kWidth == 0, "whole vectors over a fine row's interior");
    for (int c = 0; c < kFine; ++c) {
        field[c] = 0.0f;
        field[(kFine - 1) * kFine + c] = 0.0f;
    }
    D high{};
    for (int r = 1; r < kFine - 1; ++r) {
        const float* row = fine + r * kFine;
        const float* up = row - kFine;
        const float* down = row + kFine;
        float* out = field + r * kFine;
        out[0] = 0.0f;
        out[kFine - 1] = 0.0f;
        for (int c = 1; c < kFine - 1; c += Ops::kWidth) {
            const D dx = Ops::Load(down + c) - Ops::Load(up + c);
            const D dy = Ops::Load(row + c + 1) - Ops::Load(row + c - 1);
            const D magnitude = Ops::Sqrt(dx * dx + dy * dy);
            // The largest of the doubles rounds to the largest of the floats.
            high = magnitude > high ? magnitude : high;
            Ops::Store(out + c, magnitude);
        }
    }
    double hi = 0.0;
    for (int k = 0; k < Ops::kWidth; ++k) hi = high[k] > hi ? high[k] : hi;
    return static_cast<float>(hi);
}

template <class Ops>
inline void FieldMagnitude(const float* fine, float* field) {
    FieldMagnitudeAndLargest<Ops>(fine, field);
}

// The field and its normalisation in two passes. The field is at least 0
// everywhere and its first cell is +0, so the normalisation's least value is
// +0 and its shift changes no bit; what is left is the division by the
// largest value.
template <class Ops>
inline void ComputeField(const float* fine, float* field) {
    using F = typename Ops::F;
    constexpr int NF = static_cast<int>(sizeof(F) / sizeof(float));
    constexpr int kWhole = kFineCells - kFineCells % NF;
    const float hi = FieldMagnitudeAndLargest<Ops>(fine, field);
    if (hi == 0.0f) return;  // a constant grid: all zero
    const F scale = Splat<F>(hi);
    for (int p = 0; p < kWhole; p += NF) Store(field + p, Load<F>(field + p) / scale);
    for (int p = kWhole; p < kFineCells; ++p) field[p] = field[p] / hi;
}

// The plain loop keeps the first value below lo; lane by lane this is the
// same test, and the lanes agree on the least value. Only which zero (+0 or
// -0) comes first needs the grid's order.
template <class Ops>
inline void NormalizeGrid(float* grid) {
    using F = typename Ops::F;
    constexpr int NF = static_cast<int>(sizeof(F) / sizeof(float));
    constexpr int kWhole = kFineCells - kFineCells % NF;

    F low = Splat<F>(1000.0f);
    for (int p = 0; p < kWhole; p += NF) {
        const F v = Load<F>(grid + p);
        low = v < low ? v : low;
    }
    float lo = 1000.0f;
    for (int k = 0; k < NF; ++k) lo = low[k] < lo ? low[k] : lo;
    for (int p = kWhole; p < kFineCells; ++p) lo = grid[p] < lo ? grid[p] : lo;
    if (lo == 0.0f) {
        for (int p = 0; p < kFineCells; ++p) {
            if (grid[p] == 0.0f) {
                lo = grid[p];
                break;
            }
        }
    }

    F high{};
    const F shift = Splat<F>(lo);
    for (int p = 0; p < kWhole; p += NF) {
        const F v = Load<F>(grid + p) - shift;
        Store(grid + p, v);
        high = v > high ? v : high;
    }
    float hi = 0.0f;
    for (int k = 0; k < NF; ++k) hi = high[k] > hi ? high[k] : hi;
    for (int p = kWhole; p < kFineCells; ++p) {
        grid[p] = grid[p] - lo;
        hi = grid[p] > hi ? grid[p] : hi;
    }
    // A constant grid has nothing to scale: it stays shifted, all zero.
    if (hi == 0.0f) return;
    const F scale = Splat<F>(hi);
    for (int p = 0; p < kWhole; p += NF) Store(grid + p, Load<F>(grid + p) / scale);
    for (int p = kWhole; p < kFineCells; ++p) grid[p] = grid[p] / hi;
}

}  // namespace field_vector
}  // namespace
