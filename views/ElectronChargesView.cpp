/*
 * Shows the application's shared charge system and changes it on request. The redraw methods alter
 * the system and then repaint; OnDraw() reads it afresh each time.
 */
#include "views/ElectronChargesView.h"

#include <QImage>

#include "app/ChargeApp.h"
#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"

CElectronChargesView::CElectronChargesView() = default;

// The title belongs to the parent widget, so the view needs one by now.
void CElectronChargesView::OnInitialUpdate() { parentWidget()->setWindowTitle(QStringLiteral("Electron Charges")); }

void CElectronChargesView::GenerateAndRedraw() {
    CChargeApp::instance()->System().GenerateCharges();
    repaint();
}

void CElectronChargesView::AnnealAndRedraw() {
    CChargeSystem& system = CChargeApp::instance()->System();
    if (system.m_bAnnealDone) return;
    system.AnnealStep();
    // repaint() paints before returning, so each step becomes visible.
    repaint();
}

void CElectronChargesView::OnDraw(QPainter& painter) {
    const CChargeSystem& system = CChargeApp::instance()->System();
    m_nCharges = system.GetElectronCount();
    // Beyond the square the field stays blue; the dots keep their pixel places.
    ShowPicture(painter, MapImage::ChargesImage(system), QColor(0, 0, 255));
}
