// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "core/field/FieldArrows.h"
#include "core/field/Grid.h"
#include "render/MapPictureParts.h"

// The arrow key under the legend's bar, at zoom 1 (every length scales with
// the zoom): two rows across the strip, each an arrow and its words. The
// first is the arrow of the cap, so its words give the |F| that the longest
// uncapped arrow stands for; the second the open head of a capped arrow.

namespace MapPicture {
namespace {

constexpr double kKeyLeft = 4.0;
constexpr double kFirstRow = 177.0;  // the rows' middles, under the bar's bottom at 164
constexpr double kSecondRow = 192.0;
constexpr double kTextGap = 4.0;
constexpr double kKeyFont = parts::kSmallestText;

}  // namespace

bool parts::HasArrowKey(const Options& options) {
    return options.arrows && HasLegend(options) && (options.map == Map::Potential || options.map == Map::Field);
}

std::optional<ArrowKey> ArrowKeyOf(const Data& data, const Options& options) {
    if (!parts::HasArrowKey(options) || data.fine.size() != kFineCells) return std::nullopt;
    const FieldArrows field = ComputeFieldArrows(data.fine.data());
    if (!(field.cap > 0.0)) return std::nullopt;
    const double zoom = parts::ZoomOf(options);
    const double left = kFineSide * zoom + kKeyLeft * zoom;
    const double length = FieldArrowLength(field.cap, field.cap, field.capLength) * zoom;
    ArrowKey key;
    key.strength = field.cap;
    // Each row on a pixel's middle, so a line a pixel wide is crisp.
    const auto row = [zoom](double y) { return std::floor(y * zoom) + 0.5; };
    key.tail = QPointF(left, row(kFirstRow));
    key.head = key.tail + QPointF(length, 0.0);
    key.text = QCoreApplication::translate("MapLegend", "%L1 per unit").arg(field.cap);
    key.cappedTail = QPointF(left, row(kSecondRow));
    key.cappedHead = key.cappedTail + QPointF(length, 0.0);
    key.cappedText = QCoreApplication::translate("MapLegend", "stronger");
    return key;
}

void parts::PaintArrowKey(QPainter& painter, const Data& data, const Options& options) {
    const std::optional<ArrowKey> key = ArrowKeyOf(data, options);
    if (!key) return;
    const double zoom = ZoomOf(options);
    const ArrowInk ink = ArrowInkOf(options);
    const double textLeft = key->head.x() + kTextGap * zoom;
    const double width = kFineSide * zoom + kLegendWidth * zoom - textLeft - 2.0 * zoom;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintArrowShapes(painter, {{key->tail, key->head, false}, {key->cappedTail, key->cappedHead, true}}, zoom, ink);
    painter.setPen(Qt::black);
    for (const auto& [y, text] :
         {std::pair{key->tail.y(), key->text}, std::pair{key->cappedTail.y(), key->cappedText}}) {
        const QFont font = FittedFont(TextFont(kKeyFont * zoom), text, width);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.drawText(QPointF(textLeft, y + (metrics.ascent() - metrics.descent()) / 2.0), text);
    }
    painter.setBrush(Qt::NoBrush);
    painter.restore();
}

}  // namespace MapPicture
