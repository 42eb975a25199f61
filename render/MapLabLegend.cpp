// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "core/display/LabColours.h"
#include "core/field/Grid.h"
#include "render/MapPictureParts.h"

// The legends of the error and residual maps, in the strip the potential's
// legend takes. The error's bar runs from -largest at the bottom through 0 to
// +largest at the top, as the map colours it; the residual's bar runs over
// the six decades below the largest residual, a tick at each decade.

namespace MapPicture {
namespace {

constexpr double kWordColumn = 2.0;
constexpr double kLabelLeft = 35.0;
constexpr double kLabelWidth = 42.0;
constexpr double kTickLength = 3.0;
constexpr double kTitleFont = 12.0;
constexpr double kLabelFont = parts::kSmallestText;
constexpr double kBarTop = 27.0;

double LargestMagnitude(const std::vector<double>& grid) {
    double largest = 0.0;
    for (const double value : grid)
        if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
    return largest;
}

QString Number(double value) {
    if (value == 0.0) return QStringLiteral("0");
    return parts::LocaleNumber(QString::number(value, 'g', 2));
}

struct Tick {
    double fraction;  // 0 at the bar's bottom, 1 at its top
    QString label;
};

}  // namespace

void parts::PaintLabLegend(QPainter& painter, const Data& data, const Options& options, const QRectF& strip) {
    const double zoom = ZoomOf(options);
    const bool error = options.map == Map::Error;
    const double largest = LargestMagnitude(data.coarse);
    const QRectF bar = LegendBar(options);

    // The bar, a row per device pixel, the top row the top value.
    const int rows = std::max(1, static_cast<int>(std::lround(bar.height())));
    QImage column(1, rows, QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row) {
        const double t = (rows - 0.5 - row) / rows;  // 0 at the bottom
        const Rgb c = error ? ErrorColour(largest * (2.0 * t - 1.0), largest)
                            : ResidualColour(largest * std::pow(10.0, kResidualDecades * (t - 1.0)), largest);
        column.setPixel(0, row, qRgb(c.red, c.green, c.blue));
    }

    std::vector<Tick> ticks;
    if (error) {
        ticks = {{1.0, Number(largest)}, {0.5, QStringLiteral("0")}};
        if (largest > 0.0) ticks.push_back({0.0, Number(-largest)});
    } else if (largest > 0.0) {
        ticks.push_back({1.0, Number(largest)});
        // Every decade below the top, by whole powers of ten; none too close under the top.
        const double top = std::log10(largest);
        for (double power = std::floor(top); power >= top - kResidualDecades; power -= 1.0) {
            const double fraction = 1.0 - (top - power) / kResidualDecades;
            if (fraction > 0.92) continue;
            ticks.push_back({fraction, QStringLiteral("1e%1").arg(static_cast<int>(power))});
        }
    } else {
        ticks.push_back({1.0, QStringLiteral("0")});
    }

    painter.save();
    painter.fillRect(strip, Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(bar, column);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPen ink(Qt::black, std::max(1.0, 0.5 * zoom));
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);

    const QString title = error ? QCoreApplication::translate("MapPicture", "U \u2212 exact")
                                : QCoreApplication::translate("MapPicture", "Residual");
    const double titleWidth = (kLabelLeft + kLabelWidth - kWordColumn) * zoom;
    painter.setFont(FittedFont(TextFont(kTitleFont * zoom, true), title, titleWidth));
    painter.drawText(QRectF(strip.left() + kWordColumn * zoom, 0.0, titleWidth, kBarTop * zoom),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    const QFont labelFont = TextFont(kLabelFont * zoom);
    for (const Tick& tick : ticks) {
        const double y = bar.bottom() - bar.height() * tick.fraction;
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + kTickLength * zoom, y));
        const QFont font = FittedFont(labelFont, tick.label, kLabelWidth * zoom);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        painter.drawText(QPointF(strip.left() + kLabelLeft * zoom, y + (metrics.ascent() - metrics.descent()) / 2.0),
                         tick.label);
    }
    painter.restore();
}

}  // namespace MapPicture
