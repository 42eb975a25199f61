// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPolygonF>

#include "core/field/FieldArrows.h"
#include "render/MapPictureParts.h"

// What is drawn over a map besides the equipotentials: field arrows and
// pins, region positions at zoom times themselves.

namespace MapPicture {
namespace {

constexpr double kArrowWidth = 1.1;

}  // namespace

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

}  // namespace MapPicture
