// SPDX-License-Identifier: GPL-3.0-or-later
// The probe for a room and for the keyboard: up to eight pins, the cross the
// keys move over the potential and field maps, the large readout beside the
// probe, and the reading a screen reader is given.
#include <QAccessible>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <cmath>

#include "core/field/Grid.h"
#include "core/field/Probe.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ProbeText.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/AppFixture.h"

namespace {

using Keys = QList<QKeyCombination>;

QString AccessibleValue(QObject* object) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(object);
    return access ? access->text(QAccessible::Value) : QStringLiteral("(no interface)");
}

}  // namespace

class KeyboardProbeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    QString Message() const { return app->MainFrame()->MessageText(); }

    CPotentialView* LinearPotential() { return AppFixture::LinearPotential(*app); }
    CMapView* MapOf(const QString& which) {
        CPotentialView* potential = LinearPotential();
        if (which == QLatin1String("potential")) return potential;
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        return g_pFieldView;
    }
    // The map reached by the keyboard, as Tab reaches it.
    static void TabTo(CMapView* view) {
        view->window()->activateWindow();
        // From elsewhere, as Tab comes to it.
        if (view->hasFocus()) view->window()->setFocus(Qt::OtherFocusReason);
        view->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // The test's Ctrl+Tab leaves Ctrl down in the application's modifier
    // state, as a real key release does until the next event: let go of it.
    static void LetGoOfCtrl(QWidget* widget) {
        QTest::keyRelease(widget, Qt::Key_Control, Qt::NoModifier);
        QVERIFY(QGuiApplication::keyboardModifiers() == Qt::NoModifier);
    }
    static void Press(CMapView* view, const Keys& keys) {
        for (const QKeyCombination& key : keys) QTest::keyClick(view, key.key(), key.keyboardModifiers());
    }
    // The pointer over a place of the view, whatever other frame lies over it.
    static void Point(CMapView* view, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    static void Click(CMapView* view, QPointF region) {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, region.toPoint());
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    // Eight pins stay; the ninth sends the oldest away. A click on a pin
    // takes only that one, the others keep their order; Escape takes all.
    // The status bar still measures from pin 1 to pin 2.
    void upToEightPinsEachRemovableByAClick() {
        CPotentialView* view = LinearPotential();
        std::vector<QPointF> placed;
        for (int k = 0; k < 9; ++k) placed.push_back(QPointF(20 + 20 * k, 30 + 15 * k));
        for (int k = 0; k < 8; ++k) Click(view, placed[k]);
        QCOMPARE(app->Pins(), std::vector<QPointF>(placed.begin(), placed.begin() + 8));
        QCOMPARE(g_pChargesView->PictureOptions().pins.size(), std::size_t(8));  // on every map
        Click(view, placed[8]);
        QCOMPARE(app->Pins(), std::vector<QPointF>(placed.begin() + 1, placed.end()));

        // Pins 1 and 2 are now the second and third placed: x 40 and 60.
        Point(view, QPoint(150, 10));
        QVERIFY2(Message().endsWith(QStringLiteral("pin 1 to 2: \u0394U -0.1000 over 25.0")), qPrintable(Message()));

        Click(view, placed[4] + QPointF(1, -1));  // on the fourth pin
        std::vector<QPointF> left(placed.begin() + 1, placed.end());
        left.erase(left.begin() + 3);
        QCOMPARE(app->Pins(), left);

        view->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(app->Pins().empty());
        QVERIFY(view->PictureOptions().pins.empty());
    }

    // Every path of the cross, on both maps: it starts at the centre when
    // Tab reaches the map; the arrows move it a cell, Shift ten, Home brings
    // it back; at the edges it stays on the square's cells. The status bar
    // reads where it is, as for the pointer.
    void theKeysMoveTheCrossAndTheProbeFollows_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QPoint>("cross");
        const Keys none;
        const QKeyCombination left(Qt::Key_Left), right(Qt::Key_Right), up(Qt::Key_Up), down(Qt::Key_Down);
        const QKeyCombination farLeft(Qt::ShiftModifier, Qt::Key_Left), farRight(Qt::ShiftModifier, Qt::Key_Right);
        const QKeyCombination farUp(Qt::ShiftModifier, Qt::Key_Up), farDown(Qt::ShiftModifier, Qt::Key_Down);
        for (const QString& map : {QStringLiteral("potential"), QStringLiteral("field")}) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", qPrintable(map), name) << map;
            };
            row("reached by Tab") << none << QPoint(101, 101);
            row("left, right, up, down") << Keys{left, left, right, up, up, up, down} << QPoint(100, 99);
            row("Shift moves ten") << Keys{farLeft, farUp, farUp, farRight, farDown, farDown, farDown}
                                   << QPoint(101, 111);
            row("Home centres") << Keys{farLeft, farLeft, down, Qt::Key_Home} << QPoint(101, 101);
            row("left edge") << Keys(11, farLeft) << QPoint(0, 101);
            row("right edge") << Keys(11, farRight) + Keys{right} << QPoint(201, 101);
            row("top edge") << Keys(10, farUp) + Keys(5, up) << QPoint(101, 0);
            row("bottom edge") << Keys(12, farDown) << QPoint(101, 201);
        }
    }
    void theKeysMoveTheCrossAndTheProbeFollows() {
        QFETCH(QString, map);
        QFETCH(Keys, keys);
        QFETCH(QPoint, cross);
        CMapView* view = MapOf(map);
        TabTo(view);
        Press(view, keys);
        QCOMPARE(view->Cross(), std::optional<QPoint>(cross));
        const QString expected = QStringLiteral("x %1.0, y %2.0: U %3")
                                     .arg(cross.x())
                                     .arg(cross.y())
                                     .arg(1.0 - cross.x() / 200.0, 0, 'f', 4);
        QVERIFY2(Message().startsWith(expected), qPrintable(Message() + QStringLiteral(" / ") + expected));
        // The probe's reading is the focused map's accessible value.
        QCOMPARE(AccessibleValue(view), Message());
    }

    // Enter, the keypad's Enter and Space drop a pin at the cross; Delete
    // takes the pin nearest the cross and only it; Escape takes them all.
    void theKeysDropAndRemovePins() {
        CPotentialView* view = LinearPotential();
        TabTo(view);
        Press(view, {Qt::Key_Return, QKeyCombination(Qt::ShiftModifier, Qt::Key_Right), Qt::Key_Space});
        QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);  // the same place again
        QCOMPARE(app->Pins(), (std::vector<QPointF>{{101, 101}, {111, 101}, {111, 101}}));
        Press(view, {QKeyCombination(Qt::ShiftModifier, Qt::Key_Down), Qt::Key_Space});
        QVERIFY2(Message().endsWith(QStringLiteral("pin 1 to 2: \u0394U -0.0500 over 10.0")), qPrintable(Message()));
        // From (111, 111) the pin nearest is the one just dropped there.
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(app->Pins(), (std::vector<QPointF>{{101, 101}, {111, 101}, {111, 101}}));
        Press(view, {QKeyCombination(Qt::ShiftModifier, Qt::Key_Left), QKeyCombination(Qt::ShiftModifier, Qt::Key_Up),
                     Qt::Key_Left, Qt::Key_Delete});
        QCOMPARE(app->Pins(), (std::vector<QPointF>{{111, 101}, {111, 101}}));
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(app->Pins().empty());
        QTest::keyClick(view, Qt::Key_Delete);  // none left: nothing happens
        QVERIFY(app->Pins().empty());
    }

    // The cross shows when the keyboard reaches the map, not for a click;
    // the pointer takes the probe back; leaving the map hides it, and the
    // status bar gives back its usual text.
    void theCrossIsTheKeyboardsOnly() {
        CPotentialView* view = LinearPotential();
        view->setFocus(Qt::MouseFocusReason);
        QVERIFY(!view->Cross());
        QTest::keyClick(view, Qt::Key_Up);  // a probe key shows it
        QCOMPARE(view->Cross(), std::optional<QPoint>(QPoint(101, 100)));
        Point(view, QPoint(30, 40));
        QVERIFY(!view->Cross());
        QVERIFY2(Message().startsWith(QStringLiteral("x 30.0, y 40.0")), qPrintable(Message()));
        TabTo(view);
        QCOMPARE(view->Cross(), std::optional<QPoint>(QPoint(101, 100)));  // back where it was
        g_pChargesView->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(!view->Cross());
        QVERIFY(!g_pChargesView->Cross());  // the charges map keeps its keys for the electrons
        QVERIFY2(!Message().startsWith(QStringLiteral("x ")), qPrintable(Message()));

        // Ctrl+Tab, the MDI area's way through the windows, reaches the map by
        // the keyboard too.
        QMdiArea* area = app->MainFrame()->MdiArea();
        QCOMPARE(area->activeSubWindow()->widget(), g_pChargesView);
        QTest::keyClick(g_pChargesView, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(area->activeSubWindow()->widget(), view);
        QCOMPARE(view->Cross(), std::optional<QPoint>(QPoint(101, 100)));
        LetGoOfCtrl(view);
    }

    // A window just opened takes the focus, and leaves the probe to the
    // pointer: no cross, no reading in the status bar.
    void aNewWindowShowsNoCross() {
        LinearPotential();
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        // Even opened by a key with Ctrl (the state the test's Ctrl+Tab leaves).
        QTest::keyPress(g_pPotentialView, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        QVERIFY(g_pFieldView->hasFocus());
        QVERIFY(!g_pFieldView->Cross());
        QVERIFY(!g_pPotentialView->Cross());
        QVERIFY2(!Message().startsWith(QStringLiteral("x ")), qPrintable(Message()));
        LetGoOfCtrl(g_pFieldView);
    }

    // The readout is the probe's reading, line for line: the status bar's
    // position, U and |F|, and every pin with its U and its change and
    // distance from pin 1 (the status bar's pin 1 to 2).
    void theReadoutIsTheProbesReading() {
        CPotentialView* view = LinearPotential();
        Click(view, QPointF(20, 100));
        Click(view, QPointF(120, 100));
        Click(view, QPointF(180, 50));
        Point(view, QPoint(60, 40));
        QVERIFY(view->ReadoutLines().isEmpty());  // off until asked for
        AppFixture::Trigger(*app, ID_VIEW_READOUT);
        QVERIFY(app->Action(ID_VIEW_READOUT)->isChecked());
        const QStringList lines = view->ReadoutLines();
        const QStringList expected{QStringLiteral("x 60.0, y 40.0"),
                                   QStringLiteral("U 0.7000"),
                                   QStringLiteral("|F| 0.005 per unit at 0\u00b0"),
                                   QStringLiteral("pin 1: U 0.9000"),
                                   QStringLiteral("pin 2: U 0.4000, \u0394U -0.5000 over 100.0 from pin 1"),
                                   QStringLiteral("pin 3: U 0.1000, \u0394U -0.8000 over 167.6 from pin 1")};
        QCOMPARE(lines, expected);
        QCOMPARE(Message(), QStringLiteral("x 60.0, y 40.0: U 0.7000, |F| 0.005 per unit at 0\u00b0   pin 1 to 2: "
                                           "\u0394U -0.5000 over 100.0"));
        // One reading makes both: what the status bar says, the readout says.
        const PotentialProbe probe = ReadPotentialProbe(view->Data().fine, QPointF(60, 40), app->Pins());
        QCOMPARE(probe.Line(), Message());
        QCOMPARE(probe.ReadoutLines(), lines);
        for (const QString& part : {lines[0], lines[1], lines[2]}) QVERIFY(Message().contains(part));

        // It follows the cross too, and goes when the probe leaves the map.
        TabTo(view);
        QCOMPARE(view->ReadoutLines().first(), QStringLiteral("x 101.0, y 101.0"));
        QVERIFY(!view->ReadoutRect().isEmpty());
        g_pChargesView->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(view->ReadoutLines().isEmpty());
        QVERIFY(view->ReadoutRect().isEmpty());
        // Off again: gone at once under a still pointer.
        Point(view, QPoint(60, 40));
        QVERIFY(!view->ReadoutLines().isEmpty());
        AppFixture::Trigger(*app, ID_VIEW_READOUT);
        QVERIFY(view->ReadoutLines().isEmpty());
    }

    // The readout lies inside the view and never over the point it reads,
    // turning to the other side of it near each edge and corner.
    void theReadoutNeverCoversThePointRead_data() {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("middle") << QPoint(200, 200);
        QTest::newRow("near the right edge") << QPoint(395, 120);
        QTest::newRow("near the bottom") << QPoint(120, 398);
        QTest::newRow("bottom right corner") << QPoint(400, 400);
        QTest::newRow("top left corner") << QPoint(1, 1);
    }
    void theReadoutNeverCoversThePointRead() {
        QFETCH(QPoint, at);
        CPotentialView* view = LinearPotential();
        AppFixture::Trigger(*app, ID_VIEW_ZOOM200);
        AppFixture::Trigger(*app, ID_VIEW_READOUT);
        Click(view, QPointF(20, 100));
        Point(view, at);
        const QRect panel = view->ReadoutRect();
        QVERIFY(!panel.isEmpty());
        QVERIFY2(view->rect().contains(panel), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                              .arg(panel.x())
                                                              .arg(panel.y())
                                                              .arg(panel.width())
                                                              .arg(panel.height())
                                                              .arg(view->width())
                                                              .arg(view->height())));
        QVERIFY(!panel.adjusted(-8, -8, 8, 8).contains(at));
        // Drawn: the panel's light colour where the map beneath is darker.
        const QImage shown = view->grab().toImage();
        const QPoint inside = panel.topLeft() + QPoint(3, panel.height() / 2);
        QVERIFY(qGray(shown.pixel(inside * qRound(shown.devicePixelRatio()))) > 230);
    }

    // At 100% the map is a small window and the readout of three pins is
    // wider than it at its own size: its text is drawn smaller, its long
    // lines wrapped, until the panel fits inside the view.
    void theReadoutFitsASmallView() {
        CPotentialView* view = LinearPotential();
        AppFixture::Trigger(*app, ID_VIEW_ZOOM100);
        AppFixture::Trigger(*app, ID_VIEW_READOUT);
        for (int k = 0; k < 3; ++k) Click(view, QPointF(15 + 60 * k, 20 + 70 * k));
        Point(view, QPoint(100, 100));
        const QRect panel = view->ReadoutRect();
        QVERIFY(!panel.isEmpty());
        QVERIFY2(view->rect().contains(panel),
                 qPrintable(QStringLiteral("%1 wide in %2").arg(panel.width()).arg(view->width())));
        QVERIFY(view->ReadoutFittedPixelSize() < view->ReadoutPixelSize());
        QCOMPARE(view->ReadoutLines().size(), 3 + 3);
    }

    // At Fit in a 1920 x 1080 window with the potential map maximised, the
    // readout's text is at least 24 pixels: 6 a region unit at the zoom.
    void theReadoutIsLargeAtFitOnAProjector() {
        // CTest gives the offscreen platform a screen of that size.
        if (QGuiApplication::primaryScreen()->size() != QSize(1920, 1080))
            QSKIP("needs a screen of 1920 x 1080 (QT_QPA_PLATFORM=offscreen:configfile=projector-screen.json)");
        CPotentialView* view = LinearPotential();
        app->MainFrame()->resize(1920, 1080);
        AppFixture::Trigger(*app, ID_VIEW_LEGEND);
        AppFixture::Trigger(*app, ID_VIEW_ZOOMFIT);
        AppFixture::Trigger(*app, ID_VIEW_READOUT);
        QMdiSubWindow* window = AppFixture::WindowTitled(*app, QStringLiteral("Potential Energy"));
        QVERIFY(window);
        window->showMaximized();
        QCoreApplication::processEvents();
        Point(view, QPoint(300, 300));
        const double zoom = view->PictureOptions().zoom;
        QVERIFY2(zoom > 4.0, qPrintable(QString::number(zoom)));
        QCOMPARE(view->ReadoutPixelSize(), std::max(14, int(6.0 * zoom)));
        QVERIFY(view->ReadoutPixelSize() >= 24);
        // At 100% it stays readable, no smaller than the menus' text.
        AppFixture::Trigger(*app, ID_VIEW_ZOOM100);
        QCOMPARE(view->ReadoutPixelSize(), 14);
    }

    // The focused map's accessible value is the probe's reading, the status
    // bar's line, new with every move; empty once the probe has left. The
    // description stays what the map shows.
    void aScreenReaderReadsTheProbe() {
        CPotentialView* view = LinearPotential();
        QCOMPARE(AccessibleValue(view), QString());
        TabTo(view);
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY2(Message().startsWith(QStringLiteral("x 102.0, y 101.0: U 0.4900")), qPrintable(Message()));
        QCOMPARE(AccessibleValue(view), Message());
        Point(view, QPoint(30, 40));
        QVERIFY2(AccessibleValue(view).startsWith(QStringLiteral("x 30.0, y 40.0: U 0.8500")),
                 qPrintable(AccessibleValue(view)));
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(view);
        QVERIFY(access->text(QAccessible::Description).startsWith(QStringLiteral("Potential energy U")));
        QCOMPARE(access->role(), QAccessible::Graphic);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
        QCOMPARE(AccessibleValue(view), QString());
    }
};

QTEST_MAIN(KeyboardProbeTest)
#include "KeyboardProbeTest.moc"
