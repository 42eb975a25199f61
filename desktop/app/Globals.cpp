// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/Globals.h"

#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"

// Defines the shared view pointers, null until a view is assigned, and the flag, which starts at
// 0.
QPointer<CElectronChargesView> g_pChargesView;
QPointer<CPotentialView> g_pPotentialView;
QPointer<CFieldView> g_pFieldView;
int g_bPotentialValid = 0;
