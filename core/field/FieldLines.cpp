// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/FieldLines.h"

#include <algorithm>
#include <cmath>

#include "core/field/Grid.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kNoElectron = -1;

// F = -grad U at every cell's centre, per region unit, as the probe reads it:
// central differences inside, one-sided on the grid's outer lines.
struct ForceGrid {
    std::vector<double> x, y;

    explicit ForceGrid(const float* fine) : x(kFineCells), y(kFineCells) {
        const auto at = [fine](int r, int c) { return static_cast<double>(fine[r * kFineSide + c]); };
        const auto slope = [](int i, auto value) {
            if (i == 0) return value(1) - value(0);
            if (i == kFineSide - 1) return value(kFineSide - 1) - value(kFineSide - 2);
            return (value(i + 1) - value(i - 1)) * 0.5;
        };
        for (int r = 0; r < kFineSide; ++r) {
            for (int c = 0; c < kFineSide; ++c) {
                x[r * kFineSide + c] = -slope(r, [&](int i) { return at(i, c); });
                y[r * kFineSide + c] = -slope(c, [&](int j) { return at(r, j); });
            }
        }
    }

    // Bilinear between the four cell centres around the point; (R + 0.5,
    // C + 0.5) is the centre of cell (R, C).
    void At(double px, double py, double& fx, double& fy) const {
        const auto split = [](double p, int& lower, double& t) {
            const double u = std::clamp(p - 0.5, 0.0, static_cast<double>(kFineSide - 1));
            lower = std::min(static_cast<int>(u), kFineSide - 2);
            t = u - lower;
        };
        int r = 0, c = 0;
        double s = 0.0, t = 0.0;
        split(px, r, s);
        split(py, c, t);
        const int p = r * kFineSide + c;
        const auto blend = [&](const std::vector<double>& g) {
            return (g[p] * (1.0 - t) + g[p + 1] * t) * (1.0 - s) +
                   (g[p + kFineSide] * (1.0 - t) + g[p + kFineSide + 1] * t) * s;
        };
        fx = blend(x);
        fy = blend(y);
    }
};

// Which electron's block of held cells covers each fine cell, kNoElectron
// where none does. An electron at (x, y) holds the coarse cells (i + a,
// j + b), a and b from -1 to 1, i = trunc(x) / 2: the fine cells 2i - 2 to
// 2i + 2 on each axis, drawn over the region from 2i - 2 to 2i + 3.
struct Blocks {
    std::vector<int> owner = std::vector<int>(kFineCells, kNoElectron);
    std::vector<FieldLinePoint> centres;

    Blocks(std::span<const float> x, std::span<const float> y) {
        const std::size_t n = std::min(x.size(), y.size());
        for (std::size_t k = 0; k < n; ++k) {
            FieldLinePoint centre{-1.0, -1.0};
            if (x[k] >= 0.0f && x[k] < kFineSide && y[k] >= 0.0f && y[k] < kFineSide) {
                const int i = static_cast<int>(x[k]) / 2, j = static_cast<int>(y[k]) / 2;
                centre = {2 * i + 0.5, 2 * j + 0.5};
                for (int r = std::max(2 * i - 2, 0); r <= std::min(2 * i + 2, kFineSide - 1); ++r)
                    for (int c = std::max(2 * j - 2, 0); c <= std::min(2 * j + 2, kFineSide - 1); ++c)
                        if (owner[r * kFineSide + c] == kNoElectron) owner[r * kFineSide + c] = static_cast<int>(k);
            }
            centres.push_back(centre);
        }
    }

    int OwnerAt(double px, double py) const {
        const int r = static_cast<int>(px), c = static_cast<int>(py);
        if (r < 0 || c < 0 || r >= kFineSide || c >= kFineSide) return kNoElectron;
        return owner[r * kFineSide + c];
    }
};

bool InsideWalls(double v) { return v >= kFieldLineWallLow && v < kFieldLineWallHigh; }
bool InsideWalls(const FieldLinePoint& p) { return InsideWalls(p.x) && InsideWalls(p.y); }

// The share of the step from a (inside) to b (outside) at which it meets the
// first wall line it crosses.
double ShareToWall(const FieldLinePoint& a, const FieldLinePoint& b) {
    double share = 1.0;
    const auto limit = [&share](double from, double to) {
        if (to < kFieldLineWallLow) share = std::min(share, (from - kFieldLineWallLow) / (from - to));
        if (to >= kFieldLineWallHigh) share = std::min(share, (kFieldLineWallHigh - from) / (to - from));
    };
    limit(a.x, b.x);
    limit(a.y, b.y);
    return std::clamp(share, 0.0, 1.0);
}

// The unit direction of the line at a point: F or -F normalised; false where
// the field vanishes.
bool Heading(const ForceGrid& force, const FieldLinePoint& p, double sign, double& ux, double& uy) {
    double fx = 0.0, fy = 0.0;
    force.At(p.x, p.y, fx, fy);
    // Forces are far from overflow: the plain root costs a fraction of hypot.
    const double length = std::sqrt(fx * fx + fy * fy);
    if (!(length > 1e-12) || !std::isfinite(length)) return false;
    ux = sign * fx / length;
    uy = sign * fy / length;
    return true;
}

// Follows one line from its seed by the midpoint rule: the step's direction
// is read half a step ahead, so each segment follows the field at its middle.
void Follow(const ForceGrid& force, const Blocks& blocks, int stepLimit, FieldLine& line) {
    const double sign = line.alongForce ? 1.0 : -1.0;
    FieldLinePoint p = line.points.front();
    double lastX = 0.0, lastY = 0.0;  // the previous step's direction
    for (int step = 0; step < stepLimit; ++step) {
        double ux = 0.0, uy = 0.0, mx = 0.0, my = 0.0;
        // Past a point where the field vanishes (a saddle between electrons)
        // the direction turns back: the line ends there instead of stepping
        // to and fro across it.
        if (!Heading(force, p, sign, ux, uy) ||
            !Heading(force, {p.x + 0.5 * kFieldLineStep * ux, p.y + 0.5 * kFieldLineStep * uy}, sign, mx, my) ||
            mx * ux + my * uy < 0.0 || (step > 0 && mx * lastX + my * lastY < 0.0)) {
            line.end = FieldLineEnd::NoField;
            return;
        }
        lastX = mx;
        lastY = my;
        FieldLinePoint next{p.x + kFieldLineStep * mx, p.y + kFieldLineStep * my};
        if (!InsideWalls(next)) {
            // A point already on the wall's line is the end as it is.
            const double share = ShareToWall(p, next);
            if (share > 0.0) line.points.push_back({p.x + share * (next.x - p.x), p.y + share * (next.y - p.y)});
            line.end = FieldLineEnd::Wall;
            return;
        }
        line.points.push_back(next);
        if (const int owner = blocks.OwnerAt(next.x, next.y); owner != kNoElectron) {
            line.end = FieldLineEnd::Electron;
            line.endElectron = owner;
            return;
        }
        p = next;
    }
    line.end = FieldLineEnd::StepLimit;
}

}  // namespace

int FieldLinesPerElectron(int electrons) {
    if (electrons <= 0) return 0;
    return std::clamp(kFieldLinesMost / electrons, 0, kFieldLinesPerElectron);
}

std::vector<FieldLine> ComputeFieldLines(const float* fine, std::span<const float> x, std::span<const float> y,
                                         int stepLimit) {
    std::vector<FieldLine> lines;
    const Blocks blocks(x, y);
    const int electrons = static_cast<int>(blocks.centres.size());
    const int perElectron = FieldLinesPerElectron(electrons);
    if (perElectron == 0) return lines;
    const ForceGrid force(fine);
    for (int k = 0; k < electrons && static_cast<int>(lines.size()) < kFieldLinesMost; ++k) {
        const FieldLinePoint centre = blocks.centres[k];
        if (centre.x < 0.0) continue;
        for (int s = 0; s < perElectron && static_cast<int>(lines.size()) < kFieldLinesMost; ++s) {
            const double angle = 2.0 * kPi * s / perElectron;
            const double ox = std::cos(angle), oy = std::sin(angle);
            const FieldLinePoint seed{centre.x + kFieldLineSeedRadius * ox, centre.y + kFieldLineSeedRadius * oy};
            if (!InsideWalls(seed) || blocks.OwnerAt(seed.x, seed.y) != kNoElectron) continue;
            double fx = 0.0, fy = 0.0;
            force.At(seed.x, seed.y, fx, fy);
            const double outward = fx * ox + fy * oy;
            if (!(std::hypot(fx, fy) > 1e-12)) continue;
            FieldLine line;
            line.electron = k;
            // Away from the electron: along F where F points outward here.
            line.alongForce = outward >= 0.0;
            line.points.push_back(seed);
            Follow(force, blocks, stepLimit, line);
            if (line.points.size() >= 2) lines.push_back(std::move(line));
        }
    }
    return lines;
}
