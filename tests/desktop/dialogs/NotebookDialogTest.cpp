// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTableWidget>
#include <QPointer>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

#include "desktop/dialogs/NotebookDialog.h"
#include "desktop/dialogs/RunLog.h"

// Checks the notebook window from opening to destruction: one per owner, a sortable table of run
// records, and a global pointer, g_pNotebook, that must follow its lifetime. Each test opens it
// through ShowNotebook on a fresh owner widget, with or without a run log. Closing it clears the
// pointer at once but deletes the object later, while destroying the owner does both together.
// That the pointer is null again is checked after every test, since a stale one would spoil the
// next.
class NotebookDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_owner = std::make_unique<QWidget>();
        m_owner->show();
    }
    void cleanup() {
        m_owner.reset();  // takes an open notebook with it
        QVERIFY(g_pNotebook == nullptr);
    }

    void showOpensOneNotebookOwnedByTheFrame() {
        CNotebookDialog* first = CNotebookDialog::ShowNotebook(m_owner.get());
        CNotebookDialog* second = CNotebookDialog::ShowNotebook(m_owner.get());
        QCOMPARE(second, first);
        QCOMPARE(g_pNotebook, first);
        QCOMPARE(m_owner->findChildren<CNotebookDialog*>().size(), 1);
        QCOMPARE(first->parentWidget(), m_owner.get());
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("Notebook"));
        // The title bar offers no close button, so the ways out tested below are the dialog's own
        // button, Escape and Enter.
        QVERIFY(!(first->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // Headed columns over the rows the clipboard holds, cell for field; the
    // window resizes and the table takes the room; a column of numbers sorts
    // as numbers.
    void theRunsAreATableWithHeadedColumns() {
        // A local, so it is gone before cleanup destroys the owner; the notebook outlives the log
        // it was shown with.
        CRunLog log;
        RunRecord first;
        first.time = QTime(9, 5, 0);
        first.electrons = 9;
        first.walls = WallCharges{10.0f, 10.0f, 10.0f, 10.0f};
        first.run = QStringLiteral("anneal, cooling 0.85, 50 trials");
        first.ended = RunOutcome::Settled;
        first.steps = 155;
        first.finalEnergy = 387.327423f;
        first.bestEnergy = 387.327423f;
        // Copying keeps electrons, walls and energies equal, so the rows differ just in the fields
        // set below.
        RunRecord second = first;
        second.time = QTime(9, 7, 30);
        second.run = QStringLiteral("relax, Direct+SOR, tolerance 0.0005");
        second.ended = RunOutcome::Converged;
        // 9 against 155 tells the two sort orders apart: as text, "155" would come before "9".
        second.steps = 9;
        second.meanChange = 4.2e-4f;
        second.largestError = 1.5e-3;
        log.Add(first);
        log.Add(second);

        CNotebookDialog* notebook = CNotebookDialog::ShowNotebook(m_owner.get(), &log);
        QTableWidget* table = notebook->m_list;
        const QStringList headings = RunRecord::Header().split(QLatin1Char('\t'));
        QCOMPARE(table->columnCount(), 11);
        for (int column = 0; column < headings.size(); ++column)
            QCOMPARE(table->horizontalHeaderItem(column)->text(), headings[column]);
        QVERIFY(!table->horizontalHeader()->isHidden());
        QCOMPARE(table->rowCount(), 2);
        // Joins a row's cells with tabs, the separator of the record's text form, so one
        // comparison with ToText covers every column.
        const auto rowText = [table](int row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
            return cells.join(QLatin1Char('\t'));
        };
        QCOMPARE(rowText(0), first.ToText());
        QCOMPARE(rowText(1), second.ToText());

        // Resizable, and the table grows with the window.
        QVERIFY(notebook->minimumSize() != notebook->maximumSize());
        const QSize tableBefore = table->size();
        notebook->resize(notebook->size() + QSize(200, 150));
        // Lets pending layout and resize events run, without which the table could still have its
        // old size.
        QCoreApplication::processEvents();
        // The full 200 by 150 must reach the table; nothing else in the window may take a share.
        QCOMPARE(table->size(), tableBefore + QSize(200, 150));

        // Steps sort as numbers: 9 before 155.
        table->sortByColumn(headings.indexOf(QStringLiteral("steps")), Qt::AscendingOrder);
        QCOMPARE(rowText(0), second.ToText());
        table->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(rowText(0), first.ToText());

        // A record added while the notebook is open shows at once.
        log.Add(second);
        // Only the count is checked, because with sorting on the new row's place depends on its
        // contents.
        QCOMPARE(table->rowCount(), 3);
    }

    void listIsEmptySortedAndMultiSelection() {
        CNotebookDialog* notebook = CNotebookDialog::ShowNotebook(m_owner.get());
        QCOMPARE(notebook->m_list->rowCount(), 0);
        QVERIFY(notebook->m_list->isSortingEnabled());
        QCOMPARE(notebook->m_list->selectionMode(), QAbstractItemView::MultiSelection);
        auto* close = notebook->findChild<QPushButton*>("close");
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        // Being the default button is what lets Enter close the notebook, as the closing test
        // expects.
        QVERIFY(close->isDefault());
    }

    void closingLetsANewNotebookOpen_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Close button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("Enter") << 2;
    }
    void closingLetsANewNotebookOpen() {
        QFETCH(int, how);
        // The QPointer turns null when the dialog is deleted, so it can be tested afterwards where
        // a plain pointer would dangle.
        QPointer<CNotebookDialog> notebook = CNotebookDialog::ShowNotebook(m_owner.get());
        if (how == 0) notebook->findChild<QPushButton*>("close")->click();
        // The keys go to the table, not the dialog, so the table must let them through for the
        // window to close.
        if (how == 1) QTest::keyClick(notebook->m_list, Qt::Key_Escape);
        if (how == 2) QTest::keyClick(notebook->m_list, Qt::Key_Return);

        // Pointer cleared and window hidden while the object still exists: a new notebook can be
        // opened without waiting for the deletion.
        QVERIFY(g_pNotebook == nullptr);
        QVERIFY(!notebook->isVisible());
        // Deferred deletions normally wait for the event loop, which does not run here, so they
        // are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(notebook.isNull());

        CNotebookDialog* reopened = CNotebookDialog::ShowNotebook(m_owner.get());
        QCOMPARE(g_pNotebook, reopened);
        QVERIFY(reopened->isVisible());
        QCOMPARE(reopened->m_list->rowCount(), 0);
    }

    // Here the notebook is destroyed as a child of its owner without being closed first, so the
    // pointer must be cleared on this path too, with no posted events to wait for.
    void closingTheFrameTakesTheNotebook() {
        QPointer<CNotebookDialog> notebook = CNotebookDialog::ShowNotebook(m_owner.get());
        m_owner.reset();
        QVERIFY(notebook.isNull());
        QVERIFY(g_pNotebook == nullptr);
    }

private:
    // Parent of every notebook opened here; resetting it deletes one that is still open.
    std::unique_ptr<QWidget> m_owner;
};

QTEST_MAIN(NotebookDialogTest)
#include "NotebookDialogTest.moc"
