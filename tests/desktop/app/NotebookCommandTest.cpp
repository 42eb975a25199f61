#include <QListWidget>
#include <QPointer>
#include <QtTest>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/dialogs/NotebookDialog.h"
#include "tests/desktop/AppFixture.h"

// Show Notebook in the running program.
class NotebookCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
    }
    void cleanup() { m_app.reset(); }

    void showTwiceOpensOneNotebookOfTheMainFrame() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        CNotebookDialog* first = g_pNotebook;
        QVERIFY(first);
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QCOMPARE(g_pNotebook, first);
        QCOMPARE(first->parentWidget(), static_cast<QWidget*>(m_app->MainFrame()));
        QCOMPARE(m_app->MainFrame()->findChildren<CNotebookDialog*>().size(), 1);
        QVERIFY(first->isVisible());
        QCOMPARE(first->m_list->count(), 0);
    }

    void escapeThenShowOpensANewOne() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QPointer<CNotebookDialog> first = g_pNotebook;
        QTest::keyClick(first.data(), Qt::Key_Escape);
        QVERIFY(!g_pNotebook);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QVERIFY(g_pNotebook && g_pNotebook->isVisible());
    }

    // Owned by the main frame, the notebook cannot outlive the program.
    void endingTheProgramTakesTheNotebook() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        QPointer<CNotebookDialog> notebook = g_pNotebook;
        m_app.reset();
        QVERIFY(notebook.isNull());
        QVERIFY(!g_pNotebook);
    }

    // Closing the main frame ends the program's event loop even while the
    // notebook is open: the notebook does not count as a window of its own.
    void closingTheMainFrameEndsTheProgram() {
        AppFixture::Trigger(*m_app, ID_NOTEBOOK_SHOW);
        bool stillRunning = false;
        QTimer::singleShot(0, m_app.get(), [this] { AppFixture::Trigger(*m_app, ID_APP_EXIT); });
        QTimer::singleShot(5000, qApp, [&stillRunning] {
            stillRunning = true;
            QCoreApplication::exit(1);
        });
        QCoreApplication::exec();
        QVERIFY(!stillRunning);
    }

private:
    std::unique_ptr<CChargeApp> m_app;
};

QTEST_MAIN(NotebookCommandTest)
#include "NotebookCommandTest.moc"
