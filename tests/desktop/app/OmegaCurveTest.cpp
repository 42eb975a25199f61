// SPDX-License-Identifier: GPL-3.0-or-later
// Simulation > Omega Curve: its points are what `ionoscape-cli sweep-omega`
// prints for the same file, the optimum is marked, and the work is spread
// over frames.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "core/field/SolverKind.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/OmegaCurveRun.h"
#include "desktop/views/OmegaCurveChart.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

class OmegaCurveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<QTemporaryDir> folder;

    COmegaCurveRun& Run() { return app->RunOf<COmegaCurveRun>(); }

    // "omega steps" lines of the command line, the factor in hundredths;
    // a factor that never reached the rule ("-") is left out.
    static QMap<int, int> SweepOmega(const QString& file, const QStringList& extra) {
        QProcess cli;
        cli.start(QStringLiteral(IONOSCAPE_CLI_PROGRAM), QStringList{QStringLiteral("sweep-omega"), file} + extra);
        if (!cli.waitForFinished(120000) || cli.exitCode() != 0) return {};
        QMap<int, int> steps;
        for (const QByteArray& line : cli.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(' ');
            if (fields.size() != 2 || fields[1] == "-") continue;
            steps.insert(int(std::lround(fields[0].toDouble() * 100.0)), fields[1].toInt());
        }
        return steps;
    }
    static QMap<int, int> PointsOf(const COmegaCurveChart& chart, COmegaCurveChart::Curve curve) {
        QMap<int, int> steps;
        for (const QPointF& p : chart.Points(curve)) steps.insert(int(std::lround(p.x() * 100.0)), int(p.y()));
        return steps;
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        prompts = std::make_unique<ScriptedPrompts>();
        folder = std::make_unique<QTemporaryDir>();
        app = AppFixture::Start();
        QVERIFY(app);
    }
    void cleanup() {
        app.reset();
        prompts.reset();
    }

    void pointsEqualSweepOmegaOfTheSameFile() {
        const QString file = folder->filePath(QStringLiteral("charges.isc"));
        prompts->saveAnswers << file;
        AppFixture::Trigger(*app, ID_FILE_SAVECHARGES);
        QVERIFY(QFile::exists(file));

        AppFixture::Trigger(*app, ID_SIMULATION_OMEGACURVE);
        COmegaCurveChart* chart = Run().Chart();
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->MarkedOptimum(), OptimalSorOmega());
        QCOMPARE(COmegaCurveChart::OptimumText(chart->MarkedOptimum()), QStringLiteral("Optimal \u03c9 = 1.939"));
        // Spread over frames: the first frame leaves most of the work.
        app->OnIdle();
        QVERIFY(Run().IsPending());
        int frames = 1;
        while (Run().IsPending() && frames < 100000) {
            app->OnIdle();
            ++frames;
        }
        QVERIFY(!Run().IsPending());
        QVERIFY2(frames > 10, qPrintable(QString::number(frames)));

        const CChargeSettings& s = *app->System().m_pSettings;
        const WallCharges w = s.Walls();
        const QStringList common{QStringLiteral("--tolerance"), QString::number(double(s.m_fTolerance), 'g', 9),
                                 QStringLiteral("--walls"),
                                 QStringLiteral("%1,%2,%3,%4").arg(w.top).arg(w.bottom).arg(w.left).arg(w.right)};
        const QMap<int, int> sor = SweepOmega(file, common);
        const QMap<int, int> redBlack = SweepOmega(file, common + QStringList{"--method", "red-black"});
        QVERIFY(sor.size() > 50);
        QVERIFY(redBlack.size() > 50);
        QCOMPARE(PointsOf(*chart, COmegaCurveChart::Sor), sor);
        QCOMPARE(PointsOf(*chart, COmegaCurveChart::RedBlack), redBlack);
        // The curve dips towards the optimum: its fewest steps lie above 1.8
        // and are well under those at 1.
        const auto fewest = std::min_element(sor.begin(), sor.end());
        QVERIFY2(fewest.key() > 180 && *fewest * 2 < sor.value(100),
                 qPrintable(QStringLiteral("%1 at %2, %3 at 1").arg(*fewest).arg(fewest.key()).arg(sor.value(100))));
    }

    // Closing the window gives the curve up: nothing more is pending.
    void closingTheWindowEndsTheRun() {
        AppFixture::Trigger(*app, ID_SIMULATION_OMEGACURVE);
        app->OnIdle();
        QVERIFY(Run().IsPending());
        Run().Chart()->close();
        AppFixture::FlushDeletes();
        QVERIFY(!Run().IsPending());
        app->OnIdle();
        QVERIFY(!Run().Chart());
    }
};

QTEST_MAIN(OmegaCurveTest)
#include "OmegaCurveTest.moc"
