// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ElectronChargesView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/settings/Region.h"
#include "desktop/views/ViewKeys.h"

namespace {

// A press this close to an electron's centre (region units, about the dot's
// radius and a little more) takes the electron.
constexpr double kPickRadius = 5.5;
// The selection ring's radius beyond the dot's, region units.
constexpr double kRingRadius = 7.0;
// Arrow keys move by one region unit, with Shift by ten.
constexpr double kNudge = 1.0;
constexpr double kLargeNudge = 10.0;

}  // namespace

// Beyond the square the field stays blue.
CElectronChargesView::CElectronChargesView(const CChargeSystem& system, QWidget* parent)
    : CMapView(system, MapPicture::Map::Charges, QColor(0, 0, 255), parent) {}

void CElectronChargesView::BeforePaint() { m_nCharges = ElectronCount(); }

// The electrons as this view last drew them.
int CElectronChargesView::ElectronCount() const { return static_cast<int>(Data().electrons.size()); }

void CElectronChargesView::SetEditable(bool editable) {
    if (!editable && m_nDragged >= 0) {
        const int dragged = m_nDragged;
        m_nDragged = -1;
        emit dragCancelled(dragged);
    }
    m_bEditable = editable;
}

int CElectronChargesView::SelectedElectron() const { return m_nSelected < ElectronCount() ? m_nSelected : -1; }

void CElectronChargesView::SetSelectedElectron(int electron) {
    const int selected = electron >= 0 && electron < ElectronCount() ? electron : -1;
    if (selected == m_nSelected) return;
    m_nSelected = selected;
    update();
}

double CElectronChargesView::PixelsPerUnit() const { return SquareRect().width() / double(kRegionSize); }

QPointF CElectronChargesView::PointOfElectron(int i) const {
    // Each dot is centred on the pixel its position falls in.
    const double zoom = PixelsPerUnit();
    return {(std::floor(double(Data().electrons[std::size_t(i)].x)) + 0.5) * zoom,
            (std::floor(double(Data().electrons[std::size_t(i)].y)) + 0.5) * zoom};
}

int CElectronChargesView::ElectronAt(const QPointF& point) const {
    const double reach = kPickRadius * PixelsPerUnit();
    int found = -1;
    double nearest = reach * reach;
    for (int i = 0; i < ElectronCount(); ++i) {
        const QPointF d = PointOfElectron(i) - point;
        const double square = QPointF::dotProduct(d, d);
        if (square <= nearest) {
            nearest = square;
            found = i;
        }
    }
    return found;
}

bool CElectronChargesView::IsEditKey(const QKeyEvent& key) {
    const ViewKey* row = ViewKeyFor(MapPicture::Map::Charges, key.key(), key.modifiers());
    return row && row->action != ViewKeyAction::CancelOrClear;
}

bool CElectronChargesView::event(QEvent* event) {
    // Keys of the view's own are kept from the menus' shortcuts, and Tab
    // from the focus chain.
    if (event->type() == QEvent::ShortcutOverride && IsEditKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsEditKey(*static_cast<QKeyEvent*>(event))) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return CMapView::event(event);
}

void CElectronChargesView::paintEvent(QPaintEvent* event) {
    CMapView::paintEvent(event);
    const int selected = SelectedElectron();
    if (selected < 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double radius = kRingRadius * PixelsPerUnit();
    // Yellow over a dark edge reads on the blue and on the white dots.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3.0));
    painter.drawEllipse(PointOfElectron(selected), radius, radius);
    painter.setPen(QPen(QColor(255, 220, 0), 1.5));
    painter.drawEllipse(PointOfElectron(selected), radius, radius);
}

void CElectronChargesView::mousePressEvent(QMouseEvent* event) {
    const int electron = event->button() == Qt::LeftButton && m_bEditable ? ElectronAt(event->position()) : -1;
    if (electron < 0) {
        CMapView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    SetSelectedElectron(electron);
    m_nDragged = electron;
    m_grabOffset = QPointF(Data().electrons[std::size_t(electron)].x, Data().electrons[std::size_t(electron)].y) -
                   RegionAt(event->position());
    emit dragStarted(electron);
}

void CElectronChargesView::mouseMoveEvent(QMouseEvent* event) {
    if (m_nDragged < 0) {
        CMapView::mouseMoveEvent(event);
        return;
    }
    emit dragMoved(m_nDragged, RegionAt(event->position()) + m_grabOffset);
}

void CElectronChargesView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_nDragged >= 0 && event->button() == Qt::LeftButton) {
        const int dragged = m_nDragged;
        m_nDragged = -1;
        emit dragEnded(dragged);
        return;
    }
    CMapView::mouseReleaseEvent(event);
}

void CElectronChargesView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_bEditable && ElectronAt(event->position()) < 0) {
        const QPointF region = RegionAt(event->position());
        if (region.x() >= 0.0 && region.y() >= 0.0 && region.x() < kRegionSize && region.y() < kRegionSize) {
            // The second press, which comes before this event, has taken back
            // the pin the first one placed.
            emit addRequested(region);
            return;
        }
    }
    // On an electron the second press has started a drag as the first did.
    event->accept();
}

void CElectronChargesView::SelectStep(int step) {
    const int n = ElectronCount();
    if (n <= 0) return;
    const int from = SelectedElectron();
    const int next = from < 0 ? (step > 0 ? 0 : n - 1) : (from + step + n) % n;
    m_nSelected = -1;
    SetSelectedElectron(next);
}

void CElectronChargesView::keyPressEvent(QKeyEvent* event) {
    // The keys are the rows of the views' table for this map.
    using A = ViewKeyAction;
    const ViewKey* row = ViewKeyFor(MapPicture::Map::Charges, event->key(), event->modifiers());
    if (row && row->action == A::CancelOrClear && m_nDragged >= 0) {
        const int dragged = m_nDragged;
        m_nDragged = -1;
        emit dragCancelled(dragged);
        return;
    }
    if (!row || row->action == A::CancelOrClear) {
        CMapView::keyPressEvent(event);
        return;
    }
    event->accept();
    const int selected = SelectedElectron();
    const double step = event->modifiers() & Qt::ShiftModifier ? kLargeNudge : kNudge;
    switch (row->action) {
    case A::SelectNext: SelectStep(1); return;
    case A::SelectPrevious: SelectStep(-1); return;
    case A::Add:
        if (m_bEditable) emit addRequested(QPointF(kRegionSize / 2.0, kRegionSize / 2.0));
        return;
    default: break;
    }
    if (selected < 0 || !m_bEditable || m_nDragged >= 0) return;
    switch (row->action) {
    case A::NudgeLeft: emit nudgeRequested(selected, -step, 0.0); break;
    case A::NudgeRight: emit nudgeRequested(selected, step, 0.0); break;
    case A::NudgeUp: emit nudgeRequested(selected, 0.0, -step); break;
    case A::NudgeDown: emit nudgeRequested(selected, 0.0, step); break;
    case A::Centre: emit centreRequested(selected); break;
    case A::Remove: emit removeRequested(selected); break;
    default: break;
    }
}
