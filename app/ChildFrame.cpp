#include "app/ChildFrame.h"

#include <QCloseEvent>
#include <QLayout>

#include "app/Document.h"

CMDIChildWnd::CMDIChildWnd(const QRect& geometry) : m_geometry(geometry) {
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(geometry);
}

CMDIChildWnd::~CMDIChildWnd() {
    // The view goes first, so the document sees it leave; a document whose
    // last view has gone is closed with its window.
    delete widget();
    if (m_pDocument && m_pDocument->GetViews().isEmpty()) delete m_pDocument.data();
}

void CMDIChildWnd::EnsureClientSide(int side) {
    QWidget* view = widget();
    if (!view) return;
    if (layout()) layout()->activate();
    const int growX = qMax(0, side - view->width());
    const int growY = qMax(0, side - view->height());
    if (growX || growY) resize(width() + growX, height() + growY);
}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    if (m_pDocument) m_pDocument->OnCloseDocument();
    emit closed();
}
