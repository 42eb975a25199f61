// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/MapView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/model/ChargeSystem.h"
#include "core/field/Grid.h"
#include "core/settings/Region.h"
#include "desktop/views/MapDataOf.h"
#include "desktop/views/MapDescription.h"
#include "desktop/views/ViewKeys.h"

namespace {

// The cross starts at the centre of the square.
constexpr QPoint kCentreCell(kFineSide / 2, kFineSide / 2);

// What a screen reader asks of a map view: its name and description as any
// widget's, and as its value the probe's reading.
class MapViewAccessible : public QAccessibleWidget {
public:
    explicit MapViewAccessible(CMapView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<const CMapView*>(widget())->Reading();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* MapViewAccessibleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<CMapView*>(object)) return new MapViewAccessible(view);
    return nullptr;
}

}  // namespace

CMapView::CMapView(const CChargeSystem& system, MapPicture::Map map, QColor background, QWidget* parent)
    : QWidget(parent), m_system(system), m_background(background), m_lastCross(kCentreCell) {
    static const bool factoryInstalled = (QAccessible::installFactory(MapViewAccessibleFactory), true);
    Q_UNUSED(factoryInstalled);
    m_options.map = map;
    // Every pixel is painted: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The potential and field maps take Tab focus for their keyboard probe;
    // the charges map takes focus when clicked.
    setFocusPolicy(map == MapPicture::Map::Charges ? Qt::ClickFocus : Qt::StrongFocus);
    m_data = MapDataOf(m_system, map);
    PreparePicture();
    RefreshAccessibleDescription();
}

void CMapView::RefreshAccessibleDescription() {
    const MapState state =
        MapDescription::StateOf(m_data, m_options.map, m_system.GetElectronCount(), m_options.fieldStrength, m_bStale);
    const QString description = MapDescription::Describe(state);
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

void CMapView::CopyData() {
    m_data = MapDataOf(m_system, m_options.map);
    if (m_captionSource) m_caption = m_captionSource();
}

void CMapView::SetCaptionSource(std::function<QString()> source) {
    m_captionSource = std::move(source);
    m_caption = m_captionSource ? m_captionSource() : QString();
}

void CMapView::Refresh() {
    CopyData();
    PreparePicture();
    RefreshAccessibleDescription();
    update();
    ReportProbe();
}

void CMapView::RefreshNow() {
    CopyData();
    PreparePicture();
    RefreshAccessibleDescription();
    repaint();
    ReportProbe();
}

void CMapView::ReportProbe() {
    if (m_bPointing && OverSquare(m_pointer)) {
        emit pointed(MapPicture::ProbePosition(m_pointer, EffectiveZoom(), devicePixelRatioF()));
        return;
    }
    const bool left = m_bPointing;
    m_bPointing = false;
    // The cross holds the probe while the pointer is away.
    if (m_cross)
        emit pointed(QPointF(*m_cross));
    else if (left)
        emit leftMap();
}

void CMapView::SetPictureOptions(const MapPicture::Options& options) {
    MapPicture::Options next = options;
    next.map = m_options.map;
    if (next != m_options) {
        m_options = std::move(next);
        PreparePicture();
        RefreshAccessibleDescription();
        ReportProbe();
    }
    update();
}

void CMapView::ChangeMap(MapPicture::Map map) {
    if (map == m_options.map) return;
    m_options.map = map;
    m_data = MapDataOf(m_system, map);
    PreparePicture();
    update();
}

void CMapView::SetZoom(int zoom) {
    if (zoom == m_nZoom) return;
    m_nZoom = zoom;
    PreparePicture();
    update();
    ReportProbe();
}

void CMapView::PreparePicture() {
    const MapPicture::Options options = PictureOptions();
    const QSize size = MapPicture::LayoutOf(options).size;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    // A picture of the same size is drawn over in place, sparing a maximised
    // window's worth of fresh pages every frame; Paint covers it all.
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::white);
    }
    QPainter painter(&m_picture);
    MapPicture::Paint(painter, m_data, options);
    painter.end();
    ++m_nPictures;
    m_fPictureZoom = options.zoom;
}

void CMapView::resizeEvent(QResizeEvent* event) {
    // At Fit the zoom follows the view's size.
    if (m_nZoom == 0 && EffectiveZoom() != m_fPictureZoom) {
        PreparePicture();
        ReportProbe();
    }
    QWidget::resizeEvent(event);
}

double CMapView::EffectiveZoom() const {
    if (m_nZoom > 0) return m_nZoom;
    MapPicture::Options options = m_options;
    options.caption.clear();
    // Fit never draws less than a pixel a cell: a smaller frame shows part
    // of the picture rather than drop rows and columns of the map.
    return std::max(1.0, MapPicture::FitZoom(QSizeF(size()), options));
}

MapPicture::Options CMapView::PictureOptions() const {
    MapPicture::Options options = m_options;
    options.zoom = EffectiveZoom();
    if (m_bStale) options.staleNotice = StaleNotice();
    return options;
}

QRect CMapView::SquareRect() const {
    const int side = static_cast<int>(kRegionSize * EffectiveZoom() + 0.5);
    return QRect(0, 0, side, side);
}

QPointF CMapView::RegionAt(const QPointF& point) const { return MapPicture::RegionAt(point, EffectiveZoom()); }

bool CMapView::OverSquare(const QPointF& point) const {
    const QPointF region = RegionAt(point);
    return region.x() >= 0.0 && region.y() >= 0.0 && region.x() < kRegionSize && region.y() < kRegionSize;
}

void CMapView::SetStale(bool stale) {
    if (stale == m_bStale) return;
    m_bStale = stale;
    PreparePicture();
    RefreshAccessibleDescription();
    update();
}

void CMapView::paintEvent(QPaintEvent*) {
    ++m_nPaints;
    BeforePaint();
    // A window moved to a screen of another pixel ratio: the one change
    // that reaches the view only here.
    if (m_picture.devicePixelRatio() != devicePixelRatioF()) PreparePicture();
    // The widget paints into Qt's backing store, which reaches the screen in
    // one transfer, so no second off-screen frame is needed.
    QPainter painter(this);
    const QRect picture(QPoint(0, 0), m_picture.deviceIndependentSize().toSize());
    for (const QRect& beyond : QRegion(rect()).subtracted(picture)) painter.fillRect(beyond, m_background);
    painter.drawImage(QPointF(0.0, 0.0), m_picture);
    // The probe's cross and readout are drawn over the picture at each
    // paint: they move with every key and pointer move, the picture does not.
    if (m_cross) PaintCross(painter);
    if (!m_readout.isEmpty()) PaintReadout(painter);
}

void CMapView::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position();
    if (OverSquare(m_pointer)) {
        // The pointer takes the probe back from the keyboard.
        if (m_cross) {
            m_cross.reset();
            update();
        }
        m_bPointing = true;
        ReportProbe();
    } else if (m_bPointing) {
        ReportProbe();
    }
    QWidget::mouseMoveEvent(event);
}

// The pointer comes back, as when a menu that covered the map closes: the
// probe reads at once, not at the next move.
void CMapView::enterEvent(QEnterEvent* event) {
    m_pointer = event->position();
    m_bPointing = OverSquare(m_pointer);
    ReportProbe();
    QWidget::enterEvent(event);
}

void CMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OverSquare(event->position())) emit clicked(RegionAt(event->position()));
    QWidget::mousePressEvent(event);
}

void CMapView::leaveEvent(QEvent* event) {
    if (m_bPointing) {
        m_bPointing = false;
        if (m_cross)
            ReportProbe();
        else
            emit leftMap();
    }
    QWidget::leaveEvent(event);
}

void CMapView::keyPressEvent(QKeyEvent* event) {
    // The view's own keys are the rows of its table; any other key is its window's.
    const ViewKey* row = ViewKeyFor(m_options.map, event->key(), event->modifiers());
    if (!row) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = row->modifiers & Qt::ShiftModifier ? 10 : 1;
    switch (row->action) {
    case ViewKeyAction::ClearPins:
    case ViewKeyAction::CancelOrClear: emit escapePressed(); break;
    case ViewKeyAction::ProbeLeft: MoveCross(-step, 0); break;
    case ViewKeyAction::ProbeRight: MoveCross(step, 0); break;
    case ViewKeyAction::ProbeUp: MoveCross(0, -step); break;
    case ViewKeyAction::ProbeDown: MoveCross(0, step); break;
    case ViewKeyAction::ProbeCentre:
        m_lastCross = kCentreCell;
        if (m_cross) m_cross = kCentreCell;
        ShowCross();
        break;
    case ViewKeyAction::DropPin:
        ShowCross();
        emit pinDropRequested(QPointF(*m_cross));
        break;
    case ViewKeyAction::RemoveNearestPin:
        ShowCross();
        emit nearestPinRemovalRequested(QPointF(*m_cross));
        break;
    // The rest are the keys of a view of its own (the charges').
    default: QWidget::keyPressEvent(event); break;
    }
}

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

QRect CMapView::ReadoutRect() const {
    const std::optional<QPointF> at = ProbePoint();
    if (!at || m_readout.isEmpty()) return QRect();
    const int pixels = ReadoutPixelSize();
    const QFontMetricsF metrics(ReadoutFont(font(), pixels));
    double textWidth = 0.0;
    for (const QString& line : m_readout) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const double pad = 0.4 * pixels;
    const QSize size(static_cast<int>(std::ceil(textWidth + 2.0 * pad)),
                     static_cast<int>(std::ceil(metrics.lineSpacing() * m_readout.size() + 2.0 * pad)));
    // Below and to the right of the point read, beyond the cross's arms;
    // turned to the other side of it where the view's edge would cut it.
    const double gap = std::max(12.0, 5.0 * EffectiveZoom());
    double x = at->x() + gap, y = at->y() + gap;
    if (x + size.width() > width() - 1) x = at->x() - gap - size.width();
    if (y + size.height() > height() - 1) y = at->y() - gap - size.height();
    return QRect(QPoint(static_cast<int>(std::max(0.0, x)), static_cast<int>(std::max(0.0, y))), size);
}

void CMapView::PaintReadout(QPainter& painter) const {
    const QRect panel = ReadoutRect();
    if (panel.isEmpty()) return;
    const int pixels = ReadoutPixelSize();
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
    for (const QString& line : m_readout) {
        painter.drawText(QPointF(panel.left() + pad, baseline), line);
        baseline += metrics.lineSpacing();
    }
    painter.restore();
}
