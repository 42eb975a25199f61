// SPDX-License-Identifier: GPL-3.0-or-later
// How good the answers are: the exact solution behind every relaxation, the
// plots, the result lines, Polish, and the Notebook rows of all of them.
#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QDockWidget>
#include <QLineSeries>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/ConvergencePanel.h"
#include "tests/desktop/AppFixture.h"

class HonestNumbersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    QString Message() const { return app->MainFrame()->MessageText(); }
    // Starts the run by its command, then steps it until the done flag is set. The loop has no
    // limit of its own, so the settings have to be ones that settle.
    void Anneal() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        while (!System().m_bAnnealDone) app->OnIdle();
    }
    // Can be called again after a finished run, as the plot test does; this relies on the command
    // clearing the done flag, or the second loop would end before its first step.
    void RelaxToTheEnd() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!System().m_bRelaxDone) app->OnIdle();
    }
    // Gives -1 when no series has the name, which keeps a missing series apart from an empty one
    // with 0 points. The cast holds for XY series only, so ask for those names alone.
    static int PointsOf(QChart* chart, const QString& name) {
        for (QAbstractSeries* series : chart->series())
            if (series->name() == name) return static_cast<int>(static_cast<QXYSeries*>(series)->count());
        return -1;
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    // A converged relaxation keeps its result, with the true error, on screen
    // and in the Notebook.
    void aRelaxationSaysHowFarItIsFromTheExactSolution() {
        Anneal();
        RelaxToTheEnd();
        QVERIFY2(Message().contains(QStringLiteral("; largest error ")) &&
                     Message().endsWith(QStringLiteral(" against the exact solution")),
                 qPrintable(Message()));
        const RunRecord& last = app->RunLog().Records().last();
        QVERIFY(last.largestError.has_value());
        // At the default tolerance the plain method's picture is far from exact.
        QVERIFY2(*last.largestError > 0.05 && *last.largestError < 1.0,
                 qPrintable(QString::number(*last.largestError)));
        // Measures the grid the run left behind once more, so the recorded error must be that of
        // the final potential and not of an earlier step.
        const PotentialError measured = System().ExactSolutionOfCharges().ErrorOf(System().m_coarseGrid);
        QCOMPARE(*last.largestError, measured.largest);
    }

    // With the plot open every step carries its true error; runs of the same
    // charges with other methods stay on it.
    void thePlotFollowsTheRelaxationsOfOneArrangement() {
        Anneal();
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        QVERIFY(app->MainFrame()->ConvergenceDock()->isVisible());
        CConvergencePanel* panel = app->MainFrame()->ConvergencePanel();
        panel->ShowPage(CConvergencePanel::Page::Convergence);
        System().m_pSettings->SetRelaxation(0, 50, 0.0005f);
        RelaxToTheEnd();
        const int plainSteps = app->RelaxStepsThisRun();
        System().m_pSettings->SetRelaxation(2, 50, 0.0005f);
        RelaxToTheEnd();
        panel->Flush();
        QChart* chart = panel->ConvergenceChart();
        QCOMPARE(PointsOf(chart, QStringLiteral("Direct+SOR: mean change")), plainSteps);
        QCOMPARE(PointsOf(chart, QStringLiteral("Direct+SOR: largest error")), plainSteps);
        QCOMPARE(PointsOf(chart, QStringLiteral("Directional: mean error")), app->RelaxStepsThisRun());

        // Closing the dock unchecks the item.
        app->MainFrame()->ConvergenceDock()->close();
        QVERIFY(!app->Action(ID_VIEW_CONVERGENCE)->isChecked());
    }

    void theAnnealingPageFollowsTheSteps() {
        // Opened before the anneal, so that no step is missed and the points equal the step count.
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        CConvergencePanel* panel = app->MainFrame()->ConvergencePanel();
        panel->ShowPage(CConvergencePanel::Page::Annealing);
        Anneal();
        panel->Flush();
        QCOMPARE(PointsOf(panel->AnnealingChart(), QStringLiteral("Best energy")), System().m_nAnnealSteps);
    }

    // Polish slides the annealed electrons down over a few frames, never up,
    // never out of the square, and reports the energy before and after.
    void polishSlidesDownAndReports() {
        Anneal();
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!System().m_bRelaxDone) app->OnIdle();
        QVERIFY(g_bPotentialValid);
        const float before = System().m_fEnergy;
        AppFixture::Trigger(*app, ID_SIMULATION_POLISH);
        QVERIFY(!g_bPotentialValid);
        QVERIFY(!app->Action(ID_SIMULATION_POLISH)->isEnabled());
        QVERIFY(app->IsDriverRunning());
        float previous = before;
        int frames = 0;
        while (app->IsPolishPending() && frames < 1000) {
            app->OnIdle();
            ++frames;
            QVERIFY(System().m_fEnergy <= previous);
            previous = System().m_fEnergy;
            for (int i = 0; i < System().GetElectronCount(); ++i) {
                QVERIFY(System().m_x[i] >= 1.0f && System().m_x[i] <= 201.0f);
                QVERIFY(System().m_y[i] >= 1.0f && System().m_y[i] <= 201.0f);
            }
        }
        QVERIFY(!app->IsPolishPending());
        QVERIFY(frames >= 1);
        QVERIFY(System().m_fEnergy <= before);
        QCOMPARE(System().m_fBestEnergy, System().m_fEnergy);
        QVERIFY2(Message().startsWith(QStringLiteral("Polished in ")), qPrintable(Message()));
        const RunRecord& last = app->RunLog().Records().last();
        QCOMPARE(last.run, QStringLiteral("polish"));
        QCOMPARE(last.ended, RunOutcome::Done);
        QCOMPARE(last.finalEnergy, System().m_fEnergy);
    }

    void stopEndsAPolishWhereItIs() {
        System().m_pSettings->SetElectronCount(40);
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        AppFixture::Trigger(*app, ID_SIMULATION_POLISH);
        QVERIFY(app->IsPolishPending());
        app->OnIdle();
        const float x0 = System().m_x[0];
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY(!app->IsPolishPending());
        app->OnIdle();
        QCOMPARE(System().m_x[0], x0);
        QCOMPARE(app->RunLog().Records().last().ended, RunOutcome::Stopped);
        // The line says how far the slide came, and that it was stopped.
        QVERIFY2(Message().startsWith(QStringLiteral("Polish stopped after ")), qPrintable(Message()));
    }

    void polishIsNotOfferedWhileAnnealingRuns() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        QVERIFY(!app->Action(ID_SIMULATION_POLISH)->isEnabled());
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        // Stopping the anneal is enough to offer Polish again; the run need not have settled.
        QVERIFY(app->Action(ID_SIMULATION_POLISH)->isEnabled());
    }
};

QTEST_MAIN(HonestNumbersTest)
#include "HonestNumbersTest.moc"
