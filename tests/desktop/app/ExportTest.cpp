// Export Data and Export Picture: what they write, and that a refused target
// leaves nothing behind and the program as it was.
#include <QDir>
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
