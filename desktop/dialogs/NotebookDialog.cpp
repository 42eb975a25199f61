// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/NotebookDialog.h"

#include <QListWidget>
#include <QPushButton>

#include "desktop/common/DialogUnits.h"
#include "desktop/dialogs/RunLog.h"

CNotebookDialog* g_pNotebook = nullptr;

// A caption with a title and no close box: the notebook closes through its
// own button, Enter or Escape.
CNotebookDialog::CNotebookDialog(QWidget* pParent, const CRunLog* log)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_pParent(pParent), m_pLog(log) {
    setWindowTitle(QStringLiteral("Notebook"));
    setModal(false);

    const DialogUnits du(font());
    setFixedSize(du.Size(380, 178));

    m_pCloseButton = new QPushButton(QStringLiteral("&Close"), this);
    m_pCloseButton->setObjectName(QStringLiteral("close"));
    m_pCloseButton->setDefault(true);
    du.Place(m_pCloseButton, 323, 157, 50, 14);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSortingEnabled(true);
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    du.Place(m_list, 7, 25, 308, 95);
    setTabOrder(m_pCloseButton, m_list);

    connect(m_pCloseButton, &QPushButton::clicked, this, &CNotebookDialog::OnCloseButton);
    if (m_pLog) {
        connect(m_pLog, &CRunLog::changed, this, &CNotebookDialog::ShowRecords);
        ShowRecords();
    }
}

void CNotebookDialog::ShowRecords() {
    m_list->clear();
    for (const RunRecord& record : m_pLog->Records()) m_list->addItem(record.ToText());
}

CNotebookDialog::~CNotebookDialog() {
    // The owner deletes the notebook with itself when the program ends.
    if (g_pNotebook == this) g_pNotebook = nullptr;
}

bool CNotebookDialog::Create() {
    show();
    raise();
    activateWindow();
    return isVisible();
}

CNotebookDialog* CNotebookDialog::ShowNotebook(QWidget* owner, const CRunLog* log) {
    if (!g_pNotebook) {
        g_pNotebook = new CNotebookDialog(owner, log);
        g_pNotebook->Create();
    } else {
        g_pNotebook->raise();
        g_pNotebook->activateWindow();
    }
    return g_pNotebook;
}

void CNotebookDialog::OnCloseButton() {
    if (g_pNotebook == this) g_pNotebook = nullptr;
    hide();
    deleteLater();
}

void CNotebookDialog::reject() { OnCloseButton(); }
