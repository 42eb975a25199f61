// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "core/field/FieldArrows.h"
#include "render/MapPictureParts.h"

// What is drawn over a map besides the equipotentials: arrows of the force
// on a test electron and pins, region positions at zoom times themselves.

namespace MapPicture {
namespace {

constexpr double kArrowWidth = 1.1;
constexpr double kArrowHaloWidth = 0.5;  // each side of an arrow over the potential map

}  // namespace

void parts::PaintArrows(QPainter& painter, const float* fine, const Options& options) {
    const double zoom = ZoomOf(options);
    const FieldArrows field = ComputeFieldArrows(fine);
    std::vector<ArrowShape> shapes;
    shapes.reserve(field.arrows.size());
    for (const FieldArrow& a : field.arrows)
        shapes.push_back({QPointF(a.tailX, a.tailY) * zoom, QPointF(a.headX, a.headY) * zoom, a.capped});
    PaintArrowShapes(painter, shapes, zoom, ArrowInkOf(options));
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

namespace {

// The triangle grown (factor above 1) or shrunk about its incentre: each side
// moved out or in by the same distance, factor - 1 times the inradius.
QPolygonF AboutIncentre(const QPolygonF& t, double factor) {
    const auto side = [](QPointF p, QPointF q) { return std::sqrt(QPointF::dotProduct(q - p, q - p)); };
    const double a = side(t[1], t[2]), b = side(t[2], t[0]), c = side(t[0], t[1]);
    const QPointF centre = (t[0] * a + t[1] * b + t[2] * c) / (a + b + c);
    QPolygonF out;
    for (const QPointF& p : t) out << centre + (p - centre) * factor;
    return out;
}

double Inradius(const QPolygonF& t) {
    const auto side = [](QPointF p, QPointF q) { return std::sqrt(QPointF::dotProduct(q - p, q - p)); };
    const double perimeter = side(t[1], t[2]) + side(t[2], t[0]) + side(t[0], t[1]);
    const QPointF u = t[1] - t[0], v = t[2] - t[0];
    const double area = std::abs(u.x() * v.y() - u.y() * v.x()) / 2.0;
    return perimeter > 0.0 ? 2.0 * area / perimeter : 0.0;
}

}  // namespace

void parts::PaintArrowShapes(QPainter& painter, const std::vector<ArrowShape>& arrows, double zoom,
                             const ArrowInk& ink) {
    // Every arrow in four batches (the shafts as separate lines, the heads
    // as one path each for the halo, the ink and the open heads' insides),
    // without antialiasing: the raster engine's fast path, as the
    // equipotentials are drawn. The heads all turn the same way round, so
    // overlapping ones fill as one under the winding rule.
    QVector<QLineF> shafts;
    QPainterPath haloHeads, heads, openings;
    for (QPainterPath* path : {&haloHeads, &heads, &openings}) path->setFillRule(Qt::WindingFill);
    for (const ArrowShape& arrow : arrows) {
        const QPointF d = arrow.head - arrow.tail;
        const double length = std::sqrt(QPointF::dotProduct(d, d));
        if (!(length > 0.0)) continue;
        const QPointF u = d / length, n(-u.y(), u.x());
        const double barb = std::min(0.35 * length, 3.5 * zoom);
        const QPointF base = arrow.head - u * barb;
        const QPolygonF tip{arrow.head, base + n * (barb * 0.5), base - n * (barb * 0.5)};
        const double r = Inradius(tip);
        if (!(r > 0.0)) continue;
        shafts.append(QLineF(arrow.tail, base + u * (barb * 0.25)));
        if (ink.halo > 0.0) haloHeads.addPolygon(AboutIncentre(tip, (r + ink.halo) / r));
        heads.addPolygon(tip);
        // A capped arrow's head is open: its inside in the halo's colour,
        // an outline of 0.6 of the line's width left around it.
        const double outline = 0.6 * ink.width;
        if (arrow.capped && r > outline) openings.addPolygon(AboutIncentre(tip, (r - outline) / r));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (ink.halo > 0.0) {
        painter.setPen(QPen(ink.haloColour, ink.width + 2.0 * ink.halo, Qt::SolidLine, Qt::SquareCap));
        painter.drawLines(shafts);
        painter.fillPath(haloHeads, ink.haloColour);
    }
    painter.setPen(QPen(ink.colour, ink.width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(shafts);
    painter.fillPath(heads, ink.colour);
    painter.fillPath(openings, ink.haloColour);
    painter.restore();
}

}  // namespace MapPicture
