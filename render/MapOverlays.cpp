// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPolygonF>

#include "core/field/FieldArrows.h"
#include "render/MapPictureParts.h"

// What is drawn over a map besides the equipotentials: arrows of the force
// on a test electron and pins, region positions at zoom times themselves.

namespace MapPicture {
namespace {

constexpr double kPinHaloWidth = 0.5;  // each side of a pin's ring
constexpr double kArrowWidth = 1.1;
constexpr double kArrowHaloWidth = 0.5;  // each side of an arrow over the potential map
constexpr double kPinRadius = 3.5;
constexpr double kPinFont = parts::kSmallestText;

}  // namespace

void parts::PaintArrows(QPainter& painter, const float* fine, const Options& options) {
    const double zoom = ZoomOf(options);
    const FieldArrows field = ComputeFieldArrows(fine);
    const ArrowInk ink = ArrowInkOf(options);
    for (const FieldArrow& a : field.arrows)
        PaintArrow(painter, QPointF(a.tailX, a.tailY) * zoom, QPointF(a.headX, a.headY) * zoom, a.capped, zoom, ink);
    painter.setBrush(Qt::NoBrush);
}

parts::ArrowInk parts::ArrowInkOf(const Options& options) {
    const double zoom = ZoomOf(options);
    // Over the potential map the arrows follow the equipotentials' rule,
    // dark over a light halo, whatever the palette; the gray field map
    // takes them in red alone.
    const bool overPotential = options.map == Map::Potential;
    return {overPotential ? ContourColor() : ArrowColor(), HaloColor(), std::max(1.0, kArrowWidth * zoom),
            overPotential ? std::max(1.0, kArrowHaloWidth * zoom) : 0.0};
}

void parts::PaintArrow(QPainter& painter, QPointF tail, QPointF head, bool capped, double zoom, const ArrowInk& ink) {
    const QPointF d = head - tail;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0.0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const double barb = std::min(0.35 * length, 3.5 * zoom);
    const QPointF base = head - u * barb;
    const QPolygonF tip{head, base + n * (barb * 0.5), base - n * (barb * 0.5)};
    const auto stroke = [&](QColor colour, double width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(tail, base);
        // A capped arrow's head is open: a thinner outline around the halo's
        // colour, so the opening shows at every zoom.
        if (capped && colour != ink.haloColour)
            painter.setPen(QPen(colour, width * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(capped ? ink.haloColour : colour);
        painter.drawPolygon(tip);
    };
    if (ink.halo > 0.0) stroke(ink.haloColour, ink.width + 2.0 * ink.halo);
    stroke(ink.colour, ink.width);
}

void parts::PaintPins(QPainter& painter, const Options& options) {
    const double zoom = ZoomOf(options);
    const QFont font = TextFont(kPinFont * zoom, true);
    for (std::size_t k = 0; k < options.pins.size(); ++k) {
        const QPointF at = PictureAt(options.pins[k], zoom);
        const double ring = std::max(1.0, 0.8 * zoom);
        painter.setPen(QPen(HaloColor(), ring + 2.0 * std::max(1.0, kPinHaloWidth * zoom)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, kPinRadius * zoom, kPinRadius * zoom);
        painter.setPen(QPen(ContourColor(), ring));
        painter.setBrush(PinColor());
        painter.drawEllipse(at, kPinRadius * zoom, kPinRadius * zoom);
        HaloText(painter, at + QPointF(kPinRadius * zoom + 1.0, -kPinRadius * zoom), QString::number(k + 1), font,
                 Qt::black, Qt::white);
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace MapPicture
