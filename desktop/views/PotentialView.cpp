#include "desktop/views/PotentialView.h"

#include <QImage>

#include "core/display/Palette.h"
#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"

CPotentialView::CPotentialView(const CChargeSystem& system, QWidget* parent) : CMapView(system, parent) {}

void CPotentialView::OnDraw(QPainter& painter) {
    const QColor unpainted(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue);
    ShowPicture(painter, MapImage::PotentialImage(System().m_fineGrid, m_nPalette), unpainted);
}
