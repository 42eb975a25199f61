// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/PotentialView.h"

#include "core/display/Palette.h"

CPotentialView::CPotentialView(const CChargeSystem& system, QWidget* parent)
    : CMapView(system, MapPicture::Map::Potential,
               QColor(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue), parent) {}
