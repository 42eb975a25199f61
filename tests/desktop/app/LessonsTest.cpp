// SPDX-License-Identifier: GPL-3.0-or-later
// The Lessons menu: every built-in lesson reads, sets the stage it names, and
// leaves the program in the state its text describes when its steps are
// followed as a student follows them.
#include <QDockWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/model/BestKnownEnergies.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/Lessons.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/LessonPanel.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/AppFixture.h"

namespace {

using AppFixture::Trigger;

// The lessons' files in menu order; each test names the one it follows.
constexpr int kConductor = 0, kChargedWalls = 1, kAnnealing = 2, kConverged = 3, kField = 4, kDrag = 5;

void RunUntilIdle(CChargeApp& app) {
    while (app.IsWorkPending()) app.OnIdle();
}

// F5 until it settles, then Restore Minimum and Polish, as the steps say.
void AnnealRestorePolish(CChargeApp& app) {
    Trigger(app, ID_SIMULATION_ANNEAL);
    RunUntilIdle(app);
    Trigger(app, ID_SIMULATION_RESTOREMINIMUM);
    Trigger(app, ID_SIMULATION_POLISH);
    RunUntilIdle(app);
}

// Settings OK with changed values: the record, then new charges.
void SettingsOk(CChargeApp& app, const std::function<void(CChargeSettings&)>& change) {
    change(*app.System().m_pSettings);
    app.System().GenerateCharges();
    app.ChargesChanged();
}

bool OnWall(float x, float y) { return x <= 1.5f || x >= 200.5f || y <= 1.5f || y >= 200.5f; }
bool AtCentre(float x, float y) { return std::hypot(x - 101.0f, y - 101.0f) < 2.0f; }

int CountOnWalls(const float* x, const float* y, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += OnWall(x[i], y[i]) ? 1 : 0;
    return count;
}
int CountAtCentre(const float* x, const float* y, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += AtCentre(x[i], y[i]) ? 1 : 0;
    return count;
}

BestKnownStanding Standing(const CChargeSystem& system) {
    return CompareWithBestKnown(system.m_x, system.m_y, system.GetElectronCount(), system.m_pSettings->Walls())
        .standing;
}

}  // namespace

class LessonsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
    }
    void cleanup() { m_app.reset(); }

    // Each file reads through the configuration reader and is a lesson: a
    // title, two to five paragraphs and suggested steps; the menu lists them
    // all under their titles.
    void everyLessonReadsAndIsListed() {
        const QStringList files = BuiltInLessonFiles();
        QVERIFY(files.size() >= 6);
        QVERIFY2(m_app->LessonBoard().Problems().isEmpty(), qPrintable(m_app->LessonBoard().Problems().join('\n')));
        QCOMPARE(int(m_app->LessonBoard().Lessons().size()), files.size());
        for (int i = 0; i < files.size(); ++i) {
            Lesson lesson;
            QString message;
            QVERIFY2(ReadLesson(files[i], lesson, message), qPrintable(message));
            QVERIFY(!lesson.Title().isEmpty());
            QStringList prose, steps;
            for (const QString& paragraph : lesson.Paragraphs())
                (CLessonPanel::IsStep(paragraph) ? steps : prose) << paragraph;
            QVERIFY2(prose.size() >= 2 && prose.size() <= 5, qPrintable(files[i]));
            QVERIFY2(!steps.isEmpty(), qPrintable(files[i]));
            QAction* item = m_app->Action(ID_LESSON_FIRST + i);
            QVERIFY(item);
            QCOMPARE(item->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(lesson.Title()));
        }
    }

    // A typo in a lesson is caught with the reader's message: its line and
    // what was expected.
    void aMalformedLessonIsRefusedWithItsLine() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("typo.isc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1 \n101.0 101.0\n# settings\ntitle A lesson\ncooling fast\n");
        file.close();
        Lesson lesson;
        QString message;
        QVERIFY(!ReadLesson(path, lesson, message));
        QVERIFY2(message.contains(QStringLiteral("typo.isc")) && message.contains(QStringLiteral("line 5")),
                 qPrintable(message));
    }

    void choosingALessonSetsTheStage_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("walls");
        QTest::addColumn<int>("electrons");
        QTest::addColumn<float>("cooling");
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<bool>("potential");
        QTest::addColumn<bool>("field");
        QTest::addColumn<bool>("plot");
        QTest::newRow("conductor") << int(kConductor) << 0.0f << 13 << 0.85f << true << false << false << false;
        QTest::newRow("charged walls") << int(kChargedWalls) << 10.0f << 9 << 0.85f << false << false << false << false;
        QTest::newRow("annealing") << int(kAnnealing) << 0.0f << 12 << 0.5f << true << false << false << false;
        QTest::newRow("converged") << int(kConverged) << 10.0f << 9 << 0.85f << false << true << false << true;
        QTest::newRow("field") << int(kField) << 10.0f << 9 << 0.85f << false << true << true << false;
        QTest::newRow("drag") << int(kDrag) << 0.0f << 5 << 0.85f << false << true << false << false;
    }

    // Walls, count, values, positions, windows and the panel, from a
    // program whose stage differs in all of them.
    void choosingALessonSetsTheStage() {
        QFETCH(int, index);
        QFETCH(float, walls);
        QFETCH(int, electrons);
        QFETCH(float, cooling);
        QFETCH(bool, seeded);
        QFETCH(bool, potential);
        QFETCH(bool, field);
        QFETCH(bool, plot);
        CChargeSystem& system = m_app->System();
        system.m_pSettings->SetWallCharges(3, 4, 5, 6);
        system.m_pSettings->SetAnnealing(0.7f, 20, 5);
        system.m_pSettings->SetElectronCount(40);
        system.GenerateCharges();

        const Lesson& lesson = m_app->LessonBoard().Lessons().at(std::size_t(index));
        Trigger(*m_app, ID_LESSON_FIRST + index);
        const CChargeSettings& s = *system.m_pSettings;
        QCOMPARE(s.Walls().top, walls);
        QCOMPARE(s.Walls().right, walls);
        QCOMPARE(system.GetElectronCount(), electrons);
        QCOMPARE(s.m_fCoolingFactor, cooling);
        QCOMPARE(s.m_nTrialsPerTemp, FileNewValues::kTrialsPerTemp);
        const int n = electrons;
        if (seeded) {
            // The same charges every time the lesson is chosen.
            const std::vector<float> first(system.m_x, system.m_x + n);
            Trigger(*m_app, ID_FILE_NEW);
            Trigger(*m_app, ID_LESSON_FIRST + index);
            QVERIFY(std::equal(first.begin(), first.end(), system.m_x));
        } else {
            QVERIFY(std::equal(system.m_x, system.m_x + n, lesson.positions.x));
            QVERIFY(std::equal(system.m_y, system.m_y + n, lesson.positions.y));
        }
        QCOMPARE(AppFixture::WindowTitled(*m_app, QStringLiteral("Electron Charges")) != nullptr, true);
        QCOMPARE(m_app->LookUpPotentialView() != nullptr, potential);
        QCOMPARE(g_pFieldView != nullptr, field);
        QCOMPARE(m_app->MainFrame()->ConvergenceDock()->isVisible(), plot);
        QCOMPARE(m_app->Action(ID_VIEW_CONVERGENCE)->isChecked(), plot);
        if (potential) QVERIFY(m_app->m_bRelaxing());

        CLessonBoard& board = m_app->LessonBoard();
        QVERIFY(board.Dock()->isVisible());
        QCOMPARE(board.Dock()->windowTitle(), QStringLiteral("Lesson"));
        QCOMPARE(board.Panel()->Title(), lesson.Title());
        QVERIFY(board.Panel()->toPlainText().contains(CLessonPanel::StepText(lesson.Paragraphs().last())));
    }

    // Undo puts back the stage before the lesson: values, count, positions.
    void choosingALessonIsOneStepToUndo() {
        CChargeSystem& system = m_app->System();
        const CChargeSettings before = *system.m_pSettings;
        const std::vector<float> x(system.m_x, system.m_x + MAX_ELECTRONS), y(system.m_y, system.m_y + MAX_ELECTRONS);
        Trigger(*m_app, ID_LESSON_FIRST + kAnnealing);
        QCOMPARE(system.GetElectronCount(), 12);
        QCOMPARE(m_app->Action(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Choose Lesson\tCtrl+Z"));
        Trigger(*m_app, ID_EDIT_UNDO);
        QCOMPARE(StageOfSettings(*system.m_pSettings), StageOfSettings(before));
        QCOMPARE(system.GetElectronCount(), before.m_nElectrons);
        QVERIFY(std::equal(x.begin(), x.end(), system.m_x));
        QVERIFY(std::equal(y.begin(), y.end(), system.m_y));
    }

    // Thirteen electrons on an uncharged conductor: twelve on the walls,
    // one in the centre, the best known; and the lowest known arrangements
    // the text names for 4, 5 and 12.
    void conductorLessonPutsTheChargeOnTheWalls() {
        Trigger(*m_app, ID_LESSON_FIRST + kConductor);
        AnnealRestorePolish(*m_app);
        const CChargeSystem& system = m_app->System();
        QCOMPARE(Standing(system), BestKnownStanding::Equal);
        QVERIFY(m_app->MainFrame()->ResultText().endsWith(QStringLiteral("the best known")));
        QCOMPARE(CountOnWalls(system.m_x, system.m_y, 13), 12);
        QCOMPARE(CountAtCentre(system.m_x, system.m_y, 13), 1);

        struct Minimum {
            int electrons, onWalls, atCentre;
        };
        for (const Minimum m : {Minimum{4, 4, 0}, Minimum{5, 4, 1}, Minimum{12, 12, 0}, Minimum{13, 12, 1}}) {
            const BestKnownEntry* entry = FindBestKnown(WallCharges{0, 0, 0, 0}, m.electrons);
            QVERIFY(entry);
            std::vector<float> x, y;
            for (int i = 0; i < m.electrons; ++i) {
                x.push_back(float(entry->xy[2 * i]));
                y.push_back(float(entry->xy[2 * i + 1]));
            }
            QCOMPARE(CountOnWalls(x.data(), y.data(), m.electrons), m.onWalls);
            QCOMPARE(CountAtCentre(x.data(), y.data(), m.electrons), m.atCentre);
        }
    }

    // Polish takes the nine off the walls of 10; annealing new charges finds
    // three rows of three, about fifty units in; walls of 0 send them back out.
    void chargedWallsLessonPushesTheElectronsInward() {
        Trigger(*m_app, ID_LESSON_FIRST + kChargedWalls);
        CChargeSystem& system = m_app->System();
        QCOMPARE(CountOnWalls(system.m_x, system.m_y, 9), 9);
        Trigger(*m_app, ID_SIMULATION_POLISH);
        RunUntilIdle(*m_app);
        QCOMPARE(CountOnWalls(system.m_x, system.m_y, 9), 0);
        QCOMPARE(Standing(system), BestKnownStanding::Above);
        QVERIFY(m_app->MainFrame()->ResultText().endsWith(QStringLiteral("above the best known")));

        Trigger(*m_app, ID_SIMULATION_GENERATE);
        AnnealRestorePolish(*m_app);
        QCOMPARE(Standing(system), BestKnownStanding::Equal);
        QCOMPARE(CountAtCentre(system.m_x, system.m_y, 9), 1);
        for (int i = 0; i < 9; ++i) {
            const float fromWall =
                std::min({system.m_x[i] - 1, 201 - system.m_x[i], system.m_y[i] - 1, 201 - system.m_y[i]});
            QVERIFY2(fromWall > 45.0f && fromWall < 105.0f, qPrintable(QString::number(fromWall)));
        }

        SettingsOk(*m_app, [](CChargeSettings& s) { s.SetWallCharges(0, 0, 0, 0); });
        AnnealRestorePolish(*m_app);
        QVERIFY(CountOnWalls(system.m_x, system.m_y, 9) >= 8);
    }

    // Fast cooling ends 0.522 above the best known with one electron off a
    // wall, and Restore Minimum's prompt says how far; slow cooling finds it.
    void annealingLessonMissesTheLowestWhenCooledFast() {
        Trigger(*m_app, ID_LESSON_FIRST + kAnnealing);
        Trigger(*m_app, ID_SIMULATION_ANNEAL);
        RunUntilIdle(*m_app);
        QVERIFY(
            m_app->Action(ID_SIMULATION_RESTOREMINIMUM)->statusTip().endsWith(QStringLiteral("above the best known")));
        Trigger(*m_app, ID_SIMULATION_RESTOREMINIMUM);
        Trigger(*m_app, ID_SIMULATION_POLISH);
        RunUntilIdle(*m_app);
        CChargeSystem& system = m_app->System();
        QVERIFY2(m_app->MainFrame()->ResultText().endsWith(QStringLiteral(", 0.522388 above the best known")),
                 qPrintable(m_app->MainFrame()->ResultText()));
        QCOMPARE(CountOnWalls(system.m_x, system.m_y, 12), 11);

        SettingsOk(*m_app, [](CChargeSettings& s) { s.SetAnnealing(0.95f, s.m_nTrialsPerTemp, s.m_nTempStepRatio); });
        AnnealRestorePolish(*m_app);
        QCOMPARE(Standing(system), BestKnownStanding::Equal);
        QCOMPARE(CountOnWalls(system.m_x, system.m_y, 12), 12);
        // The Notebook holds both runs with their standing.
        const QList<RunRecord>& rows = m_app->RunLog().Records();
        QVERIFY(rows.size() >= 4);
        QCOMPARE(rows.last().bestKnown, QStringLiteral("the best known"));
    }

    // At the default tolerance a converged relaxation is still far from the
    // exact solution: near 0.5 at the worst cell, and the same for every method.
    void convergedLessonShowsTheErrorLeft() {
        Trigger(*m_app, ID_LESSON_FIRST + kConverged);
        RunUntilIdle(*m_app);
        const auto largestError = [this] {
            const RunRecord& last = m_app->RunLog().Records().last();
            return last.largestError.value_or(0.0);
        };
        QVERIFY(
            m_app->MainFrame()->ResultText().contains(QStringLiteral("largest error 0.48 against the exact solution")));
        for (const int method : {1, 2}) {
            SettingsOk(*m_app, [method](CChargeSettings& s) {
                s.SetRelaxation(method, s.m_nFinishupIterations, s.m_fTolerance);
            });
            Trigger(*m_app, ID_SIMULATION_POTENTIAL);
            RunUntilIdle(*m_app);
            QCOMPARE(m_app->RunLog().Records().last().ended, RunOutcome::Converged);
            QVERIFY2(largestError() > 100 * 0.0005, qPrintable(QString::number(largestError())));
        }
        const double before = largestError();
        const int stepsBefore = m_app->RunLog().Records().last().steps;
        SettingsOk(*m_app, [](CChargeSettings& s) { s.SetRelaxation(s.m_nMethod, s.m_nFinishupIterations, 0.00005f); });
        Trigger(*m_app, ID_SIMULATION_POTENTIAL);
        RunUntilIdle(*m_app);
        QVERIFY(largestError() < before / 3);
        QVERIFY(m_app->RunLog().Records().last().steps > 2 * stepsBefore);
    }

    // The field is strongest beside the outer electrons and nearly zero in
    // the corners of the walls and between neighbouring electrons.
    void fieldLessonShowsWhereTheFieldIsStrong() {
        Trigger(*m_app, ID_LESSON_FIRST + kField);
        RunUntilIdle(*m_app);
        QVERIFY(m_app->Action(ID_SIMULATION_FIELD)->isEnabled());
        Trigger(*m_app, ID_SIMULATION_FIELD);
        const CChargeSystem& system = m_app->System();
        const float* field = system.m_fieldGrid;
        const auto at = [field](int x, int y) { return field[y * kFineSide + x]; };
        int strongest = 0;
        for (int cell = 1; cell < kFineCells; ++cell)
            if (field[cell] > field[strongest]) strongest = cell;
        const float sx = float(strongest % kFineSide), sy = float(strongest / kFineSide);
        // Beside one of the four corner electrons, on its side toward the square's corner.
        bool besideCornerElectron = false;
        for (int i = 0; i < 9; ++i) {
            const float x = system.m_x[i], y = system.m_y[i];
            const bool corner = std::fabs(x - 101) > 40 && std::fabs(y - 101) > 40;
            const bool outward = (sx - 101) * (x - 101) > 0 && std::fabs(sx - 101) >= std::fabs(x - 101) - 1;
            if (corner && outward && std::hypot(sx - x, sy - y) < 7) besideCornerElectron = true;
        }
        QVERIFY2(besideCornerElectron, qPrintable(QStringLiteral("%1 %2 %3").arg(sx).arg(sy).arg(field[strongest])));
        const float top = field[strongest];
        for (const auto& [x, y] : {std::pair{3, 3}, std::pair{198, 3}, std::pair{3, 198}, std::pair{198, 198}})
            QVERIFY(at(x, y) < 0.01f * top);
        // Between the centre electron and its neighbour to the left.
        QVERIFY(at(77, 101) < 0.05f * top);
    }

    // Dragging the centre electron toward a corner raises the energy, the
    // readout and the exact potential follow it; Polish brings it back to the
    // centre and the best known; Undo puts a drag back.
    void dragLessonReturnsToTheCentreOnPolish() {
        Trigger(*m_app, ID_LESSON_FIRST + kDrag);
        RunUntilIdle(*m_app);
        CChargeSystem& system = m_app->System();
        QCOMPARE(Standing(system), BestKnownStanding::Equal);
        const int centre =
            int(std::find_if(system.m_x, system.m_x + 5, [](float x) { return x > 50 && x < 150; }) - system.m_x);
        CElectronChargesView* view = m_app->LookUpChargesView();
        QVERIFY(view);
        const QPoint press = view->PointOfElectron(centre).toPoint();
        QTest::mousePress(view, Qt::LeftButton, {}, press);
        double last = EnergyInDouble(system.m_x, system.m_y, 5, system.m_pSettings->Walls());
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(view, press - QPoint(8 * step, 8 * step));
            const double now = EnergyInDouble(system.m_x, system.m_y, 5, system.m_pSettings->Walls());
            QVERIFY(now > last);
            last = now;
            QVERIFY(m_app->MainFrame()->MessageText().startsWith(QStringLiteral("Electron %1 at (").arg(centre + 1)));
            QVERIFY(m_app->LookUpPotentialView()->IsExact());
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, press - QPoint(48, 48));
        QVERIFY(system.m_x[centre] < 90.0f && system.m_y[centre] < 90.0f);
        QVERIFY(m_app->LookUpPotentialView()->IsExact());

        Trigger(*m_app, ID_SIMULATION_POLISH);
        RunUntilIdle(*m_app);
        QCOMPARE(Standing(system), BestKnownStanding::Equal);
        QVERIFY(AtCentre(system.m_x[centre], system.m_y[centre]));
        QVERIFY(m_app->MainFrame()->ResultText().endsWith(QStringLiteral(", the best known")));

        const std::vector<float> x(system.m_x, system.m_x + 5), y(system.m_y, system.m_y + 5);
        const QPoint again = view->PointOfElectron(centre).toPoint();
        QTest::mousePress(view, Qt::LeftButton, {}, again);
        QTest::mouseMove(view, again + QPoint(30, 10));
        QTest::mouseRelease(view, Qt::LeftButton, {}, again + QPoint(30, 10));
        QVERIFY(system.m_x[centre] != x[std::size_t(centre)]);
        Trigger(*m_app, ID_EDIT_UNDO);
        QVERIFY(std::equal(x.begin(), x.end(), system.m_x));
        QVERIFY(std::equal(y.begin(), y.end(), system.m_y));
    }

private:
    std::unique_ptr<CChargeApp> m_app;
};

QTEST_MAIN(LessonsTest)
#include "LessonsTest.moc"
