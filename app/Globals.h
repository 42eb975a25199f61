#pragma once

#include <QPointer>

class CElectronChargesDoc;
class CElectronChargesView;
class CPotentialDoc;
class CPotentialView;
class CFieldDoc;
class CFieldView;

// The documents and views found or created last. They do not own what they
// point to and turn null when the window goes, so a stale one is never used.
extern QPointer<CElectronChargesDoc> g_pChargesDoc;
extern QPointer<CElectronChargesView> g_pChargesView;
extern QPointer<CPotentialDoc> g_pPotentialDoc;
extern QPointer<CPotentialView> g_pPotentialView;
extern QPointer<CFieldDoc> g_pFieldDoc;
extern QPointer<CFieldView> g_pFieldView;

// A relaxation has converged since the charges last changed by Generate New
// Charges, Anneal or Restore Minimum; enables Calculate Field.
extern int g_bPotentialValid;
