// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "core/display/Contours.h"
#include "core/display/LegendScale.h"
#include "core/field/FieldArrows.h"
#include "core/field/Grid.h"
#include "render/MapPictureParts.h"

// What is drawn over a map: equipotentials with their values, field arrows
// and pins. Grid point (R, C) is drawn at the centre of its cell's block,
// region (R + 0.5, C + 0.5); region positions at zoom times themselves.

namespace MapPicture {
namespace {

constexpr double kContourWidth = 0.6;  // at zoom 1
constexpr double kLabelFont = 8.0;
constexpr double kArrowWidth = 1.1;
constexpr double kPinRadius = 3.5;
constexpr double kPinFont = 8.0;

QColor HaloFor(QColor colour) { return colour.lightness() > 160 ? QColor(0, 0, 0) : QColor(255, 255, 255); }

QPolygonF PictureLine(const std::vector<ContourPoint>& line, double zoom) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(line.size()));
    for (const ContourPoint& p : line) polygon << QPointF((p.x + 0.5) * zoom, (p.y + 0.5) * zoom);
    return polygon;
}

double LengthOf(const QPolygonF& line) {
    double length = 0.0;
    for (qsizetype k = 1; k < line.size(); ++k)
        length += std::hypot(line[k].x() - line[k - 1].x(), line[k].y() - line[k - 1].y());
    return length;
}

// The point half-way along the line and the direction of the line there.
void Middle(const QPolygonF& line, QPointF& at, double& degrees) {
    double remaining = LengthOf(line) / 2.0;
    for (qsizetype k = 1; k < line.size(); ++k) {
        const QPointF d = line[k] - line[k - 1];
        const double step = std::hypot(d.x(), d.y());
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
                    HaloFor(colour));
    painter.restore();
}

}  // namespace

void parts::PaintContours(QPainter& painter, const float* fine, const Options& options) {
    const double zoom = ZoomOf(options);
    const QColor colour = ContourColor(options.palette);
    const QRectF map(0.0, 0.0, kFineSide * zoom, kFineSide * zoom);
    const QFont font = TextFont(kLabelFont * zoom);
    const std::vector<ContourLevel> levels = ComputeContours(fine, options.contourSpacing);
    std::vector<std::vector<QPolygonF>> lines;
    painter.setPen(QPen(colour, std::max(1.0, kContourWidth * zoom), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const ContourLevel& level : levels) {
        std::vector<QPolygonF> polygons;
        for (const auto& line : JoinSegments(level.segments)) polygons.push_back(PictureLine(line, zoom));
        for (const QPolygonF& p : polygons) painter.drawPolyline(p);
        lines.push_back(std::move(polygons));
    }
    // The values after all the lines, so no line is drawn across a label.
    std::vector<QRectF> taken;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QString text = QString::fromStdString(LegendNumber(levels[k].value));
        for (const QPolygonF& p : lines[k]) Label(painter, p, text, font, colour, map, taken);
    }
}

void parts::PaintArrows(QPainter& painter, const float* fine, const Options& options) {
    const double zoom = ZoomOf(options);
    const QColor colour = ArrowColor();
    painter.setPen(QPen(colour, std::max(1.0, kArrowWidth * zoom), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    for (const FieldArrow& a : ComputeFieldArrows(fine)) {
        const QPointF tail(a.tailX * zoom, a.tailY * zoom), head(a.headX * zoom, a.headY * zoom);
        const QPointF d = head - tail;
        const double length = std::hypot(d.x(), d.y());
        if (length <= 0.0) continue;
        const QPointF u = d / length, n(-u.y(), u.x());
        const double barb = std::min(0.35 * length, 3.5 * zoom);
        const QPointF base = head - u * barb;
        painter.drawLine(tail, base);
        painter.drawPolygon(QPolygonF{head, base + n * (barb * 0.5), base - n * (barb * 0.5)});
    }
    painter.setBrush(Qt::NoBrush);
}

void parts::PaintPins(QPainter& painter, const Options& options) {
    const double zoom = ZoomOf(options);
    const QFont font = TextFont(kPinFont * zoom, true);
    for (std::size_t k = 0; k < options.pins.size(); ++k) {
        const QPointF at = PictureAt(options.pins[k], zoom);
        painter.setPen(QPen(Qt::black, std::max(1.0, 0.8 * zoom)));
        painter.setBrush(PinColor());
        painter.drawEllipse(at, kPinRadius * zoom, kPinRadius * zoom);
        HaloText(painter, at + QPointF(kPinRadius * zoom + 1.0, -kPinRadius * zoom), QString::number(k + 1), font,
                 Qt::black, Qt::white);
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace MapPicture
