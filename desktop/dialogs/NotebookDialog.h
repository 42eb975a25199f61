// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class CRunLog;
class QTableWidget;
class QPushButton;

// The notebook: a modeless window titled "Notebook" with a table of the runs
// recorded in a run log, a row a run under headed columns (sorted, several
// rows selectable, numbers sorted as numbers), and a "&Close" button. The
// window may be resized; the table takes the room.
// It belongs to the window given as parent, so it stays above it and goes
// when that window goes. At most one exists; g_pNotebook points to it.
class CNotebookDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 134;

    // log: the runs to show, kept up to date while the notebook is open; none
    // shows an empty list.
    explicit CNotebookDialog(QWidget* pParent, const CRunLog* log = nullptr);
    ~CNotebookDialog() override;

    // Shows the window; true when it is on the screen.
    bool Create();

    // The Show Notebook command: opens a new notebook owned by owner when none
    // exists, otherwise brings the open one forward. Returns the notebook.
    static CNotebookDialog* ShowNotebook(QWidget* owner, const CRunLog* log = nullptr);

    QTableWidget* m_list = nullptr;
    int m_nID = kTemplateId;
    QWidget* m_pParent = nullptr;

public slots:
    // "&Close", Enter and Escape: the notebook leaves g_pNotebook, its window
    // goes, and the object deletes itself once control is back in the event loop.
    void OnCloseButton();

protected:
    void reject() override;  // Escape or a close request closes, it does not merely hide

private:
    void ShowRecords();
    // The width the window needs to show every column whole.
    int TableWidth() const;

    QPushButton* m_pCloseButton = nullptr;
    const CRunLog* m_pLog = nullptr;
};

// The open notebook, or null while there is none.
extern CNotebookDialog* g_pNotebook;
