// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/MapView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/settings/Region.h"
#include "desktop/views/MapDescription.h"
#include "desktop/views/ViewKeys.h"

CMapView::CMapView(const CChargeSystem& system, MapPicture::Map map, QColor background, QWidget* parent)
    : QWidget(parent), m_system(system), m_background(background) {
    m_options.map = map;
    // Every pixel is painted: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    RefreshAccessibleDescription();
}

void CMapView::RefreshAccessibleDescription() {
    const QString description =
        MapDescription::Describe(MapDescription::StateOf(m_system, m_options.map, m_options.fieldStrength, m_bStale));
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

void CMapView::SetPictureOptions(const MapPicture::Options& options) {
    const MapPicture::Map map = m_options.map;
    m_options = options;
    m_options.map = map;
    RefreshAccessibleDescription();
    update();
}

void CMapView::SetZoom(int zoom) {
    if (zoom == m_nZoom) return;
    m_nZoom = zoom;
    update();
}

double CMapView::EffectiveZoom() const {
    if (m_nZoom > 0) return m_nZoom;
    MapPicture::Options options = m_options;
    options.caption.clear();
    return MapPicture::FitZoom(QSizeF(size()), options);
}

MapPicture::Options CMapView::PictureOptions() const {
    MapPicture::Options options = m_options;
    options.zoom = EffectiveZoom();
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
    RefreshAccessibleDescription();
    update();
}

void CMapView::paintEvent(QPaintEvent*) {
    ++m_nPaints;
    BeforePaint();
    RefreshAccessibleDescription();
    // The widget paints into Qt's backing store, which reaches the screen in
    // one transfer, so no second off-screen frame is needed.
    QPainter painter(this);
    const MapPicture::Options options = PictureOptions();
    const QRect picture(QPoint(0, 0), MapPicture::LayoutOf(options).size);
    for (const QRect& beyond : QRegion(rect()).subtracted(picture)) painter.fillRect(beyond, m_background);
    MapPicture::Paint(painter, m_system, options);
    if (m_bStale) {
        // A dark band across the top of the map, the notice on it in white.
        const QRect square = SquareRect();
        const QRect band(square.left(), square.top(), square.width(), fontMetrics().height() * 2 + 8);
        painter.fillRect(band, QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        painter.drawText(band.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, StaleNotice());
    }
}

void CMapView::mouseMoveEvent(QMouseEvent* event) {
    if (OverSquare(event->position())) {
        m_bPointing = true;
        emit pointed(RegionAt(event->position()));
    } else if (m_bPointing) {
        m_bPointing = false;
        emit leftMap();
    }
    QWidget::mouseMoveEvent(event);
}

void CMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OverSquare(event->position())) emit clicked(RegionAt(event->position()));
    QWidget::mousePressEvent(event);
}

void CMapView::leaveEvent(QEvent* event) {
    if (m_bPointing) {
        m_bPointing = false;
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
    switch (row->action) {
    case ViewKeyAction::ClearPins: emit escapePressed(); break;
    }
}
