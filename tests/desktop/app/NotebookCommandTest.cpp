// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QTableWidget>
#include <QPointer>
#include <QtTest>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "core/model/ChargeSystem.h"
#include "desktop/dialogs/NotebookDialog.h"
#include "tests/desktop/AppFixture.h"

// Show Notebook in the running program.
class NotebookCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    // Runs before each test function. When the check fails, Qt Test skips that function, so the
    // tests use m_app without testing it again.
    void init() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
    }
    void cleanup() { m_app.reset(); }

    // The second command must find the open notebook. The pointer comparison shows that the global
    // still names the same dialog, and the child count shows that no second one was created beside
    // it.
    void showTwiceOpensOneNotebookOfTheMainFrame() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        CNotebookDialog* first = g_pNotebook;
        QVERIFY(first);
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QCOMPARE(g_pNotebook, first);
        QCOMPARE(first->parentWidget(), static_cast<QWidget*>(m_app->MainFrame()));
        QCOMPARE(m_app->MainFrame()->findChildren<CNotebookDialog*>().size(), 1);
        QVERIFY(first->isVisible());
        // No simulation has run in this fresh program, so the list has nothing to show.
        QCOMPARE(first->m_list->rowCount(), 0);
    }

    void escapeThenShowOpensANewOne() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        // QPointer turns null when the dialog is destroyed; a raw pointer would dangle and could
        // not be tested afterwards.
        QPointer<CNotebookDialog> first = g_pNotebook;
        QTest::keyClick(first.data(), Qt::Key_Escape);
        // The global must already be null here, before the deferred deletion is delivered, so that
        // a Show arriving in between cannot pick up the closed dialog.
        QVERIFY(!g_pNotebook);
        // No event loop runs in this test, so the pending deletion has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QVERIFY(g_pNotebook && g_pNotebook->isVisible());
    }

    // Owned by the main frame, the notebook cannot outlive the program.
    void endingTheProgramTakesTheNotebook() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QPointer<CNotebookDialog> notebook = g_pNotebook;
        // The program ends with the notebook still open. The reset in cleanup() then finds an
        // empty pointer and does nothing.
        m_app.reset();
        QVERIFY(notebook.isNull());
        QVERIFY(!g_pNotebook);
    }

    // Closing the main frame ends the program's event loop even while the
    // notebook is open: the notebook does not count as a window of its own.
    void closingTheMainFrameEndsTheProgram() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        bool stillRunning = false;
        // A zero timer fires only once exec() is running, so the exit command reaches a live loop;
        // triggered before exec(), it would have no loop to end.
        QTimer::singleShot(0, m_app.get(), [this] { AppFixture::Trigger(*m_app, ID_APP_EXIT); });
        QTimer::singleShot(5000, qApp, [&stillRunning] {
            stillRunning = true;
            QCoreApplication::exit(1);
        });
        QCoreApplication::exec();
        QVERIFY(!stillRunning);
    }

    // Runs are recorded whether or not the notebook is open; reopening shows
    // them, Copy puts them on the clipboard as tab-separated text under a
    // header, and only Clear Notebook empties the list.
    void runsAreRecordedAndCopied() {
        CChargeSystem& system = m_app->System();
        AppFixture::Trigger(*m_app, ID_SIMULATION_ANNEAL);
        while (!system.m_bAnnealDone) m_app->OnIdle();
        AppFixture::Trigger(*m_app, ID_SIMULATION_POTENTIAL);
        // Each idle call advances the relaxation by one step, so the stopped run must be recorded
        // with exactly 3 steps.
        for (int i = 0; i < 3; ++i) m_app->OnIdle();
        AppFixture::Trigger(*m_app, ID_SIMULATION_STOP);  // a relaxation stopped
        AppFixture::Trigger(*m_app, ID_SIMULATION_POTENTIAL);
        while (!system.m_bRelaxDone) m_app->OnIdle();

        const QList<RunRecord>& records = m_app->RunLog().Records();
        // Records stand in the order of the runs: the anneal, the stopped relaxation, the
        // converged one.
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].ended, RunOutcome::Settled);
        QVERIFY(records[0].run.startsWith(QStringLiteral("anneal, cooling 0.85")));
        QCOMPARE(records[0].steps, system.m_nAnnealSteps);
        QCOMPARE(records[0].bestEnergy, system.m_fBestEnergy);
        QCOMPARE(records[1].ended, RunOutcome::Stopped);
        QCOMPARE(records[1].steps, 3);
        QCOMPARE(records[2].ended, RunOutcome::Converged);
        QVERIFY(records[2].run.startsWith(QStringLiteral("relax, Direct+SOR, tolerance 0.0005")));
        // The mean change is optional, so its presence is tested before it is dereferenced.
        QVERIFY(records[2].meanChange && *records[2].meanChange <= 0.0005f);
        QCOMPARE(records[2].electrons, 9);

        // The notebook opens only now, so its three rows must come from the log, not from watching
        // the runs.
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QCOMPARE(g_pNotebook->m_list->rowCount(), 3);
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_COPYASCII);
        // Skipping empty parts drops the piece after a final line break, leaving the header and
        // three runs: 4 lines.
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], RunRecord::Header());
        // Ten tabs separate eleven columns; equal counts in the rows below keep the cells under
        // their headings.
        QCOMPARE(lines[0].count(QLatin1Char('\t')), 10);
        for (int i = 1; i < 4; ++i) QCOMPARE(lines[i].count(QLatin1Char('\t')), 10);
        // The tabs on both sides make this match a whole cell, not part of a longer text.
        QVERIFY(lines[1].contains(QStringLiteral("\tsettled\t")));

        AppFixture::Trigger(*m_app, ID_NOTEBOOK_CLEAR);
        QCOMPARE(m_app->RunLog().Records().size(), 0);
        QCOMPARE(g_pNotebook->m_list->rowCount(), 0);
    }

private:
    std::unique_ptr<CChargeApp> m_app;
};

QTEST_MAIN(NotebookCommandTest)
#include "NotebookCommandTest.moc"
