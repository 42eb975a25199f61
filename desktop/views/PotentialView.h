// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/views/MapView.h"

// The "Potential Energy" window: the fine potential grid in the palette it is given.
class CPotentialView : public CMapView {
    Q_OBJECT
public:
    explicit CPotentialView(const CChargeSystem& system, QWidget* parent = nullptr);

    int Palette() const { return PictureOptions().palette; }

    // The map is the exact solution of the charges as they stand, solved
    // while an electron is dragged: a tag says so in place of the stale band,
    // until the next change of the charges or relaxation.
    void SetExact(bool exact);
    bool IsExact() const { return m_bExact; }
    static QString ExactNotice() { return tr("exact"); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bExact = false;
};
