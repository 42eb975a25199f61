// SPDX-License-Identifier: GPL-3.0-or-later
// The Method submenu and the factor: a method chosen keeps the charges, the
// next relaxation of them uses it, every method publishes into the maps, and
// the plot keeps the runs of one arrangement side by side.
#include <QAbstractSeries>
#include <QChart>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QXYSeries>
#include <algorithm>
#include <vector>

#include "core/field/ExactSolution.h"
#include "core/field/FineGrid.h"
#include "core/field/Relaxation.h"
#include "core/field/SolverRun.h"
#include "core/field/StopRules.h"
#include "core/model/ElectronCount.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/Globals.h"
#include "desktop/app/RelaxationRun.h"
#include "desktop/views/PotentialView.h"
#include "desktop/views/ConvergencePanel.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

class MethodLabTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    void Anneal() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        while (!System().m_bAnnealDone) app->OnIdle();
    }
    void RelaxToTheEnd() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        for (int tick = 0; tick < 100000 && !System().m_bRelaxDone; ++tick) app->OnIdle();
        QVERIFY(System().m_bRelaxDone);
    }
    std::vector<float> Positions() {
        std::vector<float> xy(System().m_x, System().m_x + System().GetElectronCount());
        xy.insert(xy.end(), System().m_y, System().m_y + System().GetElectronCount());
        return xy;
    }
    static int PointsOf(QChart* chart, const QString& name) {
        for (QAbstractSeries* series : chart->series())
            if (series->name() == name) return static_cast<int>(static_cast<QXYSeries*>(series)->count());
        return -1;
    }
    std::vector<float> Source() {
        std::vector<float> source(kCoarseCells);
        BuildSourceGrid(System().m_x, System().m_y, ElectronsInUse(System().m_pSettings->m_nElectrons),
                        System().m_pSettings->Walls(), source.data());
        return source;
    }
    // A pacing clock that moves on by `step` nanoseconds at every reading.
    void UseSteppingClock(std::int64_t step) {
        auto now = std::make_shared<std::int64_t>(0);
        app->SetPacingClock([now, step] { return *now += step; });
    }
    QChart* OpenPlot() {
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        CConvergencePanel* panel = app->MainFrame()->ConvergencePanel();
        panel->ShowPage(CConvergencePanel::Page::Convergence);
        return panel->ConvergenceChart();
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    // One arrangement relaxed with the three methods chosen from the submenu:
    // the charges never move, and the plot holds three runs of that source.
    void theMethodSubmenuKeepsThePositions() {
        Anneal();
        QChart* chart = OpenPlot();
        const std::vector<float> before = Positions();
        const QString names[] = {QStringLiteral("Jacobi (Direct+SOR)"), QStringLiteral("Gauss-Seidel (Normal)"),
                                 QStringLiteral("SOR \u03c9 = 1.3 (Directional)")};
        int steps[3] = {};
        for (int method = 0; method < 3; ++method) {
            AppFixture::Trigger(*app, ID_METHOD_FIRST + method);
            QCOMPARE(System().m_pSettings->m_nMethod, method);
            QVERIFY(app->Action(ID_METHOD_FIRST + method)->isChecked());
            RelaxToTheEnd();
            steps[method] = app->RelaxStepsThisRun();
            QCOMPARE(Positions(), before);
        }
        app->MainFrame()->ConvergencePanel()->Flush();
        for (int method = 0; method < 3; ++method)
            QCOMPARE(PointsOf(chart, names[method] + QStringLiteral(": mean change")), steps[method]);
    }

    // The plot counts work: a Jacobi step is one double sweep, a multigrid
    // cycle three, an MG-preconditioned CG iteration four, so the curves of
    // one arrangement are compared on equal work.
    void thePlotCountsTheWorkOfEachMethod_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("doubleSweepsPerStep");
        QTest::newRow("jacobi") << 0 << "Jacobi (Direct+SOR)" << 1;
        QTest::newRow("cg") << 4 << "Conjugate gradient" << 1;
        QTest::newRow("mg-cg") << 5 << "Multigrid-preconditioned CG" << 4;
        QTest::newRow("multigrid") << 6 << "Multigrid V(2,2)" << 3;
    }
    void thePlotCountsTheWorkOfEachMethod() {
        QFETCH(int, method);
        QFETCH(QString, name);
        QFETCH(int, doubleSweepsPerStep);
        Anneal();
        QChart* chart = OpenPlot();
        AppFixture::Trigger(*app, ID_METHOD_FIRST + method);
        RelaxToTheEnd();
        app->MainFrame()->ConvergencePanel()->Flush();
        const int steps = app->RelaxStepsThisRun();
        QXYSeries* curve = nullptr;
        for (QAbstractSeries* series : chart->series())
            if (series->name() == name + QStringLiteral(": mean change")) curve = static_cast<QXYSeries*>(series);
        QVERIFY(curve);
        QCOMPARE(curve->count(), steps);
        for (int i = 0; i < curve->count(); ++i) QCOMPARE(curve->at(i).x(), double((i + 1) * doubleSweepsPerStep));
    }

    // Each of the lab's methods relaxes the same charges into the published
    // grids the maps draw, close to the exact solution, and every report
    // names it.
    void everyLabMethodPublishesIntoTheMaps_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mostSteps");
        QTest::newRow("red-black") << 3 << "Red-black SOR \u03c9 = 1.3" << 2000;
        QTest::newRow("cg") << 4 << "Conjugate gradient" << 400;
        QTest::newRow("mg-cg") << 5 << "Multigrid-preconditioned CG" << 40;
        QTest::newRow("multigrid") << 6 << "Multigrid V(2,2)" << 40;
    }
    void everyLabMethodPublishesIntoTheMaps() {
        QFETCH(int, method);
        QFETCH(QString, name);
        QFETCH(int, mostSteps);
        Anneal();
        const std::vector<float> before = Positions();
        System().m_pSettings->m_fTolerance = 1e-6f;
        AppFixture::Trigger(*app, ID_METHOD_FIRST + method);
        RelaxToTheEnd();
        QCOMPARE(Positions(), before);
        const PotentialError error = System().ExactSolutionOfCharges().ErrorOf(System().m_coarseGrid);
        QVERIFY2(error.largest < 1e-3, qPrintable(QString::number(error.largest)));
        std::vector<float> fine(kFineCells);
        InterpolateFine(System().m_coarseGrid, fine.data());
        QVERIFY(std::equal(fine.begin(), fine.end(), System().m_fineGrid));
        QCOMPARE(app->RunOf<CRelaxationRun>().MethodName(), name);
        QVERIFY(app->RunLog().Records().last().run.startsWith(QStringLiteral("relax, ") + name + QLatin1Char(',')));
        QVERIFY2(app->MainFrame()->MessageText().endsWith(QStringLiteral(" \u2014 ") + name),
                 qPrintable(app->MainFrame()->MessageText()));
        // Each runs as its own method, not as a sweep of the simulation's.
        QVERIFY2(app->RelaxStepsThisRun() <= mostSteps, qPrintable(QString::number(app->RelaxStepsThisRun())));
    }

    // SOR at another factor is another run on the plot, with its factor in the
    // name; at the optimal factor it needs far fewer steps than at 1.3.
    void theFactorIsChosenFromTheSubmenu() {
        Anneal();
        QChart* chart = OpenPlot();
        System().m_pSettings->m_fTolerance = 1e-6f;
        AppFixture::Trigger(*app, ID_METHOD_FIRST + 2);
        RelaxToTheEnd();
        const int classicSteps = app->RelaxStepsThisRun();

        ScriptedPrompts prompts;
        prompts.onModal = [](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("optimalOmega"))->click();
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("omega"))->text(), QStringLiteral("1.939"));
            dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        };
        AppFixture::Trigger(*app, ID_METHOD_OMEGA);
        QCOMPARE(System().m_pSettings->m_fOmega, 1.939f);
        RelaxToTheEnd();
        const int optimalSteps = app->RelaxStepsThisRun();
        QVERIFY2(optimalSteps * 5 <= classicSteps,
                 qPrintable(QStringLiteral("%1 %2").arg(optimalSteps).arg(classicSteps)));
        app->MainFrame()->ConvergencePanel()->Flush();
        QCOMPARE(PointsOf(chart, QStringLiteral("SOR \u03c9 = 1.939 (Directional): mean change")), optimalSteps);
        QCOMPARE(PointsOf(chart, QStringLiteral("SOR \u03c9 = 1.3 (Directional): mean change")), classicSteps);

        // A factor outside 1 to 1.99 is refused and changes nothing.
        prompts.onModal = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("omega"))->setText(QStringLiteral("2.5"));
            dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        };
        AppFixture::Trigger(*app, ID_METHOD_OMEGA);
        QCOMPARE(System().m_pSettings->m_fOmega, 1.939f);
        QCOMPARE(prompts.messages.size(), 1);
    }

    // Step runs exactly one step, draws it, and leaves the relaxation waiting:
    // the driver runs no step of its own until the next Step or Calculate.
    void stepRunsOneStepAndDrawsIt() {
        QCOMPARE(app->Action(ID_SIMULATION_STEP)->shortcut(), QKeySequence(QStringLiteral("Shift+F7")));
        Anneal();
        AppFixture::Trigger(*app, ID_METHOD_FIRST + 6);
        const std::vector<float> source = Source();
        SolverRun replay(SolverKind::Multigrid, kOverRelaxationFactor, source.data());
        const int before = app->RelaxRedrawCount();
        for (int step = 1; step <= 3; ++step) {
            const int paints = g_pPotentialView ? g_pPotentialView->PaintCount() : 0;
            AppFixture::Trigger(*app, ID_SIMULATION_STEP);
            QVERIFY(g_pPotentialView);
            QCOMPARE(app->RelaxRedrawCount(), before + step);
            QCOMPARE(g_pPotentialView->PaintCount(), paints + 1);
            replay.Step();
            QVERIFY(std::equal(replay.Published(), replay.Published() + kCoarseCells, System().m_coarseGrid));
            for (int tick = 0; tick < 5; ++tick) app->OnIdle();
            QCOMPARE(app->RelaxRedrawCount(), before + step);
            QVERIFY(!app->IsDriverRunning());
        }
        // Calculate Potential goes on from the step reached.
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        app->OnIdle();
        QVERIFY(app->RelaxRedrawCount() > before + 3);
    }

    // One step a frame however long the relaxation; as fast as possible ends
    // a short one in its first frame.
    void theSpeedSetsTheStepsOfAFrame() {
        System().m_pSettings->m_bAnimateRelaxation = 1;
        System().m_pSettings->m_fTolerance = 1e-9f;
        UseSteppingClock(1);
        AppFixture::Trigger(*app, ID_SPEED_ONESTEP);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        for (int tick = 1; tick <= 60; ++tick) app->OnIdle();
        QCOMPARE(app->RelaxStepsThisRun(), 60);

        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        System().m_pSettings->m_fTolerance = 1e-3f;
        AppFixture::Trigger(*app, ID_SPEED_FASTEST);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        app->OnIdle();
        QVERIFY(System().m_bRelaxDone);
        QVERIFY(app->RelaxStepsThisRun() > 1);
    }

    // Each stop rule ends the relaxation at the first step where its measure
    // is within the tolerance: the same step as a run of the method alone.
    void eachStopRuleStopsWhereItSays_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("method");
        QTest::addColumn<float>("tolerance");
        QTest::newRow("change, jacobi") << 0 << 0 << 1e-5f;
        QTest::newRow("error, gauss-seidel") << 1 << 1 << 1e-2f;
        QTest::newRow("error, sor") << 1 << 2 << 1e-3f;
        QTest::newRow("residual, sor") << 2 << 2 << 1e-5f;
        QTest::newRow("residual, cg") << 2 << 4 << 1e-6f;
        QTest::newRow("error, multigrid") << 1 << 6 << 1e-5f;
    }
    void eachStopRuleStopsWhereItSays() {
        QFETCH(int, rule);
        QFETCH(int, method);
        QFETCH(float, tolerance);
        Anneal();
        CChargeSettings& s = *System().m_pSettings;
        s.m_fTolerance = tolerance;
        s.m_nStopRule = rule;
        AppFixture::Trigger(*app, ID_METHOD_FIRST + method);
        RelaxToTheEnd();
        const std::vector<float> source = Source();
        const ExactSolution& exact = System().ExactSolutionOfCharges();
        const StopRule stop = rule == 0 ? StopRule::Change : (rule == 1 ? StopRule::Error : StopRule::Residual);
        SolverRun alone(SolverOfMethod(*RelaxMethodAt(method)), kOverRelaxationFactor, source.data());
        const SolveOutcome outcome = RunToStop(alone, stop, tolerance, 100000, &exact);
        QVERIFY(outcome.reached);
        QCOMPARE(app->RelaxStepsThisRun(), outcome.steps);
        switch (stop) {
        case StopRule::Change: QVERIFY(System().m_fMeanChange <= tolerance); break;
        case StopRule::Error: QVERIFY(exact.ErrorOf(System().m_coarseGrid).largest <= tolerance); break;
        case StopRule::Residual: QVERIFY(LargestResidual(System().m_coarseGrid, source.data()) <= tolerance); break;
        }
        // The Notebook's row names a rule other than the mean change.
        const QString row = app->RunLog().Records().last().run;
        QCOMPARE(row.endsWith(QStringLiteral(", stop error")), rule == 1);
        QCOMPARE(row.endsWith(QStringLiteral(", stop residual")), rule == 2);
        // The result line names the measure that stopped it.
        const char* measures[] = {": mean change ", ": largest error ", ": largest residual "};
        QVERIFY2(app->MainFrame()->MessageText().contains(QLatin1String(measures[rule])),
                 qPrintable(app->MainFrame()->MessageText()));
    }

    // File New puts the File New method, factor, stop rule and speed back, and
    // the submenu's check follows.
    void fileNewResetsTheLabsSettings() {
        AppFixture::Trigger(*app, ID_METHOD_FIRST + 6);
        CChargeSettings& s = *System().m_pSettings;
        s.m_fOmega = 1.7f;
        s.m_nStopRule = 2;
        s.m_nRelaxSpeed = 2;
        AppFixture::Trigger(*app, ID_FILE_NEW);
        QCOMPARE(s.m_nMethod, 0);
        QCOMPARE(s.m_fOmega, 1.3f);
        QCOMPARE(s.m_nStopRule, 0);
        QCOMPARE(s.m_nRelaxSpeed, 1);
        QVERIFY(app->Action(ID_METHOD_FIRST)->isChecked());
        QVERIFY(!app->Action(ID_METHOD_FIRST + 6)->isChecked());
    }
};

QTEST_MAIN(MethodLabTest)
#include "MethodLabTest.moc"
