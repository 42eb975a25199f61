// SPDX-License-Identifier: GPL-3.0-or-later
// The error and residual maps as pictures: the map in their colours at any
// zoom, their legends' bars coloured as the map colours a value, and an error
// map without a grid saying so rather than drawing a potential.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QImage>

#include "core/display/LabColours.h"
#include "core/field/Grid.h"
#include "render/MapPicture.h"

namespace {

using MapPicture::Map;

// A saddle of error, +0.02 at the left edge's middle to -0.02 at the top's,
// and a residual falling by a decade every 16 cells across.
MapPicture::Data LabData(Map map) {
    MapPicture::Data data;
    data.coarse.resize(kCoarseCells);
    for (int i = 0; i < kCoarseSide; ++i)
        for (int j = 0; j < kCoarseSide; ++j)
            data.coarse[i * kCoarseSide + j] =
                map == Map::Error ? 0.02 * std::cos(M_PI * i / 100.0) * std::cos(M_PI * (j - 50) / 100.0)
                                  : 1e-2 * std::pow(10.0, -i / 16.0);
    return data;
}

QRgb Colour(const Rgb& c) { return qRgb(c.red, c.green, c.blue); }

double Largest(const MapPicture::Data& data) {
    double largest = 0.0;
    for (const double v : data.coarse) largest = std::max(largest, std::fabs(v));
    return largest;
}

struct Case {
    Map map;
    int zoom;
};

class LabPicture : public testing::TestWithParam<Case> {};

// Region block (2i, 2j) .. (2i + 2, 2j + 2) shows coarse cell (i, j) in its
// map's colour, scaled to the map's largest value.
TEST_P(LabPicture, CellsTakeTheirMapsColours) {
    const auto [map, zoom] = GetParam();
    const MapPicture::Data data = LabData(map);
    MapPicture::Options options;
    options.map = map;
    options.zoom = zoom;
    options.legend = true;
    const QImage image = MapPicture::Render(data, options);
    const double largest = Largest(data);
    for (const auto& [i, j] : {std::pair{0, 50}, std::pair{50, 0}, std::pair{30, 70}, std::pair{99, 2}}) {
        const double v = data.coarse[i * kCoarseSide + j];
        const Rgb want = map == Map::Error ? ErrorColour(v, largest) : ResidualColour(v, largest);
        EXPECT_EQ(image.pixel(2 * i * zoom + zoom / 2, 2 * j * zoom + zoom / 2), Colour(want)) << i << ", " << j;
    }
}

// The bar reads the map's scale: the error's top +largest (red), middle 0
// (white), bottom -largest (blue); the residual's top the largest, its bottom
// six decades below.
TEST_P(LabPicture, LegendBarColoursAsTheMap) {
    const auto [map, zoom] = GetParam();
    const MapPicture::Data data = LabData(map);
    MapPicture::Options options;
    options.map = map;
    options.zoom = zoom;
    options.legend = true;
    const QImage image = MapPicture::Render(data, options);
    const QRectF bar = MapPicture::LegendBar(options);
    const int x = static_cast<int>(bar.center().x());
    const double largest = Largest(data);
    const auto at = [&](double fraction) {  // 0 at the bottom
        return image.pixel(x, static_cast<int>(bar.bottom() - fraction * bar.height()));
    };
    // What the map gives the value the bar holds at that height; a row of
    // the bar spans a little of the range, so its colour is near, not equal.
    const auto expected = [&](double fraction) {
        return map == Map::Error ? ErrorColour(largest * (2.0 * fraction - 1.0), largest)
                                 : ResidualColour(largest * std::pow(10.0, 6.0 * (fraction - 1.0)), largest);
    };
    for (const double fraction : {0.03, 0.25, 0.5, 0.75, 0.97}) {
        const QRgb got = at(fraction);
        const Rgb want = expected(fraction);
        EXPECT_NEAR(qRed(got), want.red, 8) << fraction;
        EXPECT_NEAR(qGreen(got), want.green, 8) << fraction;
        EXPECT_NEAR(qBlue(got), want.blue, 8) << fraction;
    }
    // The ends are far apart: red over blue, bright over dark.
    const QRgb top = at(0.97), bottom = at(0.03);
    if (map == Map::Error) {
        EXPECT_GT(qRed(top), qBlue(top) + 80);
        EXPECT_GT(qBlue(bottom), qRed(bottom) + 80);
    } else {
        EXPECT_GT(qGray(top), qGray(bottom) + 100);
    }
}

INSTANTIATE_TEST_SUITE_P(MapsAndZooms, LabPicture,
                         testing::Values(Case{Map::Error, 1}, Case{Map::Error, 3}, Case{Map::Residual, 1},
                                         Case{Map::Residual, 2}));

// No grid to draw (no exact solution): a plain gray square with a notice,
// never the potential or an all-white "no error" map.
TEST(LabPictureWithoutGrid, ErrorMapSaysSo) {
    MapPicture::Data data;
    data.fine.assign(kFineCells, 0.5f);
    MapPicture::Options options;
    options.map = Map::Error;
    const QImage image = MapPicture::Render(data, options);
    EXPECT_EQ(image.pixel(2, 2), qRgb(230, 230, 230));
    EXPECT_EQ(image.pixel(199, 199), qRgb(230, 230, 230));
    int dark = 0;  // the notice's text
    for (int y = 0; y < kFineSide; ++y)
        for (int x = 0; x < kFineSide; ++x) dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
}

}  // namespace
