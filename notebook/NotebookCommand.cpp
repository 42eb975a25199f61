#include "app/ChargeApp.h"
#include "app/MainFrame.h"
#include "notebook/NotebookDialog.h"

// Show Notebook: a notebook owned by the main frame, or the open one brought forward.
void CChargeApp::OnShowNotebook() { CNotebookDialog::ShowNotebook(m_pMainFrame.get()); }

// Every command of the menus has its handler except the two notebook items
// nothing answers yet, which are shown disabled.
bool CChargeApp::HasHandler(Command command) {
    return command != ID_NOTEBOOK_CLEAR && command != ID_NOTEBOOK_COPYASCII;
}
