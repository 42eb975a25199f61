#include "app/View.h"

#include <QImage>
#include <QPainter>

#include "app/Document.h"

CView::CView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted by OnDraw: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::SetDocument(CDocument* document) {
    if (m_pDocument) m_pDocument->RemoveView(this);
    m_pDocument = document;
    if (m_pDocument) m_pDocument->AddView(this);
}

void CView::paintEvent(QPaintEvent*) {
    ++m_nPaints;
    QPainter painter(this);
    OnDraw(painter);
}

void CView::ShowPicture(QPainter& painter, const QImage& square, QColor background) {
    // The widget paints into Qt's backing store, which reaches the screen in
    // one transfer, so no second off-screen frame is needed.
    const QRect squareRect(QPoint(0, 0), square.size());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(squareRect, square);
    for (const QRect& beyond : QRegion(rect()).subtracted(squareRect)) painter.fillRect(beyond, background);
}
