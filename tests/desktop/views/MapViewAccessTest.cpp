// SPDX-License-Identifier: GPL-3.0-or-later
// The maps' own keys, and what they tell a screen reader.
#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <optional>

#include "core/field/Grid.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/MapDescription.h"
#include "desktop/views/PotentialView.h"
#include "desktop/views/ViewKeys.h"

namespace {

using Map = MapPicture::Map;

// The result is owned twice over: by the unique_ptr and, when a parent is given, by that parent
// through Qt. The pointer must therefore go before the parent does, so that the view's destructor
// takes it off the parent's child list. Error and Residual give null, so a caller that
// dereferences the result has to pass one of the other three maps.
std::unique_ptr<CMapView> ViewOf(const CChargeSystem& system, Map map, QWidget* parent) {
    switch (map) {
    case Map::Charges: return std::make_unique<CElectronChargesView>(system, parent);
    case Map::Potential: return std::make_unique<CPotentialView>(system, parent);
    case Map::Field: return std::make_unique<CFieldView>(system, parent);
    case Map::Error:
    case Map::Residual: break;  // maps of the potential window, not views of their own
    }
    return nullptr;
}

// What a key did in a view: the signals it gave and the selection it left.
struct Effect {
    // Centres, adds, removes and nudges are filled in for the charges view alone; for the other
    // two they keep these defaults, which DidAction reads as nothing having happened.
    int escapes = 0, centres = 0, adds = 0, removes = 0;
    QList<QPointF> nudges;
    // Both stay at -1 in a view without a selection, so comparing before with after finds them
    // equal there.
    int selectedBefore = -1, selectedAfter = -1;
    // The keyboard probe of the potential and field maps.
    std::optional<QPoint> crossBefore, crossAfter;
    QList<QPointF> drops, removals;
};

// Records one key click. The spies have to be connected and the "before" values read ahead of the
// click, since a spy sees just the signals emitted after it is made. The cast picks out the
// charges view, which alone declares the four extra signals; their spies sit in optionals because
// there is nothing to connect them to elsewhere.
Effect Press(CMapView& view, const ViewKey& key) {
    QSignalSpy escapes(&view, &CMapView::escapePressed);
    QSignalSpy drops(&view, &CMapView::pinDropRequested);
    QSignalSpy removals(&view, &CMapView::nearestPinRemovalRequested);
    auto* charges = qobject_cast<CElectronChargesView*>(&view);
    std::optional<QSignalSpy> nudges, centres, adds, removes;
    Effect effect;
    if (charges) {
        nudges.emplace(charges, &CElectronChargesView::nudgeRequested);
        centres.emplace(charges, &CElectronChargesView::centreRequested);
        adds.emplace(charges, &CElectronChargesView::addRequested);
        removes.emplace(charges, &CElectronChargesView::removeRequested);
        effect.selectedBefore = charges->SelectedElectron();
    }
    effect.crossBefore = view.Cross();
    // The click is delivered synchronously, press and release, so the counts and the cross can be
    // read on the next lines without waiting for the event loop.
    QTest::keyClick(&view, key.key, key.modifiers);
    effect.crossAfter = view.Cross();
    effect.escapes = static_cast<int>(escapes.count());
    for (const QList<QVariant>& drop : drops) effect.drops.append(drop[0].toPointF());
    for (const QList<QVariant>& removal : removals) effect.removals.append(removal[0].toPointF());
    if (charges) {
        // The offset is in the signal's second and third arguments; the first is left out of the
        // effect and so is not compared.
        for (const QList<QVariant>& nudge : *nudges) effect.nudges.append({nudge[1].toDouble(), nudge[2].toDouble()});
        effect.centres = static_cast<int>(centres->count());
        effect.adds = static_cast<int>(adds->count());
        effect.removes = static_cast<int>(removes->count());
        effect.selectedAfter = charges->SelectedElectron();
    }
    return effect;
}

// Whether the effect is the action's, and nothing else.
bool DidAction(const Effect& e, ViewKeyAction action, Qt::KeyboardModifiers modifiers) {
    using A = ViewKeyAction;
    // Shift makes a step ten times as long, for nudges and probe moves alike: Shift with a left
    // nudge must give (-10, 0), without it (-1, 0).
    const double step = modifiers & Qt::ShiftModifier ? 10.0 : 1.0;
    // No signal but escapePressed, which is left out so that the clearing actions can ask for
    // exactly one of it while the rest stay silent.
    const bool quiet = e.nudges.isEmpty() && e.centres == 0 && e.adds == 0 && e.removes == 0 && e.drops.isEmpty() &&
                       e.removals.isEmpty();
    const bool kept = e.selectedAfter == e.selectedBefore && e.crossAfter == e.crossBefore;
    // The cross moved by so many cells (from where it was), and nothing else happened.
    const auto crossed = [&](int dx, int dy) {
        // The match is exact, so the starting cell needs room for a full step on each side. From
        // (102, 111), a probe left with Shift must end at (92, 111). Both optionals are tested
        // before they are dereferenced.
        return e.escapes == 0 && quiet && e.crossBefore && e.crossAfter &&
               *e.crossAfter == *e.crossBefore + QPoint(int(dx * step), int(dy * step));
    };
    const QPoint centre(kFineSide / 2, kFineSide / 2);
    const auto nudged = [&](double dx, double dy) {
        // Exactly one nudge must have been sent, with selection and cross unchanged: two half
        // steps or a repeated signal would fail the list comparison.
        return e.escapes == 0 && e.centres == 0 && e.adds == 0 && e.removes == 0 && kept &&
               e.nudges == QList<QPointF>{QPointF(dx * step, dy * step)};
    };
    switch (action) {
    case A::ClearPins:
    case A::CancelOrClear: return e.escapes == 1 && quiet && kept;
    // Relies on a start with a neighbour both ways. The test selects electron 2, so next must give
    // 3 and previous 1.
    case A::SelectNext: return e.escapes == 0 && quiet && e.selectedAfter == e.selectedBefore + 1;
    case A::SelectPrevious: return e.escapes == 0 && quiet && e.selectedAfter == e.selectedBefore - 1;
    case A::NudgeLeft: return nudged(-1, 0);
    case A::NudgeRight: return nudged(1, 0);
    case A::NudgeUp: return nudged(0, -1);
    case A::NudgeDown: return nudged(0, 1);
    case A::Centre: return e.escapes == 0 && e.centres == 1 && e.nudges.isEmpty() && e.adds == 0 && e.removes == 0;
    case A::Add: return e.escapes == 0 && e.adds == 1 && e.nudges.isEmpty() && e.centres == 0 && e.removes == 0;
    case A::Remove: return e.escapes == 0 && e.removes == 1 && e.nudges.isEmpty() && e.centres == 0 && e.adds == 0;
    case A::ProbeLeft: return crossed(-1, 0);
    case A::ProbeRight: return crossed(1, 0);
    case A::ProbeUp: return crossed(0, -1);
    case A::ProbeDown: return crossed(0, 1);
    // An empty optional never equals a point, so a cross that vanished fails here. The start away
    // from the centre is what makes this prove a move.
    case A::ProbeCentre: return e.escapes == 0 && quiet && e.crossAfter == centre;
    case A::DropPin:
        // The point sent must be the cross's own cell, and the cross must stay put: with it at
        // (102, 111) the one drop is (102, 111).
        return e.escapes == 0 && e.removals.isEmpty() && kept && e.drops == QList<QPointF>{QPointF(*e.crossAfter)};
    case A::RemoveNearestPin:
        return e.escapes == 0 && e.drops.isEmpty() && kept && e.removals == QList<QPointF>{QPointF(*e.crossAfter)};
    }
    return false;
}

// A window that counts the keys its view leaves to it.
class KeyCountingWindow : public QWidget {
public:
    int keys = 0;

protected:
    // Qt passes a key event that a child widget ignores on to its parent, so a key counted here is
    // one the view did not take. Accepting it ends the journey.
    void keyPressEvent(QKeyEvent* event) override {
        // A click with Shift presses Shift first.
        const int key = event->key();
        // QTest sends the modifier as a key press of its own, so without this test Shift+Escape
        // would count as two keys instead of one.
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta) ++keys;
        event->accept();
    }
};

// Asks Qt afresh at each call. The fallback text makes a missing interface show up in the failure
// message instead of crashing the test. The interface belongs to Qt and is not deleted here.
QString DescriptionOf(QWidget* widget) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    return access ? access->text(QAccessible::Description) : QStringLiteral("(no interface)");
}

}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. The map list leaves out the two values for which ViewOf returns null, because the
// loops below use the view without checking it.
class MapViewAccessTest : public QObject {
    Q_OBJECT
    static constexpr Map kMaps[] = {Map::Charges, Map::Potential, Map::Field};

private slots:
    // Every key of the table does its action in the views it names; in any
    // other view it does nothing there and goes on to the window like any key
    // the view does not know (Tab to the focus chain).
    void everyViewKeyWorksWhereTheTableSays() {
        CChargeSystem system(7u);
        for (const ViewKey& key : ViewKeys()) {
            for (Map map : kMaps) {
                // Window and view are made anew for each pair of key and map, so counts, cross and
                // selection do not carry over. The window is declared first and so destroyed last,
                // after the view has detached itself from it.
                KeyCountingWindow window;
                std::unique_ptr<CMapView> view = ViewOf(system, map, &window);
                window.show();
                if (auto* charges = qobject_cast<CElectronChargesView*>(view.get())) charges->SetSelectedElectron(2);
                // The probe's cross shown away from the centre, so each key's move shows.
                if (map != Map::Charges) {
                    // Ten cells down and one right of the centre (101, 101) gives (102, 111). The
                    // differing offsets also keep a mix-up of x and y from passing.
                    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
                    QTest::keyClick(view.get(), Qt::Key_Right);
                    QCOMPARE(view->Cross(), std::optional<QPoint>(QPoint(102, 111)));
                }
                // The lookup goes by map, key and modifiers, not by this row. A key whose row is
                // for another map may still have a different row here, which is why the check
                // below uses the action of the row found and not of the row being visited.
                const ViewKey* own = ViewKeyFor(map, key.key, key.modifiers);
                // Where this row works it is the row the view finds (one row a key).
                if (key.WorksIn(map)) QCOMPARE(own, &key);
                const Effect effect = Press(*view, key);
                const QString where = key.KeyText() + QStringLiteral(" in map ") + QString::number(int(map));
                if (own) {
                    QVERIFY2(DidAction(effect, own->action, key.modifiers), qPrintable(where));
                    QVERIFY2(window.keys == 0, qPrintable(where));
                } else {
                    QVERIFY2(effect.escapes == 0 && effect.nudges.isEmpty() && effect.adds == 0 &&
                                 effect.removes == 0 && effect.centres == 0 && effect.drops.isEmpty() &&
                                 effect.removals.isEmpty() && effect.crossAfter == effect.crossBefore,
                             qPrintable(where));
                    // Tab is exempt because QWidget tries to move the focus with it before calling
                    // keyPressEvent, so whether the window sees it depends on the focus chain.
                    if (key.key != Qt::Key_Tab) QVERIFY2(window.keys == 1, qPrintable(where));
                }
            }
        }
        KeyCountingWindow window;
        CPotentialView view(system, &window);
        window.show();
        // Two keys outside the table's matches: a plain letter, and Escape with a modifier its row
        // does not have. Both must reach the window, which shows that modifiers are part of the
        // match.
        QTest::keyClick(&view, Qt::Key_A);
        QTest::keyClick(&view, Qt::Key_Escape, Qt::ShiftModifier);
        QCOMPARE(window.keys, 2);
    }

    // One row for each key in each view: a key means one thing where it works.
    void noKeyHasTwoRowsInOneView() {
        for (Map map : kMaps) {
            QList<QKeyCombination> seen;
            for (const ViewKey& key : ViewKeys()) {
                // Rows for other maps are skipped, so one key may have several rows as long as no
                // two share a map.
                if (!key.WorksIn(map)) continue;
                // Key and modifiers are compared together, so an arrow and the same arrow with
                // Shift count as different keys.
                const QKeyCombination combination(key.modifiers, key.key);
                QVERIFY2(!seen.contains(combination), qPrintable(key.KeyText()));
                seen.append(combination);
            }
        }
    }

    // Each key's row names it as the platform writes it and says what it does.
    void everyViewKeyHasItsWords() {
        for (const ViewKey& key : ViewKeys()) {
            QVERIFY(!key.KeyText().isEmpty());
            QVERIFY(!key.DescriptionText().isEmpty());
            // A row that worked in no map would be unreachable, since lookups are made per map.
            QVERIFY(key.charges || key.potential || key.field);
        }
        const ViewKey* escape = ViewKeyFor(Map::Potential, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(escape);
        QCOMPARE(escape->KeyText(), QStringLiteral("Esc"));
        QCOMPARE(escape->DescriptionText(), QStringLiteral("Remove every pin"));
        // The keypad flag must not spoil the match. Comparing pointers also shows that the
        // potential and field maps share one Escape row.
        QCOMPARE(ViewKeyFor(Map::Field, Qt::Key_Escape, Qt::KeypadModifier), escape);
    }

    // The words per quantity, in a table.
    void theDescriptionSaysQuantityRangeElectronsAndState_data() {
        // The values streamed into each row must follow this order and these types, as QtTest
        // checks them against the columns. The map travels as an int and is cast back in the test.
        QTest::addColumn<int>("map");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<int>("electrons");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<QString>("expected");
        // The range is written with four decimals, so 0.10101 becomes 0.1010.
        QTest::newRow("potential") << int(Map::Potential) << 0.10101 << 1.0 << true << 9 << false
                                   << "Potential energy U of a test electron, from 0.1010 to 1.0000; 9 electrons; "
                                      "up to date.";
        // Covers the singular "1 electron" and the stale ending. A low of zero keeps its decimals
        // here, unlike in the field row below.
        QTest::newRow("potential, stale")
            << int(Map::Potential) << 0.0 << 0.5 << true << 1 << true
            << "Potential energy U of a test electron, from 0.0000 to 0.5000; 1 electron; computed for an earlier "
               "arrangement of the charges.";
        QTest::newRow("field") << int(Map::Field) << 0.0 << 0.01234 << true << 30 << false
                               << "Force on a test electron, |F|, from 0 to 0.0123 per unit; 30 electrons; up to "
                                  "date.";
        // With computed false the range gives way to "not computed yet", while the count and the
        // state are still said.
        QTest::newRow("field not computed")
            << int(Map::Field) << 0.0 << 0.0 << false << 9 << false
            << "Force on a test electron, |F|: not computed yet; 9 electrons; up to date.";
        // The charges map has no range and no staleness, so computed being false leaves no trace
        // in the sentence.
        QTest::newRow("charges") << int(Map::Charges) << 0.0 << 0.0 << false << 128 << false
                                 << "The electrons as white dots in the square, 202 units across; 128 electrons.";
    }
    void theDescriptionSaysQuantityRangeElectronsAndState() {
        QFETCH(int, map);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, computed);
        QFETCH(int, electrons);
        QFETCH(bool, stale);
        QFETCH(QString, expected);
        MapState state;
        state.map = Map(map);
        state.low = low;
        state.high = high;
        state.computed = computed;
        state.electrons = electrons;
        state.stale = stale;
        QCOMPARE(MapDescription::Describe(state), expected);
    }

    // A view's accessible description is its map's state now: the range
    // of its grid, the count, staleness.
    void aViewsDescriptionFollowsItsMap() {
        CChargeSystem system(7u);
        // A ramp along each row of the grid: column 0 holds 0.25 and column 201 holds 0.25 + 0.5 =
        // 0.75, the two ends the description must report. It is filled before the view is made,
        // because the view does not pick up later writes by itself.
        for (int k = 0; k < kFineCells; ++k) system.m_fineGrid[k] = 0.25f + 0.5f * float(k % kFineSide) / 201.0f;
        CPotentialView view(system);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(DescriptionOf(&view),
                 QStringLiteral("Potential energy U of a test electron, from 0.2500 to 0.7500; %1 electrons; up to "
                                "date.")
                     .arg(system.GetElectronCount()));

        view.SetStale(true);
        QVERIFY(DescriptionOf(&view).endsWith(QStringLiteral("computed for an earlier arrangement of the charges.")));
        view.SetStale(false);
        QVERIFY(DescriptionOf(&view).endsWith(QStringLiteral("up to date.")));

        // New values show when the view is refreshed from the simulation.
        system.m_fineGrid[0] = 1.0f;
        // The grid has changed but the view still reports the old maximum, so its range is a kept
        // result that has to be renewed by Refresh. Cell 0 held the minimum, 0.25, before this
        // write.
        QVERIFY(DescriptionOf(&view).contains(QStringLiteral("to 0.7500")));
        view.Refresh();
        QVERIFY2(DescriptionOf(&view).contains(QStringLiteral("to 1.0000")), qPrintable(DescriptionOf(&view)));
    }

    // A map's accessible value is the reading it is handed, on every map,
    // and it goes with the reading; the name and description stay apart.
    void theReadingIsTheMapsAccessibleValue() {
        CChargeSystem system(7u);
        for (Map map : kMaps) {
            std::unique_ptr<CMapView> view = ViewOf(system, map, nullptr);
            view->show();
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(view.get());
            QVERIFY(access);
            // Before a reading is handed over the value is empty, so a screen reader gets no
            // leftover text. The same interface pointer serves for the later checks, as the view
            // outlives them.
            QCOMPARE(access->text(QAccessible::Value), QString());
            const QString reading = QStringLiteral("x 12.0, y 30.0: U 0.2500, |F| 0.004 per unit at 90\u00b0");
            view->ShowReading(reading, {});
            QCOMPARE(access->text(QAccessible::Value), reading);
            QCOMPARE(access->text(QAccessible::Description), DescriptionOf(view.get()));
            // Guards against the reading leaking into the description, which would have it spoken
            // twice.
            QVERIFY(!access->text(QAccessible::Description).contains(QStringLiteral("x 12.0")));
            // An empty reading clears the value again, as when there is nothing under the pointer
            // to report.
            view->ShowReading(QString(), {});
            QCOMPARE(access->text(QAccessible::Value), QString());
        }
    }

    // The plots name their page and how many curves it has.
    void thePlotsNameTheirPage() {
        CConvergencePanel panel;
        panel.show();
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Convergence plots"));
        // Just the start is compared, so the rest of the sentence can change without breaking the
        // test.
        QVERIFY2(access->text(QAccessible::Description).startsWith(QStringLiteral("Convergence page: the mean change")),
                 qPrintable(access->text(QAccessible::Description)));
        // The interface fetched before the switch must give the new page's text, so the
        // description has to be worked out when asked for and not stored at creation.
        panel.ShowPage(CConvergencePanel::Page::Annealing);
        QVERIFY2(access->text(QAccessible::Description).startsWith(QStringLiteral("Annealing page: the energy")),
                 qPrintable(access->text(QAccessible::Description)));
    }
};

// Supplies a main with a QApplication, which must exist before a widget is made. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MapViewAccessTest)
#include "MapViewAccessTest.moc"
