// SPDX-License-Identifier: GPL-3.0-or-later
// The map view's probe for the keyboard and the room: the cross the keys
// move, and the readout and the reading the application hands back.
#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/field/Grid.h"
#include "desktop/views/MapView.h"

// The cross shows when the map is reached by the keyboard (Tab, or the MDI
// area's window keys); a click, a new window or the main window coming back
// to the front leaves the probe to the pointer.
void CMapView::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // The MDI area's Ctrl+Tab and Ctrl+F6 bring a window already shown
    // forward with no reason of their own; Ctrl held down tells them from a
    // click, and having been painted from a window just opened.
    const bool windowKey =
        reason == Qt::OtherFocusReason && m_nPaints > 0 && (QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason || windowKey;
    if (byKeyboard && m_options.map != MapPicture::Map::Charges) ShowCross();
    QWidget::focusInEvent(event);
}

void CMapView::focusOutEvent(QFocusEvent* event) {
    HideCross();
    QWidget::focusOutEvent(event);
}

void CMapView::ShowCross() {
    if (!m_cross) m_cross = m_lastCross;
    m_bPointing = false;
    update();
    ReportProbe();
}

void CMapView::HideCross() {
    if (!m_cross) return;
    m_cross.reset();
    update();
    if (!m_bPointing) emit leftMap();
}

void CMapView::MoveCross(int dx, int dy) {
    const QPoint from = m_cross.value_or(m_lastCross);
    // The cross stays on the square's cells, 0 to 201 along each side.
    m_lastCross = QPoint(std::clamp(from.x() + dx, 0, kFineSide - 1), std::clamp(from.y() + dy, 0, kFineSide - 1));
    m_cross = m_lastCross;
    ShowCross();
}

std::optional<QPointF> CMapView::ProbePoint() const {
    if (m_bPointing) return m_pointer;
    if (m_cross) return MapPicture::PictureAt(QPointF(*m_cross), EffectiveZoom());
    return std::nullopt;
}

void CMapView::PaintCross(QPainter& painter) const {
    const double zoom = EffectiveZoom();
    const QPointF at = MapPicture::PictureAt(QPointF(*m_cross), zoom);
    // Four arms around a gap, so the cell read stays in sight; dark over a
    // light halo, like the pins, on every palette.
    const double arm = std::max(8.0, 4.0 * zoom), gap = std::max(2.0, 1.0 * zoom);
    const double width = std::max(2.0, 0.5 * zoom);
    const QLineF arms[] = {{at - QPointF(arm, 0), at - QPointF(gap, 0)},
                           {at + QPointF(gap, 0), at + QPointF(arm, 0)},
                           {at - QPointF(0, arm), at - QPointF(0, gap)},
                           {at + QPointF(0, gap), at + QPointF(0, arm)}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(MapPicture::HaloColor(), width + 3.0, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(arms, 4);
    painter.setPen(QPen(MapPicture::ContourColor(), width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(arms, 4);
    painter.restore();
}

void CMapView::ShowReading(const QString& reading, const QStringList& readout) {
    if (reading != m_reading) {
        m_reading = reading;
        QAccessibleValueChangeEvent changed(this, m_reading);
        QAccessible::updateAccessibility(&changed);
    }
    if (readout != m_readout) {
        m_readout = readout;
        update();
    }
}

int CMapView::ReadoutPixelSize() const {
    // Readable from the back of a room at Fit on a projector: about 5 to 6
    // region units of the map are 6 lines of text at any zoom.
    return std::max(14, static_cast<int>(6.0 * EffectiveZoom()));
}

namespace {

QFont ReadoutFont(const QFont& base, int pixelSize) {
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

}  // namespace

// The readout's text size in this view: the size for the room, made smaller
// where the panel would not fit the view (a small window with pins listed),
// down to the smallest text the maps use; below that its lines wrap.
int CMapView::ReadoutFittedPixelSize() const {
    constexpr int kSmallest = 11;
    int pixels = ReadoutPixelSize();
    while (pixels > kSmallest) {
        const QSize size = ReadoutPanelSize(pixels, m_readout);
        if (size.width() <= width() - 2 && size.height() <= height() - 2) break;
        const double scale = std::min(double(width() - 2) / size.width(), double(height() - 2) / size.height());
        pixels = std::max(kSmallest, std::min(pixels - 1, static_cast<int>(pixels * scale)));
    }
    return pixels;
}

// The readout's lines at a text size, a line too wide for the view wrapped
// at its spaces ("pin 2: U 0.7155, ΔU 0.1454" and "over 134.6 from pin 1"
// indented under it), so nothing is cut at the view's edge.
QStringList CMapView::ReadoutLinesAt(int pixels) const {
    const QFontMetricsF metrics(ReadoutFont(font(), pixels));
    const double room = width() - 2 - 0.8 * pixels;
    QStringList lines;
    for (const QString& line : m_readout) {
        if (metrics.horizontalAdvance(line) <= room) {
            lines << line;
            continue;
        }
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.trimmed().isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines << current;
                current = QStringLiteral("  ") + word;
            } else {
                current = longer;
            }
        }
        lines << current;
    }
    return lines;
}

QSize CMapView::ReadoutPanelSize(int pixels, const QStringList& lines) const {
    const QFontMetricsF metrics(ReadoutFont(font(), pixels));
    double textWidth = 0.0;
    for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const double pad = 0.4 * pixels;
    return QSize(static_cast<int>(std::ceil(textWidth + 2.0 * pad)),
                 static_cast<int>(std::ceil(metrics.lineSpacing() * lines.size() + 2.0 * pad)));
}

// Where the readout goes, at what size and in which lines: worked out once
// for a paint, and for the tests' questions.
CMapView::ReadoutLayout CMapView::LayOutReadout() const {
    const std::optional<QPointF> at = ProbePoint();
    if (!at || m_readout.isEmpty()) return {};
    ReadoutLayout layout;
    layout.pixels = ReadoutFittedPixelSize();
    layout.lines = ReadoutLinesAt(layout.pixels);
    const QSize size = ReadoutPanelSize(layout.pixels, layout.lines);
    // Below and to the right of the point read, beyond the cross's arms;
    // turned to the other side of it where the view's edge would cut it, and
    // kept inside the view where neither side has room.
    const double gap = std::max(12.0, 5.0 * EffectiveZoom());
    double x = at->x() + gap, y = at->y() + gap;
    if (x + size.width() > width() - 1) x = at->x() - gap - size.width();
    if (y + size.height() > height() - 1) y = at->y() - gap - size.height();
    x = std::clamp(x, 0.0, std::max(0.0, double(width() - 1 - size.width())));
    y = std::clamp(y, 0.0, std::max(0.0, double(height() - 1 - size.height())));
    layout.panel = QRect(QPoint(static_cast<int>(x), static_cast<int>(y)), size);
    return layout;
}

QRect CMapView::ReadoutRect() const { return LayOutReadout().panel; }

void CMapView::PaintReadout(QPainter& painter) const {
    const ReadoutLayout layout = LayOutReadout();
    if (layout.panel.isEmpty()) return;
    const QRect& panel = layout.panel;
    const int pixels = layout.pixels;
    const QFont font = ReadoutFont(this->font(), pixels);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Dark text on a light panel, mostly opaque, whatever the map beneath.
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    painter.setBrush(QColor(255, 255, 246, 235));
    painter.drawRoundedRect(QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5), 0.3 * pixels, 0.3 * pixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double pad = 0.4 * pixels;
    double baseline = panel.top() + pad + metrics.ascent();
    for (const QString& line : layout.lines) {
        painter.drawText(QPointF(panel.left() + pad, baseline), line);
        baseline += metrics.lineSpacing();
    }
    painter.restore();
}
