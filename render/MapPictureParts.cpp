// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MapPictureParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace MapPicture::parts {

QString LocaleNumber(const QString& number) {
    QString text = number;
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString LocaleNumber(const std::string& number) { return LocaleNumber(QString::fromStdString(number)); }

double ZoomOf(const Options& options) {
    if (!(options.zoom >= kMinZoom)) return options.zoom > 0.0 ? kMinZoom : 1.0;
    return std::min(options.zoom, kMaxZoom);
}

bool HasLegend(const Options& options) { return options.legend && options.map != Map::Charges; }

bool TooDarkForTheLine(Rgb c) {
    // The linear light of each channel value, made once: lines ask per cell.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int channel = 0; channel < 256; ++channel) {
            const double u = channel / 255.0;
            table[std::size_t(channel)] = u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[c.red] + 0.7152 * linear[c.green] + 0.0722 * linear[c.blue] < 0.1;
}

QFont TextFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

QFont FittedFont(QFont font, const QString& text, double width) {
    while (font.pixelSize() > 5 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void HaloText(QPainter& painter, QPointF baseline, const QString& text, const QFont& font, QColor colour, QColor halo) {
    QPainterPath path;
    path.addText(baseline, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(path,
                       QPen(halo, std::max(1.5, font.pixelSize() / 4.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
    painter.restore();
}

}  // namespace MapPicture::parts
