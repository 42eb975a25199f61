// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>

#include "core/display/Palette.h"
#include "core/field/FieldLines.h"
#include "core/field/Grid.h"
#include "render/MapPictureParts.h"

// Lines of force over the potential and the field maps, from around each
// electron along F to a wall, another electron or the step limit, in the
// equipotentials' rule: dark, over a light halo wherever the map beside them
// is too dark for 3:1, so they stand out from the map whatever its colour. Points are region positions, drawn at zoom times
// themselves.

namespace MapPicture {
namespace {

constexpr double kFieldLineWidth = 0.6;  // at zoom 1, as an equipotential
constexpr double kHaloWidth = 0.25;      // each side of a line, at zoom 1
// How far a drawn line may stray from the integrated points: a fifth of a
// region unit, at least half a picture pixel. Each segment drawn costs far
// more than its pixels, so the unit steps become a few long segments where a
// line runs straight, with no difference the eye sees.
constexpr double kFieldLineTolerance = 0.2;       // region units
constexpr double kFieldLineLeastTolerance = 0.5;  // picture pixels

}  // namespace

void parts::PaintFieldLines(QPainter& painter, const Data& data, const Options& options) {
    if (data.electrons.empty()) return;
    const double zoom = ZoomOf(options);
    std::vector<float> x, y;
    x.reserve(data.electrons.size());
    y.reserve(data.electrons.size());
    for (const Position& p : data.electrons) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    // The map's colour in each cell under a line decides whether the line
    // needs its halo there, as an equipotential's does.
    const bool overField = options.map == Map::Field && data.field.size() == data.fine.size();
    const std::vector<float>& shown = overField ? data.field : data.fine;
    const int palette = overField ? int(PaletteGrayScale) : options.palette;
    const auto needsHalo = [&](QPointF middle) {
        const int r = std::clamp(static_cast<int>(middle.x() / zoom), 0, kFineSide - 1);
        const int c = std::clamp(static_cast<int>(middle.y() / zoom), 0, kFineSide - 1);
        return TooDarkForTheLine(ValueColor(palette, shown[std::size_t(r) * kFineSide + c]).value_or(kUnpaintedColor));
    };
    QVector<QLineF> segments, haloed;
    for (const FieldLine& line : ComputeFieldLines(data.fine.data(), x, y)) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(line.points.size()));
        for (const FieldLinePoint& p : line.points) polygon << QPointF(p.x * zoom, p.y * zoom);
        const QPolygonF drawn = SimplifiedLine(polygon, std::max(kFieldLineLeastTolerance, kFieldLineTolerance * zoom));
        for (qsizetype k = 1; k < drawn.size(); ++k) {
            const QLineF segment(drawn[k - 1], drawn[k]);
            segments.append(segment);
            // The halo is decided half a cell's length at a time along the
            // segment, by the cell under each piece's middle (a long
            // straight run may pass from dark to light), each run of dark
            // pieces one haloed line.
            const int pieces = std::max(1, static_cast<int>(std::ceil(2.0 * segment.length() / zoom)));
            int runStart = -1;
            for (int piece = 0; piece <= pieces; ++piece) {
                const bool dark = piece < pieces && needsHalo(segment.pointAt((piece + 0.5) / pieces));
                if (dark && runStart < 0) runStart = piece;
                if (!dark && runStart >= 0) {
                    haloed.append(
                        QLineF(segment.pointAt(double(runStart) / pieces), segment.pointAt(double(piece) / pieces)));
                    runStart = -1;
                }
            }
        }
    }
    // Separate square-capped segments without antialiasing, as the
    // equipotentials are drawn (the raster engine's fast path); every halo
    // under every line, so no halo covers a line it crosses.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double width = std::max(1.0, kFieldLineWidth * zoom);
    painter.setPen(QPen(HaloColor(), width + 2.0 * std::max(1.0, kHaloWidth * zoom), Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(haloed);
    painter.setPen(QPen(ContourColor(), width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(segments);
    painter.restore();
}

}  // namespace MapPicture
