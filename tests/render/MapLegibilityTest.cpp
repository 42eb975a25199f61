// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader of a map picture must be able to read: the legend's texts
// apart and large enough, the caption's numbers beside their words, the
// stale band over the map alone, and each pixel the cell a probe reads.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <QFont>
#include <QImage>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "core/display/Caption.h"
#include "core/field/FineGrid.h"
#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "render/MapPicture.h"
#include "tests/render/MapTestData.h"

namespace {

using MapPicture::Map;
using MapPicture::Options;

constexpr double kEightPoints = 8.0 * 96.0 / 72.0;  // picture pixels at 100%

Options LegendOptions(Map map, double zoom) {
    Options o;
    o.map = map;
    o.zoom = zoom;
    o.legend = true;
    return o;
}

// The field's title "|F| per unit" runs over the bar, its top tick and the
// labels' column: over them the title and the bar's top (its edge, the top
// tick and the top value's label) are separate runs of inked rows, with at
// least one clear row between them.
TEST(MapLegend, TheTitleDoesNotTouchTheTopValue) {
    const MapPicture::Data cone = ConePotential();
    for (const double zoom : {1.0, 2.0, 3.0}) {
        const Options o = LegendOptions(Map::Field, zoom);
        const QImage picture = MapPicture::Render(cone, o);
        const QRectF bar = MapPicture::LegendBar(o);
        const int left = static_cast<int>(bar.left());
        const int right = static_cast<int>(bar.right() + 30.0 * zoom);
        const int topRow = static_cast<int>(bar.top());
        std::vector<bool> inked;
        for (int y = 0; y <= topRow; ++y) {
            bool any = false;
            for (int x = left; x < right; ++x) any = any || qGray(picture.pixel(x, y)) < 160;
            inked.push_back(any);
        }
        int runs = 0;
        for (std::size_t y = 0; y < inked.size(); ++y) runs += inked[y] && (y == 0 || !inked[y - 1]);
        EXPECT_TRUE(inked.back()) << "the bar's top, zoom " << zoom;
        std::string rows;
        for (bool b : inked) rows += b ? '#' : '.';
        EXPECT_GE(runs, 2) << "title and the bar's top apart, zoom " << zoom << ": " << rows;
    }
}

// The note on the field is at least 8 points at 100% and grows with the
// zoom: an SVG names its font size.
TEST(MapLegend, TheNoteIsEightPointsAndGrowsWithTheZoom) {
    const MapPicture::Data cone = ConePotential();
    for (const double zoom : {1.0, 2.5}) {
        QXmlStreamReader xml(MapPicture::Svg(cone, LegendOptions(Map::Field, zoom)));
        QString note;
        double size = 0.0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
            const double fontSize = xml.attributes().value(QLatin1String("font-size")).toDouble();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (text.contains(QLatin1String("away")) || text.contains(QLatin1String("electrons"))) {
                note += text;
                size = std::max(size, fontSize);
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(note.contains(QLatin1String("away")) && note.contains(QLatin1String("electrons"))) << zoom;
        EXPECT_GE(size, kEightPoints * zoom) << zoom;
    }
}

// However narrow the picture, a wrapped caption keeps each number on the
// line of the word it belongs to.
TEST(MapCaption, AWrappedCaptionNeverPartsANumberFromItsWord) {
    const QString caption =
        QString::fromStdString(CaptionText({20, {10.0f, 10.0f, 10.0f, 10.0f}, RelaxMethod::DirectSor, 155, 0.000498f}));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    int wrapped = 0;
    for (int width = 60; width <= 420; width += 3) {
        QTextLayout layout(caption, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << caption.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        wrapped += lines.size() > 1;
        for (int k = 1; k < lines.size(); ++k) {
            const QString& before = lines[k - 1];
            const QString& after = lines[k];
            const bool unitAfter =
                after.startsWith(QLatin1String("step")) || after.startsWith(QLatin1String("electron"));
            EXPECT_FALSE(before.back().isDigit() && unitAfter)
                << width << ": " << before.toStdString() << " / " << after.toStdString();
            const bool labelBefore = before.endsWith(QLatin1String(" T")) || before.endsWith(QLatin1String(" B")) ||
                                     before.endsWith(QLatin1String(" L")) || before.endsWith(QLatin1String(" R")) ||
                                     before.endsWith(QLatin1String("change"));
            EXPECT_FALSE(labelBefore && after.front().isDigit())
                << width << ": " << before.toStdString() << " / " << after.toStdString();
        }
    }
    EXPECT_GT(wrapped, 10);
}

// The stale band lies over the top of the map only: below it and beside it,
// in the legend's strip, the picture is the current one.
TEST(MapStaleBand, DarkensTheTopOfTheMapAlone) {
    const MapPicture::Data cone = ConePotential();
    for (const double zoom : {1.0, 2.0}) {
        Options o = LegendOptions(Map::Potential, zoom);
        const QImage current = MapPicture::Render(cone, o);
        o.staleNotice = QStringLiteral("Computed for an earlier arrangement of the charges");
        const QImage stale = MapPicture::Render(cone, o);
        ASSERT_EQ(stale.size(), current.size());
        const int side = static_cast<int>(kFineSide * zoom);
        int darker = 0;
        for (int x = 0; x < side; ++x) darker += qGray(stale.pixel(x, 1)) < qGray(current.pixel(x, 1));
        EXPECT_GT(darker, side * 9 / 10) << zoom;
        EXPECT_TRUE(stale.copy(0, side / 2, stale.width(), stale.height() - side / 2) ==
                    current.copy(0, side / 2, current.width(), current.height() - side / 2))
            << zoom;
        EXPECT_TRUE(stale.copy(side, 0, stale.width() - side, side) ==
                    current.copy(side, 0, current.width() - side, side))
            << zoom;
    }
}

// At a zoom that is no whole number a pixel may straddle two cells; the
// probe's position for a pixel lies in the cell drawn there, cut (never
// rounded up) to a tenth. Columns of alternate value show the cell drawn.
TEST(MapProbe, APixelsProbePositionLiesInTheCellDrawnThere) {
    MapPicture::Data stripes;
    stripes.fine.resize(kFineCells);
    for (int r = 0; r < kFineSide; ++r)
        for (int c = 0; c < kFineSide; ++c) stripes.fine[r * kFineSide + c] = r % 2 ? 1.0f : 0.0f;
    for (const double zoom : {1.0, 2.0, 457.0 / 202.0, 1.37, 3.9}) {
        Options o;
        o.map = Map::Potential;
        o.zoom = zoom;
        const QImage picture = MapPicture::Render(stripes, o);
        for (int p = 0; p < picture.width(); ++p) {
            const QPointF at = MapPicture::ProbePosition(QPointF(p, 7), zoom);
            const int cell = static_cast<int>(std::floor(at.x()));
            const bool light = qGray(picture.pixel(p, 7)) > 128;
            ASSERT_EQ(light, cell % 2 == 1) << "zoom " << zoom << ", pixel " << p << ": " << at.x();
            ASSERT_EQ(cell, MapPicture::CellAtPixel(p, zoom)) << zoom << ", " << p;
            ASSERT_EQ(std::floor(at.x() * 10.0 + 1e-9) / 10.0, at.x()) << "a tenth, " << zoom << ", " << p;
            ASSERT_LE(std::abs(at.x() - p / zoom), 1.0 / zoom + 0.1) << "near the pixel, " << zoom << ", " << p;
        }
    }
}

}  // namespace
