// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says about a run while it goes and when it ends: the
// progress line, the kept result line, the Notebook row and the plot agree
// with each other and with the arrangement and the potential on screen.
#include <cmath>
#include <QAbstractSeries>
#include <QChart>
#include <QDockWidget>
#include <QScatterSeries>
#include <QXYSeries>
#include <memory>

#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/ConvergencePanel.h"
#include "tests/desktop/AppFixture.h"

namespace {

QXYSeries* SeriesNamed(QChart* chart, const QString& name) {
    for (QAbstractSeries* series : chart->series())
        if (series->name() == name) return qobject_cast<QXYSeries*>(series);
    return nullptr;
}

QList<QPointF> PointsOf(QChart* chart, const QString& name) {
    QXYSeries* series = SeriesNamed(chart, name);
    return series ? series->points() : QList<QPointF>{};
}

}  // namespace

class RunReadoutsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    QString Message() const { return app->MainFrame()->MessageText(); }
    CConvergencePanel* Panel() const { return app->MainFrame()->ConvergencePanel(); }
    void Anneal() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        while (!System().m_bAnnealDone) app->OnIdle();
    }
    void RelaxToTheEnd() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!System().m_bRelaxDone) app->OnIdle();
    }
    void OpenPlot() {
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        QVERIFY(app->MainFrame()->ConvergenceDock()->isVisible());
        Panel()->ShowPage(CConvergencePanel::Page::Convergence);
        Panel()->Flush();
    }
    // The energy of the positions on screen, by the simulation's own kernel.
    float EnergyShown() { return System().ComputeEnergy(); }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    // After a rejected trial the simulation's energy is the rejected
    // arrangement's; the progress line, the result line and the Notebook
    // give the energy of the arrangement shown.
    void annealingReportsTheEnergyOfTheArrangementShown() {
        System().m_pSettings->SetWallCharges(0.0f, 0.0f, 0.0f, 0.0f);
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        int stepsShowingARejectedTrial = 0;
        while (!System().m_bAnnealDone) {
            app->OnIdle();
            if (System().m_bAnnealDone) break;
            const QString shown = QString::number(double(EnergyShown()), 'g', 6);
            QVERIFY2(Message().contains(QStringLiteral(", energy %1, ").arg(shown)), qPrintable(Message()));
            if (QString::number(double(System().m_fEnergy), 'g', 6) != shown) ++stepsShowingARejectedTrial;
        }
        // The run meets the case: some steps end on a rejected trial.
        QVERIFY(stepsShowingARejectedTrial > 0);
        QVERIFY(QString::number(double(System().m_fEnergy), 'f', 3) != QString::number(double(EnergyShown()), 'f', 3));

        QVERIFY2(Message().contains(
                     QStringLiteral(": energy %1, best ").arg(QString::number(double(EnergyShown()), 'f', 3))),
                 qPrintable(Message()));
        QCOMPARE(app->RunLog().Records().last().finalEnergy, EnergyShown());
    }

    // The progress, the plot and the result line count the steps of this
    // run, not those since the program started.
    void annealingCountsTheStepsOfThisRun() {
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        for (int i = 0; i < 5; ++i) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        app->OnIdle();
        app->OnIdle();
        QVERIFY2(Message().startsWith(QStringLiteral("Annealing: step 2, energy ")), qPrintable(Message()));
        const int before = System().m_nAnnealSteps;
        while (!System().m_bAnnealDone) app->OnIdle();
        const int steps = System().m_nAnnealSteps - before + 2;
        QVERIFY2(Message().startsWith(QStringLiteral("Annealing settled after %1 steps: ").arg(steps)),
                 qPrintable(Message()));
        QCOMPARE(app->RunLog().Records().last().steps, steps);
        Panel()->ShowPage(CConvergencePanel::Page::Annealing);
        AppFixture::Trigger(*app, ID_VIEW_CONVERGENCE);
        Panel()->Flush();
        QCOMPARE(PointsOf(Panel()->AnnealingChart(), QStringLiteral("Best energy")).size(), steps);
    }

    // The finish-up sweeps after the converged step are named in the result
    // line and marked on the plot; the curves end at the step's own error,
    // that of the same relaxation without finish-up.
    void finishupSweepsAreCountedApartAndMarked() {
        Anneal();
        OpenPlot();
        System().m_pSettings->SetRelaxation(1, 50, 0.0005f);
        RelaxToTheEnd();
        const int steps = app->RelaxStepsThisRun();
        QVERIFY2(Message().startsWith(
                     QStringLiteral("Converged after %1 steps + 50 finish-up sweeps: mean change ").arg(steps)),
                 qPrintable(Message()));
        QCOMPARE(app->RunLog().Records().last().steps, steps);

        // The same charges relaxed without finish-up, on a simulation of their own.
        auto twin = std::make_unique<CChargeSystem>(1u);
        *twin->m_pSettings = *System().m_pSettings;
        twin->m_pSettings->SetRelaxation(1, 0, 0.0005f);
        for (int i = 0; i < System().GetElectronCount(); ++i) {
            twin->m_x[i] = System().m_x[i];
            twin->m_y[i] = System().m_y[i];
        }
        int twinSteps = 0;
        do {
            twin->RelaxStep();
            ++twinSteps;
        } while (!twin->m_bRelaxDone);
        QCOMPARE(twinSteps, steps);
        const PotentialError ownError = twin->ExactSolutionOfCharges().ErrorOf(twin->m_coarseGrid);
        const PotentialError finished = System().ExactSolutionOfCharges().ErrorOf(System().m_coarseGrid);
        QVERIFY(finished.largest < ownError.largest);

        Panel()->Flush();
        QChart* chart = Panel()->ConvergenceChart();
        const QList<QPointF> largest = PointsOf(chart, QStringLiteral("Normal: largest error"));
        QCOMPARE(largest.size(), steps);
        QCOMPARE(largest.last(), QPointF(steps, ownError.largest));
        QCOMPARE(PointsOf(chart, QStringLiteral("Normal: mean error")).last(), QPointF(steps, ownError.mean));
        auto* marks =
            qobject_cast<QScatterSeries*>(SeriesNamed(chart, QStringLiteral("Normal: after 50 finish-up sweeps")));
        QVERIFY(marks);
        QCOMPARE(marks->points(), QList<QPointF>({QPointF(steps, finished.largest), QPointF(steps, finished.mean)}));
        // The result line and the Notebook give the error of the map shown.
        QCOMPARE(*app->RunLog().Records().last().largestError, finished.largest);

        // Without finish-up: the line as it was, and no marks.
        System().m_pSettings->SetRelaxation(2, 0, 0.0005f);
        RelaxToTheEnd();
        QVERIFY2(Message().startsWith(
                     QStringLiteral("Converged after %1 steps: mean change ").arg(app->RelaxStepsThisRun())),
                 qPrintable(Message()));
        Panel()->Flush();
        QVERIFY(!SeriesNamed(chart, QStringLiteral("Directional: after 0 finish-up sweeps")));
    }

    // The plot closed while the relaxation runs still gets every step's true
    // error, drawn when it opens.
    void thePlotOpenedAfterARelaxationHasItsError() {
        Anneal();
        QVERIFY(!app->MainFrame()->ConvergenceDock()->isVisible());
        System().m_pSettings->SetRelaxation(0, 0, 0.0005f);
        RelaxToTheEnd();
        OpenPlot();
        QChart* chart = Panel()->ConvergenceChart();
        const QList<QPointF> largest = PointsOf(chart, QStringLiteral("Direct+SOR: largest error"));
        QCOMPARE(largest.size(), app->RelaxStepsThisRun());
        QCOMPARE(PointsOf(chart, QStringLiteral("Direct+SOR: mean error")).size(), app->RelaxStepsThisRun());
        QCOMPARE(largest.last().y(), *app->RunLog().Records().last().largestError);
    }

    // Polish says where the slide has got to while it runs, and a stopped
    // one says so in the line it keeps.
    void polishShowsItsProgressAndAStopSaysStopped() {
        System().m_pSettings->SetElectronCount(40);
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        AppFixture::Trigger(*app, ID_SIMULATION_POLISH);
        QVERIFY(app->IsPolishPending());
        QVERIFY2(Message().startsWith(QStringLiteral("Polishing: iteration 0 of ")), qPrintable(Message()));
        app->OnIdle();
        app->OnIdle();
        QVERIFY(app->IsPolishPending());
        const QString energy = QString::number(double(EnergyShown()), 'g', 6);
        const QRegularExpression progress(QStringLiteral("^Polishing: iteration ([1-9][0-9]*) of ([0-9]+), energy %1$")
                                              .arg(QRegularExpression::escape(energy)));
        const QRegularExpressionMatch shown = progress.match(Message());
        QVERIFY2(shown.hasMatch(), qPrintable(Message()));
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY2(Message().startsWith(QStringLiteral("Polish stopped after %1 of %2 iterations: energy ")
                                          .arg(shown.captured(1), shown.captured(2))),
                 qPrintable(Message()));
        QVERIFY2(Message().endsWith(QString::number(double(EnergyShown()), 'f', 3)), qPrintable(Message()));
        QCOMPARE(app->RunLog().Records().last().ended, RunOutcome::Stopped);
    }

    // Two electrons at one point, one of them on the wall: Polish starts from
    // them moved apart and into its box, and reports a finite energy as done.
    void polishFromCoincidingElectronsOnTheWallEndsFinite() {
        const float x[] = {0.006407f, 0.006407f, 150.0f};
        const float y[] = {100.0f, 100.0f, 50.0f};
        System().m_pSettings->SetElectronCount(3);
        System().AdoptCharges(x, y);
        app->ChargesChanged();
        AppFixture::Trigger(*app, ID_SIMULATION_POLISH);
        for (int frame = 0; frame < 1000 && app->IsPolishPending(); ++frame) app->OnIdle();
        QVERIFY(!app->IsPolishPending());
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(System().m_x[i] >= 1.0f && System().m_x[i] <= 201.0f, qPrintable(QString::number(i)));
            QVERIFY2(System().m_y[i] >= 1.0f && System().m_y[i] <= 201.0f, qPrintable(QString::number(i)));
        }
        QVERIFY(std::isfinite(EnergyShown()));
        const RunRecord& row = app->RunLog().Records().last();
        QCOMPARE(row.ended, RunOutcome::Done);
        QVERIFY(std::isfinite(row.finalEnergy));
        QVERIFY2(!Message().contains(QStringLiteral("inf")) && !Message().contains(QStringLiteral("nan")),
                 qPrintable(Message()));
    }
};

QTEST_MAIN(RunReadoutsTest)
#include "RunReadoutsTest.moc"
