// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QImage>

#include "render/MapData.h"

// The pictures the three windows show, 202 x 202 pixels each. The views and
// the command line's PNG export both draw through these, so a saved PNG is
// what the window shows.
namespace MapImage {
inline constexpr int kSide = 202;

// The electrons as white dots on blue.
QImage ChargesImage(const std::vector<MapPicture::Position>& electrons);
// The fine potential grid in the given palette.
QImage PotentialImage(const float* fineGrid, int palette);
// The normalised field grid in gray.
QImage FieldImage(const float* fieldGrid);
}  // namespace MapImage
