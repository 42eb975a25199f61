// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/views/MapView.h"

// The "Potential Energy" window: the fine potential grid in the palette it is given.
class CPotentialView : public CMapView {
    Q_OBJECT
public:
    explicit CPotentialView(const CChargeSystem& system, QWidget* parent = nullptr);

    int Palette() const { return PictureOptions().palette; }
};
