/*
 * Titles the window and, on each draw, builds a new image from the application's current field
 * grid, so no picture is kept here between paints.
 */
#include "views/FieldView.h"

#include <QImage>

#include "app/ChargeApp.h"
#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"
#include "core/display/Palette.h"

void CFieldView::OnInitialUpdate() { parentWidget()->setWindowTitle(QStringLiteral("Energy Field")); }

void CFieldView::OnDraw(QPainter& painter) {
    const QColor unpainted(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue);
    ShowPicture(painter, MapImage::FieldImage(CChargeApp::instance()->System().m_fieldGrid), unpainted);
}
