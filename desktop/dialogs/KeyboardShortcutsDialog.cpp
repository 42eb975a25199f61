// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/KeyboardShortcutsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/common/DialogUnits.h"

// Shows the key list in a window that does not block its owner. ShowShortcuts finds or creates
// that window, and SetRows fills the table and fits the width to it.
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
    // A starting size that SetRows may widen: with bases of 8 by 16 pixels, 320 by 240 units give
    // 640 by 480 pixels.
    const DialogUnits units(font());
    resize(units.Size(320, 240));
}

CKeyboardShortcutsDialog* CKeyboardShortcutsDialog::ShowShortcuts(QWidget* owner, const QList<Row>& rows) {
    // An owner has one list at a time, refilled if still open; without an owner each call creates
    // another.
    auto* list = owner ? owner->findChild<CKeyboardShortcutsDialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!list) {
        list = new CKeyboardShortcutsDialog(owner);
        // Closing deletes the list, so the returned pointer must not be used after that.
        list->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Rows go in before show(), because SetRows leaves the size of a visible window alone.
    list->SetRows(rows);
    list->show();
    list->raise();
    list->activateWindow();
    return list;
}

void CKeyboardShortcutsDialog::SetRows(const QList<Row>& rows) {
    m_rows = rows;
    // Surplus rows from an earlier, longer list are dropped here; setItem below replaces and
    // deletes old items.
    m_pTable->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QString cells[] = {rows[r].keys, rows[r].action, rows[r].where};
        for (int c = 0; c < 3; ++c) m_pTable->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Every key and action shows whole; the last column takes the rest, and
    // a list about to open is as wide as its columns, within the screen, so
    // no text runs under the edge in a language of longer words.
    QHeaderView* header = m_pTable->horizontalHeader();
    // While stretched, the last section reports the width it fills, not the width of its contents,
    // which would spoil the sum below.
    header->setStretchLastSection(false);
    m_pTable->resizeColumnsToContents();
    int columns = 2 * m_pTable->frameWidth() + m_pTable->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_pTable->columnCount(); ++column) columns += header->sectionSize(column);
    header->setStretchLastSection(true);
    if (isVisible()) return;
    const QMargins margins = layout()->contentsMargins();
    QSize wanted = size().expandedTo(QSize(columns + margins.left() + margins.right(), 0));
    // On a screen with 1920 pixels available, a wanted width of 2000 is cut to 1728.
    if (const QScreen* shown = screen()) wanted = wanted.boundedTo(shown->availableGeometry().size() * 9 / 10);
    // The cap limits growth only: the window never ends up smaller than it already was.
    resize(wanted.expandedTo(size()));
}
