// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/FieldView.h"

#include "core/display/Palette.h"

// Sets the base map view to the field map, with the palette's unpainted colour as a QColor.
CFieldView::CFieldView(const CChargeSystem& system, QWidget* parent)
    : CMapView(system, MapPicture::Map::Field, QColor(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue),
               parent) {}
