// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/MapView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/model/ChargeSystem.h"
#include "core/settings/Region.h"
#include "desktop/views/MapDataOf.h"
#include "desktop/views/MapDescription.h"
#include "desktop/views/ViewKeys.h"

namespace {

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
    // A stale map's grid is of the arrangement it was computed for, so its
    // field lines keep starting from the electrons of that arrangement, not
    // from where they have moved since.
    std::vector<MapPicture::Position> computedFor;
    if (m_bStale) computedFor = std::move(m_data.electrons);
    m_data = MapDataOf(m_system, m_options.map);
    if (!computedFor.empty()) m_data.electrons = std::move(computedFor);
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
    // The right and bottom edges are excluded: a position of exactly kRegionSize is already
    // outside.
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
