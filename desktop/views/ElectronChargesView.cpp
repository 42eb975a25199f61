// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ElectronChargesView.h"

// Beyond the square the field stays blue.
CElectronChargesView::CElectronChargesView(const CChargeSystem& system, QWidget* parent)
    : CMapView(system, MapPicture::Map::Charges, QColor(0, 0, 255), parent) {}

void CElectronChargesView::BeforePaint() { m_nCharges = static_cast<int>(Data().electrons.size()); }
