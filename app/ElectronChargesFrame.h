#pragma once

#include "app/ChildFrame.h"

// The "Electron Charges" window: top left, 210 x 230.
class CElectronChargesFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CElectronChargesFrame() : CMDIChildWnd(QRect(0, 0, 210, 230)) {}
};
