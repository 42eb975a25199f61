// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "render/MapPicture.h"

// What a map view tells a screen reader: which quantity it shows, over which
// range, for how many electrons, and whether it still belongs to them.
struct MapState {
    MapPicture::Map map = MapPicture::Map::Potential;
    double low = 0.0, high = 0.0;  // the range shown: U, or |F| per region unit
    bool computed = false;         // a field has been computed
    int electrons = 0;
    bool stale = false;
};

class MapDescription {
    Q_DECLARE_TR_FUNCTIONS(MapDescription)
public:
    // The state of a map drawn from the data; fieldStrength is |F| at the
    // field map's 1.0 as its legend gives it, where known.
    static MapState StateOf(const MapPicture::Data& data, MapPicture::Map map, int electrons,
                            std::optional<double> fieldStrength, bool stale);
    static QString Describe(const MapState& state);
};
