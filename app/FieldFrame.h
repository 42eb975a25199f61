#pragma once

#include "app/ChildFrame.h"

// The "Energy Field" window: below the electron charges, 230 x 230.
class CFieldFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CFieldFrame() : CMDIChildWnd(QRect(0, 230, 230, 230)) {}
};
