// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LabImage.h"

#include <algorithm>
#include <cmath>

#include "core/display/LabColours.h"
#include "core/field/Grid.h"
#include "render/MapImage.h"

namespace {

// Turns a grid of coarse values into a picture in two passes: the first finds the largest finite
// magnitude, the second gives each pixel's value and that scale to a colour function. Colours are
// therefore relative to one grid and cannot be compared between pictures.
template <typename Colour>
QImage CoarseImage(const double* grid, Colour colour) {
    QImage image(MapImage::kSide, MapImage::kSide, QImage::Format_RGB32);
    for (int y = 0; y < MapImage::kSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < MapImage::kSide; ++x) {
            // The first index follows x: pixel (6, 9) reads cell (3, 4), element 3 * 101 + 4 =
            // 307.
            const Rgb c = colour(grid[(x / 2) * kCoarseSide + y / 2]);
            row[x] = qRgb(c.red, c.green, c.blue);
        }
    }
    return image;
}

// Infinities and NaNs are skipped so they cannot spoil the scale; a grid without finite nonzero
// values gives 0.
double LargestMagnitude(const double* grid) {
    double largest = 0.0;
    for (int p = 0; p < kCoarseCells; ++p)
        if (std::isfinite(grid[p])) largest = std::max(largest, std::fabs(grid[p]));
    return largest;
}

}  // namespace

namespace LabImage {

QImage ErrorImage(const double* coarseError) {
    const double largest = LargestMagnitude(coarseError);
    return CoarseImage(coarseError, [largest](double e) { return ErrorColour(e, largest); });
}

QImage ResidualImage(const double* coarseResidual) {
    const double largest = LargestMagnitude(coarseResidual);
    return CoarseImage(coarseResidual, [largest](double r) { return ResidualColour(r, largest); });
}

}  // namespace LabImage
