#include "desktop/views/MapView.h"

#include <QImage>
#include <QPainter>

CMapView::CMapView(const CChargeSystem& system, QWidget* parent) : QWidget(parent), m_system(system) {
    // Every pixel is painted by OnDraw: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
        const QRect band(0, 0, width(), fontMetrics().height() * 2 + 8);
        painter.fillRect(band, QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        painter.drawText(band.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, StaleNotice());
    }
}

void CMapView::ShowPicture(QPainter& painter, const QImage& square, QColor background) {
    // The widget paints into Qt's backing store, which reaches the screen in
    // one transfer, so no second off-screen frame is needed.
    const QRect squareRect(QPoint(0, 0), square.size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(squareRect, square);
    for (const QRect& beyond : QRegion(rect()).subtracted(squareRect)) painter.fillRect(beyond, background);
}
