#include "desktop/views/FieldView.h"

#include <QImage>

#include "core/display/Palette.h"
#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"

CFieldView::CFieldView(const CChargeSystem& system, QWidget* parent) : CMapView(system, parent) {}

void CFieldView::OnDraw(QPainter& painter) {
    const QColor unpainted(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue);
    ShowPicture(painter, MapImage::FieldImage(System().m_fieldGrid), unpainted);
}
