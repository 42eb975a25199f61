// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the View menu that change what the maps show: zoom, the
// legend, equipotentials and field arrows.
#include <QAction>
#include <algorithm>
#include <cmath>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProbeText.h"
#include "desktop/app/WindowTable.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/MapView.h"
#include "desktop/views/PotentialView.h"

namespace {

constexpr int kZoomCommands[] = {ID_VIEW_ZOOMFIT, ID_VIEW_ZOOM100, ID_VIEW_ZOOM200, ID_VIEW_ZOOM300, ID_VIEW_ZOOM400};

}  // namespace

bool CChargeApp::IsChecked(int command) const {
    const QAction* action = Action(command);
    return action && action->isChecked();
}

void CChargeApp::SetZoom(int zoom) {
    m_nZoom = std::clamp(zoom, kZoomFit, kZoomMax);
    // Keys and commands alike leave the menu's check on the zoom in force.
    if (QAction* item = Action(kZoomCommands[m_nZoom])) item->setChecked(true);
    UpdateMapViews();
}

// The keys step through the whole-number sizes; from Fit they start at 100%.
void CChargeApp::OnViewZoomIn() { SetZoom(m_nZoom == kZoomFit ? 1 : std::min(m_nZoom + 1, kZoomMax)); }

void CChargeApp::OnViewZoomOut() { SetZoom(m_nZoom == kZoomFit ? 1 : std::max(m_nZoom - 1, 1)); }

void CChargeApp::OnViewLegend() { UpdateMapViews(); }

void CChargeApp::OnViewEquipotentials() { UpdateMapViews(); }

void CChargeApp::SetContourSpacing(float spacing) {
    m_fContourSpacing = spacing;
    UpdateMapViews();
}

void CChargeApp::OnViewFieldArrows() { UpdateMapViews(); }

void CChargeApp::OnMapPointed(WindowKind kind, const QPointF& region) {
    m_pMainFrame->SetProbeText(kind == WindowKind::Charges ? ChargesProbeText(*m_pSystem, region)
                                                           : PotentialProbeText(*m_pSystem, region, m_pins));
}

// Leaving the map gives the status bar back its usual text; moving the
// pointer is no command, so a kept result line stays.
void CChargeApp::OnMapLeft() {
    if (m_pMainFrame) m_pMainFrame->SetProbeText(QString());
}

void CChargeApp::OnMapClicked(const QPointF& region) {
    // A click on a pin removes it; otherwise a pin goes there, the older of
    // two making way.
    constexpr double kPinRadius = 3.0;
    for (auto pin = m_pins.begin(); pin != m_pins.end(); ++pin) {
        if (std::hypot(pin->x() - region.x(), pin->y() - region.y()) <= kPinRadius) {
            m_pins.erase(pin);
            UpdateMapViews();
            return;
        }
    }
    if (m_pins.size() == 2) m_pins.erase(m_pins.begin());
    m_pins.push_back(region);
    UpdateMapViews();
}

void CChargeApp::ClearPins() {
    if (m_pins.empty()) return;
    m_pins.clear();
    UpdateMapViews();
}

MapPicture::Options CChargeApp::PictureOptionsFor(WindowKind kind) const {
    MapPicture::Options options;
    options.palette = m_nPalette;
    options.pins = m_pins;
    if (kind == WindowKind::Charges) return options;
    options.legend = IsChecked(ID_VIEW_LEGEND);
    if (kind == WindowKind::Potential && IsChecked(ID_VIEW_EQUIPOTENTIALS)) options.contourSpacing = m_fContourSpacing;
    if (kind == WindowKind::Field) {
        options.arrows = IsChecked(ID_VIEW_FIELDARROWS);
        options.fieldStrength = m_fieldStrength;
    }
    return options;
}

void CChargeApp::UpdateMapViews() {
    if (!m_pWindows) return;
    for (CMapView* view : m_pWindows->OpenViews()) {
        WindowKind kind = WindowKind::Charges;
        if (qobject_cast<CPotentialView*>(view)) kind = WindowKind::Potential;
        if (qobject_cast<CFieldView*>(view)) kind = WindowKind::Field;
        view->SetPictureOptions(PictureOptionsFor(kind));
    }
    m_pWindows->SetLayout(m_nZoom, IsChecked(ID_VIEW_LEGEND));
    // The main window grows to hold the frames where the screen allows (the
    // area scrolls beyond that) and shrinks back when they need less room.
    if (m_nZoom != kZoomFit) m_pMainFrame->FitToShow(m_pWindows->OpenFramesBounds());
}
