// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>
#include <vector>

#include "core/settings/Palettes.h"
#include "desktop/app/WindowTable.h"
#include "render/MapPicture.h"

// What the maps show beside their picture, as the View and Palette menus and
// clicks on a map set it.
struct MapOptions {
    // Whole-number zoom 1 to 4, or kZoomFit: the square fills its window.
    static constexpr int kZoomFit = 0;
    static constexpr int kZoomMax = 4;

    int palette = PaletteGrayScale;  // the potential map's
    int zoom = 1;
    bool legend = false;
    bool equipotentials = false;
    float contourSpacing = 0.1f;
    bool fieldArrows = false;  // on the potential and the field maps
    bool fieldLines = false;   // lines of force, on the potential and the field maps
    // The large readout that floats beside the probe over the potential and field maps.
    bool readout = false;
    static constexpr std::size_t kMaxPins = 8;
    std::vector<QPointF> pins;  // region units, oldest first, at most kMaxPins
    // What the potential window shows: the potential, its error or its residual.
    MapPicture::Map shown = MapPicture::Map::Potential;
};

// The one owner of the maps' options. Every change is announced; the menus'
// check marks and the open views follow the announcement.
class CMapOptionsHolder : public QObject {
    Q_OBJECT
public:
    // What a change touches: the palette colours only the potential map;
    // anything else may change every map and the frames' layout.
    enum class Change { Palette, Maps };

    const MapOptions& Value() const { return m_value; }

    void SetPalette(int palette);
    void SetZoom(int zoom);
    // Zoom In and Out step through the whole-number sizes; from Fit they start at 100%.
    void ZoomIn();
    void ZoomOut();
    void SetLegend(bool shown);
    void SetEquipotentials(bool shown);
    void SetContourSpacing(float spacing);
    void SetFieldArrows(bool shown);
    void SetFieldLines(bool shown);
    // Potential, Error or Residual (as ints of MapPicture::Map); any other value is ignored.
    void SetShown(int map);
    void SetReadout(bool shown);
    // A click on a pin removes that pin; elsewhere a pin goes there.
    void ClickPin(const QPointF& region);
    // A pin goes there; with kMaxPins down, the oldest makes way.
    void AddPin(const QPointF& region);
    // The pin nearest the place goes; none: nothing changes.
    void RemoveNearestPin(const QPointF& region);
    void ClearPins();
    // |F| at the field map's 1.0, kept from the potential the field was computed from.
    void SetFieldStrength(std::optional<double> strength);

    // What a map of the kind shows besides the map.
    MapPicture::Options PictureOptionsFor(WindowKind kind) const;

signals:
    void changed(CMapOptionsHolder::Change what);

private:
    MapOptions m_value;
    std::optional<double> m_fieldStrength;
};
