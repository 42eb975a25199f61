// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/ElectronChargesView.h"
#include "tests/desktop/common/ScriptedPrompts.h"
#include "tests/desktop/AppFixture.h"

namespace {

// Tests the File commands in the running program: saving, both ways of opening, the recent files
// and a file named at start-up. init() prepares the scripted prompts and a folder with the
// two-electron file two.isc; each test then starts the program itself, because some pass arguments
// or need files in place first. Commands are triggered by id or key, and the tests check the
// electrons, the messages, the recent list and the open charge windows.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Two electrons at places six decimals show exactly.
const QByteArray kTwoElectrons("2 \n100.500000 2.250000\n40.125000 150.000000\n");

// A closed window can stay in the list until it is deleted, so only visible ones count. The title
// must match exactly.
int OpenChargeWindows(const CChargeApp& app) {
    int open = 0;
    for (QMdiSubWindow* window : app.MainFrame()->MdiArea()->subWindowList())
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Electron Charges")) ++open;
    return open;
}

}  // namespace

class FileMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_twoPath = m_folder->filePath("two.isc");
        WriteAll(m_twoPath, kTwoElectrons);
    }
    // The program goes first, while the prompts and the folder it was started with still exist.
    void cleanup() {
        m_app.reset();
        m_prompts.reset();
        m_folder.reset();
    }

    // Open has two commands with ids of their own. They are listed separately because they behave
    // differently: the Ctrl+O one adds the file to the recent list and the File menu one does not.
    void commandsWithHandlersAreEnabled_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Settings") << int(ID_SIMULATION_SETTINGS) << true;
        QTest::newRow("Save") << int(ID_FILE_SAVECHARGES) << true;
        QTest::newRow("Open (File menu)") << int(ID_FILE_OPENCHARGES) << true;
        QTest::newRow("Open (Ctrl+O)") << int(ID_FILE_OPEN) << true;
        QTest::newRow("Show Notebook") << int(ID_NOTEBOOK_SHOW) << true;
        QTest::newRow("Clear Notebook") << int(ID_NOTEBOOK_CLEAR) << true;
        QTest::newRow("Copy to Clipboard") << int(ID_NOTEBOOK_COPYASCII) << true;
    }
    void commandsWithHandlersAreEnabled() {
        QFETCH(int, command);
        QFETCH(bool, enabled);
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        QCOMPARE(m_app->Action(command)->isEnabled(), enabled);
    }

    void saveThenOpenBringsThePositionsBack() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        CChargeSystem& system = m_app->System();
        const QString path = m_folder->filePath("saved.isc");
        system.m_pSettings->SetElectronCount(2);
        system.m_x[0] = 12.5f;
        system.m_y[0] = 180.25f;
        system.m_x[1] = 201.0f;
        system.m_y[1] = 0.5f;
        m_prompts->saveAnswers << path;
        AppFixture::Trigger(*m_app, ID_FILE_SAVECHARGES);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(m_app->RecentFiles(), QStringList());  // Save lists nothing

        AppFixture::Trigger(*m_app, ID_FILE_NEW);
        // Overwrites every slot, so the positions checked after Open can only come from the file.
        std::fill(system.m_x, system.m_x + MAX_ELECTRONS, 1.0f);
        std::fill(system.m_y, system.m_y + MAX_ELECTRONS, 1.0f);
        // The window is closed: Open brings it back.
        m_app->MainFrame()->MdiArea()->closeAllSubWindows();
        // Closing a window may only schedule its deletion, and no event loop runs here to carry
        // that out, so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(OpenChargeWindows(*m_app), 0);

        m_prompts->openAnswers << path;
        AppFixture::Trigger(*m_app, ID_FILE_OPENCHARGES);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(system.GetElectronCount(), 2);
        QCOMPARE(system.GetX(0), 12.5f);
        QCOMPARE(system.GetY(0), 180.25f);
        QCOMPARE(system.GetX(1), 201.0f);
        QCOMPARE(system.GetY(1), 0.5f);
        QCOMPARE(OpenChargeWindows(*m_app), 1);
        QVERIFY(g_pChargesView);
        // Paints at once instead of waiting for the event loop, so the view's count is read after
        // it has drawn the opened charges.
        m_app->MainFrame()->repaint();
        QCOMPARE(g_pChargesView->m_nCharges, 2);        // shows the file's electrons
        QCOMPARE(m_app->RecentFiles(), QStringList());  // this Open lists nothing either
    }

    void openLeavesOptionsPaletteAndRunFlags() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        CChargeSystem& system = m_app->System();
        // Set to a value other than the usual 1, so an Open that reset the options would show.
        system.m_pSettings->m_bAnimateRelaxation = 0;
        AppFixture::Trigger(*m_app, ID_PALETTE_EARTH);
        // Relaxation asked for and stopped.
        AppFixture::Trigger(*m_app, ID_SIMULATION_POTENTIAL);
        AppFixture::Trigger(*m_app, ID_SIMULATION_STOP);
        QCOMPARE(system.m_bRelaxDone, 1);
        // The flag is set by hand in place of computing a potential, and the commands are
        // refreshed to match. Open must then clear the flag and disable the field command.
        g_bPotentialValid = 1;
        m_app->RefreshCommandState();

        m_prompts->openAnswers << m_twoPath;
        AppFixture::Trigger(*m_app, ID_FILE_OPENCHARGES);
        QCOMPARE(system.GetElectronCount(), 2);
        QCOMPARE(system.m_pSettings->m_bAnimateRelaxation, 0);
        QCOMPARE(system.m_pSettings->m_bAutoCooling, 1);
        // The palette that ID_PALETTE_EARTH selected above is number 4.
        QCOMPARE(m_app->GetPalette(), std::int16_t(4));
        QCOMPARE(m_app->m_bRelaxing(), 1);
        QCOMPARE(g_bPotentialValid, 0);  // the potential was of the charges before
        QVERIFY(!m_app->Action(ID_SIMULATION_FIELD)->isEnabled());
    }

    void ctrlOOpensAndListsTheFile() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        QCOMPARE(m_app->Action(ID_FILE_OPEN)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        m_prompts->openAnswers << m_twoPath;
        // Sends the key to the main window instead of triggering the action, so the shortcut
        // itself is tested. The single open request checked next shows that one command answered
        // it.
        QTest::keyClick(m_app->MainFrame(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_prompts->openRequests.size(), 1);
        QCOMPARE(m_prompts->openRequests.first().filter, QStringLiteral("Ionoscape Files (*.isc)"));
        QCOMPARE(m_app->System().GetElectronCount(), 2);
        QCOMPARE(m_app->System().GetX(1), 40.125f);
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of stopping the program.
        QCOMPARE(m_app->RecentFiles().value(0), m_twoPath);
        QCOMPARE(OpenChargeWindows(*m_app), 1);  // the same window, no second one
    }

    void recentEntryOpensTheFile() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        const QString other = m_folder->filePath("other.isc");
        WriteAll(other, "1 \n7.000000 8.000000\n");
        m_app->AddRecentFile(m_twoPath);
        m_app->AddRecentFile(other);  // now first; two.isc second

        // The second entry is two.isc. Opening it moves it to the front, so the list goes from
        // other, two to two, other.
        m_app->Action(ID_FILE_MRU_FILE2)->trigger();
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(m_app->System().GetElectronCount(), 2);
        QCOMPARE(m_app->System().GetY(0), 2.25f);
        QCOMPARE(m_app->RecentFiles(), (QStringList{m_twoPath, other}));
    }

    void recentEntryWhoseFileHasGone() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        const QString gone = m_folder->filePath("gone.isc");
        m_app->AddRecentFile(m_twoPath);
        m_app->AddRecentFile(gone);
        const int before = m_app->System().GetElectronCount();

        // The file added last is the first entry, so this asks for gone.isc, which was not
        // created.
        m_app->Action(ID_FILE_MRU_FILE1)->trigger();
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.first().text, QStringLiteral("File not found"));
        QCOMPARE(m_app->System().GetElectronCount(), before);
        // The entry that could not be opened is dropped from the list; the other one stays.
        QCOMPARE(m_app->RecentFiles(), QStringList{m_twoPath});
    }

    void startUpOpensTheNamedFile() {
        // The first argument stands for the program's name and the second is the file to open. The
        // prompts already exist at this point, so a message shown during start-up is recorded as
        // well.
        m_app = AppFixture::Start({"ionoscape", m_twoPath});
        QVERIFY(m_app);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(m_app->System().GetElectronCount(), 2);
        QCOMPARE(m_app->System().GetX(0), 100.5f);
        QCOMPARE(m_app->System().GetY(1), 150.0f);
        QCOMPARE(OpenChargeWindows(*m_app), 1);
        QCOMPARE(m_app->RecentFiles().value(0), m_twoPath);
    }

    void startUpWithABadFileStartsAsWithout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.isc" << QByteArray() << "File not found";
        QTest::newRow("malformed") << "bad.isc" << QByteArray("many\n") << "line 1";
    }
    void startUpWithABadFileStartsAsWithout() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = m_folder->filePath(name);
        // Empty content means that the file is not written at all, which makes the "missing" row.
        if (!content.isEmpty()) WriteAll(path, content);
        m_app = AppFixture::Start({"ionoscape", path});
        QVERIFY(m_app);
        QCOMPARE(m_prompts->messages.size(), 1);
        QVERIFY(m_prompts->messages.first().text.contains(message));
        // Nine electrons, one charge window and an empty recent list: the refused file leaves no
        // trace but its message.
        QCOMPARE(m_app->System().GetElectronCount(), 9);
        QCOMPARE(OpenChargeWindows(*m_app), 1);
        QCOMPARE(m_app->RecentFiles(), QStringList());
    }

    void cancelledDialogsChangeNothing() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        // Read from the running program, so the test does not depend on where the first electron
        // is placed at the start.
        const float x0 = m_app->System().GetX(0);
        // No answers are queued, so each of the three dialogs reads as cancelled.
        for (int command : {ID_FILE_SAVECHARGES, ID_FILE_OPENCHARGES, ID_FILE_OPEN})
            AppFixture::Trigger(*m_app, command);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(m_app->System().GetElectronCount(), 9);
        QCOMPARE(m_app->System().GetX(0), x0);
        // two.isc comes from init(); a second name here would mean that the cancelled Save had
        // written a file.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"two.isc"});
    }

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CChargeApp> m_app;
    std::unique_ptr<QTemporaryDir> m_folder;
    // Path of the two-electron file, which init() writes anew for each test.
    QString m_twoPath;
};

QTEST_MAIN(FileMenuTest)
#include "FileMenuTest.moc"
