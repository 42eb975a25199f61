#include "desktop/views/ElectronChargesView.h"

#include <QImage>

#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"

CElectronChargesView::CElectronChargesView(const CChargeSystem& system, QWidget* parent) : CMapView(system, parent) {}

void CElectronChargesView::OnDraw(QPainter& painter) {
    m_nCharges = System().GetElectronCount();
    // Beyond the square the field stays blue; the dots keep their pixel places.
    ShowPicture(painter, MapImage::ChargesImage(System()), QColor(0, 0, 255));
}
