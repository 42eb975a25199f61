// SPDX-License-Identifier: GPL-3.0-or-later
// The captions the windows hand to the window system, read back from the X
// server: the X11 platform appends Qt's application display name to a
// caption, so this runs under a virtual X server on the xcb platform.
#include <QMdiArea>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProgramIdentity.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/dialogs/AboutDialog.h"
#include "desktop/dialogs/NotebookDialog.h"
#include "desktop/dialogs/SettingsDialog.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/app/CaptionOnServer.h"

// Starts the application afresh for each test or data row and compares the caption the X server
// holds with the one expected. The main window is checked with its child normal and maximised,
// then dialogs and message boxes are opened one per row. Captions are read through CaptionOnServer
// rather than windowTitle(), since a suffix added by the platform would not show in the widget's
// own property.
class TitlesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

private slots:
    void initTestCase() {
        SetProgramIdentity();  // as the program starts; the fixture then keeps the tests' settings apart
        AppFixture::InitTestCase();
        // A skip raised here skips the whole class, so on another platform no caption is compared.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs the xcb platform");
    }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    void mainWindowIsTarnAndAMaximisedChildIsNamedOnce() {
        QCOMPARE(CaptionOnServer(app->MainFrame()), QStringLiteral("tarn"));
        QMdiSubWindow* child = AppFixture::Windows(*app).at(0);
        child->showMaximized();
        // Window state and caption reach the server asynchronously, so the comparison is retried
        // until it holds or times out.
        QTRY_COMPARE(CaptionOnServer(app->MainFrame()), QStringLiteral("tarn - [Electron Charges]"));
        child->showNormal();
        QTRY_COMPARE(CaptionOnServer(app->MainFrame()), QStringLiteral("tarn"));
    }

    void dialogsKeepTheirOwnCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("Settings") << "Tools";
        QTest::newRow("About") << "About Ionoscape Tool";
        QTest::newRow("Notebook") << "Notebook";
        QTest::newRow("Save As") << "Save As";
    }
    void dialogsKeepTheirOwnCaptions() {
        QFETCH(QString, caption);
        // Owned locally, so the dialog is gone before cleanup() destroys the application and its
        // main frame.
        std::unique_ptr<QDialog> dialog;
        // The caption column, not the row's name, picks the dialog: row "Settings" carries "Tools"
        // and builds CSettingsDialog. A new row needs a branch here, or dialog stays null at
        // show().
        if (caption == QLatin1String("Tools")) dialog = std::make_unique<CSettingsDialog>(app->MainFrame());
        if (caption == QLatin1String("About Ionoscape Tool")) dialog = std::make_unique<CAboutDialog>(app->MainFrame());
        if (caption == QLatin1String("Notebook")) dialog = std::make_unique<CNotebookDialog>(app->MainFrame());
        if (caption == QLatin1String("Save As"))
            dialog = QtUserPrompts::MakeFileDialog(app->MainFrame(), {caption, QStringLiteral("Ionoscape (*.isc)"), {}},
                                                   QFileDialog::AcceptSave);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(CaptionOnServer(dialog.get()), caption);
    }

    void messageBoxesKeepTheirCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("File not found") << "File not found";
        QTest::newRow("validation") << "tarn";
    }
    void messageBoxesKeepTheirCaptions() {
        QFETCH(QString, caption);
        QString seen;
        // Queued before ShowMessage so that it fires in the box's own event loop; accept() then
        // ends that loop. If no box is active or exposed, seen stays empty and the comparison
        // below fails.
        QTimer::singleShot(0, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (!QTest::qWaitForWindowExposed(box)) return;
            seen = CaptionOnServer(box);
            box->accept();
        });
        QtUserPrompts().ShowMessage(app->MainFrame(), caption, caption, UserPrompts::Icon::None);
        QCOMPARE(seen, caption);
    }
};

QTEST_MAIN(TitlesTest)
#include "TitlesTest.moc"
