// SPDX-License-Identifier: GPL-3.0-or-later
// The command handlers of the menus and keys that steer the simulation, the
// windows and the palette.
#include <QAction>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "core/field/Probe.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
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
    g_bPotentialValid = 0;
    for (WindowKind kind : {WindowKind::Potential, WindowKind::Field})
        if (CMapView* view = m_pWindows->FirstView(kind)) view->SetStale(true);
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

void CChargeApp::OnCalculatePotential() {
    FindOrCreateView(WindowKind::Potential);
    m_bRelaxing = 1;
    m_pSystem->m_bRelaxDone = 0;
    m_nRelaxStepsThisRun = 0;
    m_relaxPacing.Restart();
}

void CChargeApp::OnCalculateField() {
    FindOrCreateView(WindowKind::Field);
    // A potential still being computed is no base for a field: then the
    // command only brings up the window.
    if (m_pSystem->GetState() == StateIdle) {
        m_pSystem->CalculateField();
        m_fieldStrength = FieldStrengthMaximum(m_pSystem->m_fineGrid);
        UpdateMapViews();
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
    if (!IsAnnealingPending()) {
        m_nAnnealStepsAtStart = m_pSystem->m_nAnnealSteps;
        m_pMainFrame->ConvergencePanel()->BeginAnnealing();
    }
    m_bAnnealing = 1;
    m_pSystem->m_bAnnealDone = 0;
    ChargesChanged();
}

void CChargeApp::OnRestoreMinimum() {
    m_pSystem->RestoreMinimum();
    if (CElectronChargesView* view = LookUpChargesView()) view->Refresh();
    ChargesChanged();
}

void CChargeApp::OnStop() {
    if (IsPolishPending()) EndPolish(QStringLiteral("stopped"));
    if (IsAnnealingPending()) EndAnnealing(QStringLiteral("stopped"));
    if (IsRelaxationPending()) EndRelaxation(QStringLiteral("stopped"));
    m_pSystem->m_bAnnealDone = 1;
    m_pSystem->m_bRelaxDone = 1;
}

void CChargeApp::SelectPalette(int palette) {
    m_nPalette = static_cast<std::int16_t>(palette);
    // Only the potential map uses the palette; the field stays gray.
    if (CPotentialView* view = LookUpPotentialView()) view->SetPictureOptions(PictureOptionsFor(WindowKind::Potential));
}

void CChargeApp::OnPaletteGrayScale() { SelectPalette(0); }
void CChargeApp::OnPaletteGrayScaleInverse() { SelectPalette(1); }
void CChargeApp::OnPaletteRadioactive() { SelectPalette(2); }
void CChargeApp::OnPaletteSpectrum() { SelectPalette(3); }
void CChargeApp::OnPaletteEarth() { SelectPalette(4); }
void CChargeApp::OnPaletteViridis() { SelectPalette(5); }
void CChargeApp::OnPaletteCividis() { SelectPalette(6); }

void CChargeApp::OnViewConvergence() { m_pMainFrame->ConvergenceDock()->setVisible(IsChecked(ID_VIEW_CONVERGENCE)); }
