#pragma once

#include "app/View.h"

// The "Energy Field" window: the normalised field magnitude in gray.
class CFieldView : public CView {
    Q_OBJECT
public:
    void OnInitialUpdate() override;

protected:
    void OnDraw(QPainter& painter) override;
};
