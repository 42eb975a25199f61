// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/SettingsCommand.h"

#include <QDialog>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/common/UserPrompts.h"
#include "core/model/ChargeSystem.h"
#include "core/settings/RelaxMethod.h"
#include "desktop/dialogs/SettingsDialog.h"
#include "desktop/views/ElectronChargesView.h"

namespace {

// The finish-up list holds 0, 25, 50, 75 and 100; a count between two
// entries shows the lower one.
QString FinishupText(int iterations) {
    const QStringList& names = CSettingsDialog::FinishupNames();
    const int index = static_cast<int>(iterations * 0.04);
    return (index >= 0 && index < names.size()) ? names[index] : QString();
}

// No entry for a method outside the list.
QString MethodText(int method) {
    const std::optional<RelaxMethod> listed = RelaxMethodAt(method);
    return listed ? QString::fromLatin1(ListText(*listed)) : QString();
}

}  // namespace

void FillSettingsDialog(CSettingsDialog& dialog, const CChargeSystem& system) {
    const CChargeSettings& s = *system.m_pSettings;
    dialog.m_fTop = s.m_fWallTop;
    dialog.m_fLeft = s.m_fWallLeft;
    dialog.m_fRight = s.m_fWallRight;
    dialog.m_fBottom = s.m_fWallBottom;
    dialog.m_nElectrons = system.GetElectronCount();
    dialog.m_nTrialsPerTemp = s.m_nTrialsPerTemp;
    dialog.m_nRatio = s.m_nTempStepRatio;
    dialog.m_fCooling = s.m_fCoolingFactor;
    dialog.m_bAnimate = s.m_bAnimateRelaxation ? 1 : 0;
    dialog.m_bAutoCool = s.m_bAutoCooling ? 1 : 0;
    dialog.m_strMethod = MethodText(s.m_nMethod);
    dialog.m_strFinishup = FinishupText(s.m_nFinishupIterations);
    dialog.m_fTolerance = s.m_fTolerance;
    dialog.m_fOmega = s.m_fOmega;
    dialog.m_nStopRule = s.m_nStopRule;
}

void ApplySettingsDialog(const CSettingsDialog& dialog, CChargeSystem& system) {
    CChargeSettings& s = *system.m_pSettings;
    // A list showing no entry leaves its value as it was.
    const std::optional<RelaxMethod> method = RelaxMethodListedAs(dialog.m_strMethod.toStdString());
    bool finishupShown = false;
    const int finishup = dialog.m_strFinishup.toInt(&finishupShown);

    s.SetWallCharges(dialog.m_fTop, dialog.m_fBottom, dialog.m_fLeft, dialog.m_fRight);
    s.SetAnnealing(dialog.m_fCooling, dialog.m_nTrialsPerTemp, dialog.m_nRatio);
    s.SetElectronCount(dialog.m_nElectrons);
    s.SetRelaxation(method ? ListIndexOf(*method) : s.m_nMethod, finishupShown ? finishup : s.m_nFinishupIterations,
                    dialog.m_fTolerance);
    s.m_bAnimateRelaxation = dialog.m_bAnimate;
    s.m_bAutoCooling = dialog.m_bAutoCool;
    s.m_fOmega = dialog.m_fOmega;
    s.m_nStopRule = dialog.m_nStopRule;
    system.GenerateCharges();
}

bool RunSettingsDialog(CChargeSystem& system, QWidget* parent) {
    CSettingsDialog dialog(parent);
    FillSettingsDialog(dialog, system);
    if (UserPrompts::Current().RunModal(dialog) != QDialog::Accepted) return false;
    ApplySettingsDialog(dialog, system);
    return true;
}

// The Simulation menu's Settings command: the record, new charges, and a
// repaint of the electron-charges window when it is open. The run flags stay
// as they are; the new charges have no potential yet.
void CChargeApp::OnSettings() {
    if (!RunSettingsDialog(*m_pSystem, m_pMainFrame.get())) return;
    ChargesChanged();
    if (CElectronChargesView* view = LookUpChargesView()) view->Refresh();
}
