#include "desktop/views/MapView.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

// The side of the region in cells of the fine grid, and pixels at 100%.
static constexpr int kRegionSide = 202;

CMapView::CMapView(const CChargeSystem& system, QWidget* parent) : QWidget(parent), m_system(system) {
    // Every pixel is painted by OnDraw: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CMapView::SetZoom(int zoom) {
    if (zoom == m_nZoom) return;
    m_nZoom = zoom;
    update();
}

QRect CMapView::SquareRect() const {
    if (m_nZoom > 0) return QRect(0, 0, kRegionSide * m_nZoom, kRegionSide * m_nZoom);
    const int side = std::max(1, std::min(width(), height()));
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

QPointF CMapView::RegionAt(const QPointF& point) const {
    const QRect square = SquareRect();
    const double scale = double(kRegionSide) / square.width();
    return (point - QPointF(square.topLeft())) * scale;
}

void CMapView::SetStale(bool stale) {
    if (stale == m_bStale) return;
    m_bStale = stale;
    update();
}

void CMapView::paintEvent(QPaintEvent*) {
    ++m_nPaints;
    QPainter painter(this);
    OnDraw(painter);
    if (m_bStale) {
        // A dark band across the top of the map, the notice on it in white.
        const QRect square = SquareRect();
        const QRect band(square.left(), square.top(), square.width(), fontMetrics().height() * 2 + 8);
        painter.fillRect(band, QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        painter.drawText(band.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, StaleNotice());
    }
}

void CMapView::ShowPicture(QPainter& painter, const QImage& square, QColor background) {
    // The widget paints into Qt's backing store, which reaches the screen in
    // one transfer, so no second off-screen frame is needed.
    const QRect squareRect = SquareRect();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(squareRect, square);
    for (const QRect& beyond : QRegion(rect()).subtracted(squareRect)) painter.fillRect(beyond, background);
}
