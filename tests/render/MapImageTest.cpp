// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QImage>

#include "core/display/Palette.h"
#include "core/field/FineGrid.h"
#include "core/field/Grid.h"
#include "render/MapData.h"
#include "render/MapImage.h"

namespace {

constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// The charges map of the first `count` of these positions.
std::vector<MapPicture::Position> ChargesOf(const std::vector<float>& x, const std::vector<float>& y, int count) {
    return MapPicture::DataOf(MapPicture::Map::Charges, {.x = x.data(), .y = y.data(), .count = count}).electrons;
}

void ExpectPictureFormat(const QImage& image) {
    EXPECT_EQ(image.width(), MapImage::kSide);
    EXPECT_EQ(image.height(), MapImage::kSide);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
}

// The electron at (57.9, 100.2) is drawn at pixel (57, 100): a white dot nine
// pixels across, symmetric about that pixel, on blue.
TEST(ChargesImage, DotAroundTheTruncatedPosition) {
    const QImage image = MapImage::ChargesImage(ChargesOf({57.9f}, {100.2f}, 1));
    ExpectPictureFormat(image);
    const int cx = 57, cy = 100;
    for (int d = -4; d <= 4; ++d) {
        EXPECT_EQ(image.pixel(cx + d, cy), kWhite) << d;
        EXPECT_EQ(image.pixel(cx, cy + d), kWhite) << d;
    }
    for (int d : {-5, 5}) {
        EXPECT_EQ(image.pixel(cx + d, cy), kBlue) << d;
        EXPECT_EQ(image.pixel(cx, cy + d), kBlue) << d;
    }
    EXPECT_EQ(image.pixel(cx + 4, cy + 4), kBlue);  // a disc, not a square
    for (int dx = 0; dx <= 6; ++dx) {
        for (int dy = 0; dy <= 6; ++dy) {
            const QRgb p = image.pixel(cx + dx, cy + dy);
            ASSERT_EQ(image.pixel(cx - dx, cy + dy), p) << dx << ", " << dy;
            ASSERT_EQ(image.pixel(cx + dx, cy - dy), p) << dx << ", " << dy;
            ASSERT_EQ(image.pixel(cx + dy, cy + dx), p) << dx << ", " << dy;
        }
    }
    EXPECT_EQ(image.pixel(0, 0), kBlue);
    EXPECT_EQ(image.pixel(201, 201), kBlue);
}

int WhitePixels(const QImage& image) {
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) white += image.pixel(x, y) == kWhite;
    return white;
}

// The count in use decides how many are drawn; a dot near a wall moves in
// just far enough to show whole (61 pixels, as in the middle), covering
// the electron's own pixel.
TEST(ChargesImage, DrawsTheSettingsCountWholeAtTheWalls) {
    const int whole = WhitePixels(MapImage::ChargesImage(ChargesOf({100.0f}, {100.0f}, 1)));
    EXPECT_EQ(whole, 61);
    struct Near {
        float x, y;
    };
    for (const Near e : {Near{1.0f, 1.0f}, Near{201.5f, 120.0f}, Near{60.0f, 0.2f}, Near{3.0f, 200.9f}}) {
        const QImage one = MapImage::ChargesImage(ChargesOf({e.x}, {e.y}, 1));
        EXPECT_EQ(WhitePixels(one), whole) << e.x << ", " << e.y;
        EXPECT_EQ(one.pixel(int(e.x), int(e.y)), kWhite) << e.x << ", " << e.y;
    }
    // The third position is beyond the count.
    const QImage image = MapImage::ChargesImage(ChargesOf({1.0f, 201.5f, 100.0f}, {1.0f, 120.0f, 100.0f}, 2));
    EXPECT_EQ(WhitePixels(image), 2 * whole);
    EXPECT_EQ(image.pixel(0, 4), kWhite);
    EXPECT_EQ(image.pixel(0, 0), kBlue);  // the dot's own corner
    EXPECT_EQ(image.pixel(193, 120), kWhite);
    EXPECT_EQ(image.pixel(100, 100), kBlue);
}

// Grid element x * 202 + y is pixel (x, y), not (y, x).
TEST(PotentialImage, GridElementLandsAtItsPixel) {
    std::vector<float> grid(kFineCells, 0.0f);
    grid[10 * kFineSide + 20] = 1.0f;  // level 250
    const QImage image = MapImage::PotentialImage(grid.data(), PaletteSpectrum);
    ExpectPictureFormat(image);
    EXPECT_EQ(image.pixel(10, 20), qRgb(255, 255, 37));
    EXPECT_EQ(image.pixel(20, 10), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
}

TEST(PotentialImage, EarthAboveItsRangeShowsTheUnpaintedColour) {
    std::vector<float> grid(kFineCells, 2.0f);
    const QImage image = MapImage::PotentialImage(grid.data(), PaletteEarth);
    EXPECT_EQ(image.pixel(100, 100), qRgb(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue));
}

// A computed field is 0 on its border, so the map has a black frame one
// pixel wide; it is always gray.
TEST(FieldImage, GrayWithABlackFrame) {
    std::vector<float> fine(kFineCells), field(kFineCells);
    for (int r = 0; r < kFineSide; ++r) {
        for (int c = 0; c < kFineSide; ++c) fine[r * kFineSide + c] = 0.001f * r * c;
    }
    ComputeField(fine.data(), field.data());
    const QImage image = MapImage::FieldImage(field.data());
    ExpectPictureFormat(image);
    for (int t = 0; t < kFineSide; ++t) {
        ASSERT_EQ(image.pixel(0, t), kBlack) << t;
        ASSERT_EQ(image.pixel(201, t), kBlack) << t;
        ASSERT_EQ(image.pixel(t, 0), kBlack) << t;
        ASSERT_EQ(image.pixel(t, 201), kBlack) << t;
    }
    EXPECT_EQ(image.pixel(200, 200), qRgb(250, 250, 250));  // the strongest field, level 250
    const QRgb inside = image.pixel(100, 50);
    EXPECT_EQ(qRed(inside), qGreen(inside));
    EXPECT_EQ(qGreen(inside), qBlue(inside));
    EXPECT_GT(qRed(inside), 0);
}

}  // namespace
