// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/views/MapView.h"

// The "Energy Field" window: the normalised field magnitude in gray.
class CFieldView : public CMapView {
    Q_OBJECT
public:
    explicit CFieldView(const CChargeSystem& system, QWidget* parent = nullptr);
};
