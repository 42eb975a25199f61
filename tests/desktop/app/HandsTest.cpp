// SPDX-License-Identifier: GPL-3.0-or-later
// The hands on the charges as a user has them: drag, nudge, add and remove
// on the "Electron Charges" map with the mouse and the keys, the exact
// potential that follows a drag, and Edit > Undo and Redo of every change.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <cmath>
#include <functional>
#include <vector>

#include "core/io/IscFile.h"
#include "core/model/ChargeEdit.h"
#include "core/model/Energy.h"
#include "desktop/app/ChargeEditor.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/UndoHistory.h"
#include "desktop/dialogs/RunLog.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

namespace {

// Places are in region units, the units of m_x and m_y, not in pixels.
struct Place {
    float x;
    float y;
};

// Electrons at these places, as an opened file leaves them.
void Arrange(CChargeApp& app, const std::vector<Place>& places) {
    // Needs the charges view to be open already. No undo step comes of this: several tests arrange
    // first and then expect CanUndo() to be false.
    CChargeSystem& system = app.System();
    // The count goes first, because AdoptCharges gets two bare pointers and no length.
    system.m_pSettings->SetElectronCount(static_cast<int>(places.size()));
    std::vector<float> x, y;
    for (const Place& p : places) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    system.AdoptCharges(x.data(), y.data());
    app.ChargesChanged();
    app.LookUpChargesView()->RefreshNow();
}

// Far enough from each other and from the walls that the short moves below end exactly where the
// arithmetic says, with no holding back at the box or at a neighbour.
const std::vector<Place> kThree = {{50.0f, 50.0f}, {150.0f, 50.0f}, {100.0f, 150.0f}};

// Rounds to a whole pixel, as the mouse functions of QTest take a QPoint. The tests ask for it
// again after a move when they want the electron's new place.
QPoint PointOf(const CElectronChargesView& view, int i) { return view.PointOfElectron(i).toPoint(); }

// The menu text holds the mnemonic's ampersand and, after a tab, the shortcut, so expected strings
// look like "&Undo Add Electron\tCtrl+Z". History().UndoText() has neither.
QString UndoItemText(const CChargeApp& app) { return app.Action(ID_EDIT_UNDO)->text(); }

}  // namespace

// Each test, and each row of a data-driven one, gets a new application at 200% zoom with the three
// electrons of kThree and an undo history with nothing to undo. Input goes in as mouse and key
// events on the view or the main window, and results are read from the charge system, the history
// and the action texts. Indices count from 0 but the texts count from 1, so index 0 is "Electron
// 1".
class HandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        // Made before the application and released after it in cleanup(), so the scripted answers
        // are there for the application's whole life.
        m_prompts = std::make_unique<ScriptedPrompts>();
        app = AppFixture::Start();
        QVERIFY(app);
        // The pixel offsets in the tests rest on this zoom: two pixels are one region unit.
        AppFixture::Trigger(*app, ID_VIEW_ZOOM200);
        Arrange(*app, kThree);
        // Looked up anew for every test, since the last test's view went with its application.
        view = app->LookUpChargesView();
        QVERIFY(view);
    }
    void cleanup() {
        // The application goes first, while the prompts still exist.
        app.reset();
        m_prompts.reset();
    }

    void dragFollowsThePointerAndShowsTheEnergy() {
        CChargeSystem& system = app->System();
        // Read before the press, because the drag rewrites m_fEnergy as it goes, and the readout
        // counts its change from this value.
        const float energyAtPress = system.m_fEnergy;
        const std::size_t rows = app->RunLog().Records().size();
        const QPoint press = PointOf(*view, 0);
        QTest::mousePress(view, Qt::LeftButton, {}, press);
        QCOMPARE(view->SelectedElectron(), 0);
        // 40 pixels at 200% are 20 region units.
        QTest::mouseMove(view, press + QPoint(40, 20));
        // The travel since the press is what counts: 50 + 40/2 = 70, and below 50 + 20/2 = 60.
        QVERIFY(std::abs(system.m_x[0] - 70.0f) < 1e-4f);
        QVERIFY(std::abs(system.m_y[0] - 60.0f) < 1e-4f);
        // The readout: the energy of the positions drawn, and its change.
        const float shown = ComputeEnergyOf(system.m_x, system.m_y, 3, system.m_pSettings->Walls());
        // QCOMPARE compares floats with a small relative tolerance, not bit for bit. Where exact
        // equality matters the tests use ChargesSnapshot::SameAs.
        QCOMPARE(system.m_fEnergy, shown);
        const QString readout = app->MainFrame()->MessageText();
        QCOMPARE(readout, CChargeEditor::DragReadout(system, 0, energyAtPress));
        QVERIFY2(readout.startsWith(QStringLiteral("Electron 1 at (70.00, 60.00): energy ")), qPrintable(readout));
        QVERIFY(readout.contains(QString::number(double(shown), 'f', 4)));
        // Both energies are widened before the subtraction, so the difference is not rounded to
        // float before it is written with four decimals.
        QVERIFY(readout.contains(QString::number(double(shown) - double(energyAtPress), 'f', 4)));
        // Measured from the press again, not from the last move: 50 + 60/2 = 80. Adding up the
        // moves would give 70 + 30 = 100.
        QTest::mouseMove(view, press + QPoint(60, 20));
        QVERIFY(std::abs(system.m_x[0] - 80.0f) < 1e-4f);
        // The change is still counted from the energy at the press, not from that of the previous
        // move.
        QCOMPARE(app->MainFrame()->MessageText(), CChargeEditor::DragReadout(system, 0, energyAtPress));
        QTest::mouseRelease(view, Qt::LeftButton, {}, press + QPoint(60, 20));
        QVERIFY(std::abs(system.m_x[0] - 80.0f) < 1e-4f);
        // Afterwards the pane has its usual text, and no Notebook row is written.
        QVERIFY(!app->MainFrame()->MessageText().startsWith(QStringLiteral("Electron")));
        QCOMPARE(app->RunLog().Records().size(), rows);
        // Two mouse moves and a release make one step.
        QCOMPARE(UndoItemText(*app), QStringLiteral("&Undo Move Electron 1\tCtrl+Z"));
        // The others stayed.
        QCOMPARE(system.m_x[1], 150.0f);
        QCOMPARE(system.m_x[2], 100.0f);
    }

    // QTest runs this before init(), so no view of the coming test exists yet. The row that needs
    // an electron's point therefore carries only a flag, and the test itself works out the point.
    void dropsAreHeldToTheBoxAndApart_data() {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("ontoElectron2");
        QTest::newRow("far beyond the top left") << QPoint(-300, -300) << false;
        QTest::newRow("far beyond the bottom right") << QPoint(900, 900) << false;
        QTest::newRow("onto another electron") << QPoint() << true;
    }
    void dropsAreHeldToTheBoxAndApart() {
        QFETCH(QPoint, to);
        QFETCH(bool, ontoElectron2);
        const CChargeSystem& system = app->System();
        // Replaces the empty point of that row, now that the view exists.
        if (ontoElectron2) to = PointOf(*view, 1);
        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*view, 0));
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        // The box runs from 1 to 201 in both directions. At two pixels a unit, 900 lies well past
        // its far edge and -300 well before its near one.
        QVERIFY(system.m_x[0] >= 1.0f && system.m_x[0] <= 201.0f);
        QVERIFY(system.m_y[0] >= 1.0f && system.m_y[0] <= 201.0f);
        // Starts at 1 because the dragged electron is index 0. Its distance to both others is
        // checked, so a push away from one may not end too near the other.
        for (int j = 1; j < 3; ++j)
            QVERIFY(std::hypot(double(system.m_x[0]) - system.m_x[j], double(system.m_y[0]) - system.m_y[j]) >=
                    kMinimumSeparation);
        // At zero distance a pair's energy has no finite value, so a drop right onto another
        // electron would show here.
        QVERIFY(std::isfinite(system.m_fEnergy));
    }

    void escapeDuringADragPutsItBack() {
        const ChargesSnapshot before = ChargesSnapshot::Of(app->System());
        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*view, 2));
        QTest::mouseMove(view, PointOf(*view, 2) + QPoint(30, -50));
        // Proves that the drag did move it, 50 pixels up being 150 - 25 = 125. Otherwise the
        // comparison after Escape would pass without having tested anything.
        QVERIFY(app->System().m_y[2] != 150.0f);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(before));
        // A cancelled drag leaves no step behind, not even an empty one.
        QVERIFY(!app->History().CanUndo());
        // The release after it moves nothing.
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(*view, 2) + QPoint(30, -50));
        // The button was still down when Escape came, so this release belongs to a drag that has
        // already ended.
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(before));
    }

    void undoWaitsForTheDrop() {
        // Puts a step in the history, so that Undo has something to offer and is disabled below
        // only because of the drag. Arrange then brings back the known places.
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        Arrange(*app, kThree);
        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*view, 0));
        QTest::mouseMove(view, PointOf(*view, 0) + QPoint(20, 20));
        QVERIFY(!app->Action(ID_EDIT_UNDO)->isEnabled());
        // Sent to the main window as a shortcut. It must neither undo the generation nor pull the
        // electron back, so x stays at 50 + 20/2 = 60.
        QTest::keyClick(app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(std::abs(app->System().m_x[0] - 60.0f) < 1e-4f);
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(*view, 0));
        QVERIFY(app->Action(ID_EDIT_UNDO)->isEnabled());
        // Takes back the drag alone: x returns to 50, the arranged place, and the generation
        // remains in the history.
        AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QCOMPARE(app->System().m_x[0], 50.0f);
    }

    // F5 during a drag: the electron is dropped first, so the move and the
    // annealing are two steps, undone in turn.
    void aCommandDuringADragFindsItDropped() {
        const ChargesSnapshot start = ChargesSnapshot::Of(app->System());
        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*view, 0));
        QTest::mouseMove(view, PointOf(*view, 0) + QPoint(20, 20));
        // Taken while the button is still down. That undoing the annealing leads back to exactly
        // this state shows that the drop keeps the place of the last move.
        const ChargesSnapshot dropped = ChargesSnapshot::Of(app->System());
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        // Each OnIdle() call is one tick of the driver, called by hand so that the annealing moves
        // on a known number of times.
        for (int tick = 0; tick < 3; ++tick) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        // The view has not seen a release yet, but the drag ended with the command. This move and
        // release must add nothing, so the newest step is still the annealing.
        QTest::mouseMove(view, PointOf(*view, 0) + QPoint(40, 40));
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(*view, 0) + QPoint(40, 40));
        QCOMPARE(app->History().UndoText(), QStringLiteral("Undo Anneal"));
        AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(dropped));
        QCOMPARE(app->History().UndoText(), QStringLiteral("Undo Move Electron 1"));
        AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(start));
    }

    void pressOnEmptySpaceStillPlacesAPin() {
        const std::size_t pins = app->Pins().size();
        // About (150, 150) in region units, some 50 units from the nearest electron at (100, 150),
        // so the press takes hold of none.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(app->Pins().size(), pins + 1);
        // -1 stands for no selection.
        QCOMPARE(view->SelectedElectron(), -1);
    }

    void doubleClickAddsAndDeleteRemovesTheSelected() {
        CChargeSystem& system = app->System();
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(60, 300));  // region (30, 150)
        // A double click starts with an ordinary click, which on empty space places a pin. That
        // pin must be gone again once the electron is added.
        QVERIFY(app->Pins().empty());
        QCOMPARE(system.GetElectronCount(), 4);
        // The count is kept in the system and in the settings, and the two have to agree.
        QCOMPARE(system.m_pSettings->m_nElectrons, 4);
        // The tolerance of half a unit is one pixel at this zoom.
        QVERIFY(std::abs(system.m_x[3] - 30.25f) < 0.5f && std::abs(system.m_y[3] - 150.25f) < 0.5f);
        QCOMPARE(UndoItemText(*app), QStringLiteral("&Undo Add Electron\tCtrl+Z"));
        // The new electron goes to the end, so the others keep their indices and with them their
        // names in the undo texts.
        for (int i = 0; i < 3; ++i) QCOMPARE(system.m_x[i], kThree[i].x);
        // As Open derives them from the positions.
        QCOMPARE(system.m_fBestEnergy, system.m_fEnergy);
        QCOMPARE(system.m_fEnergy, system.ComputeEnergy());

        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*view, 1));
        QCOMPARE(view->SelectedElectron(), 1);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(system.GetElectronCount(), 3);
        QCOMPARE(system.m_x[0], 50.0f);
        // The electrons behind the removed one move down: index 2, at x = 100, is now index 1, and
        // the one at 150 is gone.
        QCOMPARE(system.m_x[1], 100.0f);
        QCOMPARE(UndoItemText(*app), QStringLiteral("&Undo Remove Electron 2\tCtrl+Z"));
    }

    void neverBelowOneElectron() {
        Arrange(*app, {{100.0f, 100.0f}});
        // Selected and focused first, so that Delete has a target and is refused only because this
        // is the last electron.
        view->SetSelectedElectron(0);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(app->System().GetElectronCount(), 1);
        // The refused key leaves no step either.
        QVERIFY(!app->History().CanUndo());
    }

    void tabSelectsInTurnAndStaysInTheView() {
        view->setFocus();
        QVERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Tab);
        // Nothing is selected at the start, so the first Tab takes index 0.
        QCOMPARE(view->SelectedElectron(), 0);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(view->SelectedElectron(), 1);
        // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with Shift.
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(view->SelectedElectron(), 0);
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        // Going back from index 0 wraps round to the last, index 2, and the Tab after it wraps
        // forward to 0.
        QCOMPARE(view->SelectedElectron(), 2);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(view->SelectedElectron(), 0);
        // Qt normally moves the focus on with Tab, so the view has to take the key for itself.
        QVERIFY(view->hasFocus());
    }

    // A command on one of the view's keys never sees it while the view has focus.
    void theViewsKeysReachNoOtherCommand() {
        // Qt matches window shortcuts only in the active window. Without this wait, a count of
        // zero would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(app->MainFrame()));
        int triggered = 0;
        auto* other = new QAction(app->MainFrame());
        // A rival for five of the view's keys, added to the main window, where it would fire if
        // the view let the shortcut through.
        other->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Home),
                             QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_Tab)});
        app->MainFrame()->addAction(other);
        connect(other, &QAction::triggered, this, [&] { ++triggered; });
        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*view, 0));
        QVERIFY(view->hasFocus());
        // The order matters for the count below: Insert selects the electron it adds, and Delete
        // then removes that one, giving 3 + 1 - 1 = 3.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Home, Qt::Key_Tab, Qt::Key_Insert, Qt::Key_Delete})
            QTest::keyClick(view, key);
        QCOMPARE(triggered, 0);
        QCOMPARE(app->System().GetElectronCount(), 3);  // one added, one removed
        // Removed before the local counter that its connection refers to goes out of scope.
        delete other;
    }

    // Electron 2 starts at (150, 50). A plain arrow moves it by 1 unit and one with Shift by 10, y
    // grows downwards, and Home goes to the middle of the box, (1 + 201) / 2 = 101. Keys and
    // modifiers travel as ints and are cast back for keyClick.
    void keysMoveTheSelected_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << 151.0f << 50.0f;
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << 149.0f << 50.0f;
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << 150.0f << 49.0f;
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 150.0f << 51.0f;
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 160.0f << 50.0f;
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 150.0f << 40.0f;
        QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << 101.0f << 101.0f;
    }
    void keysMoveTheSelected() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(float, x);
        QFETCH(float, y);
        CChargeSystem& system = app->System();
        const float temperature = system.m_fTemperature;
        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*view, 1));  // selects and focuses
        QVERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The click that selected the electron must not have shifted it, or the sum would be off:
        // 150 + 1 = 151 for Right.
        QCOMPARE(system.m_x[1], x);
        QCOMPARE(system.m_y[1], y);
        // A move by hand changes place and energy but leaves the annealing temperature alone.
        QCOMPARE(system.m_fTemperature, temperature);
        QCOMPARE(system.m_fEnergy, system.ComputeEnergy());
        QCOMPARE(UndoItemText(*app), QStringLiteral("&Undo Move Electron 2\tCtrl+Z"));
    }

    void insertAddsAtTheCentre() {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(app->System().GetElectronCount(), 4);
        QCOMPARE(app->System().m_x[3], 101.0f);
        QCOMPARE(app->System().m_y[3], 101.0f);
        // The new electron is selected at once, so the next key acts on it.
        QCOMPARE(view->SelectedElectron(), 3);
        // Again: the second is placed beside the first.
        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(app->System().GetElectronCount(), 5);
        // The centre is taken by now, so the fifth electron must give way by at least the minimum
        // separation.
        QVERIFY(std::hypot(app->System().m_x[4] - 101.0, app->System().m_y[4] - 101.0) >= kMinimumSeparation);
    }

    void handsAndHistoryRestWhileAnnealing() {
        // Gives the history a step, so that the disabled Undo below is due to the annealing and
        // not to an empty history.
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        QVERIFY(app->Action(ID_EDIT_UNDO)->isEnabled());
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        QVERIFY(!app->Action(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!view->IsEditable());
        // Taken after the annealing began. The test calls no OnIdle() until the comparison, so a
        // difference would come from the mouse or the keys.
        const ChargesSnapshot before = ChargesSnapshot::Of(app->System());
        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*view, 0));
        QTest::mouseMove(view, PointOf(*view, 0) + QPoint(40, 40));
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(*view, 0) + QPoint(40, 40));
        // Selected from code, so that the arrow key has an electron it could move if the view were
        // editable.
        view->SetSelectedElectron(0);
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Insert);
        QTest::keyClick(app->MainFrame(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(before));
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY(view->IsEditable());
        QVERIFY(app->Action(ID_EDIT_UNDO)->isEnabled());
    }

    void anEscapeWithoutADragClearsThePins() {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 300));
        // Makes sure there is a pin to clear. Escape has two uses: it cancels a drag if one is
        // under way, and otherwise it clears the pins.
        QVERIFY(!app->Pins().empty());
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(app->Pins().empty());
    }

    void theOpenPotentialFollowsADragExactly() {
        app->FindOrCreateView(WindowKind::Potential);
        // Opened before the drag, so that it holds a picture which the new potential can make
        // stale.
        app->FindOrCreateView(WindowKind::Field);
        CPotentialView* potential = app->LookUpPotentialView();
        QVERIFY(potential);
        CChargeSystem& system = app->System();
        QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*view, 0));
        QTest::mouseMove(view, PointOf(*view, 0) + QPoint(50, 70));
        QVERIFY(potential->IsExact());
        QVERIFY(!potential->IsStale());
        std::vector<float> fine(kFineCells);
        system.ExactSolutionOfCharges().ToFine(fine.data());
        // Compared value by value with no tolerance: the grid on show must be the very result of
        // solving for the dragged charges, here (75, 85) for electron 1, and not a relaxed
        // approximation.
        QVERIFY(std::equal(fine.begin(), fine.end(), system.m_fineGrid));
        QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(*view, 0) + QPoint(50, 70));
        QVERIFY(potential->IsExact());
        // The field is of an earlier potential; Calculate Potential still relaxes.
        QVERIFY(app->MainFrame()->findChild<CFieldView*>()->IsStale());
        // New charges with no drag behind them: the grid no longer belongs to them, so the map
        // stops being exact and turns stale.
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        QVERIFY(!potential->IsExact());
        QVERIFY(potential->IsStale());
    }

    // Every undoable action, done as the user does it: undo puts back the
    // state before it bit for bit and marks the maps stale, redo the state after.
    void undoAndRedoRestoreEveryAction_data() {
        // An index into the array of actions in the test. The rows and the array must keep the
        // same order, and a new action needs an entry in both.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("name");
        QTest::newRow("drag") << 0 << "Move Electron 1";
        QTest::newRow("nudge") << 1 << "Move Electron 2";
        QTest::newRow("add") << 2 << "Add Electron";
        QTest::newRow("remove") << 3 << "Remove Electron 3";
        QTest::newRow("generate") << 4 << "Generate New Charges";
        QTest::newRow("anneal") << 5 << "Anneal";
        QTest::newRow("polish") << 6 << "Polish";
        QTest::newRow("restore minimum") << 7 << "Restore Minimum";
        QTest::newRow("open") << 8 << "Open";
        QTest::newRow("new") << 9 << "New";
        QTest::newRow("settings") << 10 << "Settings";
    }
    void undoAndRedoRestoreEveryAction() {
        QFETCH(int, action);
        QFETCH(QString, name);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("six.isc"));
        {
            // Six electrons instead of three, so that undoing the Open row has to bring back the
            // count as well as the places.
            const float x[] = {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 120.0f};
            const float y[] = {30.0f, 60.0f, 90.0f, 120.0f, 150.0f, 180.0f};
            QVERIFY(WriteIscFile(file.toStdString(), x, y, 6).ok());
        }
        if (row == QLatin1String("restore minimum")) {
            // A nudge uphill, closer to the other, leaves the kept minimum behind.
            Arrange(*app, {{100.0f, 101.0f}, {104.0f, 101.0f}});
            view->SetSelectedElectron(0);
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Right);
            QVERIFY(app->System().m_fEnergy > app->System().m_fBestEnergy);
        }
        // Opened before the action, so that its exact and stale marks can be watched through undo
        // and redo.
        app->FindOrCreateView(WindowKind::Potential);
        CPotentialView* potential = app->LookUpPotentialView();
        const std::function<void()> actions[] = {
            [&] {
                QTest::mousePress(view, Qt::LeftButton, {}, PointOf(*view, 0));
                // 33 and 17 pixels are 16.5 and 8.5 units, which takes electron 1 to about (66.5,
                // 58.5).
                QTest::mouseMove(view, PointOf(*view, 0) + QPoint(33, 17));
                QTest::mouseRelease(view, Qt::LeftButton, {}, PointOf(*view, 0));
            },
            [&] {
                QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*view, 1));
                QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
            },
            [&] { QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(300, 60)); },
            [&] {
                QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*view, 2));
                QTest::keyClick(view, Qt::Key_Delete);
            },
            [&] { AppFixture::Trigger(*app, ID_SIMULATION_GENERATE); },
            [&] {
                AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
                // Five ticks and the stop must still come to a single step.
                for (int tick = 0; tick < 5; ++tick) app->OnIdle();
                AppFixture::Trigger(*app, ID_SIMULATION_STOP);
            },
            [&] {
                AppFixture::Trigger(*app, ID_SIMULATION_POLISH);
                while (app->IsPolishPending()) app->OnIdle();
            },
            [&] { AppFixture::Trigger(*app, ID_SIMULATION_RESTOREMINIMUM); },
            [&] {
                // Queued before the command, which asks for the file while it runs.
                m_prompts->openAnswers << file;
                AppFixture::Trigger(*app, ID_FILE_OPENCHARGES);
            },
            [&] { AppFixture::Trigger(*app, ID_FILE_NEW); },
            [&] {
                // Set before the command as well: the dialog is modal, so its fields have to be
                // filled and OK clicked from inside the call. It changes the top wall and the
                // count, two settings that the undo must bring back.
                m_prompts->onModal = [](QDialog& dialog) {
                    dialog.findChild<QLineEdit*>(QStringLiteral("top"))->setText(QStringLiteral("0"));
                    dialog.findChild<QLineEdit*>(QStringLiteral("electrons"))->setText(QStringLiteral("13"));
                    dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
                };
                AppFixture::Trigger(*app, ID_SIMULATION_SETTINGS);
            },
        };
        // Counted rather than taken as zero, because the nudge of the restore minimum row has
        // already left a step.
        const int stepsBefore = app->History().Stack().count();
        const ChargesSnapshot before = ChargesSnapshot::Of(app->System());
        actions[action]();
        const ChargesSnapshot after = ChargesSnapshot::Of(app->System());
        // Without a change, the comparisons after undo and redo would hold whatever those two did.
        QVERIFY2(!after.SameAs(before), "the action changed nothing");
        QCOMPARE(app->History().Stack().count(), stepsBefore + 1);
        QCOMPARE(app->History().UndoText(), QStringLiteral("Undo ") + name);
        // Both marks are cleared by hand, so that a stale map after the undo can only come from
        // the undo itself.
        potential->SetExact(false);
        potential->SetStale(false);

        AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(before));
        // The system's own count must follow the settings that were put back, not just the stored
        // positions.
        QCOMPARE(app->System().GetElectronCount(), before.settings.m_nElectrons);
        QVERIFY(potential->IsStale());
        QCOMPARE(app->History().RedoText(), QStringLiteral("Redo ") + name);
        QCOMPARE(app->Action(ID_EDIT_REDO)->text(), QStringLiteral("&Redo ") + name + QStringLiteral("\tCtrl+Y"));

        // Cleared again, or the mark left by the undo would pass for that of the redo.
        potential->SetStale(false);
        AppFixture::Trigger(*app, ID_EDIT_REDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(after));
        QVERIFY(potential->IsStale());
        QVERIFY(folder.isValid());
    }

    void generateDuringAnnealingIsAStepOfItsOwn() {
        CUndoHistory& history = app->History();
        const ChargesSnapshot start = ChargesSnapshot::Of(app->System());
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        for (int tick = 0; tick < 3; ++tick) app->OnIdle();
        // The state in which Generate finds the charges. The first annealing step has to end here
        // for the second undo to lead back to it.
        const ChargesSnapshot annealedFirst = ChargesSnapshot::Of(app->System());
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        const ChargesSnapshot generated = ChargesSnapshot::Of(app->System());
        // Annealing is not started again: it runs on over the generated charges, and these ticks
        // become a second annealing step.
        for (int tick = 0; tick < 3; ++tick) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        // Anneal, Generate and Anneal, undone below from the last to the first.
        QCOMPARE(history.Stack().count(), 3);
        QCOMPARE(history.UndoText(), QStringLiteral("Undo Anneal"));
        AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(generated));
        QCOMPARE(history.UndoText(), QStringLiteral("Undo Generate New Charges"));
        AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(annealedFirst));
        QCOMPARE(history.UndoText(), QStringLiteral("Undo Anneal"));
        AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(start));
    }

    void aHundredAndTwentyStepsUndoToTheStart() {
        const ChargesSnapshot start = ChargesSnapshot::Of(app->System());
        QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(*view, 0));
        // Even k goes down and odd k goes right, 60 of each, so both coordinates end at 50 + 60 =
        // 110.
        for (int k = 0; k < 120; ++k) QTest::keyClick(view, k % 2 ? Qt::Key_Right : Qt::Key_Down);
        QCOMPARE(app->System().m_x[0], 110.0f);
        QCOMPARE(app->System().m_y[0], 110.0f);
        // One undo for each key: neighbouring nudges are not merged, and the history must hold at
        // least 120 steps without dropping the oldest.
        for (int k = 0; k < 120; ++k) AppFixture::Trigger(*app, ID_EDIT_UNDO);
        QVERIFY(ChargesSnapshot::Of(app->System()).SameAs(start));
        // Nothing is left over, so the click that selected the electron made no step of its own.
        QVERIFY(!app->History().CanUndo());
    }

private:
    // Declared before the application, so that it is also destroyed after it, as members go in
    // reverse order.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CChargeApp> app;
    // Not owned here, and valid only as long as the application of the current test.
    CElectronChargesView* view = nullptr;
};

QTEST_MAIN(HandsTest)
#include "HandsTest.moc"
