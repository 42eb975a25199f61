// SPDX-License-Identifier: GPL-3.0-or-later
// Export Data and Export Picture: what they write, and that a refused target
// leaves nothing behind and the program as it was.
#include <QDir>
#include <QSvgRenderer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>

#include "core/field/Grid.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

class ExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<QTemporaryDir> folder;

    CChargeSystem& System() { return app->System(); }
    void Activate(const QString& caption) {
        app->MainFrame()->MdiArea()->setActiveSubWindow(AppFixture::WindowTitled(*app, caption));
    }
    void RelaxAndField() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!System().m_bRelaxDone) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
    }
    static QList<QStringList> ReadCsv(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QList<QStringList> rows;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty()) rows << QString::fromLatin1(line).split(QLatin1Char(','));
        return rows;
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

    void dataOfEachWindow_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("potential") << "Potential Energy";
        QTest::newRow("field") << "Energy Field";
    }
    // Line y holds x = 0..201, each value the grid's float exactly.
    void dataOfEachWindow() {
        QFETCH(QString, caption);
        RelaxAndField();
        Activate(caption);
        const QString path = folder->filePath("grid.csv");
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        QCOMPARE(prompts->saveRequests.last().caption, QStringLiteral("Export Data"));
        const QList<QStringList> rows = ReadCsv(path);
        QCOMPARE(rows.size(), kFineSide);
        const float* grid = caption == QLatin1String("Energy Field") ? System().m_fieldGrid : System().m_fineGrid;
        for (int y = 0; y < kFineSide; ++y) {
            QCOMPARE(rows[y].size(), kFineSide);
            for (int x = 0; x < kFineSide; x += 5) QCOMPARE(rows[y][x].toFloat(), grid[x * kFineSide + y]);
        }
        QVERIFY(app->RecentFiles().isEmpty());
    }

    void dataOfTheChargesWindowIsThePositions() {
        Activate(QStringLiteral("Electron Charges"));
        const QString path = folder->filePath("positions.csv");
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        const QList<QStringList> rows = ReadCsv(path);
        QCOMPARE(rows.size(), System().GetElectronCount());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i][0].toFloat(), System().m_x[i]);
            QCOMPARE(rows[i][1].toFloat(), System().m_y[i]);
        }
    }

    // The PNG is the picture the window shows (with the caption under it), at
    // the zoom on screen unless another scale is chosen.
    void pictureIsWhatTheWindowShows() {
        RelaxAndField();
        AppFixture::Trigger(*app, ID_PALETTE_VIRIDIS);
        AppFixture::Trigger(*app, ID_VIEW_LEGEND);
        AppFixture::Trigger(*app, ID_VIEW_EQUIPOTENTIALS);
        AppFixture::Trigger(*app, ID_VIEW_ZOOM200);
        Activate(QStringLiteral("Potential Energy"));
        const QImage shown = g_pPotentialView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = folder->filePath("potential.png");
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QCOMPARE(prompts->integerCaptions, QStringList{QStringLiteral("Export Picture")});
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!saved.isNull());
        const int ratio = qRound(shown.devicePixelRatio());
        QCOMPARE(saved.width(), shown.width() / ratio);
        QVERIFY(saved.height() > shown.height() / ratio);  // the caption line below
        for (int y = 0; y < 404; y += 9)
            for (int x = 0; x < saved.width(); x += 7) QCOMPARE(saved.pixel(x, y), shown.pixel(x * ratio, y * ratio));
    }

    void pictureAtAChosenScaleAndAsSvg() {
        RelaxAndField();
        Activate(QStringLiteral("Energy Field"));
        const QString png = folder->filePath("field.png");
        prompts->saveAnswers << png;
        prompts->integerAnswers << 3;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QCOMPARE(QImage(png).width(), 3 * 202);
        const QString svg = folder->filePath("field.svg");
        prompts->saveAnswers << svg;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(qRound(renderer.viewBoxF().width()), 202);  // the map at the zoom on screen, 100%
        // Cancelling the scale writes nothing.
        prompts->saveAnswers << folder->filePath("cancelled.png");
        prompts->integerAnswers << std::nullopt;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QVERIFY(!QFile::exists(folder->filePath("cancelled.png")));
        QVERIFY(app->RecentFiles().isEmpty());
    }

    void pictureNeedsAPictureSuffix() {
        Activate(QStringLiteral("Electron Charges"));
        prompts->saveAnswers << folder->filePath("charges.jpg");
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QCOMPARE(prompts->messages.size(), 1);
        QVERIFY(prompts->messages.first().text.contains(QStringLiteral(".png or .svg")));
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A place no file can be made in: the box Save shows, nothing left there,
    // and the program's state as it was.
    void aRefusedTargetLeavesNothingBehind() {
        Activate(QStringLiteral("Electron Charges"));
        const float x0 = System().m_x[0];
        const QString path = folder->filePath("missing-folder/out.csv");
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        QCOMPARE(prompts->messages.size(), 1);
        QCOMPARE(prompts->messages.first().caption, QStringLiteral("Could Not Create"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(System().m_x[0], x0);
    }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
