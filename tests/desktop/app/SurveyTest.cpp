// SPDX-License-Identifier: GPL-3.0-or-later
// Simulation > Survey Annealing...: seeded runs on a worker, the window
// responsive, the histogram holding exactly the runs' energies.
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <numeric>

#include "core/model/BestKnownEnergies.h"
#include "core/model/ChargeSystem.h"
#include "core/model/SurveyHistogram.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/SurveyRun.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

class SurveyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;
    std::unique_ptr<ScriptedPrompts> prompts;

    CSurveyRun& Survey() { return app->RunOf<CSurveyRun>(); }
    // Frames of the driver until the survey ends, as the timer would give them.
    void RunFramesToTheEnd() {
        for (int frame = 0; frame < 20000 && Survey().IsPending(); ++frame) {
            app->OnIdle();
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
        QVERIFY(!Survey().IsPending());
    }
    void FiveElectronsBetweenBareWalls() {
        CChargeSettings& s = *app->System().m_pSettings;
        s.SetWallCharges(0.0f, 0.0f, 0.0f, 0.0f);
        s.SetElectronCount(5);
    }

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        prompts = std::make_unique<ScriptedPrompts>();
        app = AppFixture::Start();
        QVERIFY(app);
        Survey().SetThreads(3);
    }
    void cleanup() {
        app.reset();
        prompts.reset();
    }

    // The histogram counts every run once, in the bin of its energy, and the
    // runs are those of the same seeds on one thread.
    void theHistogramHoldsTheRunsEnergies() {
        FiveElectronsBetweenBareWalls();
        prompts->integerAnswers << 12;
        AppFixture::Trigger(*app, ID_SIMULATION_SURVEY);
        QCOMPARE(prompts->integerCaptions, QStringList{QStringLiteral("Survey Annealing")});
        QVERIFY(Survey().IsPending());
        QVERIFY(app->IsDriverRunning());
        RunFramesToTheEnd();

        const std::vector<SurveyRun>& runs = Survey().Runs();
        QCOMPARE(int(runs.size()), 12);
        SurveySettings settings;
        settings.electrons = 5;
        settings.walls = {0.0f, 0.0f, 0.0f, 0.0f};
        const std::vector<SurveyRun> alone = RunSurvey(settings, 12, 1);
        for (std::size_t i = 0; i < runs.size(); ++i) QCOMPARE(runs[i].energy, alone[i].energy);

        const SurveyPicture& picture = Survey().Window()->Histogram()->Picture();
        QCOMPARE(std::accumulate(picture.counts.begin(), picture.counts.end(), 0), 12);
        EnergyHistogram shown{picture.low, picture.width, std::vector<int>(picture.counts.size(), 0)};
        for (const SurveyRun& run : runs) ++shown.counts[std::size_t(shown.BinOf(run.energy))];
        QCOMPARE(shown.counts, picture.counts);
        const SurveySummary summary = Summarise(runs);
        QCOMPARE(picture.lowest, summary.lowest);
        QVERIFY(picture.bestKnown.has_value());
        QCOMPARE(*picture.bestKnown, FindBestKnown(settings.walls, 5)->energy);
        QVERIFY(Survey().Window()->SummaryText().startsWith(QStringLiteral("12 runs: lowest ")));
        QCOMPARE(Survey().Window()->Progress()->value(), 12);
        const RunRecord& row = app->RunLog().Records().last();
        QVERIFY(row.run.startsWith(QStringLiteral("survey, 12 runs")));
        QCOMPARE(row.ended, RunOutcome::Done);
    }

    // Stop in the window ends the survey at once with the runs finished so far.
    void stopEndsTheSurveyWithTheRunsSoFar() {
        prompts->integerAnswers << 5000;
        AppFixture::Trigger(*app, ID_SIMULATION_SURVEY);
        QVERIFY(Survey().IsPending());
        for (int frame = 0; frame < 5; ++frame) {
            app->OnIdle();
            QThread::msleep(5);
        }
        Survey().Window()->StopButton()->click();
        QVERIFY(!Survey().IsPending());
        QVERIFY(Survey().Runs().size() < 5000u);
        QCOMPARE(app->RunLog().Records().last().ended, RunOutcome::Stopped);
        // Cancel asks nothing more and starts nothing.
        prompts->integerAnswers << std::nullopt;
        AppFixture::Trigger(*app, ID_SIMULATION_SURVEY);
        QVERIFY(!Survey().IsPending());
    }
};

QTEST_MAIN(SurveyTest)
#include "SurveyTest.moc"
