// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's command handlers of the menus and keys that steer the
// simulation and the windows; Stop is the idle driver's.
#include <QAction>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "core/field/Probe.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/AnnealingRun.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/RelaxationRun.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/dialogs/AboutDialog.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"

void CChargeApp::OnFileNew() {
    m_pSystem->m_pSettings->ApplyNewDefaults(FileNewValues::kElectrons);
    m_pSystem->GenerateCharges();
    ChargesChanged();
    FindOrCreateView(WindowKind::Charges);
    if (g_pChargesView) g_pChargesView->Refresh();
}

void CChargeApp::ChargesChanged() {
    RunOf<CRelaxationRun>().WithdrawPotential();
    for (WindowKind kind : {WindowKind::Potential, WindowKind::Field})
        if (CMapView* view = m_pWindows->FirstView(kind)) view->SetStale(true);
    if (CPotentialView* potential = LookUpPotentialView()) potential->SetExact(false);
}

void CChargeApp::OnAppAbout() {
    CAboutDialog about(m_pMainFrame.get());
    UserPrompts::Current().RunModal(about);
}

void CChargeApp::OnFileClose() {
    if (QMdiSubWindow* active = m_pMainFrame->MdiArea()->currentSubWindow()) active->close();
}

void CChargeApp::OnAppExit() { m_pMainFrame->close(); }

void CChargeApp::OnViewStatusBar() { m_pMainFrame->statusBar()->setVisible(Action(ID_VIEW_STATUS_BAR)->isChecked()); }

void CChargeApp::OnCalculatePotential() { RunOf<CRelaxationRun>().Begin(); }

void CChargeApp::OnCalculateField() {
    FindOrCreateView(WindowKind::Field);
    // A potential still being computed is no base for a field: then the
    // command only brings up the window.
    if (m_pSystem->GetState() == StateIdle) {
        m_pSystem->CalculateField();
        m_maps.SetFieldStrength(FieldStrengthMaximum(m_pSystem->m_fineGrid));
        if (g_pFieldView) {
            // The field is of the potential on screen; stale only if that is.
            g_pFieldView->SetStale(g_pPotentialView ? g_pPotentialView->IsStale() : false);
            g_pFieldView->Refresh();
        }
    }
}

void CChargeApp::OnGenerateCharges() {
    GenerateAndRedraw(LookUpChargesView());
    ChargesChanged();
}

void CChargeApp::OnAnneal() {
    RunOf<CAnnealingRun>().Begin();
    ChargesChanged();
}

void CChargeApp::OnRestoreMinimum() {
    m_pSystem->RestoreMinimum();
    if (CElectronChargesView* view = LookUpChargesView()) view->Refresh();
    ChargesChanged();
}

void CChargeApp::GenerateAndRedraw(CElectronChargesView* view) {
    m_pSystem->GenerateCharges();
    if (view) view->RefreshNow();
}

// The window makes room for the dock beside the frames where the screen
// allows, and gives it back when the dock closes.
void CChargeApp::OnViewConvergence() {
    m_pMainFrame->ConvergenceDock()->setVisible(Action(ID_VIEW_CONVERGENCE)->isChecked());
    if (Zoom() != kZoomFit) m_pMainFrame->FitToShow(m_pWindows->OpenFramesBounds());
}
