// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/Contours.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/field/Grid.h"

namespace {

double At(const float* fine, int r, int c) { return fine[r * kFineSide + c]; }

// The level's crossing of the edge from corner (r0, c0) to (r1, c1), always
// formed from the edge's lower corner, so the two squares sharing an edge
// compute the same point bit for bit and their segments join.
ContourPoint Crossing(const float* fine, double level, int r0, int c0, int r1, int c1) {
    const double v0 = At(fine, r0, c0);
    const double v1 = At(fine, r1, c1);
    const double t = (level - v0) / (v1 - v0);
    return {static_cast<float>(r0 + t * (r1 - r0)), static_cast<float>(c0 + t * (c1 - c0))};
}

// The squares' corners in turn: (R, C), (R + 1, C), (R + 1, C + 1), (R, C + 1);
// edge e joins corner e and corner e + 1.
constexpr int kCornerR[] = {0, 1, 1, 0};
constexpr int kCornerC[] = {0, 0, 1, 1};

ContourPoint EdgeCrossing(const float* fine, double level, int r, int c, int edge) {
    int a = edge, b = (edge + 1) % 4;
    // The lower corner first: edges 0 and 2 run along R, 1 and 3 along C.
    if (kCornerR[a] + kCornerC[a] > kCornerR[b] + kCornerC[b]) std::swap(a, b);
    return Crossing(fine, level, r + kCornerR[a], c + kCornerC[a], r + kCornerR[b], c + kCornerC[b]);
}

void AddSegment(std::vector<ContourSegment>& segments, ContourPoint a, ContourPoint b) {
    if (a == b) return;  // a level that only touches a corner
    segments.push_back({a, b});
}

// The segments of one level in the square at (r, c), whose corner values are v.
void MarchSquare(const float* fine, double level, int r, int c, const double v[4],
                 std::vector<ContourSegment>& segments) {
    int code = 0;
    for (int k = 0; k < 4; ++k)
        if (v[k] >= level) code |= 1 << k;
    if (code == 0 || code == 15) return;
    const auto edge = [&](int e) { return EdgeCrossing(fine, level, r, c, e); };
    if (code == 5 || code == 10) {
        // A saddle: corners 0 and 2 on one side, 1 and 3 on the other. The
        // corners on the centre's side stay joined through it; the lines cut
        // off the other two.
        const bool centreAbove = (v[0] + v[1] + v[2] + v[3]) * 0.25 >= level;
        const bool cutOffOneAndThree = (code == 5) == centreAbove;
        if (cutOffOneAndThree) {
            AddSegment(segments, edge(0), edge(1));  // around corner 1
            AddSegment(segments, edge(2), edge(3));  // around corner 3
        } else {
            AddSegment(segments, edge(3), edge(0));  // around corner 0
            AddSegment(segments, edge(1), edge(2));  // around corner 2
        }
        return;
    }
    // Otherwise exactly two edges join corners on different sides.
    int crossed[2];
    int n = 0;
    for (int e = 0; e < 4; ++e)
        if (((code >> e) & 1) != ((code >> ((e + 1) % 4)) & 1)) crossed[n++] = e;
    AddSegment(segments, edge(crossed[0]), edge(crossed[1]));
}

}  // namespace

std::vector<ContourLevel> ComputeContours(const float* fine, double spacing) {
    std::vector<ContourLevel> result;
    if (!(spacing > 0.0)) return result;
    double lo = INFINITY, hi = -INFINITY;
    for (int p = 0; p < kFineCells; ++p) {
        if (!std::isfinite(fine[p])) continue;
        lo = std::min(lo, static_cast<double>(fine[p]));
        hi = std::max(hi, static_cast<double>(fine[p]));
    }
    // Level indices stay far inside the range of their integer type.
    constexpr double kLargestIndex = 1e15;
    if (!(lo < hi) || (hi - lo) / spacing > kMaxContourLevels || std::abs(lo) / spacing > kLargestIndex ||
        std::abs(hi) / spacing > kLargestIndex)
        return result;
    // Every level with lo < k * spacing <= hi, found by its index k.
    const auto first = static_cast<long long>(std::floor(lo / spacing));
    const auto last = static_cast<long long>(std::floor(hi / spacing)) + 1;
    std::vector<ContourLevel> levels(static_cast<std::size_t>(last - first + 1));
    for (long long k = first; k <= last; ++k) levels[k - first].value = k * spacing;

    for (int r = 0; r + 1 < kFineSide; ++r) {
        for (int c = 0; c + 1 < kFineSide; ++c) {
            double v[4];
            for (int k = 0; k < 4; ++k) v[k] = At(fine, r + kCornerR[k], c + kCornerC[k]);
            if (!(std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]))) continue;
            const double vmin = std::min({v[0], v[1], v[2], v[3]});
            const double vmax = std::max({v[0], v[1], v[2], v[3]});
            // Only the levels between the corners cross this square.
            const long long from = std::max(first, static_cast<long long>(std::floor(vmin / spacing)));
            const long long to = std::min(last, static_cast<long long>(std::floor(vmax / spacing)) + 1);
            for (long long k = from; k <= to; ++k) {
                ContourLevel& level = levels[k - first];
                if (vmin < level.value && level.value <= vmax) MarchSquare(fine, level.value, r, c, v, level.segments);
            }
        }
    }
    for (ContourLevel& level : levels)
        if (!level.segments.empty() && level.value < hi) result.push_back(std::move(level));
    return result;
}

std::vector<std::vector<ContourPoint>> JoinSegments(const std::vector<ContourSegment>& segments) {
    // Each end point leads to the segments that end there, lowest first: an
    // open-addressed table from the point's bits to a chain of its ends (end
    // 2s is segment s's a, 2s + 1 its b). A picture's levels hold tens of
    // thousands of segments, so the table is flat, without a list per point.
    const auto key = [](ContourPoint p) {
        return (std::uint64_t{std::bit_cast<std::uint32_t>(p.x)} << 32) | std::bit_cast<std::uint32_t>(p.y);
    };
    const int count = static_cast<int>(segments.size());
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, segments.size() * 4));
    const int shift = 64 - std::countr_zero(capacity);
    std::vector<std::uint64_t> keys(capacity);
    std::vector<int> firstEnd(capacity, -1);
    std::vector<int> nextEnd(segments.size() * 2, -1);
    const auto slotOf = [&](std::uint64_t k) {
        std::size_t slot = static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> shift);
        while (firstEnd[slot] >= 0 && keys[slot] != k) slot = (slot + 1) & (capacity - 1);
        return slot;
    };
    // Ends go in from the last, each at its chain's head, so chains run from
    // the lowest segment up.
    for (int end = 2 * count - 1; end >= 0; --end) {
        const ContourSegment& s = segments[static_cast<std::size_t>(end / 2)];
        const std::uint64_t k = key(end % 2 == 0 ? s.a : s.b);
        const std::size_t slot = slotOf(k);
        keys[slot] = k;
        nextEnd[static_cast<std::size_t>(end)] = firstEnd[slot];
        firstEnd[slot] = end;
    }
    std::vector<bool> used(segments.size(), false);
    // The far end of an unused segment that ends at p, taking it; false when
    // there is none.
    const auto follow = [&](ContourPoint p, ContourPoint& next) {
        for (int end = firstEnd[slotOf(key(p))]; end >= 0; end = nextEnd[static_cast<std::size_t>(end)]) {
            const int s = end / 2;
            if (used[s]) continue;
            used[s] = true;
            next = segments[s].a == p ? segments[s].b : segments[s].a;
            return true;
        }
        return false;
    };
    std::vector<std::vector<ContourPoint>> lines;
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        if (used[s]) continue;
        used[s] = true;
        std::vector<ContourPoint> forward{segments[s].a, segments[s].b};
        ContourPoint next;
        while (follow(forward.back(), next)) forward.push_back(next);
        std::vector<ContourPoint> backward;
        ContourPoint at = forward.front();
        while (follow(at, next)) {
            backward.push_back(next);
            at = next;
        }
        std::vector<ContourPoint> line(backward.rbegin(), backward.rend());
        line.insert(line.end(), forward.begin(), forward.end());
        lines.push_back(std::move(line));
    }
    return lines;
}
