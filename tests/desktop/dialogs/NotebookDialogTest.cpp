// SPDX-License-Identifier: GPL-3.0-or-later
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "desktop/dialogs/NotebookDialog.h"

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
        QVERIFY(!(first->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void listIsEmptySortedAndMultiSelection() {
        CNotebookDialog* notebook = CNotebookDialog::ShowNotebook(m_owner.get());
        QCOMPARE(notebook->m_list->count(), 0);
        QVERIFY(notebook->m_list->isSortingEnabled());
        QCOMPARE(notebook->m_list->selectionMode(), QAbstractItemView::MultiSelection);
        auto* close = notebook->findChild<QPushButton*>("close");
        QCOMPARE(close->text(), QStringLiteral("&Close"));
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
        QPointer<CNotebookDialog> notebook = CNotebookDialog::ShowNotebook(m_owner.get());
        if (how == 0) notebook->findChild<QPushButton*>("close")->click();
        if (how == 1) QTest::keyClick(notebook->m_list, Qt::Key_Escape);
        if (how == 2) QTest::keyClick(notebook->m_list, Qt::Key_Return);

        QVERIFY(g_pNotebook == nullptr);
        QVERIFY(!notebook->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(notebook.isNull());

        CNotebookDialog* reopened = CNotebookDialog::ShowNotebook(m_owner.get());
        QCOMPARE(g_pNotebook, reopened);
        QVERIFY(reopened->isVisible());
        QCOMPARE(reopened->m_list->count(), 0);
    }

    void closingTheFrameTakesTheNotebook() {
        QPointer<CNotebookDialog> notebook = CNotebookDialog::ShowNotebook(m_owner.get());
        m_owner.reset();
        QVERIFY(notebook.isNull());
        QVERIFY(g_pNotebook == nullptr);
    }

private:
    std::unique_ptr<QWidget> m_owner;
};

QTEST_MAIN(NotebookDialogTest)
#include "NotebookDialogTest.moc"
