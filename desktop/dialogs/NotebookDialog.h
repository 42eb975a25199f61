// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class CRunLog;
class QListWidget;
class QPushButton;

// The notebook: a modeless window titled "Notebook" with a list (sorted,
// several lines selectable) of the runs recorded in a run log, a line a run,
// and a "&Close" button.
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

    QListWidget* m_list = nullptr;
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

    QPushButton* m_pCloseButton = nullptr;
    const CRunLog* m_pLog = nullptr;
};

// The open notebook, or null while there is none.
extern CNotebookDialog* g_pNotebook;
