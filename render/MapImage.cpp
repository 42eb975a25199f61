// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapImage.h"

#include <algorithm>
#include <cstdint>

#include <QPainter>

#include "core/display/Palette.h"
#include "core/field/Grid.h"

namespace MapImage {
namespace {

// A 202 x 202 picture of a fine grid in the palette. Format_RGB32 holds each
// pixel as a 0xFFRRGGBB word, which is what ColorizeFineGrid writes, and its
// rows of 808 bytes have no padding, so the colours go straight into bits().
QImage GridImage(const float* grid, int palette) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    if (image.isNull()) return image;
    static_assert(kSide == kFineSide);
    // Qt pads lines to 32 bits, so 202 words a line leave no gap.
    Q_ASSERT(image.bytesPerLine() == kSide * static_cast<qsizetype>(sizeof(std::uint32_t)));
    ColorizeFineGrid(grid, palette, reinterpret_cast<std::uint32_t*>(image.bits()));
    return image;
}

// A coordinate as the pixel it falls in (truncated toward zero), or false
// when it is not a number or too far out to convert.
bool PixelOf(float coordinate, int* pixel) {
    if (!(coordinate > -1.0e6f && coordinate < 1.0e6f)) return false;
    *pixel = static_cast<int>(coordinate);
    return true;
}

}  // namespace

QImage ChargesImage(const std::vector<MapPicture::Position>& electrons) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(QColor(0, 0, 255));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));

    // Each electron is a white disc nine pixels across centred on its pixel,
    // the look of an outline of radius 2 drawn with a 5-pixel pen and filled.
    // Without antialiasing a radius of 4.4 about the pixel's centre fills
    // rows of 3, 7, 7, 9, 9, 9, 7, 7, 3 pixels, the same on every side (4.5
    // would touch pixel centres exactly and lose a row). Later electrons are
    // drawn over earlier ones. A dot near a wall moves in just far enough to
    // show whole, by at most four pixels, so it still covers the electron's
    // own pixel (but in the square's very corner pixels).
    constexpr double kDotRadius = 4.4;
    static constexpr int kDotReach = 4;  // pixels each side of the centre's
    for (const MapPicture::Position& electron : electrons) {
        int x = 0;
        int y = 0;
        if (!PixelOf(electron.x, &x) || !PixelOf(electron.y, &y)) continue;
        const auto inward = [](int pixel) {
            return pixel >= 0 && pixel < kSide ? std::clamp(pixel, kDotReach, kSide - 1 - kDotReach) : pixel;
        };
        x = inward(x);
        y = inward(y);
        painter.drawEllipse(QPointF(x + 0.5, y + 0.5), kDotRadius, kDotRadius);
    }
    painter.end();
    return image;
}

QImage PotentialImage(const float* fineGrid, int palette) { return GridImage(fineGrid, palette); }

QImage FieldImage(const float* fieldGrid) { return GridImage(fieldGrid, PaletteGrayScale); }

}  // namespace MapImage
