// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "core/display/LegendScale.h"
#include "core/display/Palette.h"
#include "core/field/Grid.h"
#include "render/MapPictureParts.h"

// The legend strip beside a map, at zoom 1 (every length scales with the
// zoom): a column for the word naming the band where the palette stops
// following the value, the bracket over that band, the colour bar, its
// ticks and values, and a column with the line on what the field means.

namespace MapPicture {
namespace {

// The core's words for what a palette shows above its faithful top
// (BeyondTopWord), listed for Qt's translation tools.
[[maybe_unused]] const char* const kBeyondTopWords[] = {
    QT_TRANSLATE_NOOP("MapLegend", "white"), QT_TRANSLATE_NOOP("MapLegend", "unpainted"),
    QT_TRANSLATE_NOOP("MapLegend", "clipped"), QT_TRANSLATE_NOOP("MapLegend", "wraps")};

constexpr double kWordColumn = 2.0;  // to 15
constexpr double kBracket = 16.5;
constexpr double kBarLeft = 18.0;
constexpr double kBarWidth = 12.0;
constexpr double kTickLength = 3.0;
constexpr double kLabelLeft = 35.0;
constexpr double kLabelWidth = 42.0;  // to 77
constexpr double kNoteColumn = 79.0;  // to 108: two lines of the note
constexpr double kNoteWidth = 29.0;
constexpr double kTitleBottom = 18.0;  // the title's row, clear of the top value's label
constexpr double kBarTop = 27.0;
constexpr double kBarBottom = 194.0;
constexpr double kBarBottomOverKey = 164.0;  // the arrow key's two rows beneath
constexpr double kTitleFont = 12.0;
constexpr double kLabelFont = parts::kSmallestText;
constexpr double kWordFont = parts::kSmallestText;
constexpr double kNoteFont = parts::kSmallestText;

// What the bar shows: its top value, and the colour of a value.
struct Scale {
    double top = 1.0;
    bool potential = true;  // else the field, in real units
    int palette = PaletteGrayScale;
    double fieldStrength = 0.0;
};

Scale ScaleOf(const Data& data, const Options& options) {
    Scale s;
    if (options.map == Map::Potential) {
        s.palette = options.palette;
        double largest = 0.0;
        for (const float value : data.fine)
            if (std::isfinite(value)) largest = std::max(largest, static_cast<double>(value));
        s.top = largest > 0.0 ? largest : 1.0;
    } else {
        s.potential = false;
        s.fieldStrength = options.fieldStrength ? *options.fieldStrength : data.fieldStrength;
        s.top = s.fieldStrength > 0.0 && std::isfinite(s.fieldStrength) ? s.fieldStrength : 1.0;
    }
    return s;
}

// The bar's colour of a value: what the map shows for it.
QRgb BarColour(const Scale& s, double value) {
    const float shown = s.potential ? static_cast<float>(value) : static_cast<float>(value / s.top);
    const Rgb c = ValueColor(s.palette, shown).value_or(kUnpaintedColor);
    return qRgb(c.red, c.green, c.blue);
}

// The bar as an image one pixel wide, a row per device pixel of its height,
// the top row holding the top value.
QImage BarImage(const Scale& s, int rows) {
    QImage bar(1, rows, QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row) bar.setPixel(0, row, BarColour(s, s.top * (rows - 0.5 - row) / rows));
    return bar;
}

// Text turned a quarter counter-clockwise, centred on a point, reading
// upward.
void UpwardText(QPainter& painter, QPointF centre, const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    painter.save();
    painter.translate(centre);
    painter.rotate(-90.0);
    painter.setFont(font);
    painter.drawText(QPointF(-metrics.horizontalAdvance(text) / 2.0, (metrics.ascent() - metrics.descent()) / 2.0),
                     text);
    painter.restore();
}

// Lines of text turned a quarter counter-clockwise, reading upward, wrapped
// to `length` and centred on a point, in a column `thickness` wide.
void UpwardLines(QPainter& painter, QPointF centre, double length, double thickness, const QString& text,
                 const QFont& font) {
    painter.save();
    painter.translate(centre);
    painter.rotate(-90.0);
    painter.setFont(font);
    painter.drawText(QRectF(-length / 2.0, -thickness / 2.0, length, thickness), Qt::AlignCenter | Qt::TextWordWrap,
                     text);
    painter.restore();
}

}  // namespace

QRectF LegendBar(const Options& options) {
    const double zoom = parts::ZoomOf(options);
    const double left = kFineSide * zoom;
    const double bottom = parts::HasArrowKey(options) ? kBarBottomOverKey : kBarBottom;
    return QRectF(left + kBarLeft * zoom, kBarTop * zoom, kBarWidth * zoom, (bottom - kBarTop) * zoom);
}

void parts::PaintLegend(QPainter& painter, const Data& data, const Options& options, const QRectF& strip) {
    const double zoom = ZoomOf(options);
    const Scale scale = ScaleOf(data, options);
    const QRectF bar = LegendBar(options);
    const auto yOf = [&](double value) { return bar.bottom() - bar.height() * value / scale.top; };

    painter.save();
    painter.fillRect(strip, Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(bar, BarImage(scale, std::max(1, static_cast<int>(std::lround(bar.height())))));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPen ink(Qt::black, std::max(1.0, 0.5 * zoom));
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);

    // The title over the bar.
    // The map's quantity is the potential energy U of a test electron; the
    // field map shows the force on it, |F|.
    const QString title =
        scale.potential ? QStringLiteral("U") : QCoreApplication::translate("MapLegend", "|F| per unit");
    const double titleWidth = (kLabelLeft + kLabelWidth - kWordColumn) * zoom;
    painter.setFont(FittedFont(TextFont(kTitleFont * zoom, true), title, titleWidth));
    painter.drawText(QRectF(strip.left() + kWordColumn * zoom, 0.0, titleWidth, kTitleBottom * zoom),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    // Ticks and values; the top value is always labelled, and ticks too close
    // under it give way.
    const QFont labelFont = TextFont(kLabelFont * zoom);
    const double labelHeight = QFontMetricsF(labelFont).height();
    const int maxTicks = std::clamp(static_cast<int>(bar.height() / (labelHeight * 1.8)), 2, 7);
    std::vector<double> ticks = LegendTicks(scale.top, maxTicks);
    ticks.erase(std::remove_if(ticks.begin(), ticks.end(),
                               [&](double t) { return yOf(t) - yOf(scale.top) < labelHeight * 1.1; }),
                ticks.end());
    ticks.push_back(scale.top);
    const double labelLeft = strip.left() + kLabelLeft * zoom;
    for (const double t : ticks) {
        const double y = yOf(t);
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + kTickLength * zoom, y));
        const QString label = parts::LocaleNumber(LegendNumber(t));
        const QFont font = FittedFont(labelFont, label, kLabelWidth * zoom);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        painter.drawText(QPointF(labelLeft, y + (metrics.ascent() - metrics.descent()) / 2.0), label);
    }

    // Where the potential's palette stops following the value: a bracket
    // over that band of the bar, its lower end labelled, the word beside it.
    if (scale.potential) {
        const double faithful = PaletteFaithfulTop(scale.palette);
        if (scale.top > faithful) {
            const double y0 = yOf(faithful), y1 = bar.top();
            const double x = strip.left() + kBracket * zoom;
            const QPen bracket(Qt::black, std::max(1.0, 1.0 * zoom));
            painter.setPen(bracket);
            painter.drawLine(QPointF(x, y0), QPointF(x, y1));
            painter.drawLine(QPointF(x, y0), QPointF(bar.left(), y0));
            painter.drawLine(QPointF(x, y1), QPointF(bar.left(), y1));
            painter.setPen(QPen(Qt::black, std::max(1.0, 0.5 * zoom), Qt::DashLine));
            painter.drawLine(QPointF(bar.left(), y0), QPointF(bar.right(), y0));
            const QFont wordFont = TextFont(kWordFont * zoom);
            const QString word = QCoreApplication::translate("MapLegend", BeyondTopWord(scale.palette));
            if (QFontMetricsF(wordFont).horizontalAdvance(word) < y0 - y1) {
                painter.setPen(ink);
                UpwardText(painter, QPointF(strip.left() + (kWordColumn + 6.5) * zoom, (y0 + y1) / 2.0), word,
                           wordFont);
            }
        }
    }

    // The line on the field, along the strip's outer edge, wrapped rather
    // than made smaller.
    painter.setPen(ink);
    UpwardLines(painter, QPointF(strip.left() + (kNoteColumn + kNoteWidth / 2.0) * zoom, bar.center().y()),
                bar.height(), kNoteWidth * zoom, FieldNote(), TextFont(kNoteFont * zoom));
    painter.restore();
    if (HasArrowKey(options)) PaintArrowKey(painter, data, options);
}

}  // namespace MapPicture
