// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/MethodCommands.h"

#include <QAction>
#include <QDialog>

#include "core/model/ChargeSystem.h"
#include "core/settings/RelaxMethod.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/dialogs/OmegaDialog.h"

// Writes the menu's choice of method, factor and speed into the charge system's settings, and sets
// the menu checks from those same settings. Clearing m_bGridsBuilt is what makes a running
// relaxation start over; a change of speed leaves it alone. An index that RelaxMethodAt does not
// know is dropped before anything is written.
void ChooseMethod(CChargeApp& app, int method) {
    CChargeSystem& system = app.System();
    if (!RelaxMethodAt(method)) return;
    system.m_pSettings->m_nMethod = method;
    // A relaxation under way or resumed next starts again from a fresh source
    // grid, with the method chosen.
    system.m_bGridsBuilt = 0;
}

void AskOverRelaxationFactor(CChargeApp& app) {
    CChargeSettings& settings = *app.System().m_pSettings;
    COmegaDialog dialog(app.MainFrame());
    dialog.m_fOmega = settings.m_fOmega;
    dialog.Load();
    if (UserPrompts::Current().RunModal(dialog) != QDialog::Accepted) return;
    // Accepting the dialog with the factor unchanged must not throw away the progress of a
    // relaxation.
    if (dialog.m_fOmega == settings.m_fOmega) return;
    settings.m_fOmega = dialog.m_fOmega;
    const std::optional<RelaxMethod> method = RelaxMethodAt(settings.m_nMethod);
    // A method that takes no factor runs on undisturbed; the new factor is already stored for a
    // later method that does.
    if (method && TakesOmega(*method)) app.System().m_bGridsBuilt = 0;
}

void ChooseSpeed(CChargeApp& app, int speed) {
    if (speed >= 0 && speed <= 2) app.System().m_pSettings->m_nRelaxSpeed = speed;
}

void UpdateMethodChecks(CChargeApp& app) {
    const CChargeSettings& settings = *app.System().m_pSettings;
    // Relies on the method items having consecutive ids in the order of the method indices.
    for (int index = 0; index < kRelaxMethodCount; ++index)
        if (QAction* item = app.Action(ID_METHOD_FIRST + index)) item->setChecked(index == settings.m_nMethod);
    for (int speed = 0; speed <= 2; ++speed)
        if (QAction* item = app.Action(ID_SPEED_ONESTEP + speed)) item->setChecked(speed == settings.m_nRelaxSpeed);
}
