// Placeholders for the commands of the Settings dialog, the charge files and
// the Notebook, which are not in this build yet: each does nothing, and
// HasHandler reports them as missing so their items are shown disabled. The
// real definitions replace this whole file.
#include "app/ChargeApp.h"

void CChargeApp::OnSettings() {}
void CChargeApp::OnFileSaveCharges() {}
void CChargeApp::OnFileOpenCharges() {}
void CChargeApp::OnFileOpen() {}
void CChargeApp::OnOpenRecentFile(int) {}
void CChargeApp::OnShowNotebook() {}
bool CChargeApp::OpenFileAtStartup(const QString&) { return false; }

bool CChargeApp::HasHandler(Command command) {
    switch (command) {
    case ID_SIMULATION_SETTINGS:
    case ID_FILE_SAVECHARGES:
    case ID_FILE_OPENCHARGES:
    case ID_FILE_OPEN:
    case ID_FILE_MRU_FILE1:
    case ID_FILE_MRU_FILE2:
    case ID_FILE_MRU_FILE3:
    case ID_FILE_MRU_FILE4:
    case ID_NOTEBOOK_SHOW: return false;
    default: return true;
    }
}
