// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/dialogs/NotebookDialog.h"

// Show Notebook: a notebook owned by the main frame, or the open one brought forward.
void CChargeApp::OnShowNotebook() { CNotebookDialog::ShowNotebook(m_pMainFrame.get(), &m_records.Log()); }
