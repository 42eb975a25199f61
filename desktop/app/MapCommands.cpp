// The commands of the View menu that change what the maps show: zoom, the
// legend, equipotentials and field arrows.
#include <QAction>
#include <algorithm>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/WindowTable.h"
#include "desktop/views/MapView.h"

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

void CChargeApp::UpdateMapViews() {
    if (!m_pWindows) return;
    m_pWindows->SetLayout(m_nZoom, 0);
    // The main window grows to hold the frames where the screen allows; the
    // area scrolls beyond that.
    if (m_nZoom != kZoomFit) m_pMainFrame->GrowToShow(m_pWindows->OpenFramesBounds());
}
