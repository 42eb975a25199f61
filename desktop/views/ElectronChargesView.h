// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/views/MapView.h"

// The "Electron Charges" window: the electrons as white dots on blue.
class CElectronChargesView : public CMapView {
    Q_OBJECT
public:
    explicit CElectronChargesView(const CChargeSystem& system, QWidget* parent = nullptr);

    int m_nCharges = 0;       // electrons drawn by the latest paint
    const int m_nRadius = 2;  // half the side of each dot's bounding square, at 100%

protected:
    void BeforePaint() override;
};
