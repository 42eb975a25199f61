// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>
#include <string>

#include "core/display/Palette.h"
#include "render/MapPicture.h"

class QPainter;

// The parts of a map picture, for the files of the render layer.
namespace MapPicture::parts {

// The options' zoom within its range (1 for one that is not a number).
double ZoomOf(const Options& options);

// A legend is drawn beside the potential and the field maps only.
bool HasLegend(const Options& options);

// The legend strip's width at zoom 1, in picture pixels.
inline constexpr double kLegendWidth = 110.0;
// The smallest text of a picture, in pixels at zoom 1: 8 points at 96 pixels
// an inch, so the legend, the labels and the caption can be read at 100%.
inline constexpr double kSmallestText = 11.0;

// Whether a dark line beside a colour of the map needs its light halo: the
// colour's relative luminance (sRGB) is below 0.1, too dark for the line to
// stand out from it by 3:1.
bool TooDarkForTheLine(Rgb colour);
// A number the core wrote (C digits, "0.25", "1e-3") with the decimal sign
// of the default locale: the window's language, C for the command line,
// whose pictures stay as they always were.
QString LocaleNumber(const std::string& number);
QString LocaleNumber(const QString& number);

// The sans-serif font of every text, at a pixel size (at least 6).
QFont TextFont(double pixelSize, bool bold = false);

// A font of at most that size in which the text fits the width.
QFont FittedFont(QFont font, const QString& text, double width);

// Text with a halo of the other colour around it, readable on any map.
void HaloText(QPainter& painter, QPointF baseline, const QString& text, const QFont& font, QColor colour, QColor halo);

void PaintLegend(QPainter& painter, const Data& data, const Options& options, const QRectF& strip);
// Whether the legend strip holds the arrow key under its bar.
bool HasArrowKey(const Options& options);
void PaintArrowKey(QPainter& painter, const Data& data, const Options& options);
// The legend of the error map (diverging, symmetric about 0) and of the
// residual map (log scale, six decades), at the same place as the others.
void PaintLabLegend(QPainter& painter, const Data& data, const Options& options, const QRectF& strip);
void PaintContours(QPainter& painter, const float* fine, const Options& options);
void PaintArrows(QPainter& painter, const float* fine, const Options& options);
void PaintFieldLines(QPainter& painter, const Data& data, const Options& options);

// A line with the points dropped that lie within `tolerance` of the chord
// between the points kept; the ends stay.
QPolygonF SimplifiedLine(const QPolygonF& line, double tolerance);

// How arrows are drawn: lines and heads in `colour`, `width` wide, over a
// halo `halo` wider each side (none at 0).
struct ArrowInk {
    QColor colour, haloColour;
    double width = 1.0, halo = 0.0;
};
ArrowInk ArrowInkOf(const Options& options);  // the map's arrows
// An arrow in picture coordinates; a capped one has an open head.
struct ArrowShape {
    QPointF tail, head;
    bool capped = false;
};
void PaintArrowShapes(QPainter& painter, const std::vector<ArrowShape>& arrows, double zoom, const ArrowInk& ink);
void PaintPins(QPainter& painter, const Data& data, const Options& options);

}  // namespace MapPicture::parts
