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
    // The negated test also catches NaN: 0.1 becomes 0.25, while 0, -2 and NaN become 1.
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
    // Stops at 5 pixels even if the text is still too wide.
    while (font.pixelSize() > 5 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void HaloText(QPainter& painter, QPointF baseline, const QString& text, const QFont& font, QColor colour, QColor halo) {
    // The halo is the text itself, set four times diagonally around its
    // place: glyphs come from the font cache, where stroking the text's
    // outline with a wide pen costs a millisecond a label at a projector's
    // size, and the diagonals reach round every stroke of a letter.
    const double reach = std::max(0.75, font.pixelSize() / 10.0);
    const QPointF around[] = {{reach, reach}, {reach, -reach}, {-reach, reach}, {-reach, -reach}};
    painter.setFont(font);
    painter.setPen(halo);
    for (const QPointF& offset : around) painter.drawText(baseline + offset, text);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

}  // namespace MapPicture::parts
