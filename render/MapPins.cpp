// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "render/MapPictureParts.h"

// The pins over a map: a yellow disc ringed dark over a light halo, and
// beside it its number and what the map shows there, read as the probe
// reads it.

namespace MapPicture {
namespace {

constexpr double kPinHaloWidth = 0.5;  // each side of a pin's ring
constexpr double kPinRadius = 3.5;
constexpr double kPinFont = parts::kSmallestText;
// A pin's label grows with the zoom up to three times its size at 100%: on a
// projector at Fit that is over 30 pixels, as large as the readout, without
// the labels of eight pins covering the map.
constexpr double kPinFontMaxZoom = 3.0;

}  // namespace

QString PinLabel(const Data& data, Map map, std::size_t index, QPointF pin) {
    const QString number = QString::number(index + 1);
    if (data.fine.size() != std::size_t(kFineCells)) return number;
    const ProbeReading reading = ProbeAt(data.fine.data(), pin.x(), pin.y());
    // The same figures as the probe's line: U to four places, |F| to three.
    if (map == Map::Potential)
        return QCoreApplication::translate("MapPicture", "%1: U %L2")
            .arg(number)
            .arg(double(reading.potential), 0, 'f', 4);
    if (map == Map::Field)
        return QCoreApplication::translate("MapPicture", "%1: |F| %L2").arg(number).arg(reading.strength, 0, 'g', 3);
    return number;
}

void parts::PaintPins(QPainter& painter, const Data& data, const Options& options) {
    const double zoom = ZoomOf(options);
    const QFont font = TextFont(kPinFont * std::min(zoom, kPinFontMaxZoom), true);
    const QFontMetricsF metrics(font);
    const double side = kFineSide * zoom;
    for (std::size_t k = 0; k < options.pins.size(); ++k) {
        const QPointF at = PictureAt(options.pins[k], zoom);
        const double ring = std::max(1.0, 0.8 * zoom);
        painter.setPen(QPen(HaloColor(), ring + 2.0 * std::max(1.0, kPinHaloWidth * zoom)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, kPinRadius * zoom, kPinRadius * zoom);
        painter.setPen(QPen(ContourColor(), ring));
        painter.setBrush(PinColor());
        painter.drawEllipse(at, kPinRadius * zoom, kPinRadius * zoom);

        // Up and to the right of the pin; turned to the other side where the
        // square's edge would cut it.
        const QString label = PinLabel(data, options.map, k, options.pins[k]);
        const double width = metrics.horizontalAdvance(label);
        const double gap = kPinRadius * zoom + 1.0;
        double x = at.x() + gap;
        if (x + width > side) x = at.x() - gap - width;
        double y = at.y() - kPinRadius * zoom;
        if (y - metrics.ascent() < 0.0) y = at.y() + kPinRadius * zoom + metrics.ascent();
        HaloText(painter, QPointF(x, y), label, font, Qt::black, Qt::white);
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace MapPicture
