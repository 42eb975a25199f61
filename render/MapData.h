// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// What a map picture is drawn from: the grids and positions of one moment of
// the simulation, copied, so a picture can be drawn again (at another zoom,
// with other instruments) without the simulation object.
namespace MapPicture {

// Error and Residual are the potential window's other two maps: how far the
// published potential still is from the exact solution, and from satisfying
// the grid's Laplace equation.
enum class Map { Charges, Potential, Field, Error, Residual };

struct Position {
    float x = 0.0f, y = 0.0f;  // region units
    friend bool operator==(const Position&, const Position&) = default;
};

struct Data {
    // The fine potential grid, kFineCells values (the potential map; the
    // field map's arrows and legend); empty for the charges map.
    std::vector<float> fine;
    // The normalised field magnitude, kFineCells values (the field map only).
    std::vector<float> field;
    // The electrons in use: the charges map's dots, and where the potential
    // and field maps' lines of force start.
    std::vector<Position> electrons;
    // |F| at the field map's 1.0 by the potential in `fine`, potential units
    // per region unit (the field map only).
    double fieldStrength = 0.0;
    // The error (published minus exact) or the residual of every coarse cell,
    // kCoarseCells values (the error and residual maps only); an empty error
    // map has no exact solution to compare with.
    std::vector<double> coarse;
};

// The simulation's arrays a map is drawn from.
struct Source {
    const float* fine = nullptr;   // kFineCells values
    const float* field = nullptr;  // kFineCells values
    const float* x = nullptr;      // count values each
    const float* y = nullptr;
    int count = 0;                   // held to 0 .. MAX_ELECTRONS
    const double* coarse = nullptr;  // kCoarseCells values, or none
};

// Copies what the map draws, and only that.
Data DataOf(Map map, const Source& source);

}  // namespace MapPicture
