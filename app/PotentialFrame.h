#pragma once

#include "app/ChildFrame.h"

// The "Potential Energy" window: right of the electron charges, 210 x 230.
class CPotentialFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CPotentialFrame() : CMDIChildWnd(QRect(230, 0, 210, 230)) {}
};
