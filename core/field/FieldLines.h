// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

// Lines of force over the potential map: curves everywhere tangent to the
// force on a test electron, F = -grad U, read off the fine potential grid.
//
// Each line starts on a small circle around an electron's block of held cells
// and is followed, a fixed step at a time, in the direction that leads away
// from that electron: along F where the electrons are the top of the map (the
// usual case), against F where the walls are charged above them and F points
// into the electrons. A line ends on reaching a wall (its last point on the
// wall's line), on entering an electron's block (its own or another's), where
// the field vanishes, or at the step limit.
//
// The gradient is the probe's (central differences over the neighbouring
// cells, one-sided on the outer lines), taken at the cells' centres and
// interpolated bilinearly between them, so a line turns smoothly from cell to
// cell instead of in steps at the cells' edges.

inline constexpr int kFieldLinesPerElectron = 8;
inline constexpr int kFieldLinesMost = 256;
inline constexpr double kFieldLineStep = 1.0;        // region units
inline constexpr int kFieldLineStepLimit = 600;      // steps of one line
inline constexpr double kFieldLineSeedRadius = 4.0;  // from the block's centre, clear of its held cells
// The square inside the walls' cells: fine cells 0 and 200, 201 carry the
// walls, so a line that leaves [1, 200) has reached a wall.
inline constexpr double kFieldLineWallLow = 1.0;
inline constexpr double kFieldLineWallHigh = 200.0;

enum class FieldLineEnd {
    Wall,       // reached a wall; the last point lies on the wall's line
    Electron,   // entered the block of held cells of an electron (endElectron)
    NoField,    // the field vanished: a saddle, or a flat region
    StepLimit,  // still going after the step limit
};

struct FieldLinePoint {
    double x = 0.0, y = 0.0;  // region units
};

struct FieldLine {
    int electron = 0;        // the electron it starts from
    bool alongForce = true;  // its points follow F (true) or run against it
    FieldLineEnd end = FieldLineEnd::StepLimit;
    int endElectron = -1;                // for FieldLineEnd::Electron, the electron it ends in
    std::vector<FieldLinePoint> points;  // the seed first; at least two points
};

// How many lines each of `electrons` electrons gets: kFieldLinesPerElectron,
// fewer where that would pass kFieldLinesMost in all.
int FieldLinesPerElectron(int electrons);

// The lines of force of the fine potential grid around the electrons at
// (x[k], y[k]), evenly spaced in angle around each. A seed inside another
// electron's block or beyond the walls, or where the field vanishes, draws no
// line. At most kFieldLinesMost lines, kFieldLinesPerElectron per electron.
std::vector<FieldLine> ComputeFieldLines(const float* fine, std::span<const float> x, std::span<const float> y,
                                         int stepLimit = kFieldLineStepLimit);
