// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ChildFrame.h"

#include <QCloseEvent>
#include <QLayout>

// A child window that is deleted when closed and can be sized by the view inside it rather than by
// its outer edge.
CChildFrame::CChildFrame(const QRect& geometry) {
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(geometry);
}

void CChildFrame::EnsureClientSize(const QSize& client) {
    QWidget* view = widget();
    if (!view) return;
    if (layout()) layout()->activate();
    const int growX = qMax(0, client.width() - view->width());
    // Growth only: a 400x300 view asked for 500x200 widens by 100 and keeps its height.
    const int growY = qMax(0, client.height() - view->height());
    if (growX || growY) resize(width() + growX, height() + growY);
}

void CChildFrame::SetClientSize(const QSize& client) {
    QWidget* view = widget();
    if (!view) return;
    if (layout()) layout()->activate();
    // A 420x340 frame around a 400x300 view has borders of 20x40.
    const QSize borders = size() - view->size();
    resize(client + borders);
    if (layout()) layout()->activate();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    // A refused close emits nothing.
    if (event->isAccepted()) emit closed();
}
