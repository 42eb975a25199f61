// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "core/display/Contours.h"
#include "core/display/LegendScale.h"
#include "core/display/Palette.h"
#include "core/field/Grid.h"
#include "render/MapPictureParts.h"

// Equipotentials over the potential map, with their values. Grid point
// (R, C) is drawn at the centre of its cell's block, region (R + 0.5,
// C + 0.5).

namespace MapPicture {
namespace {

constexpr double kContourWidth = 0.6;  // at zoom 1
constexpr double kHaloWidth = 0.25;    // each side of a line, at zoom 1
// How far a drawn equipotential may stray from the marching squares' points:
// a quarter of a picture pixel, or at larger zooms three tenths of a region
// unit (a pixel and a half at Fit on a projector, half the line's width),
// which the eye does not see. Each segment drawn costs far more than its
// pixels, so long gentle runs are drawn as one.
constexpr double kContourTolerance = 0.25;       // picture pixels
constexpr double kContourZoomedTolerance = 0.3;  // region units
constexpr double kLabelFont = parts::kSmallestText;
// Labels grow with the zoom up to three times their size at 100%: over 30
// pixels on a projector at Fit, where larger ones covered the lines they name.
constexpr double kLabelFontMaxZoom = 3.0;

// Whether a level's line needs its halo: the map beside the line shows the
// values within half a spacing of the level, and where one of them is too
// dark for the dark line to stand out from it by 3:1 (a luminance below
// 0.1), the light halo does. Elsewhere the line alone is drawn, at half the
// cost.
bool NeedsHalo(int palette, double level, double spacing) {
    constexpr int kSamples = 10;
    for (int k = -kSamples; k <= kSamples; ++k) {
        const auto value = static_cast<float>(level + spacing * 0.5 * k / kSamples);
        if (parts::TooDarkForTheLine(ValueColor(palette, value).value_or(kUnpaintedColor))) return true;
    }
    return false;
}

QPolygonF PictureLine(const std::vector<ContourPoint>& line, double zoom) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(line.size()));
    for (const ContourPoint& p : line) polygon << QPointF((p.x + 0.5) * zoom, (p.y + 0.5) * zoom);
    return polygon;
}

// The square of the distance of p from the segment a-b.
double SquaredDistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    const double t = lengthSquared > 0.0 ? std::clamp(QPointF::dotProduct(p - a, d) / lengthSquared, 0.0, 1.0) : 0.0;
    const QPointF off = p - (a + d * t);
    return QPointF::dotProduct(off, off);
}

// The line with the points dropped that lie within the tolerance of the
// chord between the points kept (Ramer, Douglas and Peucker); the ends stay.
QPolygonF Simplified(const QPolygonF& line, double tolerance) {
    const qsizetype n = line.size();
    if (n < 3) return line;
    std::vector<bool> keep(static_cast<std::size_t>(n), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = tolerance * tolerance;
        qsizetype at = -1;
        for (qsizetype k = first + 1; k < last; ++k) {
            const double d = SquaredDistanceToSegment(line[k], line[first], line[last]);
            if (d > farthest) {
                farthest = d;
                at = k;
            }
        }
        if (at < 0) continue;
        keep[static_cast<std::size_t>(at)] = true;
        spans.push_back({first, at});
        spans.push_back({at, last});
    }
    QPolygonF kept;
    for (qsizetype k = 0; k < n; ++k)
        if (keep[static_cast<std::size_t>(k)]) kept << line[k];
    return kept;
}

// std::hypot guards against overflow these lengths never reach, at many
// times the cost.
double Distance(QPointF a, QPointF b) {
    const QPointF d = b - a;
    return std::sqrt(QPointF::dotProduct(d, d));
}

double LengthOf(const QPolygonF& line) {
    double length = 0.0;
    for (qsizetype k = 1; k < line.size(); ++k) length += Distance(line[k - 1], line[k]);
    return length;
}

// The point half-way along the line and the direction of the line there.
void Middle(const QPolygonF& line, QPointF& at, double& degrees) {
    double remaining = LengthOf(line) / 2.0;
    for (qsizetype k = 1; k < line.size(); ++k) {
        const QPointF d = line[k] - line[k - 1];
        const double step = Distance(line[k - 1], line[k]);
        if (step >= remaining && step > 0.0) {
            at = line[k - 1] + d * (remaining / step);
            degrees = std::atan2(d.y(), d.x()) * 180.0 / 3.14159265358979323846;
            return;
        }
        remaining -= step;
    }
    at = line.isEmpty() ? QPointF() : line.back();
    degrees = 0.0;
}

// A value along its line, upright, where the line is long enough for it and
// no label placed before is near.
void Label(QPainter& painter, const QPolygonF& line, const QString& text, const QFont& font, QColor colour,
           const QRectF& map, std::vector<QRectF>& taken) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    if (LengthOf(line) < 4.0 * width) return;
    QPointF at;
    double degrees = 0.0;
    Middle(line, at, degrees);
    if (degrees > 90.0) degrees -= 180.0;
    if (degrees <= -90.0) degrees += 180.0;
    const double reach = std::max(width, metrics.height()) / 2.0 + 1.0;
    const QRectF box(at.x() - reach, at.y() - reach, 2.0 * reach, 2.0 * reach);
    if (!map.contains(box)) return;
    for (const QRectF& other : taken)
        if (other.intersects(box)) return;
    taken.push_back(box);
    painter.save();
    painter.translate(at);
    painter.rotate(degrees);
    parts::HaloText(painter, QPointF(-width / 2.0, (metrics.ascent() - metrics.descent()) / 2.0), text, font, colour,
                    HaloColor());
    painter.restore();
}

}  // namespace

QPolygonF parts::SimplifiedLine(const QPolygonF& line, double tolerance) { return Simplified(line, tolerance); }

void parts::PaintContours(QPainter& painter, const float* fine, const Options& options) {
    const double zoom = ZoomOf(options);
    const QColor colour = ContourColor();
    const QRectF map(0.0, 0.0, kFineSide * zoom, kFineSide * zoom);
    const QFont font = TextFont(kLabelFont * std::min(zoom, kLabelFontMaxZoom));
    const std::vector<ContourLevel> levels = ComputeContours(fine, options.contourSpacing);
    std::vector<std::vector<QPolygonF>> lines;
    // Separate segments with square caps, without antialiasing: the raster
    // engine draws those straight into the picture, where a polyline goes
    // through the stroker for its joins and antialiased lines cost three
    // times as much. The caps fill the joins.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QVector<QLineF> segments, haloed;
    for (const ContourLevel& level : levels) {
        std::vector<QPolygonF> polygons;
        for (const auto& line : JoinSegments(level.segments))
            polygons.push_back(
                Simplified(PictureLine(line, zoom), std::max(kContourTolerance, kContourZoomedTolerance * zoom)));
        const bool halo = NeedsHalo(options.palette, level.value, options.contourSpacing);
        for (const QPolygonF& p : polygons) {
            for (qsizetype k = 1; k < p.size(); ++k) {
                segments.append(QLineF(p[k - 1], p[k]));
                if (halo) haloed.append(segments.back());
            }
        }
        lines.push_back(std::move(polygons));
    }
    // Every halo under every line, so no halo covers a line it crosses.
    const double width = std::max(1.0, kContourWidth * zoom);
    painter.setPen(QPen(HaloColor(), width + 2.0 * std::max(1.0, kHaloWidth * zoom), Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(haloed);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(segments);
    painter.restore();
    // The values after all the lines, so no line is drawn across a label.
    std::vector<QRectF> taken;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QString text = parts::LocaleNumber(LegendNumber(levels[k].value));
        for (const QPolygonF& p : lines[k]) Label(painter, p, text, font, colour, map, taken);
    }
}

}  // namespace MapPicture
