// SPDX-License-Identifier: GPL-3.0-or-later
// Pins carry their values on the map: the number and what the map shows
// there, the probe's figures, drawn beside every pin.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QImage>
#include <QRect>

#include "core/field/FineGrid.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "render/MapPicture.h"
#include "tests/render/MapTestData.h"

namespace {

using MapPicture::Map;
using MapPicture::Options;

// U = 1 - x / 200: the same U down every column, |F| = 0.005 everywhere inside.
MapPicture::Data RampData() {
    return DataOfPotential([](int r, int) { return 1.0 - r / 200.0; });
}

Options At(Map map, double zoom) {
    Options o;
    o.map = map;
    o.zoom = zoom;
    return o;
}

// Pixels that differ between two pictures of one size inside a box.
int DifferingPixels(const QImage& a, const QImage& b, const QRect& box) {
    int n = 0;
    const QRect inside = box.intersected(a.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

// The label is the pin's number and the probe's reading of the map there,
// to the probe's places.
TEST(MapPins, TheLabelIsTheNumberAndTheProbesValue) {
    const MapPicture::Data ramp = RampData();
    const QPointF pin(60.4, 40.0);
    const ProbeReading reading = ProbeAt(ramp.fine.data(), pin.x(), pin.y());
    EXPECT_EQ(MapPicture::PinLabel(ramp, Map::Potential, 0, pin), QStringLiteral("1: U 0.7000"));
    EXPECT_EQ(MapPicture::PinLabel(ramp, Map::Potential, 0, pin),
              QStringLiteral("1: U ") + QString::number(double(reading.potential), 'f', 4));
    EXPECT_EQ(MapPicture::PinLabel(ramp, Map::Field, 6, pin), QStringLiteral("7: |F| 0.005"));
    EXPECT_EQ(MapPicture::PinLabel(ramp, Map::Charges, 2, pin), QStringLiteral("3"));
    MapPicture::Data none;
    EXPECT_EQ(MapPicture::PinLabel(none, Map::Potential, 1, pin), QStringLiteral("2"));
}

// All eight pins are drawn, each with its value text beside it: the
// picture with the pins differs from the one without well to the right of
// each ring, where a number alone would not reach.
TEST(MapPins, EightPinsEachWithItsValueDrawn) {
    const MapPicture::Data ramp = RampData();
    for (Map map : {Map::Potential, Map::Field}) {
        Options bare = At(map, 3.0);
        Options pinned = bare;
        for (int k = 0; k < 8; ++k) pinned.pins.push_back(QPointF(20.0, 20.0 + 22.0 * k));
        const QImage without = MapPicture::Render(ramp, bare);
        const QImage with = MapPicture::Render(ramp, pinned);
        for (const QPointF& pin : pinned.pins) {
            const QPoint at = MapPicture::PictureAt(pin, 3.0).toPoint();
            EXPECT_EQ(with.pixel(at), MapPicture::PinColor().rgb()) << int(map);
            // Past the ring and a digit: the value's text.
            const QRect value(at.x() + 40, at.y() - 40, 80, 40);
            EXPECT_GT(DifferingPixels(with, without, value), 40) << int(map) << " pin at " << pin.y();
        }
    }
}

// A pin by the right edge writes its value on its left, inside the square.
TEST(MapPins, AValueByTheEdgeTurnsInside) {
    const MapPicture::Data ramp = RampData();
    Options bare = At(Map::Potential, 2.0);
    Options pinned = bare;
    pinned.pins = {QPointF(198.0, 100.0)};
    const QImage without = MapPicture::Render(ramp, bare);
    const QImage with = MapPicture::Render(ramp, pinned);
    const QPoint at = MapPicture::PictureAt(pinned.pins[0], 2.0).toPoint();
    EXPECT_GT(DifferingPixels(with, without, QRect(at.x() - 60, at.y() - 30, 40, 30)), 30);
}
