// SPDX-License-Identifier: GPL-3.0-or-later
// The maps follow their options: when the options announce a change, the
// open views get their picture options, the frames their layout, and the
// View and Palette menus' check marks show the value in force. The probe's
// line follows the pointer.
#include <QAction>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProbeText.h"
#include "desktop/app/WindowTable.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/MapView.h"
#include "desktop/views/PotentialView.h"

namespace {

// The radio groups whose check follows a value of the options.
constexpr int kZoomItems[] = {ID_VIEW_ZOOM100, ID_VIEW_ZOOM200, ID_VIEW_ZOOM300, ID_VIEW_ZOOM400, ID_VIEW_ZOOMFIT};
constexpr int kSpacingItems[] = {ID_VIEW_SPACING005, ID_VIEW_SPACING010, ID_VIEW_SPACING020, ID_VIEW_SPACING025};
constexpr int kShownItems[] = {ID_VIEW_SHOWPOTENTIAL, ID_VIEW_SHOWERROR, ID_VIEW_SHOWRESIDUAL};
constexpr int kPaletteItems[] = {
    ID_PALETTE_GRAYSCALE, ID_PALETTE_GRAYSCALEINVERSE, ID_PALETTE_RADIOACTIVE, ID_PALETTE_SPECTRUM,
    ID_PALETTE_EARTH,     ID_PALETTE_VIRIDIS,          ID_PALETTE_CIVIDIS};

}  // namespace

void CChargeApp::OnMapOptionsChanged(CMapOptionsHolder::Change what) {
    UpdateMapChecks();
    if (what == CMapOptionsHolder::Change::Palette) {
        // Only the potential map uses the palette; the field stays gray.
        if (CPotentialView* view = LookUpPotentialView())
            view->SetPictureOptions(m_maps.PictureOptionsFor(WindowKind::Potential));
        return;
    }
    UpdateMapViews();
    // The probe reads again under the new options: pins, the readout.
    if (m_pWindows)
        for (CMapView* view : m_pWindows->OpenViews()) view->ReportProbe();
}

void CChargeApp::UpdateMapChecks() {
    const MapOptions& options = m_maps.Value();
    const auto checkValue = [this](std::span<const int> items, const QVariant& value) {
        for (int id : items)
            if (QAction* item = Action(id); item && item->data() == value) item->setChecked(true);
    };
    checkValue(kZoomItems, options.zoom);
    checkValue(kSpacingItems, options.contourSpacing);
    checkValue(kPaletteItems, options.palette);
    checkValue(kShownItems, static_cast<int>(options.shown));
    const auto check = [this](int id, bool on) {
        if (QAction* item = Action(id)) item->setChecked(on);
    };
    check(ID_VIEW_LEGEND, options.legend);
    check(ID_VIEW_EQUIPOTENTIALS, options.equipotentials);
    check(ID_VIEW_FIELDARROWS, options.fieldArrows);
    check(ID_VIEW_FIELDLINES, options.fieldLines);
    check(ID_VIEW_READOUT, options.readout);
}

void CChargeApp::UpdateMapViews() {
    if (!m_pWindows) return;
    for (CMapView* view : m_pWindows->OpenViews()) {
        WindowKind kind = WindowKind::Charges;
        if (auto* potential = qobject_cast<CPotentialView*>(view)) {
            kind = WindowKind::Potential;
            potential->SetShown(m_maps.Value().shown);
        }
        if (qobject_cast<CFieldView*>(view)) kind = WindowKind::Field;
        view->SetPictureOptions(m_maps.PictureOptionsFor(kind));
    }
    m_pWindows->SetLayout(Zoom(), m_maps.Value().legend);
    // The main window grows to hold the frames where the screen allows (the
    // area scrolls beyond that) and shrinks back when they need less room.
    if (Zoom() != kZoomFit) m_pMainFrame->FitToShow(m_pWindows->OpenFramesBounds());
}

void CChargeApp::OnMapPointed(WindowKind kind, CMapView& view, const QPointF& region) {
    QString line;
    QStringList readout;
    const auto* potential = qobject_cast<const CPotentialView*>(&view);
    if (potential && potential->Shown() != MapPicture::Map::Potential) {
        // The error and residual maps read the value they show.
        line = LabProbeText(view.Data(), potential->Shown(), region);
    } else if (kind == WindowKind::Charges) {
        line = ChargesProbeText(*m_pSystem, region);
    } else {
        const PotentialProbe probe = ReadPotentialProbe(view.Data().fine, region, Pins());
        line = probe.Line();
        if (ReadoutShown()) readout = probe.ReadoutLines();
    }
    view.ShowReading(line, readout);
    m_pMainFrame->SetProbeText(line);
}

// Leaving the map gives the status bar back its usual text; moving the
// pointer is no command, so a kept result line stays.
void CChargeApp::OnMapLeft(CMapView* view) {
    if (view) view->ShowReading(QString(), QStringList());
    if (m_pMainFrame) m_pMainFrame->SetProbeText(QString());
}
