// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show: the potential window's error and residual maps, what they
// export, what the probe reads over them, and an error map with no exact
// solution to compare with.
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "core/display/LabColours.h"
#include "core/field/ExactSolution.h"
#include "core/field/Grid.h"
#include "core/field/Relaxation.h"
#include "core/field/StopRules.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

using MapPicture::Map;

class LabMapsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<QTemporaryDir> folder;

    CChargeSystem& System() { return app->System(); }

    // Animated relaxation for a few frames: a potential well short of converged.
    CPotentialView* RelaxPartway(int frames = 6) {
        System().m_pSettings->m_bAnimateRelaxation = 1;
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        for (int f = 0; f < frames; ++f) app->OnIdle();
        return g_pPotentialView;
    }
    void ActivatePotential() {
        app->MainFrame()->MdiArea()->setActiveSubWindow(
            AppFixture::WindowTitled(*app, QStringLiteral("Potential Energy")));
    }
    static int ShowItem(Map map) {
        return map == Map::Error      ? ID_VIEW_SHOWERROR
               : map == Map::Residual ? ID_VIEW_SHOWRESIDUAL
                                      : ID_VIEW_SHOWPOTENTIAL;
    }
    // Export Data of the potential window as it is shown now: rows of numbers.
    std::vector<std::vector<double>> ExportShown(const QString& name) {
        ActivatePotential();
        const QString path = folder->filePath(name);
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        QFile file(path);
        std::vector<std::vector<double>> rows;
        if (!file.open(QIODevice::ReadOnly)) return rows;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            std::vector<double> row;
            for (const QByteArray& cell : line.split(',')) row.push_back(cell.toDouble());
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // The source grid the relaxation iterates on, built afresh from the charges.
    std::vector<float> SourceOfCharges() {
        std::vector<float> source(kCoarseCells);
        BuildSourceGrid(System().m_x, System().m_y, System().GetElectronCount(), System().m_pSettings->Walls(),
                        source.data());
        return source;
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

    // Export Data of the error or residual map equals the definition applied
    // to the potential the same window exports: coarse cell (i, j) is fine
    // cell (2i, 2j) of the exported potential.
    void exportedMapsEqualTheirDefinitionsOfTheExportedPotential_data() {
        QTest::addColumn<int>("shown");
        QTest::newRow("error") << int(Map::Error);
        QTest::newRow("residual") << int(Map::Residual);
    }
    void exportedMapsEqualTheirDefinitionsOfTheExportedPotential() {
        QFETCH(int, shown);
        RelaxPartway();
        QVERIFY(!System().m_bRelaxDone);
        const auto potential = ExportShown(QStringLiteral("potential.csv"));
        QCOMPARE(int(potential.size()), kFineSide);
        AppFixture::Trigger(*app, ShowItem(Map(shown)));
        const auto lab = ExportShown(QStringLiteral("lab.csv"));
        QCOMPARE(int(lab.size()), kCoarseSide);

        std::vector<float> coarse(kCoarseCells);
        for (int i = 0; i < kCoarseSide; ++i)
            for (int j = 0; j < kCoarseSide; ++j)
                coarse[i * kCoarseSide + j] = static_cast<float>(potential[2 * j][2 * i]);
        const std::vector<float> source = SourceOfCharges();
        std::vector<double> expected(kCoarseCells);
        ExactSolutionCache cache;  // solved here, apart from the program's
        if (Map(shown) == Map::Error)
            ErrorGrid(coarse.data(), cache.Solve(source.data()), expected.data());
        else
            ResidualGrid(coarse.data(), source.data(), expected.data());
        double largest = 0.0;
        for (int j = 0; j < kCoarseSide; ++j) {
            QCOMPARE(int(lab[j].size()), kCoarseSide);
            for (int i = 0; i < kCoarseSide; ++i) {
                const double want = expected[i * kCoarseSide + j];
                largest = std::max(largest, std::fabs(want));
                QVERIFY2(
                    std::fabs(lab[j][i] - want) <= 1e-8 * std::fabs(want) + 1e-15,
                    qPrintable(QStringLiteral("cell %1,%2: %3 against %4").arg(i).arg(j).arg(lab[j][i]).arg(want)));
            }
        }
        // Partway the map has something to show.
        QVERIFY(largest > 1e-4);
    }

    // The map follows the relaxation frame by frame, and the error shrinks.
    void theErrorMapIsAnimatedWithTheRelaxation() {
        AppFixture::Trigger(*app, ID_VIEW_SHOWERROR);
        CPotentialView* view = RelaxPartway(2);
        QVERIFY(view);
        QCOMPARE(view->Shown(), Map::Error);
        const auto largestOf = [](const std::vector<double>& grid) {
            double largest = 0.0;
            for (const double e : grid) largest = std::max(largest, std::fabs(e));
            return largest;
        };
        QCOMPARE(int(view->Data().coarse.size()), kCoarseCells);
        const double early = largestOf(view->Data().coarse);
        const int pictures = view->PictureCount();
        for (int f = 0; f < 30 && !System().m_bRelaxDone; ++f) app->OnIdle();
        QVERIFY(view->PictureCount() > pictures);
        const double later = largestOf(view->Data().coarse);
        QVERIFY2(later < early, qPrintable(QStringLiteral("%1 then %2").arg(early).arg(later)));
    }

    // The probe over the error or residual map reads the coarse cell the map
    // draws there, from the grid as defined.
    void theProbeReadsTheShownValue_data() {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("word");
        QTest::newRow("error") << int(Map::Error) << "error";
        QTest::newRow("residual") << int(Map::Residual) << "residual";
    }
    void theProbeReadsTheShownValue() {
        QFETCH(int, shown);
        QFETCH(QString, word);
        CPotentialView* view = RelaxPartway();
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        AppFixture::Trigger(*app, ShowItem(Map(shown)));
        std::vector<double> grid(kCoarseCells);
        if (Map(shown) == Map::Error)
            ErrorGrid(System().m_coarseGrid, System().ExactSolutionOfCharges(), grid.data());
        else
            ResidualGrid(System().m_coarseGrid, System().m_sourceGrid, grid.data());
        // Over the cell where the map is largest: region (2i + 1, 2j + 1) lies
        // in fine cell (2i + 1, 2j + 1), drawn from coarse cell (i, j).
        int largest = 0;
        for (int p = 0; p < kCoarseCells; ++p)
            if (std::fabs(grid[p]) > std::fabs(grid[largest])) largest = p;
        const int i = largest / kCoarseSide, j = largest % kCoarseSide;
        QVERIFY(grid[largest] != 0.0);
        QTest::mouseMove(view, QPoint(2 * i + 1, 2 * j + 1));
        const QString expected = QStringLiteral("x %1.0, y %2.0: %3 %4")
                                     .arg(2 * i + 1)
                                     .arg(2 * j + 1)
                                     .arg(word)
                                     .arg(grid[largest], 0, 'g', 4);
        QVERIFY2(app->MainFrame()->MessageText().startsWith(expected),
                 qPrintable(app->MainFrame()->MessageText() + QStringLiteral(" / ") + expected));
    }

    // Export Picture draws the map shown, in its own colours: at 1 pixel a
    // cell, pixel (2i, 2j) is coarse cell (i, j) in the error's palette.
    void exportPictureDrawsTheErrorMap() {
        RelaxPartway();
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        AppFixture::Trigger(*app, ID_VIEW_SHOWERROR);
        ActivatePotential();
        const QString path = folder->filePath(QStringLiteral("error.png"));
        prompts->saveAnswers << path;
        prompts->integerAnswers << 1;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        const QImage picture(path);
        QVERIFY(!picture.isNull());
        std::vector<double> grid(kCoarseCells);
        ErrorGrid(System().m_coarseGrid, System().ExactSolutionOfCharges(), grid.data());
        double largest = 0.0;
        for (const double e : grid) largest = std::max(largest, std::fabs(e));
        for (const auto& [i, j] : {std::pair{30, 20}, std::pair{50, 50}, std::pair{80, 10}, std::pair{5, 95}}) {
            const Rgb c = ErrorColour(grid[i * kCoarseSide + j], largest);
            QCOMPARE(picture.pixel(2 * i, 2 * j), qRgb(c.red, c.green, c.blue));
        }
    }

    // The choice is a radio group of the map options: checked item, value in
    // data(), and a potential window opened later shows the same map.
    void theChoiceIsKeptByTheMapOptions() {
        AppFixture::Trigger(*app, ID_VIEW_SHOWRESIDUAL);
        QVERIFY(app->Action(ID_VIEW_SHOWRESIDUAL)->isChecked());
        QVERIFY(!app->Action(ID_VIEW_SHOWPOTENTIAL)->isChecked());
        QCOMPARE(app->Action(ID_VIEW_SHOWRESIDUAL)->data().toInt(), int(Map::Residual));
        CPotentialView* view = RelaxPartway(1);
        QCOMPARE(view->Shown(), Map::Residual);
        AppFixture::Trigger(*app, ID_VIEW_SHOWPOTENTIAL);
        QCOMPARE(view->Shown(), Map::Potential);
        QCOMPARE(view->Data().fine.size(), std::size_t(kFineCells));
    }

    // While annealing moves the charges the relaxation solves no exact
    // solution: the error map says so, the probe too, and Export Data
    // refuses rather than write a wrong grid.
    void withoutAnExactSolutionTheErrorMapSaysSo() {
        AppFixture::Trigger(*app, ID_VIEW_SHOWERROR);
        AppFixture::Trigger(*app, ID_SIMULATION_ANNEAL);
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        for (int f = 0; f < 4; ++f) app->OnIdle();
        CPotentialView* view = g_pPotentialView;
        QVERIFY(view);
        QVERIFY(view->Data().coarse.empty());
        const QImage picture = MapPicture::Render(view->Data(), view->PictureOptions());
        QCOMPARE(picture.pixel(3, 3), qRgb(230, 230, 230));
        ActivatePotential();
        QTest::mouseMove(view, QPoint(61, 41));
        QVERIFY2(app->MainFrame()->MessageText().contains(QStringLiteral("no exact solution")),
                 qPrintable(app->MainFrame()->MessageText()));
        AppFixture::Trigger(*app, ID_SIMULATION_STOP);
        const int before = int(prompts->messages.size());
        ActivatePotential();
        prompts->saveAnswers << folder->filePath(QStringLiteral("none.csv"));
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        QCOMPARE(int(prompts->messages.size()), before + 1);
        QVERIFY(prompts->messages.last().text.contains(QStringLiteral("No exact solution")));
        QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("none.csv"))));
    }
};

QTEST_MAIN(LabMapsTest)
#include "LabMapsTest.moc"
