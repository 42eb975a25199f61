#pragma once

#include "app/View.h"

// The "Electron Charges" window: the electrons as white dots on blue.
class CElectronChargesView : public CView {
    Q_OBJECT
public:
    CElectronChargesView();

    void OnInitialUpdate() override;

    // New charges, drawn at once.
    void GenerateAndRedraw();
    // One annealing step unless annealing has stopped, drawn at once.
    void AnnealAndRedraw();

    int m_nCharges = 0;       // electrons drawn by the latest paint
    const int m_nRadius = 2;  // half the side of each dot's bounding square

protected:
    void OnDraw(QPainter& painter) override;
};
