// SPDX-License-Identifier: GPL-3.0-or-later
// In front of a class: the Help menu's pages, the list of every key, and
// what the windows tell a screen reader.
#include <QAccessible>
#include <algorithm>
#include <QDockWidget>
#include <QKeySequence>
#include <QMdiArea>
#include <QTableWidget>

#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/HelpCommands.h"
#include "desktop/app/MainFrame.h"
#include "desktop/dialogs/KeyboardShortcutsDialog.h"
#include "desktop/dialogs/ModelDialog.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"
#include "desktop/views/ViewKeys.h"
#include "tests/desktop/AppFixture.h"

namespace {

// Drives a whole program through its menu actions, then reads back its dialogs, window order and
// accessibility texts. Each test function gets its own CChargeApp from init and drops it in
// cleanup, so windows and charges do not carry over. The two lookup helpers make a miss visible:
// one returns a marker text when an object has no accessible interface, the other a null pointer
// when no row has the keys. RelaxToTheEnd calls OnIdle by hand, which gives the map test a
// finished potential without waiting for a timer.
QString Accessible(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(object);
    return access ? access->text(text) : QStringLiteral("(no interface)");
}

using Row = CKeyboardShortcutsDialog::Row;

// The whole key text must match and the first hit wins, so a row with two keys is found by
// "Ctrl++, Ctrl+=" but not by "Ctrl++". The pointer leads into the caller's list and holds only
// while that list lives unchanged.
const Row* RowWithKeys(const QList<Row>& rows, const QString& keys) {
    for (const Row& row : rows)
        if (row.keys == keys) return &row;
    return nullptr;
}

}  // namespace

class ClassroomTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    // The command makes the request that OnIdle then works on; without it the loop would have
    // nothing to bring to an end.
    void RelaxToTheEnd() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!System().m_bRelaxDone) app->OnIdle();
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        // Start returns null when the program or its window does not come up; a failed check in
        // init makes Qt Test skip the test function, so no test touches a null app.
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    void helpOpensTheModelPageOnce() {
        AppFixture::Trigger(*app, ID_HELP_MODEL);
        // Triggered twice on purpose: the second call has to reuse the first page, or findChildren
        // would return two.
        AppFixture::Trigger(*app, ID_HELP_MODEL);
        const QList<CModelDialog*> pages = app->MainFrame()->findChildren<CModelDialog*>();
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.front()->isVisible());
        QCOMPARE(pages.front()->windowTitle(), QStringLiteral("The Model"));
    }

    // Every key bound to a command is listed, named by its place in the
    // menus; every key of the views' table with the windows it works in; and
    // nothing else.
    void theShortcutListHasEveryKeyTheProgramKnows() {
        AppFixture::Trigger(*app, ID_HELP_KEYBOARDSHORTCUTS);
        const QList<CKeyboardShortcutsDialog*> lists = app->MainFrame()->findChildren<CKeyboardShortcutsDialog*>();
        QCOMPARE(lists.size(), 1);
        const QList<Row> rows = lists.front()->Rows();
        QCOMPARE(lists.front()->Table()->rowCount(), rows.size());

        int bound = 0;
        for (QAction* action : app->MainFrame()->actions()) {
            // Actions without keys have no place in the list and must not enter the count that is
            // summed up below.
            if (action->shortcuts().isEmpty()) continue;
            ++bound;
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts()) keys.append(key.toString(QKeySequence::NativeText));
            // An action with several keys has one row, its keys joined in the action's order, so
            // Ctrl++ and Ctrl+= add one to the count and not two.
            const Row* row = RowWithKeys(rows, keys.join(QStringLiteral(", ")));
            QVERIFY2(row, qPrintable(keys.join(QStringLiteral(", "))));
            QCOMPARE(row->where, QStringLiteral("Everywhere"));
        }
        int viewKeys = 0;
        for (const ViewKey& key : ViewKeys()) {
            ++viewKeys;
            const bool listed = std::any_of(rows.begin(), rows.end(), [&key](const Row& row) {
                // Keys and description are compared together, because a key alone would not tell
                // two uses of it in different windows apart.
                return row.keys == key.KeyText() && row.action == key.DescriptionText();
            });
            QVERIFY2(listed, qPrintable(key.KeyText() + QStringLiteral(": ") + key.DescriptionText()));
        }
        // The two window keys of the MDI area besides.
        QCOMPARE(rows.size(), bound + viewKeys + 2);

        struct Expected {
            const char* keys;
            const char* action;
            const char* where;
        };
        const Expected expected[] = {
            {"Ctrl+N", "File > New", "Everywhere"},
            {"Ctrl+2", "View > Zoom > 200%", "Everywhere"},
            {"Ctrl++, Ctrl+=", "Zoom In", "Everywhere"},
            {"F5", "Simulation > Anneal", "Everywhere"},
            {"F9", "Simulation > Stop", "Everywhere"},
            {"Ctrl+Tab", "Next window", "Everywhere"},
            {"Esc", "Remove every pin", "Potential Energy, Energy Field"},
            {"Tab", "Select the next electron", "Electron Charges"},
            {"Shift+Tab", "Select the previous electron", "Electron Charges"},
            {"Shift+Left", "Move the selected electron left by ten units", "Electron Charges"},
        };
        // The loops above take their expectations from the program's own tables, so a wrong
        // wording there would pass. These samples pin the visible text itself.
        for (const Expected& e : expected) {
            const Row* row = RowWithKeys(rows, QString::fromUtf8(e.keys));
            QVERIFY2(row, e.keys);
            QCOMPARE(row->action, QString::fromUtf8(e.action));
            QCOMPARE(row->where, QString::fromUtf8(e.where));
        }
    }

    // The window keys the list names move between the windows.
    void ctrlTabMovesToTheNextWindow() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QMdiArea* area = app->MainFrame()->MdiArea();
        // The charges and the potential. With just two windows, one step forward and one step back
        // must end at the starting window.
        QCOMPARE(AppFixture::Windows(*app).size(), 2);
        QMdiSubWindow* before = area->activeSubWindow();
        QVERIFY(before);
        before->widget()->setFocus();
        QTest::keyClick(before->widget(), Qt::Key_Tab, Qt::ControlModifier);
        // Waits for the event loop to carry out the switch; the null check comes first because no
        // window may be active in between.
        QTRY_VERIFY(area->activeSubWindow() && area->activeSubWindow() != before);
        QTest::keyClick(area->activeSubWindow()->widget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(area->activeSubWindow(), before);
    }

    // Each map is named by its window's caption and described by what it
    // shows now: the quantity and range, the electrons, whether it is stale.
    void theMapsTellAScreenReaderWhatTheyShow() {
        QCOMPARE(Accessible(g_pChargesView, QAccessible::Name), QStringLiteral("Electron Charges"));
        QCOMPARE(Accessible(g_pChargesView, QAccessible::Description),
                 QStringLiteral("The electrons as white dots in the square, 202 units across; 9 electrons."));

        RelaxToTheEnd();
        CPotentialView* potential = g_pPotentialView;
        QVERIFY(potential);
        // Paints at once, so the description is asked of a map that has already been drawn with
        // the final values.
        potential->repaint();
        QCOMPARE(Accessible(potential, QAccessible::Name), QStringLiteral("Potential Energy"));
        // From the map's lowest value to the electrons' cells, which hold 1.
        const auto [low, high] = std::minmax_element(System().m_fineGrid, System().m_fineGrid + kFineCells);
        QCOMPARE(*high, 1.0f);
        QCOMPARE(Accessible(potential, QAccessible::Description),
                 QStringLiteral("Potential energy U of a test electron, from %1 to 1.0000; 9 electrons; up to date.")
                     .arg(QLocale().toString(double(*low), 'f', 4)));

        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        CFieldView* field = g_pFieldView;
        QVERIFY(field);
        field->repaint();
        QCOMPARE(Accessible(field, QAccessible::Name), QStringLiteral("Energy Field"));
        // The expected maximum is worked out from the potential grid, not read from the view. It
        // is shown with three significant digits: 0.012345 would read 0.0123.
        const double strongest = FieldStrengthMaximum(System().m_fineGrid);
        QCOMPARE(Accessible(field, QAccessible::Description),
                 QStringLiteral("Force on a test electron, |F|, from 0 to %1 per unit; 9 electrons; up to date.")
                     .arg(QLocale().toString(strongest, 'g', 3)));

        // New charges: both maps say they belong to an earlier arrangement.
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        // The casts give both list elements one type, which the loop needs. The test asks for no
        // repaint here, so the text has to follow the program's state rather than the last
        // drawing.
        for (CMapView* view : {static_cast<CMapView*>(potential), static_cast<CMapView*>(field)})
            QVERIFY2(Accessible(view, QAccessible::Description)
                         .endsWith(QStringLiteral("; computed for an earlier arrangement of the charges.")),
                     qPrintable(Accessible(view, QAccessible::Description)));
    }

    void thePlotsAndTheirDockAreNamed() {
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        QDockWidget* dock = app->MainFrame()->ConvergenceDock();
        QCOMPARE(Accessible(dock, QAccessible::Name), QStringLiteral("Convergence"));
        // Just the opening words are checked here and for the panel, so the rest of each
        // description may be reworded without breaking the test.
        QVERIFY2(Accessible(dock, QAccessible::Description).startsWith(QStringLiteral("Plots of how far")),
                 qPrintable(Accessible(dock, QAccessible::Description)));
        CConvergencePanel* panel = app->MainFrame()->ConvergencePanel();
        QCOMPARE(Accessible(panel, QAccessible::Name), QStringLiteral("Convergence plots"));
        QVERIFY(Accessible(panel, QAccessible::Description).startsWith(QStringLiteral("Convergence page")));
    }
};

// Supplies a main with a QApplication, which widgets need. The .moc include below belongs to it: a
// Q_OBJECT class defined in a .cpp file gets its meta-object code that way.
QTEST_MAIN(ClassroomTest)
#include "ClassroomTest.moc"
