// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/ElectronChargesView.h"

#include "core/model/ChargeSystem.h"

// Beyond the square the field stays blue.
CElectronChargesView::CElectronChargesView(const CChargeSystem& system, QWidget* parent)
    : CMapView(system, MapPicture::Map::Charges, QColor(0, 0, 255), parent) {}

void CElectronChargesView::BeforePaint() { m_nCharges = System().GetElectronCount(); }
