#pragma once

#include "desktop/views/MapView.h"

// The "Potential Energy" window: the fine potential grid in the palette it is given.
class CPotentialView : public CMapView {
    Q_OBJECT
public:
    explicit CPotentialView(const CChargeSystem& system, QWidget* parent = nullptr);

    // The palette the map is drawn in from the next paint on.
    void SetPalette(int palette) { m_nPalette = palette; }
    int Palette() const { return m_nPalette; }

protected:
    void OnDraw(QPainter& painter) override;

private:
    int m_nPalette = 0;
};
