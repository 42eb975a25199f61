// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "core/display/Palette.h"
#include "core/field/ExactSolution.h"
#include "core/field/FieldArrows.h"
#include "core/field/FieldLines.h"
#include "core/field/FineGrid.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "core/field/Relaxation.h"
#include "render/MapImage.h"
#include "render/MapPicture.h"
#include "tests/render/MapTestData.h"

namespace {

using MapPicture::Map;
using MapPicture::Options;

// A cone of potential, 1 at cell (101, 101) and falling by 0.004 a region
// unit, its field, and three electrons: what every map is drawn from.
MapPicture::Data ConeData() {
    MapPicture::Data data = ConePotential();
    data.electrons = {{101.2f, 101.7f}, {40.0f, 150.0f}, {170.9f, 20.0f}};
    return data;
}

// Legend, contours, arrows, pins and caption keep their defaults. The tests rely on those being
// off and switch on just the part they examine.
Options MapOptions(Map map, int palette, double zoom) {
    Options o;
    o.map = map;
    o.palette = palette;
    o.zoom = zoom;
    return o;
}

// Every pixel k times in each direction.
QImage Repeated(const QImage& image, int k) {
    // QImage equality also compares size and format, so the enlarged copy has to be RGB32 like the
    // rendered picture.
    QImage big(image.width() * k, image.height() * k, QImage::Format_RGB32);
    // Integer division picks the source pixel: with k = 3, columns 3, 4 and 5 all read column 1.
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) big.setPixel(x, y, image.pixel(x / k, y / k));
    return big;
}

// Brings an image to the format of the rendered pictures, since two QImages with equal colours but
// different formats compare as unequal.
QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

struct MapCase {
    const char* name;
    Map map;
    int palette;
};

// The palette matters only for the potential; the charges and field images are made without one,
// so their 0 is just a filler. The names become part of the test names, so they must be unique and
// free of spaces.
const MapCase kMaps[] = {
    {"Charges", Map::Charges, 0},
    {"PotentialSpectrum", Map::Potential, PaletteSpectrum},
    {"PotentialViridis", Map::Potential, PaletteViridis},
    {"Field", Map::Field, 0},
};

class EveryMap : public testing::TestWithParam<MapCase> {};

// Zoom makes crisp blocks: the picture at 200% (300%) is the 100% picture with
// every pixel doubled (tripled), electron dots included.
TEST_P(EveryMap, AZoomedPictureIsThePictureInBlocks) {
    const MapPicture::Data cone = ConeData();
    const QImage once = MapPicture::Render(cone, MapOptions(GetParam().map, GetParam().palette, 1.0));
    for (int k : {2, 3}) {
        const QImage zoomed = MapPicture::Render(cone, MapOptions(GetParam().map, GetParam().palette, k));
        ASSERT_EQ(zoomed.size(), QSize(202 * k, 202 * k));
        EXPECT_TRUE(zoomed == Repeated(once, k)) << GetParam().name << " at " << k;
    }
}

// At 100% and without instruments the picture is the map the windows showed
// before there were instruments.
TEST_P(EveryMap, AtOneHundredPercentThePictureIsTheMap) {
    const MapPicture::Data cone = ConeData();
    const Options o = MapOptions(GetParam().map, GetParam().palette, 1.0);
    const QImage map = o.map == Map::Charges     ? MapImage::ChargesImage(cone.electrons)
                       : o.map == Map::Potential ? MapImage::PotentialImage(cone.fine.data(), o.palette)
                                                 : MapImage::FieldImage(cone.field.data());
    EXPECT_TRUE(MapPicture::Render(cone, o) == Rgb32(map)) << GetParam().name;
}

// The legend lies beside the map and leaves the map's pixels alone.
TEST_P(EveryMap, TheLegendStaysBesideTheMap) {
    const MapPicture::Data cone = ConeData();
    Options o = MapOptions(GetParam().map, GetParam().palette, 2.0);
    const QImage bare = MapPicture::Render(cone, o);
    o.legend = true;
    const QImage withLegend = MapPicture::Render(cone, o);
    const bool hasLegend = GetParam().map != Map::Charges;
    EXPECT_EQ(withLegend.size(), QSize(hasLegend ? 404 + 220 : 404, 404)) << GetParam().name;
    EXPECT_TRUE(withLegend.copy(0, 0, 404, 404) == bare) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::ValuesIn(kMaps),
                         [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

TEST(MapPictureLayout, SizesFollowTheZoomAndTheParts) {
    Options o = MapOptions(Map::Potential, 0, 2.0);
    EXPECT_EQ(MapPicture::LayoutOf(o).size, QSize(404, 404));
    o.legend = true;
    const MapPicture::Layout withLegend = MapPicture::LayoutOf(o);
    EXPECT_EQ(withLegend.size, QSize(624, 404));
    EXPECT_EQ(withLegend.map, QRectF(0, 0, 404, 404));
    EXPECT_EQ(withLegend.legend, QRectF(404, 0, 220, 404));
    o.caption = QStringLiteral("9 electrons");
    const MapPicture::Layout withCaption = MapPicture::LayoutOf(o);
    EXPECT_EQ(withCaption.size, QSize(624, 404 + 28));
    EXPECT_EQ(withCaption.caption, QRectF(0, 404, 624, 28));
    o.caption = QStringLiteral("9 electrons, walls T 10 B 10 L 10 R 10, Direct+SOR, 155 steps, mean change 0.000498 ") +
                QStringLiteral("and more words to wrap");
    const MapPicture::Layout wrapped = MapPicture::LayoutOf(o);
    EXPECT_EQ(wrapped.size.width(), 624) << "a long caption keeps to the picture's width";
    EXPECT_GT(wrapped.caption.height(), 28) << "and wraps onto further lines";
    EXPECT_EQ(MapPicture::LayoutOf(MapOptions(Map::Charges, 0, 4.0)).size, QSize(808, 808));
    // Out-of-range zooms are held to the range.
    EXPECT_EQ(MapPicture::LayoutOf(MapOptions(Map::Field, 0, 100.0)).size, QSize(3232, 3232));
    EXPECT_EQ(MapPicture::LayoutOf(MapOptions(Map::Field, 0, std::nan(""))).size, QSize(202, 202));
}

TEST(MapPictureLayout, FitAndPositions) {
    Options o = MapOptions(Map::Potential, 0, 1.0);
    EXPECT_DOUBLE_EQ(MapPicture::FitZoom(QSizeF(500, 400), o), 400.0 / 202.0);
    o.legend = true;
    EXPECT_DOUBLE_EQ(MapPicture::FitZoom(QSizeF(500, 400), o), 500.0 / 312.0);
    EXPECT_DOUBLE_EQ(MapPicture::FitZoom(QSizeF(10, 10), o), MapPicture::kMinZoom);
    EXPECT_DOUBLE_EQ(MapPicture::FitZoom(QSizeF(1e5, 1e5), o), MapPicture::kMaxZoom);
    EXPECT_EQ(MapPicture::RegionAt(QPointF(101.0, 50.0), 2.0), QPointF(50.5, 25.0));
    EXPECT_EQ(MapPicture::PictureAt(QPointF(50.5, 25.0), 2.0), QPointF(101.0, 50.0));
}

// The colour bar shows, row by row, the colour the map gives the value of
// that row, from 0 at the bottom to the grid's largest value at the top.
TEST(MapPictureLegend, TheBarHoldsThePalettesColours) {
    const MapPicture::Data cone = ConeData();
    for (int palette : {PaletteRadioactive, PaletteCividis}) {
        Options o = MapOptions(Map::Potential, palette, 1.0);
        o.legend = true;
        const QImage picture = MapPicture::Render(cone, o);
        const QRectF bar = MapPicture::LegendBar(o);
        ASSERT_EQ(bar, QRectF(220, 27, 12, 167));
        const int x = static_cast<int>(bar.center().x());
        for (int row = 2; row < 165; ++row) {
            const double value = 1.0 * (167 - 0.5 - row) / 167;  // the cone's top is 1
            const Rgb c = ValueColor(palette, static_cast<float>(value)).value_or(kUnpaintedColor);
            ASSERT_EQ(picture.pixel(x, 27 + row), qRgb(c.red, c.green, c.blue)) << palette << " row " << row;
        }
    }
}

// Equipotentials over the cone: the lines of 0.9, 0.8 and 0.7 run all the way
// round their circles, dark; on the light grays of those values they need no
// halo, on Gray Inverse's dark ones each has its white halo.
TEST(MapPictureContours, CirclesOverARadialPotential) {
    const MapPicture::Data cone = ConeData();
    Options o = MapOptions(Map::Potential, PaletteGrayScale, 2.0);
    const auto dark = [](QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; };
    const auto white = [](QRgb p) { return p == qRgb(255, 255, 255); };
    const QImage bare = MapPicture::Render(cone, o);
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            ASSERT_FALSE(dark(bare.pixel(x, y)) || white(bare.pixel(x, y))) << "the cone's grays lie between";
    o.contourSpacing = 0.1;
    const QImage picture = MapPicture::Render(cone, o);
    o.palette = PaletteGrayScaleInverse;
    const QImage inverse = MapPicture::Render(cone, o);
    const double centre = (101 + 0.5) * 2.0;
    // Whether a pixel near the circle's point (its value label, drawn on the
    // line with a halo, may hide the line's own pixels) is as asked.
    const auto near = [&](const QImage& image, double level, int degrees, const auto& is) {
        const double radius = (1.0 - level) / 0.004 * 2.0;
        const double a = degrees * 3.14159265358979323846 / 180.0;
        const int x0 = static_cast<int>(centre + radius * std::cos(a));
        const int y0 = static_cast<int>(centre + radius * std::sin(a));
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (is(image.pixel(x0 + dx, y0 + dy))) return true;
        return false;
    };
    for (const double level : {0.9, 0.8, 0.7}) {
        for (int degrees = 0; degrees < 360; degrees += 10) {
            EXPECT_TRUE(near(picture, level, degrees, dark)) << "level " << level << " at " << degrees << " degrees";
            EXPECT_TRUE(near(inverse, level, degrees, white)) << "halo at " << level << ", " << degrees << " degrees";
        }
    }
    EXPECT_EQ(MapPicture::ContourColor(), QColor(0, 0, 0));
    EXPECT_EQ(MapPicture::HaloColor(), QColor(255, 255, 255));
}

// The values on the equipotentials are text, not outlines: an SVG names
// them in its text elements, where a search or a screen reader finds them.
// They are at least 8 points high at 100% (10.7 picture pixels, at 96 to
// the inch) and grow with the zoom.
TEST(MapPictureContours, TheirValuesAreTextInAnSvg) {
    const MapPicture::Data cone = ConeData();
    for (const double zoom : {1.0, 3.0}) {
        Options o = MapOptions(Map::Potential, PaletteGrayScale, zoom);
        o.contourSpacing = 0.1;
        QXmlStreamReader xml(MapPicture::Svg(cone, o));
        QStringList texts;
        double smallest = 1e9;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
            smallest = std::min(smallest, xml.attributes().value(QLatin1String("font-size")).toDouble());
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        for (const char* value : {"0.9", "0.8", "0.7"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(value)))
                << value << " at " << zoom << " in " << texts.join(u' ').toStdString();
        EXPECT_GE(smallest, 8.0 * 96.0 / 72.0 * zoom) << zoom;
    }
}

// Every text of a picture, legend, labels, pins and caption alike, is at
// least 8 points at 100% (at 96 pixels an inch) and grows with the zoom, so a
// class can read it.
TEST(MapPictureText, NoTextIsSmallerThanEightPoints) {
    const MapPicture::Data cone = ConeData();
    for (const Map map : {Map::Potential, Map::Field}) {
        for (const double zoom : {1.0, 2.0}) {
            Options o = MapOptions(map, PaletteGrayScale, zoom);
            o.legend = true;
            o.contourSpacing = map == Map::Potential ? 0.1 : 0.0;
            o.pins = {QPointF(50.0, 50.0), QPointF(150.0, 120.0)};
            o.caption = QStringLiteral("9 electrons, walls T 10 B 10 L 10 R 10, Jacobi (Direct+SOR), 155 steps");
            o.staleNotice = QStringLiteral("Computed for an earlier arrangement of the charges");
            QXmlStreamReader xml(MapPicture::Svg(cone, o));
            int texts = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
                const double size = xml.attributes().value(QLatin1String("font-size")).toDouble();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                EXPECT_GE(size, 8.0 * 96.0 / 72.0 * zoom - 1e-9) << text.toStdString() << " at " << zoom;
                ++texts;
            }
            ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
            EXPECT_GT(texts, 4) << "legend, values, pins and caption are text";
        }
    }
}

// A peak of potential whose force spans decades: the arrows beside it are
// capped, those far out are not.
MapPicture::Data PeakData() {
    return DataOfPotential(
        [](int r, int c) { return 1.0 / (1.0 + 0.01 * std::pow(std::hypot(r - 100.0, c - 100.0), 3.0)); });
}

struct ArrowCase {
    const char* name;
    Map map;
    int palette;
    QRgb ink;
    bool halo;  // a light halo around the dark arrow
};

const ArrowCase kArrowMaps[] = {
    {"PotentialGray", Map::Potential, PaletteGrayScale, qRgb(0, 0, 0), true},
    {"PotentialInverse", Map::Potential, PaletteGrayScaleInverse, qRgb(0, 0, 0), true},
    {"PotentialSpectrum", Map::Potential, PaletteSpectrum, qRgb(0, 0, 0), true},
    {"PotentialViridis", Map::Potential, PaletteViridis, qRgb(0, 0, 0), true},
    {"Field", Map::Field, 0, qRgb(255, 0, 0), false},
};

// The pixel at a region position of a picture at a zoom.
QRgb PixelAt(const QImage& picture, double x, double y, double zoom) {
    return picture.pixel(static_cast<int>(x * zoom), static_cast<int>(y * zoom));
}

// The arrows go on the potential map too, dark over a light halo whatever
// the palette, and red alone on the gray field map: every arrow's middle is
// drawn in its ink, and beside the potential map's a halo keeps it apart
// from the map.
TEST(MapPictureArrows, DrawnOverThePotentialAndFieldMapsWhenAsked) {
    const MapPicture::Data cone = ConeData();
    constexpr double kZoom = 4.0;
    const FieldArrows field = ComputeFieldArrows(cone.fine.data());
    ASSERT_GT(field.arrows.size(), 100u);
    EXPECT_EQ(MapPicture::ContourColor().rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(MapPicture::ArrowColor().rgb(), qRgb(255, 0, 0));
    for (const ArrowCase& m : kArrowMaps) {
        Options o = MapOptions(m.map, m.palette, kZoom);
        const QImage without = MapPicture::Render(cone, o);
        o.arrows = true;
        const QImage with = MapPicture::Render(cone, o);
        for (const FieldArrow& a : field.arrows) {
            ASSERT_EQ(PixelAt(with, a.centreX, a.centreY, kZoom), m.ink) << m.name << " at " << a.centreX;
            // Across the line, just beyond its edge.
            const double length = std::hypot(a.headX - a.tailX, a.headY - a.tailY);
            const double nx = -(a.headY - a.tailY) / length, ny = (a.headX - a.tailX) / length;
            const double off = (m.halo ? 3.2 : 4.2) / kZoom;
            const QRgb beside = PixelAt(with, a.centreX + nx * off, a.centreY + ny * off, kZoom);
            if (m.halo) {
                ASSERT_GT(qGray(beside), 220) << m.name << " at " << a.centreX;
            } else {
                ASSERT_EQ(beside, PixelAt(without, a.centreX + nx * off, a.centreY + ny * off, kZoom)) << m.name;
            }
        }
    }
    // The charges map has no arrows.
    Options charges = MapOptions(Map::Charges, 0, 2.0);
    const QImage without = MapPicture::Render(cone, charges);
    charges.arrows = true;
    EXPECT_TRUE(MapPicture::Render(cone, charges) == without);
}

// A capped arrow has an open head, the halo's colour inside its outline; an
// arrow within the cap a filled one.
TEST(MapPictureArrows, CappedArrowsHaveOpenHeads) {
    const MapPicture::Data peak = PeakData();
    constexpr double kZoom = 8.0;
    const FieldArrows field = ComputeFieldArrows(peak.fine.data());
    for (const ArrowCase& m : {kArrowMaps[0], kArrowMaps[4]}) {
        Options o = MapOptions(m.map, m.palette, kZoom);
        o.arrows = true;
        const QImage picture = MapPicture::Render(peak, o);
        int capped = 0, filled = 0;
        for (const FieldArrow& a : field.arrows) {
            const double length = std::hypot(a.headX - a.tailX, a.headY - a.tailY);
            if (length < 0.3 * field.capLength) continue;  // a head too small to look into
            // The head's centroid: two thirds of the barb back from its point.
            const double barb = std::min(0.35 * length, 3.5);
            const double cx = a.headX - (a.headX - a.tailX) / length * barb * 2.0 / 3.0;
            const double cy = a.headY - (a.headY - a.tailY) / length * barb * 2.0 / 3.0;
            const QRgb inside = PixelAt(picture, cx, cy, kZoom);
            if (a.capped) {
                EXPECT_EQ(inside, MapPicture::HaloColor().rgb()) << m.name << " at " << a.centreX << ", " << a.centreY;
                ++capped;
            } else {
                EXPECT_EQ(inside, m.ink) << m.name << " at " << a.centreX << ", " << a.centreY;
                ++filled;
            }
        }
        EXPECT_GT(capped, 3) << m.name;
        EXPECT_GT(filled, 3) << m.name;
    }
}

// The legend's key: an arrow as long as the map draws one of the stated
// |F|, the cap of the length rule, measured on the picture; the number in
// the user's form.
TEST(MapPictureArrowKey, ItsArrowIsAsLongAsTheMapDrawsItsStatedStrength) {
    const MapPicture::Data peak = PeakData();
    const FieldArrows field = ComputeFieldArrows(peak.fine.data());
    for (const ArrowCase& m : kArrowMaps) {
        for (const double zoom : {1.0, 2.0, 4.0}) {
            Options o = MapOptions(m.map, m.palette, zoom);
            o.legend = true;
            o.arrows = true;
            const std::optional<MapPicture::ArrowKey> key = MapPicture::ArrowKeyOf(peak, o);
            ASSERT_TRUE(key) << m.name;
            EXPECT_DOUBLE_EQ(key->strength, field.cap) << m.name;
            const double length = (key->head.x() - key->tail.x()) / zoom;
            EXPECT_NEAR(length, field.capLength, 1e-9) << m.name;
            // Every uncapped arrow of the map: length over strength as the key's.
            for (const FieldArrow& a : field.arrows) {
                if (a.capped) continue;
                ASSERT_NEAR(std::hypot(a.headX - a.tailX, a.headY - a.tailY) / a.strength, length / key->strength,
                            1e-6 * length / key->strength);
            }
            // On the picture: the ink along the key's row runs from its tail,
            // the square end half the line's width beyond, to its head's point.
            const QImage picture = MapPicture::Render(peak, o);
            const int y = static_cast<int>(key->tail.y());
            int first = -1, last = -1;
            for (int x = static_cast<int>(kFineSide * zoom); x < static_cast<int>(key->head.x() + 4 * zoom); ++x) {
                // The line's middle may lie on the edge between two rows.
                bool ink = false;
                for (const int row : {y - 1, y}) {
                    const QRgb p = picture.pixel(x, row);
                    ink = ink || (m.halo ? qGray(p) < 100 : (qRed(p) > 200 && qGreen(p) < 100));
                }
                if (!ink) continue;
                if (first < 0) first = x;
                last = x;
            }
            const double halfWidth = std::max(1.0, 1.1 * zoom) / 2.0;
            EXPECT_NEAR(first, key->tail.x() - halfWidth, 1.5) << m.name << " at " << zoom;
            EXPECT_NEAR(last + 1, key->head.x(), 1.5) << m.name << " at " << zoom;
        }
    }
}

TEST(MapPictureArrowKey, OnThePotentialAndFieldLegendsWhenArrowsAreOn) {
    const MapPicture::Data peak = PeakData();
    for (const Map map : {Map::Potential, Map::Field}) {
        Options o = MapOptions(map, 0, 2.0);
        o.legend = true;
        const QRectF fullBar = MapPicture::LegendBar(o);
        EXPECT_FALSE(MapPicture::ArrowKeyOf(peak, o));
        o.arrows = true;
        EXPECT_TRUE(MapPicture::ArrowKeyOf(peak, o));
        EXPECT_LT(MapPicture::LegendBar(o).bottom(), MapPicture::ArrowKeyOf(peak, o)->tail.y() - 4.0);
        EXPECT_LT(MapPicture::LegendBar(o).height(), fullBar.height());
        o.legend = false;
        EXPECT_FALSE(MapPicture::ArrowKeyOf(peak, o));
    }
    Options charges = MapOptions(Map::Charges, 0, 2.0);
    charges.legend = charges.arrows = true;
    EXPECT_FALSE(MapPicture::ArrowKeyOf(peak, charges));
}

TEST(MapPictureArrowKey, WritesItsNumberInTheUsersForm) {
    const MapPicture::Data peak = PeakData();
    Options o = MapOptions(Map::Potential, 0, 1.0);
    o.legend = o.arrows = true;
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const std::optional<MapPicture::ArrowKey> key = MapPicture::ArrowKeyOf(peak, o);
    QLocale::setDefault(before);
    ASSERT_TRUE(key);
    ASSERT_LT(key->strength, 1.0);
    EXPECT_TRUE(key->text.startsWith(QLocale(QLocale::German).toString(key->strength))) << key->text.toStdString();
    EXPECT_TRUE(key->text.startsWith(QStringLiteral("0,"))) << key->text.toStdString();
}

// Nine electrons on a square lattice between walls of 10, solved exactly:
// the potential, its field, and the electrons the lines of force start at.
MapPicture::Data NineData() {
    std::vector<float> x, y;
    for (const float b : {40.0f, 101.0f, 162.0f})
        for (const float a : {40.0f, 101.0f, 162.0f}) {
            x.push_back(a);
            y.push_back(b);
        }
    std::vector<float> source(kCoarseCells), fine(kFineCells), field(kFineCells);
    BuildSourceGrid(x.data(), y.data(), 9, WallCharges{10.0f, 10.0f, 10.0f, 10.0f}, source.data());
    ExactSolutionCache cache;
    cache.Solve(source.data()).ToFine(fine.data());
    ComputeField(fine.data(), field.data());
    return MapPicture::DataOf(Map::Potential,
                              {.fine = fine.data(), .field = field.data(), .x = x.data(), .y = y.data(), .count = 9});
}

// The lines of force are drawn only when asked, on the potential (whatever
// its palette) and the field maps, dark along the lines core/field computes;
// every pixel they change is the line's dark or its halo's light colour.
TEST(MapPictureFieldLines, DrawnOnThePotentialAndFieldMapsOnlyWhenAsked) {
    MapPicture::Data nine = NineData();
    ASSERT_EQ(nine.electrons.size(), 9u);
    constexpr double kZoom = 4.0;
    std::vector<float> x, y;
    for (const MapPicture::Position& p : nine.electrons) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    const std::vector<FieldLine> lines = ComputeFieldLines(nine.fine.data(), x, y);
    ASSERT_EQ(lines.size(), 72u);
    for (const ArrowCase& m : kArrowMaps) {
        Options o = MapOptions(m.map, m.palette, kZoom);
        const QImage without = MapPicture::Render(nine, o);
        o.fieldLines = true;
        const QImage with = MapPicture::Render(nine, o);
        int changed = 0, other = 0;
        for (int py = 0; py < with.height(); ++py) {
            for (int px = 0; px < with.width(); ++px) {
                const QRgb p = with.pixel(px, py);
                if (p == without.pixel(px, py)) continue;
                ++changed;
                if (p != MapPicture::ContourColor().rgb() && p != MapPicture::HaloColor().rgb()) ++other;
            }
        }
        EXPECT_GT(changed, 5000) << m.name;
        EXPECT_EQ(other, 0) << m.name;
        int points = 0, dark = 0;
        for (const FieldLine& line : lines) {
            for (const FieldLinePoint& p : line.points) {
                ++points;
                if (PixelAt(with, p.x, p.y, kZoom) == MapPicture::ContourColor().rgb()) ++dark;
            }
        }
        EXPECT_GT(dark, 0.95 * points) << m.name << ": " << dark << " of " << points;
    }
    Options charges = MapOptions(Map::Charges, 0, 2.0);
    const MapPicture::Data dots = MapPicture::DataOf(Map::Charges, {.x = x.data(), .y = y.data(), .count = 9});
    const QImage plain = MapPicture::Render(dots, charges);
    charges.fieldLines = true;
    EXPECT_TRUE(MapPicture::Render(dots, charges) == plain);
}

TEST(MapPicturePins, MarkTheirRegionPositionsOnEveryMap) {
    const MapPicture::Data cone = ConeData();
    for (const MapCase& m : kMaps) {
        Options o = MapOptions(m.map, m.palette, 2.0);
        o.pins = {QPointF(50.25, 60.75), QPointF(120.0, 30.0)};
        const QImage picture = MapPicture::Render(cone, o);
        EXPECT_EQ(picture.pixel(100, 121), MapPicture::PinColor().rgb()) << m.name;
        EXPECT_EQ(picture.pixel(240, 60), MapPicture::PinColor().rgb()) << m.name;
    }
}

TEST(MapPictureFiles, ThePngHoldsThePicture) {
    const MapPicture::Data cone = ConeData();
    Options o = MapOptions(Map::Potential, PaletteViridis, 3.0);
    o.legend = true;
    o.contourSpacing = 0.2;
    o.pins = {QPointF(30, 40)};
    o.caption = QStringLiteral("3 electrons");
    const QByteArray png = MapPicture::Png(cone, o);
    ASSERT_FALSE(png.isEmpty());
    const QImage read = QImage::fromData(png, "PNG");
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(Rgb32(read) == MapPicture::Render(cone, o));
}

TEST(MapPictureFiles, TheSvgParses) {
    const MapPicture::Data cone = ConeData();
    for (const MapCase& m : kMaps) {
        Options o = MapOptions(m.map, m.palette, 2.0);
        o.legend = true;
        o.contourSpacing = 0.25;
        o.arrows = true;
        o.pins = {QPointF(30, 40)};
        o.caption = QStringLiteral("3 electrons, walls T 10 B 10 L 10 R 10");
        const QByteArray svg = MapPicture::Svg(cone, o);
        ASSERT_FALSE(svg.isEmpty()) << m.name;
        QXmlStreamReader xml(svg);
        int elements = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement) ++elements;
        EXPECT_FALSE(xml.hasError()) << m.name << ": " << xml.errorString().toStdString();
        EXPECT_GT(elements, 3) << m.name;
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid()) << m.name;
        EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), MapPicture::LayoutOf(o).size)) << m.name;
    }
}

// CIELAB (D65) of an sRGB colour, for the colour difference.
struct Lab {
    double l, a, b;
};
Lab LabOf(QRgb rgb) {
    // Undoes the sRGB transfer curve, which is a straight line near black and a power curve above;
    // the matrix below is valid only for linear light.
    const auto linear = [](int channel) {
        const double u = channel / 255.0;
        return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(rgb)), g = linear(qGreen(rgb)), b = linear(qBlue(rgb));
    // Dividing x and z by the white point brings white to about (1, 1, 1), so it gets l = 100 with
    // a and b near 0. Black gets l = 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The cube root is infinitely steep at 0, so small values use a straight line that meets it at
    // the threshold.
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}
// Straight-line distance in CIELAB; black and white are 100 apart, which gives the limit of 60 its
// scale.
double Difference(QRgb p, QRgb q) {
    const Lab a = LabOf(p), b = LabOf(q);
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

// The relative luminance of an sRGB colour, and the contrast ratio of two.
double LuminanceOf(QRgb rgb) {
    const auto linear = [](int channel) {
        const double u = channel / 255.0;
        return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
double Contrast(QRgb p, QRgb q) {
    const double a = LuminanceOf(p), b = LuminanceOf(q);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Equipotentials and pins are drawn dark over a light halo: beside every
// colour of every palette, the line or its halo has a contrast of at least
// 3:1 (a single red or magenta line reached only 1.03 on parts of Gray,
// Earth, Viridis and Cividis, and yellow pins vanished on Viridis's top).
TEST(MapPictureContours, TheLineOrItsHaloContrastsWithEveryPalette) {
    const QRgb line = MapPicture::ContourColor().rgb(), halo = MapPicture::HaloColor().rgb();
    for (int palette = 0; palette < kPaletteCount; ++palette) {
        for (int k = 0; k <= 1100; ++k) {
            const Rgb c = ValueColor(palette, k / 1000.0f).value_or(kUnpaintedColor);
            const QRgb map = qRgb(c.red, c.green, c.blue);
            ASSERT_GE(std::max(Contrast(line, map), Contrast(halo, map)), 3.0) << PaletteName(palette) << " at " << k;
        }
    }
}

// Field lines follow the equipotentials' contrast rule: wherever the map
// under a line is too dark for the dark line, its light halo is beside it;
// where the map is light, no halo is drawn (on the inverse gray map white
// appears only near its dark cells, the electrons' high ground).
TEST(MapPictureFieldLines, HaloedWhereTheMapIsTooDarkForTheLine) {
    const MapPicture::Data nine = NineData();
    constexpr double kZoom = 4.0;
    std::vector<float> x, y;
    for (const MapPicture::Position& p : nine.electrons) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    const std::vector<FieldLine> lines = ComputeFieldLines(nine.fine.data(), x, y);
    const QRgb white = MapPicture::HaloColor().rgb();
    const auto cellLuminance = [&](int palette, int r, int c) {
        r = std::clamp(r, 0, kFineSide - 1);
        c = std::clamp(c, 0, kFineSide - 1);
        const Rgb colour = ValueColor(palette, nine.fine[std::size_t(r) * kFineSide + c]).value_or(kUnpaintedColor);
        return LuminanceOf(qRgb(colour.red, colour.green, colour.blue));
    };
    for (const int palette : {int(PaletteGrayScale), int(PaletteViridis), int(PaletteGrayScaleInverse)}) {
        Options o = MapOptions(Map::Potential, palette, kZoom);
        o.fieldLines = true;
        const QImage picture = MapPicture::Render(nine, o);
        int dark = 0, haloed = 0;
        for (const FieldLine& line : lines) {
            for (const FieldLinePoint& p : line.points) {
                if (cellLuminance(palette, int(p.x), int(p.y)) >= 0.05) continue;
                ++dark;
                bool found = false;
                for (int dy = -4; dy <= 4 && !found; ++dy)
                    for (int dx = -4; dx <= 4 && !found; ++dx)
                        found = picture.pixel(std::clamp(int(p.x * kZoom) + dx, 0, picture.width() - 1),
                                              std::clamp(int(p.y * kZoom) + dy, 0, picture.height() - 1)) == white;
                haloed += found;
            }
        }
        EXPECT_GE(haloed, 0.98 * dark) << PaletteName(palette) << ": " << haloed << " of " << dark;
        if (palette == PaletteGrayScaleInverse) {
            o.fieldLines = false;
            const QImage bare = MapPicture::Render(nine, o);
            int stray = 0, halo = 0;
            for (int py = 0; py < picture.height(); ++py) {
                for (int px = 0; px < picture.width(); ++px) {
                    if (picture.pixel(px, py) != white || bare.pixel(px, py) == white) continue;
                    ++halo;
                    bool nearDark = false;
                    for (int dr = -6; dr <= 6 && !nearDark; ++dr)
                        for (int dc = -6; dc <= 6 && !nearDark; ++dc)
                            nearDark = cellLuminance(palette, int(px / kZoom) + dr, int(py / kZoom) + dc) < 0.1;
                    stray += !nearDark;
                }
            }
            EXPECT_GT(halo, 0);
            EXPECT_EQ(stray, 0) << "of " << halo << " halo pixels, far from any dark cell";
        }
    }
}

// A pin is ringed in the line's colour over the halo, whatever map it is on.
TEST(MapPicturePins, RingedDarkOverAHalo) {
    const MapPicture::Data cone = ConeData();
    Options o = MapOptions(Map::Potential, PaletteViridis, 4.0);
    o.pins = {QPointF(50.0, 60.0)};
    const QImage picture = MapPicture::Render(cone, o);
    // Outwards from the pin's centre along the row: yellow, the dark ring,
    // the white halo, then the map.
    const int cx = 200, cy = 240;
    EXPECT_EQ(picture.pixel(cx, cy), MapPicture::PinColor().rgb());
    int ring = -1, halo = -1;
    for (int dx = 0; dx < 40 && halo < 0; ++dx) {
        const QRgb p = picture.pixel(cx - dx, cy);
        if (ring < 0 && LuminanceOf(p) < 0.02) ring = dx;
        if (ring >= 0 && LuminanceOf(p) > 0.85) halo = dx;  // the map beside is below 0.5
    }
    EXPECT_GT(ring, 0);
    EXPECT_GT(halo, ring);
}

// Arrows stand out from every gray of the field map (a CIELAB difference of
// 60 is far beyond similar).
TEST(MapPictureArrows, TheirColourContrastsWithTheFieldMap) {
    for (int k = 0; k <= 250; ++k)
        EXPECT_GT(Difference(MapPicture::ArrowColor().rgb(), qRgb(k, k, k)), 60.0) << "gray " << k;
}

}  // namespace
