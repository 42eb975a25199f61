/*
 * Defines the shared window pointers, all null at start, and the valid flag; the headers supply
 * the complete classes behind the forward declarations in Globals.h.
 */
#include "app/Globals.h"

#include "app/ElectronChargesDoc.h"
#include "app/FieldDoc.h"
#include "app/PotentialDoc.h"
#include "views/ElectronChargesView.h"
#include "views/FieldView.h"
#include "views/PotentialView.h"

QPointer<CElectronChargesDoc> g_pChargesDoc;
QPointer<CElectronChargesView> g_pChargesView;
QPointer<CPotentialDoc> g_pPotentialDoc;
QPointer<CPotentialView> g_pPotentialView;
QPointer<CFieldDoc> g_pFieldDoc;
QPointer<CFieldView> g_pFieldView;
int g_bPotentialValid = 0;
