// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/MapDescription.h"

#include <QLocale>
#include <algorithm>

// Turns the grids behind a map into one translated sentence for a screen reader. StateOf reduces
// them to a range and flags, and Describe words that state without seeing the data. The charges
// map takes neither branch of StateOf, so its range stays 0 and computed stays false; Describe
// returns before reading either.
MapState MapDescription::StateOf(const MapPicture::Data& data, MapPicture::Map map, int electrons,
                                 std::optional<double> fieldStrength, bool stale) {
    MapState state;
    state.map = map;
    state.electrons = electrons;
    state.stale = stale;
    // An empty grid has no extremes to dereference, so it leaves the range at 0 and computed
    // false.
    if (map == MapPicture::Map::Potential && !data.fine.empty()) {
        const auto [low, high] = std::minmax_element(data.fine.begin(), data.fine.end());
        state.low = *low;
        state.high = *high;
        state.computed = true;
    } else if (map == MapPicture::Map::Field && !data.field.empty()) {
        // The field map holds |F| divided by its largest value: 0 to 1 once computed.
        const float largest = *std::max_element(data.field.begin(), data.field.end());
        // A field of zeros counts as not computed. Otherwise a largest value of 1.0 and a strength
        // of 0.02 give a high of 0.02; the caller's strength goes before the data's.
        state.computed = largest > 0.0f;
        if (state.computed) state.high = largest * fieldStrength.value_or(data.fieldStrength);
    }
    return state;
}

QString MapDescription::Describe(const MapState& state) {
    const QLocale locale;
    const QString electrons = state.electrons == 1 ? tr("1 electron") : tr("%L1 electrons").arg(state.electrons);
    if (state.map == MapPicture::Map::Charges)
        return tr("The electrons as white dots in the square, 202 units across; %1.").arg(electrons);
    QString what;
    if (state.map == MapPicture::Map::Potential) {
        what = tr("Potential energy U of a test electron, from %1 to %2; %3")
                   .arg(locale.toString(state.low, 'f', 4), locale.toString(state.high, 'f', 4), electrons);
    } else if (!state.computed) {
        what = tr("Force on a test electron, |F|: not computed yet; %1").arg(electrons);
    } else {
        what = tr("Force on a test electron, |F|, from 0 to %1 per unit; %2")
                   .arg(locale.toString(state.high, 'g', 3), electrons);
    }
    const QString when = state.stale ? tr("computed for an earlier arrangement of the charges") : tr("up to date");
    return tr("%1; %2.").arg(what, when);
}
