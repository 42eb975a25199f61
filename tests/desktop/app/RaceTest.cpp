// SPDX-License-Identifier: GPL-3.0-or-later
// Simulation > Race Methods: every method on the same charges, equal work a
// frame, each ending where a run of it alone ends.
#include <QChart>
#include <QTableWidget>
#include <QXYSeries>

#include "core/field/ExactSolution.h"
#include "core/field/Relaxation.h"
#include "core/field/SolverRun.h"
#include "core/field/StopRules.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/RaceRun.h"
#include "tests/desktop/AppFixture.h"

// Starts a fresh program for each test, anneals its charges, then fires the race command and steps
// the idle handler by hand. One test rebuilds the source grid from the same charges and solves it
// again outside the race, so that lane, run log row and table row are all held against an
// independent result. The other two look inside a race: one at the work done after each of its
// first frames, one at the two error curves. Charges and settings must stay as the race used them
// until the comparison is over.
class RaceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;

    CChargeSystem& System() { return app->System(); }
    CRaceRun& Race() { return app->RunOf<CRaceRun>(); }
    void RaceToTheEnd() {
        AppFixture::Trigger(*app, ID_SIMULATION_RACE);
        // The command leaves the race pending and the idle ticks carry it on. The cap of 2000
        // ticks turns a race that never ends into a failed check below instead of a hang.
        for (int tick = 0; tick < 2000 && Race().IsPending(); ++tick) app->OnIdle();
        QVERIFY(!Race().IsPending());
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        app = AppFixture::Start();
        QVERIFY(app);
        // Annealing also advances by idle ticks and has to be done before a race starts, because
        // the tests read the positions again afterwards and expect the same source grid.
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        while (!System().m_bAnnealDone) app->OnIdle();
    }
    void cleanup() { app.reset(); }

    // Each method's row: the steps, sweeps and final error of the same method
    // run alone to the same rule; a method the limit stops is not reached.
    void theRowsAgreeWithSingleRuns_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<float>("tolerance");
        // Reaches only the methods for which TakesOmega holds; the others run with
        // kOverRelaxationFactor in every row.
        QTest::addColumn<float>("omega");
        QTest::newRow("error 1e-3") << 1 << 1e-3f << 1.3f;
        QTest::newRow("residual 1e-5 at 1.9") << 2 << 1e-5f << 1.9f;
        QTest::newRow("error 1e-9, out of reach") << 1 << 1e-9f << 1.3f;
    }
    void theRowsAgreeWithSingleRuns() {
        QFETCH(int, rule);
        QFETCH(float, tolerance);
        QFETCH(float, omega);
        CChargeSettings& s = *System().m_pSettings;
        s.m_nStopRule = rule;
        s.m_fTolerance = tolerance;
        s.m_fOmega = omega;
        // The anneal in init may already have left rows in the log, so the race's own rows are
        // found by their offset from this count.
        const int rowsBefore = int(app->RunLog().Records().size());
        RaceToTheEnd();

        std::vector<float> source(kCoarseCells);
        BuildSourceGrid(System().m_x, System().m_y, ElectronsInUse(s.m_nElectrons), s.Walls(), source.data());
        const ExactSolution& exact = System().ExactSolutionOfCharges();
        // Rule 1 stops on the error against the exact solution and 2 on the residual; the data
        // rows use no other value.
        const StopRule stop = rule == 1 ? StopRule::Error : StopRule::Residual;
        const std::vector<RaceLane>& lanes = Race().Lanes();
        QCOMPARE(int(lanes.size()), kRelaxMethodCount);
        QCOMPARE(int(app->RunLog().Records().size()), rowsBefore + kRelaxMethodCount);
        QTableWidget* table = Race().Window()->Summary();
        for (int m = 0; m < kRelaxMethodCount; ++m) {
            const RelaxMethod method = *RelaxMethodAt(m);
            const SolverKind kind = SolverOfMethod(method);
            const double factor = TakesOmega(method) ? double(omega) : double(kOverRelaxationFactor);
            SolverRun alone(kind, factor, source.data());
            // The race's limit is in sweeps but RunToStop counts steps, hence the division: a kind
            // whose step costs two sweeps gets half the steps of one whose step costs one.
            const int limit = int(CRaceRun::kMostSweeps / SweepsPerStep(kind));
            const SolveOutcome outcome = RunToStop(alone, stop, tolerance, limit, &exact);
            const RaceLane& lane = lanes[std::size_t(m)];
            QCOMPARE(lane.name, QString::fromStdString(DisplayName(method, factor)));
            QCOMPARE(lane.steps, outcome.steps);
            QCOMPARE(lane.sweeps, alone.Sweeps());
            QCOMPARE(lane.reached, outcome.reached);
            QCOMPARE(lane.largestError, exact.ErrorOf(alone.Published()).largest);
            // Log rows follow the method order: with one row before the race, method 0 is at index
            // 1 and method 3 at index 4.
            const RunRecord& row = app->RunLog().Records()[rowsBefore + m];
            // The comma after the name makes the match cover the whole name, so a longer name that
            // begins the same way fails.
            QVERIFY(row.run.startsWith(QStringLiteral("race, ") + lane.name + QLatin1Char(',')));
            QCOMPARE(row.ended, outcome.reached ? RunOutcome::Converged : RunOutcome::NotReached);
            QCOMPARE(row.steps, outcome.steps);
            QCOMPARE(table->item(m, 0)->text(), lane.name);
            QCOMPARE(table->item(m, 1)->text(), QString::number(outcome.steps));
            QCOMPARE(table->item(m, 2)->text(), QString::number(alone.Sweeps()));
            QCOMPARE(table->item(m, 5)->text(),
                     outcome.reached ? QStringLiteral("reached") : QStringLiteral("not reached"));
        }
        // Multigrid comes within 1e-3 of the exact solution in a few cycles, on
        // a tenth of Jacobi's work; nothing comes within 1e-9 in float.
        if (rule == 1 && tolerance == 1e-3f) {
            QVERIFY(lanes[6].reached && lanes[6].steps < 20);
            QVERIFY(lanes[6].sweeps * 10 < lanes[0].sweeps);
        }
        // In this row the lanes run into the sweep limit, which puts the not-reached outcome and
        // table text above to the test.
        if (tolerance == 1e-9f)
            for (const RaceLane& lane : lanes) QVERIFY(!lane.reached);
    }

    // Every frame gives each method still running the same work.
    void eachFrameGivesEqualWork() {
        System().m_pSettings->m_nStopRule = 1;
        // Out of reach on purpose, so that lanes are still running in all three frames; one that
        // had finished would stop counting sweeps and is skipped.
        System().m_pSettings->m_fTolerance = 1e-9f;
        AppFixture::Trigger(*app, ID_SIMULATION_RACE);
        for (int frame = 1; frame <= 3; ++frame) {
            app->OnIdle();
            for (const RaceLane& lane : Race().Lanes()) {
                if (lane.finished) continue;
                QCOMPARE(lane.sweeps, frame * static_cast<long long>(CRaceRun::kSweepsPerFrame));
                // One point more than the frames run, as the curve begins with a point at the
                // start: four points after frame 3.
                QCOMPARE(lane.errorBySweeps.size(), frame + 1);
            }
        }
        // The plot has a curve of every method.
        QCOMPARE(int(Race().Window()->ErrorChart()->series().size()), kRelaxMethodCount);
        QCOMPARE(int(Race().Window()->TimeChart()->series().size()), kRelaxMethodCount);
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        QVERIFY(!Race().IsPending());
        // A race broken off by the user is logged as Stopped, distinct from the NotReached of a
        // method that used up its sweeps.
        QCOMPARE(app->RunLog().Records().last().ended, RunOutcome::Stopped);
    }

    // The plot against time has each method's errors of the plot against
    // work, point for point, at times that grow with the work; the table's
    // time is the last of them.
    void theTimeCurveHasTheSweepCurvesErrorsAtGrowingTimes() {
        System().m_pSettings->m_nStopRule = 1;
        System().m_pSettings->m_fTolerance = 1e-4f;
        RaceToTheEnd();
        const QList<QAbstractSeries*> bySweeps = Race().Window()->ErrorChart()->series();
        const QList<QAbstractSeries*> byTime = Race().Window()->TimeChart()->series();
        QTableWidget* table = Race().Window()->Summary();
        for (int m = 0; m < kRelaxMethodCount; ++m) {
            const RaceLane& lane = Race().Lanes()[std::size_t(m)];
            QCOMPARE(lane.errorByTime.size(), lane.errorBySweeps.size());
            // With two points or more, the growing-time check in the loop compares at least one
            // pair.
            QVERIFY(lane.errorBySweeps.size() >= 2);
            for (qsizetype k = 0; k < lane.errorByTime.size(); ++k) {
                QCOMPARE(lane.errorByTime[k].y(), lane.errorBySweeps[k].y());
                if (k > 0) QVERIFY(lane.errorByTime[k].x() > lane.errorByTime[k - 1].x());
            }
            QCOMPARE(lane.errorByTime.last().x(), lane.milliseconds);
            QCOMPARE(table->item(m, 3)->text(), QString::number(lane.milliseconds, 'f', 1));
            // What is drawn: the same errors on both plots.
            const auto* sweepCurve = static_cast<const QXYSeries*>(bySweeps[m]);
            // The casts and the index rely on the charts holding their series in method order; the
            // name check below confirms it for the time plot.
            const auto* timeCurve = static_cast<const QXYSeries*>(byTime[m]);
            QCOMPARE(timeCurve->name(), lane.name);
            // The drawn curves are compared with each other, not with the lane's own points.
            QCOMPARE(timeCurve->count(), sweepCurve->count());
            for (int k = 0; k < timeCurve->count(); ++k) {
                QCOMPARE(timeCurve->at(k).y(), sweepCurve->at(k).y());
                if (k > 0) QVERIFY(timeCurve->at(k).x() > timeCurve->at(k - 1).x());
            }
        }
    }
};

// The moc output is included after the class because it needs the full definition, which no header
// provides.
QTEST_MAIN(RaceTest)
#include "RaceTest.moc"
