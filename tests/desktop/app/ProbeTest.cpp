// SPDX-License-Identifier: GPL-3.0-or-later
// The probe and the pins: what the status bar reads while the pointer is over a map.
#include <QMdiArea>

#include "core/field/Grid.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/AppFixture.h"

class ProbeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    QString Message() const { return app->MainFrame()->MessageText(); }

    // A potential window at rest holding V = 1 - x / 200: E = +1/200 along +x.
    CPotentialView* LinearPotential() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        for (int x = 0; x < kFineSide; ++x)
            for (int y = 0; y < kFineSide; ++y) System().m_fineGrid[x * kFineSide + y] = 1.0f - float(x) / 200.0f;
        g_pPotentialView->Refresh();  // as a relaxation step does after writing the grid
        return g_pPotentialView;
    }
    static void Point(QWidget* view, QPointF region, int zoom = 1) {
        QTest::mouseMove(view, (region * zoom).toPoint());
    }
    static void Leave(QWidget* view) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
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
        QVERIFY2(Message().startsWith(QStringLiteral("x 60.0, y 40.0: V 0.7000, |E| 0.005 per unit at 0\u00b0")),
                 qPrintable(Message()));
        Point(view, QPointF(150, 170), zoom);
        QVERIFY2(Message().startsWith(QStringLiteral("x 150.0, y 170.0: V 0.2500, |E| 0.005 per unit at 0\u00b0")),
                 qPrintable(Message()));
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
        QVERIFY2(Message().endsWith(QStringLiteral("pin 1 to 2: \u0394V -0.5000 over 100.0")), qPrintable(Message()));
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
