// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidget;

// Help > Keyboard Shortcuts: every key the program knows, one row a key,
// grouped by where it works. The rows are handed in by whoever knows the
// keys (the command table, the views' own table of keys), so the list is
// made from the same tables the keys are bound from. Modeless, one per owner.
class CKeyboardShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString keys;    // as the platform writes them, several joined by ", "
        QString action;  // what the key does
        QString where;   // where it works: "Everywhere", or the windows
    };

    explicit CKeyboardShortcutsDialog(QWidget* parent = nullptr);

    // Brings the owner's list to the front with these rows, or opens one.
    static CKeyboardShortcutsDialog* ShowShortcuts(QWidget* owner, const QList<Row>& rows);

    void SetRows(const QList<Row>& rows);
    QList<Row> Rows() const { return m_rows; }
    QTableWidget* Table() const { return m_pTable; }

private:
    QTableWidget* m_pTable;
    QList<Row> m_rows;
};
