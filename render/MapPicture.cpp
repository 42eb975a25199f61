// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>

#include "core/field/Grid.h"
#include "render/LabImage.h"
#include "render/MapImage.h"
#include "render/MapPictureParts.h"

namespace MapPicture {
namespace {

// Composes a map picture through one painter: the map's pixels, then the overlays clipped to the
// map, then the legend and the caption. LayoutOf derives the rectangles from the options alone;
// Render and Svg size their output by it, and Paint computes it again, so size and drawing agree.
// Png encodes Render's raster image while Svg records the drawing, both through the same Paint.
// The scaled map and the probe share CellAtPixel, so a reading belongs to the cell whose colour is
// under the pointer.
constexpr double kCaptionHeight = 14.0;  // at zoom 1
constexpr double kCaptionFont = parts::kSmallestText;
constexpr double kNoticeFont = parts::kSmallestText;

// A grid the data lacks draws nothing.
QImage MapImageOf(const Data& data, const Options& options) {
    switch (options.map) {
    case Map::Charges: return MapImage::ChargesImage(data.electrons);
    case Map::Potential:
        return data.fine.size() == kFineCells ? MapImage::PotentialImage(data.fine.data(), options.palette) : QImage();
    case Map::Field: return data.field.size() == kFineCells ? MapImage::FieldImage(data.field.data()) : QImage();
    case Map::Error: return data.coarse.size() == kCoarseCells ? LabImage::ErrorImage(data.coarse.data()) : QImage();
    case Map::Residual:
        return data.coarse.size() == kCoarseCells ? LabImage::ResidualImage(data.coarse.data()) : QImage();
    }
    return {};
}

// Every pixel k times in each direction: crisp blocks, whatever a device
// would do when scaling the image.
QImage Blocks(const QImage& image, int k) {
    if (k == 1) return image;
    QImage big(image.width() * k, image.height() * k, QImage::Format_RGB32);
    if (big.isNull()) return big;
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        auto* first = reinterpret_cast<std::uint32_t*>(big.scanLine(y * k));
        // Only the first row of each block is built pixel by pixel, and the k - 1 rows beneath are
        // copies of it. With k = 3, source pixel 2 fills pixels 6 to 8.
        for (int x = 0; x < image.width(); ++x)
            for (int i = 0; i < k; ++i) first[x * k + i] = source[x];
        for (int i = 1; i < k; ++i)
            std::memcpy(big.scanLine(y * k + i), first, static_cast<std::size_t>(big.bytesPerLine()));
    }
    return big;
}

// An error map without an exact solution says so rather than draw a wrong picture.
void PaintNoExactSolution(QPainter& painter, const Options& options, const QRectF& square) {
    const double zoom = parts::ZoomOf(options);
    painter.fillRect(square, QColor(230, 230, 230));
    painter.setPen(Qt::black);
    painter.setFont(parts::TextFont(kCaptionFont * zoom));
    painter.drawText(square.adjusted(8.0 * zoom, 8.0 * zoom, -8.0 * zoom, -8.0 * zoom),
                     Qt::AlignCenter | Qt::TextWordWrap, NoExactSolutionNotice());
}

// The map at a zoom that is not a whole number of device pixels a cell:
// each device pixel takes the cell CellAtPixel names, the same rule the
// probe reads by.
QImage Scaled(const QImage& image, double deviceZoom) {
    // Rounds up so a partly covered last pixel is still drawn: at 1.25 the side is 252.5, hence
    // 253 pixels. The small subtraction keeps a product a hair above a whole number from adding a
    // row and column.
    const int side = static_cast<int>(std::ceil(kFineSide * deviceZoom - 1e-9));
    QImage big(side, side, QImage::Format_RGB32);
    if (big.isNull()) return big;
    std::vector<int> cells(static_cast<std::size_t>(side));
    // One table serves both axes, as the map is square. At a device zoom of 1.5, pixels 0 to 5
    // take cells 0, 0, 1, 2, 2, 3, so cells are alternately two pixels and one pixel wide.
    for (int p = 0; p < side; ++p) cells[static_cast<std::size_t>(p)] = CellAtPixel(p, deviceZoom);
    const std::size_t rowBytes = static_cast<std::size_t>(side) * sizeof(std::uint32_t);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(big.scanLine(y));
        // Rows of one cell are alike: the first is built, the rest copied.
        if (y > 0 && cells[std::size_t(y)] == cells[std::size_t(y - 1)]) {
            std::memcpy(line, big.constScanLine(y - 1), rowBytes);
            continue;
        }
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(cells[std::size_t(y)]));
        for (int x = 0; x < side; ++x) line[x] = source[cells[std::size_t(x)]];
    }
    return big;
}

void PaintMap(QPainter& painter, const Data& data, const Options& options, const QRectF& square) {
    // Blocks and Scaled read pixels as 32-bit words, so any other format has to be converted here.
    // A null image stays null and is caught below.
    const QImage map = MapImageOf(data, options).convertToFormat(QImage::Format_RGB32);
    if (map.isNull() && options.map == Map::Error) PaintNoExactSolution(painter, options, square);
    // The other maps leave the white ground that Paint has already filled.
    if (map.isNull()) return;
    // The map is made at the device's own pixels, so no device scales it
    // by a rule of its own.
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const double deviceZoom = parts::ZoomOf(options) * ratio;
    const int k = static_cast<int>(deviceZoom);
    // A device zoom of 2 equals its truncated k and is drawn in blocks; 1.5 truncates to 1,
    // differs, and goes through the cell table.
    QImage drawn = k == deviceZoom ? Blocks(map, k) : Scaled(map, deviceZoom);
    // The image is counted in device pixels but placed in picture units. At zoom 1.5 on a device
    // of ratio 2 it is 606 pixels wide, and this ratio makes it cover the 303 units of the square.
    drawn.setDevicePixelRatio(ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(square.topLeft(), drawn);
}

// A dark band across the top of the map, the notice on it in white.
void PaintStaleBand(QPainter& painter, const Options& options, const QRectF& square) {
    const double zoom = parts::ZoomOf(options);
    const QFont font = parts::TextFont(kNoticeFont * zoom);
    // The great height leaves the width as the only limit, so the measured text wraps but is not
    // cut short. The 4 * zoom inset on each side must match the one used for drawing below, or the
    // band's height would belong to a different wrapping.
    const QRectF text(square.left() + 4.0 * zoom, 0.0, square.width() - 8.0 * zoom, 1.0e6);
    const QRectF needed =
        QFontMetricsF(font).boundingRect(text, Qt::AlignHCenter | Qt::TextWordWrap, options.staleNotice);
    const QRectF band(square.left(), square.top(), square.width(), needed.height() + 6.0 * zoom);
    painter.fillRect(band, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(band.adjusted(4.0 * zoom, 0.0, -4.0 * zoom, 0.0), Qt::AlignCenter | Qt::TextWordWrap,
                     options.staleNotice);
}

void PaintCaption(QPainter& painter, const Options& options, const QRectF& line) {
    const double zoom = parts::ZoomOf(options);
    painter.fillRect(line, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(parts::TextFont(kCaptionFont * zoom));
    // This inset must equal half of the 8 * zoom LayoutOf takes off the width when it measures the
    // caption; otherwise the text could wrap onto more lines than the rectangle has room for.
    painter.drawText(line.adjusted(4.0 * zoom, 0.0, -4.0 * zoom, 0.0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, options.caption);
}

}  // namespace

// Places the map at the origin, the legend to its right and the caption beneath both. A part that
// is not wanted keeps an empty rectangle, which is how Paint knows to skip it.
Layout LayoutOf(const Options& options) {
    const double zoom = parts::ZoomOf(options);
    Layout layout;
    const double side = kFineSide * zoom;
    layout.map = QRectF(0.0, 0.0, side, side);
    double width = side;
    if (parts::HasLegend(options)) {
        layout.legend = QRectF(side, 0.0, std::round(parts::kLegendWidth * zoom), side);
        width = layout.legend.right();
    }
    double height = side;
    if (!options.caption.isEmpty()) {
        // The caption keeps to the picture's width, wrapping onto further
        // lines where the map is narrower than its text.
        const QFontMetricsF metrics(parts::TextFont(kCaptionFont * zoom));
        const QRectF text = metrics.boundingRect(QRectF(0.0, 0.0, width - 8.0 * zoom, 1.0e6),
                                                 Qt::AlignLeft | Qt::TextWordWrap, options.caption);
        // Turns the measured height into a whole number of lines, at least one, so that the
        // caption grows by equal steps. A height of 35 at a line spacing of 12 gives 2.9, hence 3
        // lines, which take 42 pixels at zoom 1.
        const double lines = std::max(1.0, std::round(text.height() / metrics.lineSpacing()));
        const double lineHeight = std::round(kCaptionHeight * zoom);
        layout.caption = QRectF(0.0, side, width, lines * lineHeight);
        height = layout.caption.bottom();
    }
    // Rounded up so that a fractional edge, such as 252.5 at zoom 1.25, is not cut off.
    layout.size = QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    return layout;
}

double FitZoom(QSizeF area, const Options& options) {
    const double across = kFineSide + (options.legend && options.map != Map::Charges ? parts::kLegendWidth : 0.0);
    const double zoom = std::min(area.width() / across, area.height() / kFineSide);
    // Written as a negated comparison so that a zoom that is not a number also ends at the
    // minimum.
    if (!(zoom > kMinZoom)) return kMinZoom;
    return std::min(zoom, kMaxZoom);
}

// RegionAt and PictureAt undo each other for the same zoom, which must not be zero.
QPointF RegionAt(QPointF picturePoint, double zoom) { return picturePoint / zoom; }
QPointF PictureAt(QPointF regionPosition, double zoom) { return regionPosition * zoom; }

// Pixels before the map give cell 0 and pixels past it the last cell, so the result can index a
// grid row or column without a further check. Pixel 5 at a device zoom of 1.5 is 3.33, hence cell
// 3.
int CellAtPixel(int devicePixel, double deviceZoom) {
    if (!(devicePixel > 0) || !(deviceZoom > 0.0)) return 0;
    return std::min(static_cast<int>(devicePixel / deviceZoom), kFineSide - 1);
}

QPointF ProbePosition(QPointF picturePoint, double zoom, double ratio) {
    const auto along = [zoom, ratio](double coordinate) {
        const double position = coordinate / zoom;
        // A point off the map is returned uncut, so the caller can still tell that it lies
        // outside.
        if (!(position >= 0.0) || position >= kFineSide) return position;
        // The cell comes from the device pixel and not from the position, as the two can differ at
        // a cell's edge. At zoom 1.5 and ratio 1, coordinate 1.8 is position 1.2, yet pixel 1
        // shows cell 0; the position is held to 0.95 and cut to 0.9.
        const int cell = CellAtPixel(static_cast<int>(std::floor(coordinate * ratio)), zoom * ratio);
        // Within the cell and short of its far edge by more than a tenth's
        // rounding, so cutting to tenths keeps it there.
        const double inCell = std::clamp(position, double(cell), cell + 0.95);
        return std::floor(inCell * 10.0) / 10.0;
    };
    return QPointF(along(picturePoint.x()), along(picturePoint.y()));
}

void Paint(QPainter& painter, const Data& data, const Options& options) {
    const Layout layout = LayoutOf(options);
    painter.save();
    painter.fillRect(QRectF(QPointF(0.0, 0.0), QSizeF(layout.size)), Qt::white);
    PaintMap(painter, data, options, layout.map);

    // This inner save confines the clip to the overlays. Without its restore the legend and
    // caption, which lie outside the map, would be clipped away.
    painter.save();
    painter.setClipRect(layout.map);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The overlays get the grid as a bare pointer with no length, so its size has to be checked
    // before they are called.
    const bool hasPotential = data.fine.size() == kFineCells;
    if (hasPotential && options.map == Map::Potential && options.contourSpacing > 0.0)
        parts::PaintContours(painter, data.fine.data(), options);
    const bool potentialOrField = options.map == Map::Potential || options.map == Map::Field;
    if (hasPotential && potentialOrField && options.fieldLines) parts::PaintFieldLines(painter, data, options);
    if (hasPotential && potentialOrField && options.arrows) parts::PaintArrows(painter, data.fine.data(), options);
    parts::PaintPins(painter, data, options);
    // Drawn last inside the clip, so that no line, arrow or pin crosses the notice.
    if (!options.staleNotice.isEmpty()) PaintStaleBand(painter, options, layout.map);
    painter.restore();

    if (!layout.legend.isEmpty()) {
        if (options.map == Map::Error || options.map == Map::Residual)
            parts::PaintLabLegend(painter, data, options, layout.legend);
        else
            parts::PaintLegend(painter, data, options, layout.legend);
    }
    if (!layout.caption.isEmpty()) PaintCaption(painter, options, layout.caption);
    painter.restore();
}

QImage Render(const Data& data, const Options& options) {
    QImage image(LayoutOf(options).size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, data, options);
    painter.end();
    return image;
}

// An empty array stands for every failure: no image, a buffer that would not open, or a failed
// encoding.
QByteArray Png(const Data& data, const Options& options) {
    const QImage image = Render(data, options);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray Svg(const Data& data, const Options& options) {
    const QSize size = LayoutOf(options).size;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // With the view box equal to the size, the units Paint draws in are picture pixels, as they
    // are in Render.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);  // a picture pixel is a CSS pixel
    generator.setTitle(
        options.map == Map::Charges     ? QCoreApplication::translate("MapPicture", "Electron Charges")
        : options.map == Map::Potential ? QCoreApplication::translate("MapPicture", "Potential Energy")
        : options.map == Map::Error     ? QCoreApplication::translate("MapPicture", "Potential Energy: Error")
        : options.map == Map::Residual  ? QCoreApplication::translate("MapPicture", "Potential Energy: Residual")
                                        : QCoreApplication::translate("MapPicture", "Energy Field"));
    generator.setDescription(options.caption);
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    Paint(painter, data, options);
    // Ending the painter is what completes the document in the buffer, so bytes may only be
    // returned after it succeeds.
    if (!painter.end()) return {};
    return bytes;
}

QColor ContourColor() { return QColor(0, 0, 0); }
QColor HaloColor() { return QColor(255, 255, 255); }

// Used for arrows on the gray field map; over the potential map ArrowInkOf takes ContourColor with
// a halo instead.
QColor ArrowColor() { return QColor(255, 0, 0); }
QColor PinColor() { return QColor(255, 221, 0); }

QString NoExactSolutionNotice() {
    return QCoreApplication::translate("MapPicture",
                                       "No exact solution to compare with: the charges moved while or since this "
                                       "potential was computed. Calculate Potential with the charges at rest.");
}

QString FieldNote() {
    return QCoreApplication::translate("MapPicture", "F = \u2212\u2207U points away from the electrons");
}

}  // namespace MapPicture
