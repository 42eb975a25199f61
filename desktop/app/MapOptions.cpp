// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/MapOptions.h"

#include <algorithm>
#include <cmath>

// Holds one MapOptions value and announces each stored change through changed, with the value
// written before the signal goes out, so a listener that calls Value or PictureOptionsFor reads
// the new state. The setters do not compare with the old value, so setting the same one again
// still announces. A palette change has its own kind; the other changes go out as Maps.
// PictureOptionsFor then picks from the stored value what one kind of window may draw.
void CMapOptionsHolder::SetPalette(int palette) {
    m_value.palette = palette;
    emit changed(Change::Palette);
}

void CMapOptionsHolder::SetZoom(int zoom) {
    // Out-of-range numbers are pulled in, not refused: 7 becomes 4, and -1 becomes 0, which is
    // kZoomFit.
    m_value.zoom = std::clamp(zoom, MapOptions::kZoomFit, MapOptions::kZoomMax);
    emit changed(Change::Maps);
}

void CMapOptionsHolder::ZoomIn() {
    const int zoom = m_value.zoom;
    SetZoom(zoom == MapOptions::kZoomFit ? 1 : std::min(zoom + 1, MapOptions::kZoomMax));
}

void CMapOptionsHolder::ZoomOut() {
    const int zoom = m_value.zoom;
    // The floor of 1 matters because 0 means Fit: from 100% a further step out stays at 1 and does
    // not turn into Fit.
    SetZoom(zoom == MapOptions::kZoomFit ? 1 : std::max(zoom - 1, 1));
}

void CMapOptionsHolder::SetLegend(bool shown) {
    m_value.legend = shown;
    emit changed(Change::Maps);
}

void CMapOptionsHolder::SetEquipotentials(bool shown) {
    m_value.equipotentials = shown;
    emit changed(Change::Maps);
}

void CMapOptionsHolder::SetContourSpacing(float spacing) {
    m_value.contourSpacing = spacing;
    emit changed(Change::Maps);
}

void CMapOptionsHolder::SetFieldArrows(bool shown) {
    m_value.fieldArrows = shown;
    emit changed(Change::Maps);
}

void CMapOptionsHolder::SetFieldLines(bool shown) {
    m_value.fieldLines = shown;
    emit changed(Change::Maps);
}

void CMapOptionsHolder::SetShown(int map) {
    const auto shown = static_cast<MapPicture::Map>(map);
    // The cast accepts any int, so the value is checked before it is stored; a refused one
    // announces nothing.
    if (shown != MapPicture::Map::Potential && shown != MapPicture::Map::Error && shown != MapPicture::Map::Residual)
        return;
    m_value.shown = shown;
    emit changed(Change::Maps);
}

void CMapOptionsHolder::SetReadout(bool shown) {
    m_value.readout = shown;
    emit changed(Change::Maps);
}

namespace {

double DistanceBetween(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

}  // namespace

void CMapOptionsHolder::ClickPin(const QPointF& region) {
    // A click within a pin's ring (3.5 units drawn) is a click on it; of two
    // overlapping pins the nearer goes.
    constexpr double kPinRadius = 3.0;
    std::vector<QPointF>& pins = m_value.pins;
    // On equal distances min_element keeps the first, so the older pin is taken. With no pins it
    // returns end, which must be ruled out before it is dereferenced.
    const auto nearest = std::min_element(pins.begin(), pins.end(), [&](const QPointF& a, const QPointF& b) {
        return DistanceBetween(a, region) < DistanceBetween(b, region);
    });
    if (nearest != pins.end() && DistanceBetween(*nearest, region) <= kPinRadius) {
        pins.erase(nearest);
        emit changed(Change::Maps);
        return;
    }
    AddPin(region);
}

void CMapOptionsHolder::AddPin(const QPointF& region) {
    std::vector<QPointF>& pins = m_value.pins;
    // Room is made before the new pin goes in: with 8 pins, the range up to end - 7 holds just the
    // oldest, so 7 stay and the push makes 8 again.
    if (pins.size() >= MapOptions::kMaxPins) pins.erase(pins.begin(), pins.end() - (MapOptions::kMaxPins - 1));
    pins.push_back(region);
    emit changed(Change::Maps);
}

void CMapOptionsHolder::RemoveNearestPin(const QPointF& region) {
    std::vector<QPointF>& pins = m_value.pins;
    const auto nearest = std::min_element(pins.begin(), pins.end(), [&](const QPointF& a, const QPointF& b) {
        return DistanceBetween(a, region) < DistanceBetween(b, region);
    });
    if (nearest == pins.end()) return;
    pins.erase(nearest);
    emit changed(Change::Maps);
}

void CMapOptionsHolder::ClearPins() {
    if (m_value.pins.empty()) return;
    m_value.pins.clear();
    emit changed(Change::Maps);
}

void CMapOptionsHolder::SetFieldStrength(std::optional<double> strength) {
    // Kept beside m_value, so Value() does not show it; it reaches a map through PictureOptionsFor
    // alone.
    m_fieldStrength = strength;
    emit changed(Change::Maps);
}

MapPicture::Options CMapOptionsHolder::PictureOptionsFor(WindowKind kind) const {
    MapPicture::Options options;
    options.palette = m_value.palette;
    options.pins = m_value.pins;
    // The charges map gets the palette and pins; the remaining fields keep the defaults of
    // MapPicture::Options.
    if (kind == WindowKind::Charges) return options;
    options.legend = m_value.legend;
    // The spacing is also the switch: with equipotentials off it is not passed on, though the
    // holder remembers it.
    if (kind == WindowKind::Potential && m_value.equipotentials) options.contourSpacing = m_value.contourSpacing;
    // One item draws the arrows on both maps, so they cross the
    // equipotentials on the potential map.
    options.arrows = m_value.fieldArrows;
    options.fieldLines = m_value.fieldLines;
    if (kind == WindowKind::Field) options.fieldStrength = m_fieldStrength;
    return options;
}
