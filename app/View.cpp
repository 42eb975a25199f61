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
    const qreal ratio = devicePixelRatioF();
    QImage frame((size() * ratio), QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    frame.fill(background);
    {
        QPainter compose(&frame);
        compose.setRenderHint(QPainter::SmoothPixmapTransform, false);
        compose.drawImage(QRect(QPoint(0, 0), square.size()), square);
    }
    painter.drawImage(QPoint(0, 0), frame);
}
