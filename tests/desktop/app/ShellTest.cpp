// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, windows, menus, keys, status bar, About box and the recent files.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "tests/desktop/AppFixture.h"
#include "desktop/dialogs/AboutDialog.h"
#include "tests/desktop/common/ScriptedPrompts.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/Globals.h"
#include "desktop/app/RecentFileList.h"
#include "desktop/views/ElectronChargesView.h"

// A style whose child-window borders are far wider than Fusion's.
class ThickBorderStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the style it wraps, so the Fusion object needs no delete
    // here.
    ThickBorderStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        // With 12 pixels on each side, a frame 210 wide would leave 210 - 24 = 186 for its
        // content, less than the 202 the map needs. Frames of the usual size are therefore too
        // small under this style.
        if (metric == PM_MdiSubWindowFrameWidth) return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Makes the function type known to Qt's meta-type system, so that a test table can have a column
// of it and QFETCH can read it back.
Q_DECLARE_METATYPE(std::function<void(CMapOptionsHolder&)>)

class ShellTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    // Looks a menu action up by its command id, so tests can trigger it or read its state without
    // walking the menus.
    QAction* Act(int id) const { return app->Action(id); }

    // The shown menu as text: popups as "&File:", items as their text,
    // separators as "-", hidden items left out.
    QStringList ShownMenu() const {
        QStringList lines;
        for (QAction* popup : app->MainFrame()->menuBar()->actions()) {
            lines << popup->text() + QLatin1Char(':');
            // The loop does not go down into submenus: "&Zoom" is one line here, and its entries
            // are checked in a test of their own. The text includes the shortcut after the tab.
            for (QAction* item : popup->menu()->actions())
                if (item->isVisible()) lines << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return lines;
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    // Every test gets a freshly started program. If this check fails, QtTest skips the test
    // function, so the tests can use app without testing it again.
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    // The program is destroyed before the next init starts another, so two of them do not share
    // the globals.
    void cleanup() { app.reset(); }

    void startsWithOneElectronChargesWindow() {
        CMainFrame* frame = app->MainFrame();
        QCOMPARE(frame->windowTitle(), QStringLiteral("tarn"));
        const QList<QMdiSubWindow*> windows = AppFixture::Windows(*app);
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0]->windowTitle(), QStringLiteral("Electron Charges"));
        // The frame adds 8 pixels to the width and 28 to the height of the content: 210 x 230
        // outside for 202 x 202 inside.
        QCOMPARE(windows[0]->geometry(), QRect(0, 0, 210, 230));
        QCOMPARE(windows[0]->widget()->size(), QSize(202, 202));
        QCOMPARE(app->System().GetElectronCount(), 9);
        QCOMPARE(frame->ShownMenu(), IDR_CHILDMENU);
        // Stop is on offer although nothing is running, while Calculate Field has to wait for a
        // valid potential.
        QVERIFY(Act(ID_SIMULATION_STOP)->isEnabled());
        QVERIFY(!Act(ID_SIMULATION_FIELD)->isEnabled());
        QCOMPARE(frame->MessageText(), QStringLiteral("Ready"));
        QCOMPARE(app->m_bAnnealing(), 0);
        QCOMPARE(app->m_bRelaxing(), 0);
        QCOMPARE(app->GetPalette(), std::int16_t(0));
        QVERIFY(!app->IsDriverRunning());
        QVERIFY(g_pChargesView);
    }

    void statusBarHasTheLockPanes() {
        QStringList captions;
        // Looks for the captions among all labels in the bar, so neither their order nor further
        // labels matter.
        for (QLabel* label : app->MainFrame()->statusBar()->findChildren<QLabel*>()) captions << label->text();
        QVERIFY(captions.contains(QStringLiteral("CAP")));
        QVERIFY(captions.contains(QStringLiteral("NUM")));
        QVERIFY(captions.contains(QStringLiteral("SCRL")));
    }

    void startupWithUnusableFileRunsFileNew() {
        ScriptedPrompts prompts;  // the program may say why the file is refused
        // Needed before the assignment below: without it the new program would be built while the
        // old one was still alive, because the right-hand side is evaluated first.
        app.reset();
        app = AppFixture::Start({QStringLiteral("ionoscape"), QStringLiteral("/nonexistent/charges.isc")});
        QVERIFY(app);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.front().caption, QStringLiteral("File not found"));
        // The refused file must not leave an empty program: the window and the nine electrons are
        // the same as after a start without arguments.
        QCOMPARE(AppFixture::Windows(*app).size(), 1);
        QCOMPARE(app->System().GetElectronCount(), 9);
    }

    void childMenuItems() {
        // The whole menu in order, so an added, moved or renamed item fails here. With no recent
        // files, one "Recent File" item stands for the list and the other places are hidden.
        // Anneal, Calculate Potential and Calculate Field show no key, although F5, F7 and F8 run
        // them.
        const QStringList expected = {"&File:",
                                      "&New\tCtrl+N",
                                      "&Open...\tCtrl+O",
                                      "&Close",
                                      "&Save...\tCtrl+S",
                                      "Save &With Settings...",
                                      "&Export Picture...",
                                      "Export &Data...",
                                      "-",
                                      "Recent File",
                                      "-",
                                      "E&xit",
                                      "&Edit:",
                                      "&Undo\tCtrl+Z",
                                      "&Redo\tCtrl+Y",
                                      "&View:",
                                      "&Status Bar",
                                      "-",
                                      "Sho&w",
                                      "&Zoom",
                                      "&Legend",
                                      "&Equipotentials",
                                      "Field &Arrows",
                                      "Field L&ines",
                                      "&Readout",
                                      "-",
                                      "&Convergence",
                                      "&Simulation:",
                                      "&Settings",
                                      "&Method",
                                      "&Restore Minimum",
                                      "Po&lish",
                                      "&Generate New Charges",
                                      "-",
                                      "&Anneal",
                                      "Calculate &Potential",
                                      "St&ep\tShift+F7",
                                      "Spee&d",
                                      "Calculate &Field",
                                      "Ra&ce Methods",
                                      "S&urvey Annealing...",
                                      "-",
                                      "S&top",
                                      "-",
                                      "&Omega Curve",
                                      "&Notebook:",
                                      "&Show Notebook",
                                      "Clear Notebook",
                                      "&Copy to Clipboard (ascii)",
                                      "&Palette:",
                                      "&Gray Scale",
                                      "Gray Scale &Inverse",
                                      "&Radioactive",
                                      "&Spectrum",
                                      "&Earth",
                                      "&Viridis",
                                      "&Cividis",
                                      "&Lessons:",
                                      "&1 Where charge goes on a conductor",
                                      "&2 Charged walls push inward",
                                      "&3 Annealing finds a low state, not always the lowest",
                                      "&4 Converged is not correct",
                                      "&5 What the field map shows",
                                      "&6 Move one electron",
                                      "&Help:",
                                      "The &Model",
                                      "&Keyboard Shortcuts",
                                      "-",
                                      "&About Ionoscape..."};
        QCOMPARE(ShownMenu(), expected);
    }

    void submenusOfTheViewMenu() {
        QMenu* view = nullptr;
        // The popup is found by its text, ampersand included, so a changed mnemonic leaves view
        // null and the check after the loop fails.
        for (QAction* popup : app->MainFrame()->menuBar()->actions())
            if (popup->text() == QLatin1String("&View")) view = popup->menu();
        QVERIFY(view);
        QStringList shown, zoom, equipotentials;
        for (QAction* item : view->actions()) {
            if (!item->menu()) continue;
            // Whatever is neither Zoom nor Show goes to the last list. A further submenu would add
            // its entries there and fail the comparison of the equipotentials, so it can't go
            // unnoticed.
            QStringList& lines = item->text() == QLatin1String("&Zoom")   ? zoom
                                 : item->text() == QLatin1String("Sho&w") ? shown
                                                                          : equipotentials;
            for (QAction* sub : item->menu()->actions())
                lines << (sub->isSeparator() ? QStringLiteral("-") : sub->text());
        }
        QCOMPARE(zoom, QStringList({"&100%\tCtrl+1", "&200%\tCtrl+2", "&300%\tCtrl+3", "&400%\tCtrl+4",
                                    "&Fit to Window\tCtrl+0"}));
        QCOMPARE(equipotentials, QStringList({"&Show", "-", "0.05", "0.1", "0.2", "0.25"}));
        QCOMPARE(shown, QStringList({"&Potential", "&Error", "&Residual"}));
    }

    // The program's three methods by their list texts, then the lab's.
    void theMethodSubmenuListsEveryMethod() {
        QMenu* simulation = nullptr;
        for (QAction* popup : app->MainFrame()->menuBar()->actions())
            if (popup->text() == QLatin1String("&Simulation")) simulation = popup->menu();
        QVERIFY(simulation);
        QStringList lines;
        for (QAction* item : simulation->actions())
            if (item->menu() && item->text() == QLatin1String("&Method"))
                for (QAction* sub : item->menu()->actions())
                    lines << (sub->isSeparator() ? QStringLiteral("-") : sub->text());
        // The separators split the list into three parts: three methods, four more methods, and
        // the item that opens the over-relaxation factor.
        QCOMPARE(lines,
                 QStringList({"Direct+SOR", "Normal", "Directional", "-", "Red-black SOR", "Conjugate gradient",
                              "Multigrid-preconditioned CG", "Multigrid V(2,2)", "-", "Over-Relaxation &Factor..."}));
    }

    // The palette in use, the zoom and the spacing carry a check mark: one
    // item of each group at a time.
    void radioGroupsCheckOneItem_data() {
        // A row holds the ids of one group, the id checked after start-up and the id to pick. The
        // last two must differ, or the second pass would prove nothing.
        QTest::addColumn<QList<int>>("group");
        QTest::addColumn<int>("atStart");
        QTest::addColumn<int>("chosen");
        QTest::newRow("palette") << QList<int>{ID_PALETTE_GRAYSCALE,   ID_PALETTE_GRAYSCALEINVERSE,
                                               ID_PALETTE_RADIOACTIVE, ID_PALETTE_SPECTRUM,
                                               ID_PALETTE_EARTH,       ID_PALETTE_VIRIDIS,
                                               ID_PALETTE_CIVIDIS}
                                 << int(ID_PALETTE_GRAYSCALE) << int(ID_PALETTE_VIRIDIS);
        QTest::newRow("zoom") << QList<int>{ID_VIEW_ZOOM100, ID_VIEW_ZOOM200, ID_VIEW_ZOOM300, ID_VIEW_ZOOM400,
                                            ID_VIEW_ZOOMFIT}
                              << int(ID_VIEW_ZOOM100) << int(ID_VIEW_ZOOM300);
        QTest::newRow("spacing") << QList<int>{ID_VIEW_SPACING005, ID_VIEW_SPACING010, ID_VIEW_SPACING020,
                                               ID_VIEW_SPACING025}
                                 << int(ID_VIEW_SPACING010) << int(ID_VIEW_SPACING025);
        QList<int> methods;
        // Relies on the method ids being consecutive from first to last. ID_METHOD_FIRST + 6 is
        // the seventh, and seven is the number of methods in the submenu.
        for (int id = ID_METHOD_FIRST; id <= ID_METHOD_LAST; ++id) methods << id;
        QTest::newRow("method") << methods << int(ID_METHOD_FIRST) << int(ID_METHOD_FIRST + 6);
        QTest::newRow("speed") << QList<int>{ID_SPEED_ONESTEP, ID_SPEED_PACED, ID_SPEED_FASTEST} << int(ID_SPEED_PACED)
                               << int(ID_SPEED_FASTEST);
        QTest::newRow("shown") << QList<int>{ID_VIEW_SHOWPOTENTIAL, ID_VIEW_SHOWERROR, ID_VIEW_SHOWRESIDUAL}
                               << int(ID_VIEW_SHOWPOTENTIAL) << int(ID_VIEW_SHOWERROR);
    }
    void radioGroupsCheckOneItem() {
        QFETCH(QList<int>, group);
        QFETCH(int, atStart);
        QFETCH(int, chosen);
        // Comparing every id with "is it the expected one" checks two things at once: the right
        // item is marked and no other item in the group is.
        for (int id : group) QCOMPARE(Act(id)->isChecked(), id == atStart);
        Act(chosen)->trigger();
        for (int id : group) QCOMPARE(Act(id)->isChecked(), id == chosen);
    }

    // The check marks show the options in force however they were set: the
    // menus hold no state of their own.
    void checkMarksFollowTheMapOptions_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<std::function<void(CMapOptionsHolder&)>>("change");
        using Change = std::function<void(CMapOptionsHolder&)>;
        // A row value must have exactly the column's type, so each lambda is wrapped in Change,
        // the std::function. The lambdas change the options directly and do not go through a menu
        // action.
        QTest::newRow("palette") << int(ID_PALETTE_CIVIDIS) << Change([](auto& o) { o.SetPalette(PaletteCividis); });
        QTest::newRow("zoom") << int(ID_VIEW_ZOOMFIT) << Change([](auto& o) { o.SetZoom(CChargeApp::kZoomFit); });
        // The program starts at 100%, so one step in must arrive at 200% and mark that item.
        QTest::newRow("zoom in") << int(ID_VIEW_ZOOM200) << Change([](auto& o) { o.ZoomIn(); });
        QTest::newRow("spacing") << int(ID_VIEW_SPACING025) << Change([](auto& o) { o.SetContourSpacing(0.25f); });
        QTest::newRow("legend") << int(ID_VIEW_LEGEND) << Change([](auto& o) { o.SetLegend(true); });
        QTest::newRow("equipotentials") << int(ID_VIEW_EQUIPOTENTIALS)
                                        << Change([](auto& o) { o.SetEquipotentials(true); });
        QTest::newRow("arrows") << int(ID_VIEW_FIELDARROWS) << Change([](auto& o) { o.SetFieldArrows(true); });
        QTest::newRow("field lines") << int(ID_VIEW_FIELDLINES) << Change([](auto& o) { o.SetFieldLines(true); });
        QTest::newRow("shown") << int(ID_VIEW_SHOWRESIDUAL)
                               << Change([](auto& o) { o.SetShown(int(MapPicture::Map::Residual)); });
    }
    void checkMarksFollowTheMapOptions() {
        QFETCH(int, item);
        QFETCH(std::function<void(CMapOptionsHolder&)>, change);
        // Each row names an item that is off after start-up. Otherwise the check after the change
        // would pass even if the change did nothing.
        QVERIFY(!Act(item)->isChecked());
        change(app->Maps());
        QVERIFY(Act(item)->isChecked());
        // And a menu item changes the options, whose announcement the marks follow.
        Act(ID_VIEW_ZOOM300)->trigger();
        // Zoom is kept as a factor, so 300% reads as 3.
        QCOMPARE(app->Zoom(), 3);
        QVERIFY(Act(ID_VIEW_ZOOM300)->isChecked());
        // This matters most in the "zoom" row, where Fit to Window was marked a moment ago and has
        // to lose its mark to 300%.
        QVERIFY(!Act(ID_VIEW_ZOOMFIT)->isChecked());
    }

    void closingEveryWindowShowsMainMenuAndFileNewBringsItBack() {
        AppFixture::Windows(*app).at(0)->close();
        // close() alone only schedules the deletion of the window. It stays in the list until the
        // deferred deletes are delivered.
        AppFixture::FlushDeletes();
        QCOMPARE(AppFixture::Windows(*app).size(), 0);
        QCOMPARE(app->MainFrame()->ShownMenu(), IDR_MAINFRAME);
        // Without a window the commands that work on one are gone: Close, the saves and exports,
        // and the whole Edit, Simulation, Notebook and Palette menus. View keeps only the status
        // bar item.
        const QStringList expected = {"&File:",
                                      "&New\tCtrl+N",
                                      "&Open...\tCtrl+O",
                                      "-",
                                      "Recent File",
                                      "-",
                                      "E&xit",
                                      "&View:",
                                      "&Status Bar",
                                      "&Lessons:",
                                      "&1 Where charge goes on a conductor",
                                      "&2 Charged walls push inward",
                                      "&3 Annealing finds a low state, not always the lowest",
                                      "&4 Converged is not correct",
                                      "&5 What the field map shows",
                                      "&6 Move one electron",
                                      "&Help:",
                                      "The &Model",
                                      "&Keyboard Shortcuts",
                                      "-",
                                      "&About Ionoscape..."};
        QCOMPARE(ShownMenu(), expected);

        Act(ID_FILE_NEW)->trigger();
        QMdiSubWindow* window = AppFixture::WindowTitled(*app, QStringLiteral("Electron Charges"));
        QVERIFY(window);
        // The same place and size as at start-up, not a cascaded position further down.
        QCOMPARE(window->geometry(), QRect(0, 0, 210, 230));
        QCOMPARE(app->MainFrame()->ShownMenu(), IDR_CHILDMENU);
    }

    void fileCloseClosesTheActiveWindow() {
        // Close acts on the active window, so the window is made active here instead of relying on
        // the focus the test run happens to have.
        app->MainFrame()->MdiArea()->setActiveSubWindow(AppFixture::Windows(*app).at(0));
        Act(ID_FILE_CLOSE)->trigger();
        AppFixture::FlushDeletes();
        QCOMPARE(AppFixture::Windows(*app).size(), 0);
        // The global pointer must be cleared along with the view, since other code uses it to find
        // the view.
        QVERIFY(!g_pChargesView);
    }

    void highlightedItemShowsItsPrompt_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("New") << int(ID_FILE_NEW) << "Generate New Electron Charges";
        QTest::newRow("Open") << int(ID_FILE_OPEN) << "Open previously saved electron charges and settings";
        QTest::newRow("Close") << int(ID_FILE_CLOSE) << "Close windows";
        // The second place is hidden while there are no recent files, but its action exists and
        // has its prompt.
        QTest::newRow("Recent") << int(ID_FILE_MRU_FILE2) << "Open this document";
        QTest::newRow("Exit") << int(ID_APP_EXIT) << "Quit the application; prompts to save documents";
        QTest::newRow("Status Bar") << int(ID_VIEW_STATUS_BAR) << "Show or hide the status bar";
        QTest::newRow("Potential") << int(ID_SIMULATION_POTENTIAL) << "Calculate potential energy of electron charges";
        QTest::newRow("Field") << int(ID_SIMULATION_FIELD) << "Calculate and graph energy field";
        QTest::newRow("Generate") << int(ID_SIMULATION_GENERATE) << "Generate new charges";
        // An empty prompt means that the item has none, and the test then expects the pane to go
        // on showing "Ready".
        QTest::newRow("Anneal: none") << int(ID_SIMULATION_ANNEAL) << "";
    }
    void highlightedItemShowsItsPrompt() {
        QFETCH(int, command);
        QFETCH(QString, prompt);
        CMainFrame* frame = app->MainFrame();
        // Sends the frame the same status tip event that Qt sends when the pointer highlights a
        // menu item, so no menu has to be opened.
        Act(command)->showStatusText(frame);
        QCOMPARE(frame->MessageText(), prompt.isEmpty() ? QStringLiteral("Ready") : prompt);
        // Leaving the item: back to the idle text.
        QStatusTipEvent leave{QString()};
        // An event with an empty tip is how Qt reports that the highlight has gone.
        QCoreApplication::sendEvent(frame, &leave);
        QCOMPARE(frame->MessageText(), QStringLiteral("Ready"));
    }

    // The message pane's order: a highlighted prompt, the probe, progress, the
    // kept result line, "Ready". Only a command clears the kept line.
    void messagePaneKeepsOneOrder() {
        CMainFrame* frame = app->MainFrame();
        // The texts are set from the lowest rank to the highest, so each must cover the one
        // before. Then they are taken away from the top, and each must uncover the one below,
        // which shows that covered texts are kept.
        frame->SetResultText(QStringLiteral("result"));
        QCOMPARE(frame->MessageText(), QStringLiteral("result"));
        frame->SetProgressText(QStringLiteral("progress"));
        QCOMPARE(frame->MessageText(), QStringLiteral("progress"));
        frame->SetProbeText(QStringLiteral("probe"));
        QCOMPARE(frame->MessageText(), QStringLiteral("probe"));
        Act(ID_FILE_CLOSE)->showStatusText(frame);
        QCOMPARE(frame->MessageText(), QStringLiteral("Close windows"));
        QStatusTipEvent leave{QString()};
        QCoreApplication::sendEvent(frame, &leave);
        QCOMPARE(frame->MessageText(), QStringLiteral("probe"));
        frame->SetProbeText(QString());  // the pointer leaves the map
        QCOMPARE(frame->MessageText(), QStringLiteral("progress"));
        frame->SetProgressText(QString());
        QCOMPARE(frame->MessageText(), QStringLiteral("result"));
        // The result line has no text above it at this point, so "Ready" can appear only if the
        // command cleared it.
        Act(ID_PALETTE_EARTH)->trigger();  // any command
        QCOMPARE(frame->MessageText(), QStringLiteral("Ready"));
    }

    void statusBarCommandHidesAndShowsIt() {
        QStatusBar* bar = app->MainFrame()->statusBar();
        QVERIFY(Act(ID_VIEW_STATUS_BAR)->isChecked());
        Act(ID_VIEW_STATUS_BAR)->trigger();
        QVERIFY(!bar->isVisible());
        QVERIFY(!Act(ID_VIEW_STATUS_BAR)->isChecked());
        Act(ID_VIEW_STATUS_BAR)->trigger();
        // isVisible is true only when the parents are shown too, so this relies on the main window
        // being on screen after the start.
        QVERIFY(bar->isVisible());
    }

    void ctrlNRunsFileNew() {
        // With the window closed, the one counted below must come from the key.
        AppFixture::Windows(*app).at(0)->close();
        AppFixture::FlushDeletes();
        // A count other than the default, so the 9 at the end shows that File New put the default
        // back and did not reuse the current setting.
        app->System().m_pSettings->SetElectronCount(3);
        // Qt delivers shortcuts only to the active window. Without this wait the key could arrive
        // too early and be lost.
        QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
        QTest::keyClick(app->MainFrame(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(AppFixture::Windows(*app).size(), 1);
        QCOMPARE(app->System().GetElectronCount(), 9);
    }

    void functionKeysRunTheCommandsALessonRepeats() {
        QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
        QTest::keyClick(app->MainFrame(), Qt::Key_F5);
        QCOMPARE(app->m_bAnnealing(), 1);
        QTest::keyClick(app->MainFrame(), Qt::Key_F9);
        // F9 must end the annealing that F5 began, so that F7 starts the relaxation from finished
        // charges.
        QCOMPARE(app->System().m_bAnnealDone, 1);
        QTest::keyClick(app->MainFrame(), Qt::Key_F7);
        QCOMPARE(app->m_bRelaxing(), 1);
        QVERIFY(AppFixture::WindowTitled(*app, QStringLiteral("Potential Energy")));
        while (!app->System().m_bRelaxDone) app->OnIdle();
        // F8 needs a finished potential. No event loop runs during the test, so the loop above
        // calls the idle work itself until the relaxation reports that it is done.
        QTest::keyClick(app->MainFrame(), Qt::Key_F8);
        QVERIFY(AppFixture::WindowTitled(*app, QStringLiteral("Energy Field")));
    }

    void keysWithoutCommandDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Key combinations that many programs use for editing or for switching panes. None of them
        // may change the charges or start a run here.
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier);
        QTest::newRow("Shift+F6") << int(Qt::Key_F6) << int(Qt::ShiftModifier);
    }
    void keysWithoutCommandDoNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
        CChargeSystem& system = app->System();
        // Kept for comparison: a key that generated or moved charges would change the first
        // position.
        const float x0 = system.m_x[0];
        QTest::keyClick(app->MainFrame(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // If the key closed a window, its deletion is still pending. Delivering it now makes sure
        // the count below would notice.
        AppFixture::FlushDeletes();
        QCOMPARE(AppFixture::Windows(*app).size(), 1);
        QCOMPARE(system.m_x[0], x0);
        QCOMPARE(app->m_bAnnealing(), 0);
        QCOMPARE(app->m_bRelaxing(), 0);
        QVERIFY(!app->IsDriverRunning());
    }

    // Ctrl+Z and Alt+Backspace are Undo, Ctrl+Shift+Z and Ctrl+Y Redo: here
    // of a Generate New Charges.
    void undoKeysUndoAndRedo_data() {
        QTest::addColumn<int>("undoKey");
        QTest::addColumn<int>("undoModifiers");
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        // Both redo combinations are used, each with a different undo, so two rows cover all four.
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << int(Qt::Key_Z)
                                              << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Alt+Backspace, Ctrl+Y")
            << int(Qt::Key_Backspace) << int(Qt::AltModifier) << int(Qt::Key_Y) << int(Qt::ControlModifier);
    }
    void undoKeysUndoAndRedo() {
        QFETCH(int, undoKey);
        QFETCH(int, undoModifiers);
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
        CChargeSystem& system = app->System();
        const float before = system.m_x[0];
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        const float generated = system.m_x[0];
        // Makes sure the command really moved the charge. If the two positions were equal, the
        // undo and redo checks below would pass without anything happening.
        QVERIFY(generated != before);
        QTest::keyClick(app->MainFrame(), Qt::Key(undoKey), Qt::KeyboardModifiers(undoModifiers));
        QCOMPARE(system.m_x[0], before);
        QTest::keyClick(app->MainFrame(), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(system.m_x[0], generated);
    }

    // Geometry is the outer frame inside the MDI area, client the content. The frame takes 8 x 28
    // pixels in both rows; the field's content is 20 pixels wider than the potential's.
    void windowsOpenAtTheirPlaces_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("client");
        QTest::newRow("potential") << int(ID_SIMULATION_POTENTIAL) << "Potential Energy" << QRect(230, 0, 210, 230)
                                   << QSize(202, 202);
        QTest::newRow("field") << int(ID_SIMULATION_FIELD) << "Energy Field" << QRect(0, 230, 230, 230)
                               << QSize(222, 202);
    }
    void windowsOpenAtTheirPlaces() {
        QFETCH(int, command);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(QSize, client);
        g_bPotentialValid = 1;  // Calculate Field is offered
        app->RefreshCommandState();
        AppFixture::Trigger(*app, command);
        AppFixture::Trigger(*app, command);  // the second time finds the window
        // One charges window plus one from the command. A third would mean that repeating the
        // command opened a duplicate.
        QCOMPARE(AppFixture::Windows(*app).size(), 2);
        QMdiSubWindow* window = AppFixture::WindowTitled(*app, caption);
        QVERIFY(window);
        QCOMPARE(window->geometry(), geometry);
        QCOMPARE(window->widget()->size(), client);
    }

    // Styles whose borders take more room get frames just large enough to
    // show the whole square, at the same places.
    void framesShowTheWholeSquareInEveryStyle_data() {
        QTest::addColumn<QString>("style");
        // One row for each style this Qt installation offers, so the number of rows depends on the
        // machine.
        for (const QString& style : QStyleFactory::keys()) QTest::newRow(qPrintable(style)) << style;
        // The empty name selects ThickBorderStyle, which the style factory does not know.
        QTest::newRow("thick borders") << QString();
    }
    void framesShowTheWholeSquareInEveryStyle() {
        QFETCH(QString, style);
        // The program has to go before the style changes, so that its windows are built and
        // measured under the new one. setStyle takes ownership of the style passed to it.
        app.reset();
        QApplication::setStyle(style.isEmpty() ? new ThickBorderStyle : QStyleFactory::create(style));
        app = AppFixture::Start();
        QVERIFY(app);
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        // The top left corners in the order the windows are opened: charges, potential, field.
        // They do not depend on the style.
        const QPoint places[] = {QPoint(0, 0), QPoint(230, 0), QPoint(0, 230)};
        const QList<QMdiSubWindow*> windows = AppFixture::Windows(*app);
        QCOMPARE(windows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(windows[i]->pos(), places[i]);
            QVERIFY(windows[i]->widget()->width() >= 202);
            QVERIFY(windows[i]->widget()->height() >= 202);
            // The usual sizes are a lower limit: a style with thin borders must not shrink the
            // frames. The third window, the field, starts from 230 and the others from 210.
            QVERIFY(windows[i]->width() >= (i == 2 ? 230 : 210));
            QVERIFY(windows[i]->height() >= 230);
        }
        app.reset();
        // The application style outlives the program object, so Fusion is put back for the tests
        // that follow.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void aboutBoxShowsTitleVersionAndNotice() {
        CAboutDialog about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Ionoscape Tool"));
        QStringList labels;
        for (QLabel* label : about.findChildren<QLabel*>()) labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("Ionoscape Learning Tool")));
        // The two literals are joined at compile time, which requires IONOSCAPE_VERSION to be
        // defined as a quoted string.
        QVERIFY(labels.contains(QStringLiteral("Version " IONOSCAPE_VERSION)));
        auto* notice = about.findChild<QPlainTextEdit*>();
        QVERIFY(notice && notice->isReadOnly());
        // The box must show the whole notice, so the phrases checked next in m_strNotice are also
        // what the user reads.
        QCOMPARE(notice->toPlainText(), about.m_strNotice);
        // The notice names the licence a distribution ships the program under.
        for (const char* phrase : {"GNU General Public License", "version 3", "any later version", "NO WARRANTY"})
            QVERIFY2(about.m_strNotice.contains(QLatin1String(phrase)), phrase);
        // Without a name, findChild returns the first button it comes to, and this has to be OK.
        auto* ok = about.findChild<QPushButton*>();
        QVERIFY(ok && ok->text() == QStringLiteral("OK") && ok->isDefault());
        // show() returns at once, unlike exec(), so the test can press the button itself and then
        // read the result.
        about.show();
        ok->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void aboutCommandShowsTheBoxModally() {
        ScriptedPrompts prompts;
        QString shown;
        // The script runs while the box is open and must close it, so that the command can return.
        // If no box appeared, shown would stay empty and the comparison would fail.
        prompts.onModal = [&](QDialog& dialog) {
            shown = dialog.windowTitle();
            dialog.accept();
        };
        AppFixture::Trigger(*app, ID_APP_ABOUT);
        QCOMPARE(shown, QStringLiteral("About Ionoscape Tool"));
    }

    void recentFilesFillTheFileMenu() {
        const QString dir = QStringLiteral("/tmp/ionoscape-tests");
        for (const char* name : {"a.isc", "b.isc", "c.isc", "d.isc", "e.isc"})
            app->AddRecentFile(dir + QLatin1Char('/') + QLatin1String(name));
        app->AddRecentFile(dir + QStringLiteral("/./c.isc"));  // already listed: moves to the top
        // The list holds four entries, newest first. Adding a to e leaves e, d, c, b, with a
        // dropped. The path with "/./" is recognised as the listed c, so c moves to the front and
        // nothing else is lost: c, e, d, b.
        const QStringList expected = {dir + "/c.isc", dir + "/e.isc", dir + "/d.isc", dir + "/b.isc"};
        QCOMPARE(app->RecentFiles(), expected);
        QCOMPARE(Act(ID_FILE_MRU_FILE1)->text(), "&1 " + dir + "/c.isc");
        QCOMPARE(Act(ID_FILE_MRU_FILE4)->text(), "&4 " + dir + "/b.isc");
        QVERIFY(Act(ID_FILE_MRU_FILE4)->isVisible());
        QCOMPARE(Act(ID_FILE_MRU_FILE1)->isEnabled(), true);
        // Kept between runs.
        QCOMPARE(CRecentFileList(kRecentFileCount).Entries(), expected);

        // Goes over the test's own copy, since the program's list shrinks with each call.
        for (const QString& path : expected) app->RemoveRecentFile(path);
        // With the list empty, the first place becomes a disabled placeholder with its plain text,
        // while the other places are hidden.
        QCOMPARE(Act(ID_FILE_MRU_FILE1)->text(), QStringLiteral("Recent File"));
        QVERIFY(!Act(ID_FILE_MRU_FILE1)->isEnabled());
        QVERIFY(!Act(ID_FILE_MRU_FILE2)->isVisible());
    }

    // The list is kept in the file Qt's settings use.
    void recentFilesLiveInTheSettingsFile() {
        QCOMPARE(CRecentFileList::SettingsFileName(), QSettings().fileName());
        app->AddRecentFile(QStringLiteral("/tmp/ionoscape-tests/kept.isc"));
        // A QSettings object made here, apart from the program's own, must find the newest entry
        // under the key ending in File1.
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(),
                 QStringLiteral("/tmp/ionoscape-tests/kept.isc"));
    }

    // A named pipe in the settings file's place would hold the program in its
    // start until something wrote to the pipe: the program starts at once,
    // with an empty list, says why, and never writes into the pipe.
    void aSettingsFileThatIsAPipeIsNotRead() {
        // The running program goes first, so that it cannot touch the settings file while the pipe
        // is put in its place.
        app.reset();
        const QString name = CRecentFileList::SettingsFileName();
        // mkfifo fails when the name is already taken, so an ordinary settings file has to be
        // removed first.
        QFile::remove(name);
        const QByteArray native = QFile::encodeName(name);
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        // Should the program wait on the pipe after all, a writer comes by
        // after a while and lets it go on, so the test fails rather than hangs.
        std::atomic<bool> done{false};
        std::thread rescuer([&] {
            // Waits up to 50 x 100 ms, about 5 seconds, looking at done in between so that a
            // normal run is not held up. Opening the write end releases a reader blocked on the
            // pipe, and closing it gives that reader end of file.
            for (int i = 0; i < 50 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done) return;
            const int fd = ::open(native.constData(), O_WRONLY);
            if (fd >= 0) ::close(fd);
        });
        ScriptedPrompts prompts;
        QElapsedTimer clock;
        clock.start();
        auto started = std::make_unique<CChargeApp>(20261218u);
        // The result is only noted here. A failing check returns from the test at once, and doing
        // so with the thread not yet joined would end the whole process; the pipe would also be
        // left behind.
        const bool ok = started->InitInstance({QStringLiteral("ionoscape")});
        const qint64 elapsed = clock.elapsed();
        // Changing the list is what would make the program save it, so this tries whether the pipe
        // is left alone.
        started->AddRecentFile(QStringLiteral("/tmp/ionoscape-tests/a.isc"));
        const QStringList entries = started->RecentFiles();
        // Destroyed before done is set, so the rescuer still stands by if the program should wait
        // on the pipe while shutting down.
        started.reset();
        done = true;
        rescuer.join();
        struct stat after {};
        // Looked at before the file is removed. A save that put a regular file in place of the
        // pipe would make this false.
        const bool stillAPipe = ::stat(native.constData(), &after) == 0 && S_ISFIFO(after.st_mode);
        // Removed before the checks, so that even a failing test leaves no pipe for the following
        // ones.
        QFile::remove(name);

        QVERIFY(ok);
        // The limit of 2 seconds is well below the rescuer's 5, so a start that went on only
        // because of the rescuer fails here.
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().icon, UserPrompts::Icon::Warning);
        const QString text = prompts.messages.first().text;
        // The warning must quote the file's full name and say both what is wrong with it and what
        // the program does instead. On failure the whole text is printed.
        QVERIFY2(text.contains(QLatin1Char('"') + name + QLatin1Char('"')) && text.contains(QStringLiteral("pipe")) &&
                     text.contains(QStringLiteral("defaults")),
                 qPrintable(text));
        // The list works while the program runs, and the pipe stays a pipe.
        QCOMPARE(entries, QStringList{QStringLiteral("/tmp/ionoscape-tests/a.isc")});
        QVERIFY(stillAPipe);
    }

    // A deep path keeps its start and its file name; the tool tip has it whole.
    void longRecentEntriesAreShortenedInTheMiddle() {
        const QString deep = QStringLiteral(
            "/home/teacher/lessons/2026/autumn/electrostatics/week-07/"
            "conductors-and-charges/square-with-nine-electrons.isc");
        app->AddRecentFile(deep);
        const QString text = Act(ID_FILE_MRU_FILE1)->text();
        // The 3 is for "&1 " in front of the path, which does not count towards the shown length.
        QVERIFY2(text.size() <= kRecentShownLength + 3, qPrintable(text));
        QVERIFY(text.startsWith(QStringLiteral("&1 /home/teacher/")));
        QVERIFY(text.endsWith(QStringLiteral("/square-with-nine-electrons.isc")));
        // U+2026 is the single ellipsis character that marks the part left out, not three full
        // stops.
        QVERIFY(text.contains(QChar(0x2026)));
        QCOMPARE(Act(ID_FILE_MRU_FILE1)->toolTip(), deep);
        // The full path belongs in the tool tip only. The status bar keeps the general prompt for
        // recent files.
        QCOMPARE(Act(ID_FILE_MRU_FILE1)->statusTip(), QStringLiteral("Open this document"));

        const QString shortPath = QStringLiteral("/tmp/a.isc");
        app->AddRecentFile(shortPath);
        // A path that fits is shown as it is, with no ellipsis. As the newest entry it takes the
        // first place from the long one.
        QCOMPARE(Act(ID_FILE_MRU_FILE1)->text(), "&1 " + shortPath);
    }

    // The arguments hold two errors, an unknown option and a missing file. Trying the file as well
    // would add a second message, so a count of one shows that the rest of the command line was
    // dropped.
    void unknownOptionIsReportedAndTheProgramStartsWithoutArguments() {
        ScriptedPrompts prompts;
        app.reset();
        app = AppFixture::Start(
            {QStringLiteral("ionoscape"), QStringLiteral("--bogus"), QStringLiteral("/nonexistent/charges.isc")});
        QVERIFY(app);
        QCOMPARE(prompts.messages.size(), 1);  // the option; the file is not tried
        QCOMPARE(prompts.messages.front().caption, QStringLiteral("tarn"));
        QVERIFY(prompts.messages.front().text.contains(QStringLiteral("\"--bogus\"")));
        // The start then goes on as without arguments: one window with nine electrons.
        QCOMPARE(AppFixture::Windows(*app).size(), 1);
        QCOMPARE(app->System().GetElectronCount(), 9);
    }

    void ampersandInRecentPathIsNoMnemonic() {
        app->AddRecentFile(QStringLiteral("/tmp/salt&pepper.isc"));
        // In a menu text a single ampersand underlines the next letter, so the one in the path is
        // doubled to be shown as itself. The one before the 1 stays single, because it is the
        // entry's own mnemonic.
        QCOMPARE(Act(ID_FILE_MRU_FILE1)->text(), QStringLiteral("&1 /tmp/salt&&pepper.isc"));
    }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
