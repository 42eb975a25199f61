// SPDX-License-Identifier: GPL-3.0-or-later
// Simulation > Survey Annealing...: seeded runs on a worker, the window
// responsive, the histogram holding exactly the runs' energies.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <numeric>

#include "core/model/BestKnownEnergies.h"
#include "core/model/ChargeSystem.h"
#include "core/model/SurveyHistogram.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/SurveyRun.h"
#include "desktop/dialogs/SurveyDialog.h"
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
    // The survey's dialog answered with OK: the runs, and a second cooling
    // factor where one is given; nullopt runs is a Cancel.
    void AnswerSurvey(std::optional<int> runs, std::optional<double> secondCooling = std::nullopt) {
        dialogTitles.clear();
        prompts->onModal = [this, runs, secondCooling](QDialog& dialog) {
            auto* survey = qobject_cast<CSurveyDialog*>(&dialog);
            QVERIFY(survey);
            dialogTitles << survey->windowTitle();
            if (!runs) {
                survey->reject();
                return;
            }
            survey->RunsBox()->setValue(*runs);
            if (secondCooling) {
                survey->CompareBox()->setChecked(true);
                QVERIFY(survey->SecondCoolingBox()->isEnabled());
                survey->SecondCoolingBox()->setValue(*secondCooling);
            }
            survey->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        };
    }
    QStringList dialogTitles;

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
        AnswerSurvey(12);
        AppFixture::Trigger(*app, ID_SIMULATION_SURVEY);
        QCOMPARE(dialogTitles, QStringList{QStringLiteral("Survey Annealing")});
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
        AnswerSurvey(5000);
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
        AnswerSurvey(std::nullopt);
        AppFixture::Trigger(*app, ID_SIMULATION_SURVEY);
        QVERIFY(!Survey().IsPending());
    }

    // Against a second cooling factor: the same seeds at each factor, two
    // histograms on one energy axis, each counting exactly its own runs'
    // energies, and the summary naming both factors.
    void twoCoolingFactorsSideBySide() {
        FiveElectronsBetweenBareWalls();
        const float first = app->System().m_pSettings->m_fCoolingFactor;
        AnswerSurvey(10, 0.5);
        AppFixture::Trigger(*app, ID_SIMULATION_SURVEY);
        QVERIFY(Survey().IsPending());
        QCOMPARE(Survey().Window()->Progress()->maximum(), 20);
        RunFramesToTheEnd();

        SurveySettings settings;
        settings.electrons = 5;
        settings.walls = {0.0f, 0.0f, 0.0f, 0.0f};
        settings.coolingFactor = first;
        const std::vector<SurveyRun> firstAlone = RunSurvey(settings, 10, 1);
        settings.coolingFactor = 0.5f;
        const std::vector<SurveyRun> secondAlone = RunSurvey(settings, 10, 1);
        const std::vector<SurveyRun>& runs = Survey().Runs();
        const std::vector<SurveyRun>& second = Survey().SecondRuns();
        QCOMPARE(int(runs.size()), 10);
        QCOMPARE(int(second.size()), 10);
        bool anyDiffers = false;
        for (std::size_t i = 0; i < 10; ++i) {
            QCOMPARE(runs[i].energy, firstAlone[i].energy);
            QCOMPARE(second[i].energy, secondAlone[i].energy);
            anyDiffers = anyDiffers || runs[i].energy != second[i].energy;
        }
        // The factor reaches the runs: a quench at 0.5 is not the same annealing.
        QVERIFY(anyDiffers);

        const SurveyPicture& picture = Survey().Window()->Histogram()->Picture();
        QCOMPARE(picture.secondCounts.size(), picture.counts.size());
        QCOMPARE(std::accumulate(picture.counts.begin(), picture.counts.end(), 0), 10);
        QCOMPARE(std::accumulate(picture.secondCounts.begin(), picture.secondCounts.end(), 0), 10);
        EnergyHistogram axis{picture.low, picture.width, std::vector<int>(picture.counts.size(), 0)};
        std::vector<int> firstCounts(picture.counts.size(), 0), secondCounts(picture.counts.size(), 0);
        for (const SurveyRun& run : runs) ++firstCounts[std::size_t(axis.BinOf(run.energy))];
        for (const SurveyRun& run : second) ++secondCounts[std::size_t(axis.BinOf(run.energy))];
        QCOMPARE(firstCounts, picture.counts);
        QCOMPARE(secondCounts, picture.secondCounts);
        // One axis for both: it spans every energy of the two surveys.
        double lowest = runs[0].energy, highest = runs[0].energy;
        for (const auto* survey : {&runs, &second})
            for (const SurveyRun& run : *survey) {
                lowest = std::min(lowest, run.energy);
                highest = std::max(highest, run.energy);
            }
        QCOMPARE(picture.low, lowest);
        QCOMPARE(picture.lowest, lowest);
        QVERIFY(std::abs(picture.low + picture.width * double(picture.counts.size()) - highest) <=
                1e-9 * std::abs(highest));
        QCOMPARE(picture.secondCooling, 0.5);
        QVERIFY(Survey().Window()->SummaryText().startsWith(QStringLiteral("Cooling 0.85: 10 runs: lowest ")));
        QVERIFY(Survey().Window()->SummaryText().contains(QStringLiteral("\nCooling 0.5: 10 runs: lowest ")));
        QVERIFY(app->RunLog().Records().last().run.contains(QStringLiteral("against 10 runs at 0.5")));
    }
};

QTEST_MAIN(SurveyTest)
#include "SurveyTest.moc"
