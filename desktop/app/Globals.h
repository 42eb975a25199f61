// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class CElectronChargesView;
class CPotentialView;
class CFieldView;

// The views found or created last. They do not own what they point to and
// turn null when the window goes, so a stale one is never used.
extern QPointer<CElectronChargesView> g_pChargesView;
extern QPointer<CPotentialView> g_pPotentialView;
extern QPointer<CFieldView> g_pFieldView;

// A relaxation has converged since the charges last changed by Generate New
// Charges, Anneal or Restore Minimum; enables Calculate Field. The
// application sets and clears it; views only read it.
extern int g_bPotentialValid;
