// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "render/MapData.h"

class QPainter;

// A map as a picture: the map at a zoom, with its instruments. The windows,
// the desktop's picture export and the command line all draw through Paint,
// so an exported picture is what the window shows.
//
// Geometry: the map square sits at the picture's top left, zoom picture
// pixels per region unit. Region position (x, y) is picture point (x * zoom,
// y * zoom); fine cell (R, C) is the block from (R, C) to (R + 1, C + 1) of
// the region, so at an integer zoom K every cell is a crisp K x K block (and
// the electron dots grow with it). The legend strip lies to the right of the
// map, the caption line under both.
namespace MapPicture {

inline constexpr double kMinZoom = 0.25;
inline constexpr double kMaxZoom = 16.0;

struct Options {
    Map map = Map::Potential;
    int palette = 0;    // the potential map's palette
    double zoom = 1.0;  // picture pixels per region unit, kMinZoom to kMaxZoom
    // The colour bar beside the potential or the field map (none beside the
    // charges): the potential from 0 to the grid's largest value, the field
    // from 0 to its largest |F|.
    bool legend = false;
    double contourSpacing = 0.0;  // equipotentials over the potential map; 0: none
    bool arrows = false;          // F over the potential and the field maps
    bool fieldLines = false;      // lines of force over the potential and the field maps
    std::vector<QPointF> pins;    // region positions, marked 1, 2, ... on every map, with their values
    QString caption;              // one line under the picture; empty: none
    // A map computed for an earlier arrangement of the charges carries a dark
    // band across its top with this notice on it; empty: none.
    QString staleNotice;
    // |F| at the field map's 1.0, potential units per region unit, for the
    // field legend: keep FieldStrengthMaximum of the potential the field was
    // computed from. Unset: the data's own.
    std::optional<double> fieldStrength;

    friend bool operator==(const Options&, const Options&) = default;
};

struct Layout {
    QRectF map;      // the square
    QRectF legend;   // empty without a legend
    QRectF caption;  // empty without a caption
    QSize size;      // the whole picture
};

// Where the parts go. A caption needs the fonts of a running QGuiApplication.
Layout LayoutOf(const Options& options);

// The largest zoom at which the map (and its legend, when on) fits the area,
// keeping the square square; within kMinZoom to kMaxZoom.
double FitZoom(QSizeF area, const Options& options);

// The region position under a picture point, and back.
QPointF RegionAt(QPointF picturePoint, double zoom);
QPointF PictureAt(QPointF regionPosition, double zoom);

// The fine cell drawn at a device pixel along one axis, at deviceZoom device
// pixels per region unit: the cell under the pixel's top left corner, so at a
// whole-number zoom a pixel shows the cell its block belongs to.
int CellAtPixel(int devicePixel, double deviceZoom);

// The region position a probe reports for a picture point on a device of
// pixel ratio `ratio`: the point's own position, moved into the cell drawn at
// its pixel where that pixel straddles two cells, and cut to a tenth of a unit
// (never rounded up), so its whole part is the cell drawn and its one decimal
// shows as it is.
QPointF ProbePosition(QPointF picturePoint, double zoom, double ratio = 1.0);

// Paints the picture with its top left at the painter's origin, onto any
// device: a widget, a QImage, an SVG generator. Text (legend, labels,
// caption) needs a running QGuiApplication.
void Paint(QPainter& painter, const Data& data, const Options& options);

// The words beside pin `index` (from 0) at region position `pin`: its
// number and what the map shows there as the probe reads it (U on the
// potential map, |F| on the field map); the number alone elsewhere.
QString PinLabel(const Data& data, Map map, std::size_t index, QPointF pin);

// The picture as an opaque image of LayoutOf(options).size.
QImage Render(const Data& data, const Options& options);

// The picture encoded as a file's bytes; empty when encoding fails.
QByteArray Png(const Data& data, const Options& options);
QByteArray Svg(const Data& data, const Options& options);

// The colours of the instruments. Equipotentials and pins are dark, drawn
// over a light halo: whatever colour a palette gives the map beside them,
// one of the two stands out from it by a luminance contrast of at least
// 3:1; so are the arrows over the potential map. Over the gray field map
// the arrows are ArrowColor, which contrasts with every gray.
QColor ContourColor();
QColor HaloColor();
QColor ArrowColor();
QColor PinColor();

// What an error map without an exact solution shows in its place.
QString NoExactSolutionNotice();

// The legend's line on what the field means.
QString FieldNote();

// The colour bar inside a legend strip (for tests and for reading the
// legend's values off a picture). With arrows on, it makes room under it for
// the arrow key.
QRectF LegendBar(const Options& options);

// The legend's key to the arrows: an arrow drawn as long as the map draws an
// arrow of the stated |F| (the cap of the arrows' length rule), in picture
// coordinates, with its words; and beneath it the open-headed arrow of a
// capped one. None without arrows, a legend or a potential to draw them from.
struct ArrowKey {
    QPointF tail, head;  // the arrow of `strength`
    double strength = 0.0;
    QString text;                    // "0.005 per unit", the number in the user's form
    QPointF cappedTail, cappedHead;  // the arrow of a stronger force
    QString cappedText;              // "stronger"
};
std::optional<ArrowKey> ArrowKeyOf(const Data& data, const Options& options);

}  // namespace MapPicture
