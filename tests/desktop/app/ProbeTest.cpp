// SPDX-License-Identifier: GPL-3.0-or-later
// The probe and the pins: what the status bar reads while the pointer is over a map.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <cmath>

#include "core/field/Grid.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/AppFixture.h"

class ProbeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    QString Message() const { return app->MainFrame()->MessageText(); }

    CPotentialView* LinearPotential() { return AppFixture::LinearPotential(*app); }
    static void Point(QWidget* view, QPointF region, int zoom = 1) {
        QTest::mouseMove(view, (region * zoom).toPoint());
    }
    static void Leave(QWidget* view) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
    }
    // The pointer comes back over the view without moving, as when a menu
    // that covered it closes.
    static void Enter(QWidget* view, QPointF at) {
        QEnterEvent enter(at, view->mapTo(view->window(), at), view->mapToGlobal(at));
        QCoreApplication::sendEvent(view, &enter);
    }
    void SetEveryCell(float value) { std::fill(System().m_fineGrid, System().m_fineGrid + kFineCells, value); }
    // The number after a label in the probe's line ("x", "U").
    double Reads(const QString& label) const {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\b%1 (-?[0-9.]+)").arg(label)).match(Message());
        return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    // V and E = -grad V from the un-normalised potential; straight along +x
    // is 0 degrees. At 200% the same region position reads the same.
    void aLinearPotentialReadsItsValueAndAConstantField_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100%") << 1;
        QTest::newRow("200%") << 2;
    }
    void aLinearPotentialReadsItsValueAndAConstantField() {
        QFETCH(int, zoom);
        CPotentialView* view = LinearPotential();
        if (zoom == 2) AppFixture::Trigger(*app, ID_VIEW_ZOOM200);
        Point(view, QPointF(60, 40), zoom);
        QVERIFY2(Message().startsWith(QStringLiteral("x 60.0, y 40.0: U 0.7000, |F| 0.005 per unit at 0\u00b0")),
                 qPrintable(Message()));
        Point(view, QPointF(150, 170), zoom);
        QVERIFY2(Message().startsWith(QStringLiteral("x 150.0, y 170.0: U 0.2500, |F| 0.005 per unit at 0\u00b0")),
                 qPrintable(Message()));
    }

    // A field map of an earlier arrangement reads the potential it was
    // computed from, not the one computed since for the new charges.
    void aStaleFieldMapReadsThePotentialItCameFrom() {
        CPotentialView* potential = LinearPotential();
        g_bPotentialValid = 1;
        app->RefreshCommandState();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
        CFieldView* field = g_pFieldView;
        QVERIFY(field && !field->IsStale());
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        SetEveryCell(0.25f);  // the new charges' potential, as a relaxation publishes it
        potential->SetStale(false);
        potential->Refresh();
        QVERIFY(field->IsStale());
        Point(field, QPointF(60, 40));
        QVERIFY2(Message().startsWith(QStringLiteral("x 60.0, y 40.0: U 0.7000, |F| 0.005 per unit at 0\u00b0")),
                 qPrintable(Message()));
        Point(potential, QPointF(60, 40));
        QVERIFY2(Message().startsWith(QStringLiteral("x 60.0, y 40.0: U 0.2500, |F| 0 per unit")),
                 qPrintable(Message()));
    }

    // The line follows what lies under a pointer that does not move: a new
    // grid drawn, a pin set or taken away, the zoom, the pointer back over
    // the map when a menu that covered it closes.
    void theProbeFollowsChangesUnderAStillPointer() {
        CPotentialView* view = LinearPotential();
        Point(view, QPointF(60, 40));
        QCOMPARE(Reads(QStringLiteral("U")), 0.7);
        SetEveryCell(0.25f);
        view->Refresh();
        QCOMPARE(Reads(QStringLiteral("U")), 0.25);

        LinearPotential();
        Point(view, QPointF(20, 100));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
        Point(view, QPointF(120, 100));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(120, 100));
        QVERIFY2(Message().endsWith(QStringLiteral("pin 1 to 2: \u0394U -0.5000 over 100.0")), qPrintable(Message()));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(120, 100));  // on the second pin
        QCOMPARE(app->Pins().size(), std::size_t(1));
        QVERIFY2(!Message().contains(QStringLiteral("pin 1 to 2")), qPrintable(Message()));

        Leave(view);
        QVERIFY(!Message().startsWith(QStringLiteral("x ")));
        Enter(view, QPointF(120, 100));
        QVERIFY2(Message().startsWith(QStringLiteral("x 120.0, y 100.0: U 0.4000")), qPrintable(Message()));

        // The charges' frame keeps its place at every zoom: the pointer stays
        // over the same pixel, now half as far into the region.
        Point(g_pChargesView, QPointF(60, 40));
        QVERIFY2(Message().startsWith(QStringLiteral("x 60.0, y 40.0")), qPrintable(Message()));
        AppFixture::Trigger(*app, ID_VIEW_ZOOM200);
        QVERIFY2(Message().startsWith(QStringLiteral("x 30.0, y 20.0")), qPrintable(Message()));
    }

    // At Fit the zoom is no whole number, and a pixel may straddle two cells:
    // the probe reads the cell drawn at the pixel under the pointer, and the
    // position it shows lies in that cell. Cells of odd index are light and
    // read 0.5 more, so what is drawn and what is read tell the cell's
    // parity; each cell's potential also names its index.
    void atFitTheProbeReadsTheCellDrawnUnderThePointer_data() {
        QTest::addColumn<bool>("across");
        QTest::newRow("along x") << true;
        QTest::newRow("along y") << false;
    }
    void atFitTheProbeReadsTheCellDrawnUnderThePointer() {
        QFETCH(bool, across);
        CPotentialView* view = LinearPotential();
        for (int x = 0; x < kFineSide; ++x)
            for (int y = 0; y < kFineSide; ++y) {
                const int i = across ? x : y;
                System().m_fineGrid[x * kFineSide + y] = (i % 2 ? 0.5f : 0.0f) + float(i) / 1000.0f;
            }
        view->Refresh();
        AppFixture::Trigger(*app, ID_VIEW_ZOOMFIT);
        QWidget* frame = view->parentWidget();
        frame->resize(frame->size() + QSize(457, 457) - view->size());
        QCoreApplication::processEvents();
        QCOMPARE(view->size(), QSize(457, 457));
        const double zoom = view->PictureOptions().zoom;
        QVERIFY(zoom != std::floor(zoom));
        const QImage drawn = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int ratio = qRound(drawn.devicePixelRatio());
        for (int p = 0; p < 457; ++p) {
            const QPoint at = across ? QPoint(p, 200) : QPoint(200, p);
            QTest::mouseMove(view, at);
            const double v = Reads(QStringLiteral("U"));
            const bool oddRead = v >= 0.5;
            const int cell = qRound((v - (oddRead ? 0.5 : 0.0)) * 1000.0);
            const bool oddDrawn = qGray(drawn.pixel(at * ratio)) > 90;
            QVERIFY2(oddRead == oddDrawn, qPrintable(QStringLiteral("pixel %1: %2").arg(p).arg(Message())));
            QVERIFY2(oddRead == (cell % 2 == 1), qPrintable(Message()));
            const double shown = Reads(across ? QStringLiteral("x") : QStringLiteral("y"));
            QVERIFY2(int(std::floor(shown)) == cell, qPrintable(QStringLiteral("pixel %1: %2").arg(p).arg(Message())));
        }
    }

    // Leaving the map gives back the usual text; a result kept from a run
    // stays, since moving the pointer is no command.
    void leavingTheMapGivesBackTheUsualText() {
        CPotentialView* view = LinearPotential();
        app->MainFrame()->SetResultText(QStringLiteral("kept"));
        Point(view, QPointF(12, 14));
        QVERIFY2(Message().startsWith(QStringLiteral("x 12.0, y 14.0")), qPrintable(Message()));
        Leave(view);
        QCOMPARE(Message(), QStringLiteral("kept"));
    }

    void overTheChargesTheProbeNamesAnElectron() {
        CChargeSystem& system = System();
        system.m_pSettings->SetElectronCount(2);
        system.m_x[0] = 50.0f;
        system.m_y[0] = 60.0f;
        system.m_x[1] = 80.0f;
        system.m_y[1] = 100.0f;
        Point(g_pChargesView, QPointF(51, 59));
        QCOMPARE(Message(), QStringLiteral("x 51.0, y 59.0: electron 1 at (50.0, 60.0), nearest neighbour 50.0 away"));
        Point(g_pChargesView, QPointF(150, 152));
        QCOMPARE(Message(), QStringLiteral("x 150.0, y 152.0"));
    }

    // Two pins give the change of potential and their distance; a click on a
    // pin takes it away, Escape takes them all.
    void pinsMeasureBetweenThemselves() {
        CPotentialView* view = LinearPotential();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(120, 100));
        QCOMPARE(app->Pins().size(), std::size_t(2));
        QCOMPARE(view->PictureOptions().pins.size(), std::size_t(2));
        QCOMPARE(g_pChargesView->PictureOptions().pins.size(), std::size_t(2));  // on every map
        Point(view, QPointF(70, 72));
        QVERIFY2(Message().endsWith(QStringLiteral("pin 1 to 2: \u0394U -0.5000 over 100.0")), qPrintable(Message()));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(21, 101));  // on the first pin
        QCOMPARE(app->Pins().size(), std::size_t(1));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(app->Pins().empty());
        QVERIFY(view->PictureOptions().pins.empty());
    }
};

QTEST_MAIN(ProbeTest)
#include "ProbeTest.moc"
