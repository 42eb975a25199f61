// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The error and residual maps of a relaxation, 202 x 202 pixels like the
// other maps: pixel (x, y) shows coarse cell (x / 2, y / 2), whose fine cell
// (2i, 2j) the potential map draws at the same place. The colours are
// core/display/LabColours.h's, scaled to the grid's own largest value.
namespace LabImage {

// A 101 x 101 error grid (published minus exact).
QImage ErrorImage(const double* coarseError);

// A 101 x 101 residual grid.
QImage ResidualImage(const double* coarseResidual);

}  // namespace LabImage
