// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the probe reads off the fine potential grid at a place of the region.
//
// The potential map draws fine cell (R, C) as the pixel, or block of pixels,
// covering the region from (R, C) to (R + 1, C + 1); the probe reads the cell
// under the position, so it shows the value of the block the pointer is on:
// exactly 1 on an electron's cell. That value is U, the potential energy of a
// test electron; the field read is the force on it, F = -grad U,
// from the fine grid in the solver's units (never the normalised field map):
// central differences over the two neighbouring cells, divided by their
// distance of 2 region units (one-sided over 1 unit on the grid's outer
// lines). Electrons hold their cells at 1.0, the top of the map, so F points
// downhill, away from the electrons.

struct ProbeReading {
    double x = 0.0, y = 0.0;   // the position asked about, region units
    int cellX = 0, cellY = 0;  // the fine cell under it, 0 to 201
    float potential = 0.0f;    // U of that cell
    // F in potential units per region unit, along the region's axes (y grows
    // downward), its length, and its direction in degrees from +x,
    // counter-clockwise as seen on the screen (straight up is 90), in
    // [0, 360); 0 where the field vanishes.
    double fieldX = 0.0, fieldY = 0.0;
    double strength = 0.0;
    double directionDegrees = 0.0;
};

// The reading at region position (x, y); positions beyond the square read its
// nearest edge cell, a position that is not a number the cell 0.
ProbeReading ProbeAt(const float* fine, double x, double y);

// The largest |F| over the cells the field map computes (R and C from 1 to
// 200), in potential units per region unit: the field map's value 1.0. A
// normalised field value n stands for n times this strength.
double FieldStrengthMaximum(const float* fine);

// Two pins: the potential at b less that at a, and their distance.
struct ProbeDifference {
    double potentialChange = 0.0;
    double distance = 0.0;
};
ProbeDifference CompareReadings(const ProbeReading& a, const ProbeReading& b);
