// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/KeyboardShortcutsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/common/DialogUnits.h"

CKeyboardShortcutsDialog::CKeyboardShortcutsDialog(QWidget* parent)
    : QDialog(parent), m_pTable(new QTableWidget(this)) {
    setWindowTitle(tr("Keyboard Shortcuts"));
    m_pTable->setObjectName(QStringLiteral("shortcuts"));
    m_pTable->setColumnCount(3);
    m_pTable->setHorizontalHeaderLabels({tr("Key"), tr("What it does"), tr("Where")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setWordWrap(false);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setAccessibleName(tr("Keyboard shortcuts"));
    m_pTable->setAccessibleDescription(tr("Every key the program knows: the key, what it does and where it works"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTable);
    layout->addWidget(buttons);
    const DialogUnits units(font());
    resize(units.Size(320, 240));
}

CKeyboardShortcutsDialog* CKeyboardShortcutsDialog::ShowShortcuts(QWidget* owner, const QList<Row>& rows) {
    auto* list = owner ? owner->findChild<CKeyboardShortcutsDialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!list) {
        list = new CKeyboardShortcutsDialog(owner);
        list->setAttribute(Qt::WA_DeleteOnClose);
    }
    list->SetRows(rows);
    list->show();
    list->raise();
    list->activateWindow();
    return list;
}

void CKeyboardShortcutsDialog::SetRows(const QList<Row>& rows) {
    m_rows = rows;
    m_pTable->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QString cells[] = {rows[r].keys, rows[r].action, rows[r].where};
        for (int c = 0; c < 3; ++c) m_pTable->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Every key and action shows whole; the last column takes the rest.
    m_pTable->resizeColumnsToContents();
}
