// SPDX-License-Identifier: GPL-3.0-or-later
// Export Data and Export Picture: what they write, and that a refused target
// leaves nothing behind and the program as it was.
#include <QDir>
#include <QSvgRenderer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "core/field/Grid.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Globals.h"
#include "desktop/app/MainFrame.h"
#include "desktop/views/FieldView.h"
#include "desktop/views/PotentialView.h"
#include "render/MapPicture.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

// Runs both export commands with scripted answers in place of the dialogs, then reads the files
// back and compares them with the grids, the charge positions or a grab of the window. A test
// queues its answers before it triggers the command, and the window active at that moment decides
// what is exported, so Activate has to come first. The files go to a temporary folder made anew
// for each test function, which lets a refusal be checked by listing the folder.
class ExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeApp> app;
    // Made before the program and released after it, so that a question asked while the program
    // starts or closes also meets the script.
    std::unique_ptr<ScriptedPrompts> prompts;
    // The folder and its files are removed with the object. cleanup leaves it alone, so it lives
    // until the next init replaces it or the test object goes.
    std::unique_ptr<QTemporaryDir> folder;

    CChargeSystem& System() { return app->System(); }
    // The window must be open already: for an unknown caption WindowTitled gives null, which
    // leaves no window active.
    void Activate(const QString& caption) {
        app->MainFrame()->MdiArea()->setActiveSubWindow(AppFixture::WindowTitled(*app, caption));
    }
    // The order matters, as the field command is disabled until the potential has converged. Both
    // map windows are open afterwards, so a test still has to activate the one it wants.
    void RelaxAndField() {
        AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
        while (!System().m_bRelaxDone) app->OnIdle();
        AppFixture::Trigger(*app, ID_SIMULATION_FIELD);
    }
    // A file that cannot be opened gives no rows, which the callers' row counts then report. Empty
    // lines are dropped, so a newline at the end of the file adds no row.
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
        // An export is not a configuration to open again, so it must stay out of the recent files.
        QVERIFY(app->RecentFiles().isEmpty());
    }

    void dataOfTheChargesWindowIsThePositions() {
        Activate(QStringLiteral("Electron Charges"));
        const QString path = folder->filePath("positions.csv");
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        const QList<QStringList> rows = ReadCsv(path);
        // One line for each electron, in the order of the arrays, with x in the first column and y
        // in the second.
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
        // These settings change the look of the map, so the comparison fails if the export ignores
        // the palette, the legend, the lines or the zoom.
        AppFixture::Trigger(*app, ID_PALETTE_VIRIDIS);
        AppFixture::Trigger(*app, ID_VIEW_LEGEND);
        AppFixture::Trigger(*app, ID_VIEW_EQUIPOTENTIALS);
        AppFixture::Trigger(*app, ID_VIEW_ZOOM200);
        Activate(QStringLiteral("Potential Energy"));
        // Both pictures are brought to the same pixel format, so that equal colours compare equal
        // whatever format the grab or the file had.
        const QImage shown = g_pPotentialView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = folder->filePath("potential.png");
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        // The scale is asked for once. No answer is queued for it, so the zoom on screen is
        // expected to stand.
        QCOMPARE(prompts->integerCaptions, QStringList{QStringLiteral("Export Picture")});
        QCOMPARE(prompts->integerLabels, QStringList{QStringLiteral("Pixels per grid cell (1 to 8):")});
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!saved.isNull());
        // The grab is in device pixels and the export is not: at a ratio of 2, pixel (7, 9) of the
        // file is pixel (14, 18) of the grab.
        const int ratio = qRound(shown.devicePixelRatio());
        QCOMPARE(saved.width(), shown.width() / ratio);
        QVERIFY(saved.height() > shown.height() / ratio);  // the caption line below
        // The map is 2 * 202 = 404 pixels high at 200%. The loop ends there because the caption
        // line below it is not in the window. The width runs to the end, so whatever stands beside
        // the map is compared too.
        for (int y = 0; y < 404; y += 9)
            for (int x = 0; x < saved.width(); x += 7) QCOMPARE(saved.pixel(x, y), shown.pixel(x * ratio, y * ratio));
    }

    // A map of an earlier arrangement is exported as the window shows it:
    // the picture under its band, captioned with the arrangement and run it
    // was computed from, and its grid, the one drawn, under a first line
    // that says it is of an earlier arrangement.
    void aStaleMapIsExportedAsStale_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("potential") << "Potential Energy";
        QTest::newRow("field") << "Energy Field";
    }
    void aStaleMapIsExportedAsStale() {
        QFETCH(QString, caption);
        const bool field = caption == QLatin1String("Energy Field");
        RelaxAndField();
        Activate(caption);
        // The cast gives both branches a common type; without it the two unrelated view pointers
        // could not stand in one conditional.
        CMapView* view = field ? static_cast<CMapView*>(g_pFieldView) : g_pPotentialView;
        const float* source = field ? System().m_fieldGrid : System().m_fineGrid;
        // A copy, because the program goes on working with its own arrays before the comparison:
        // the field case below relaxes the new charges into the potential grid.
        const std::vector<float> grid(source, source + kFineCells);
        // Taken while the map is still up to date; this is the caption the stale picture must
        // carry later.
        const QString computedFor = app->MapCaption();

        System().m_pSettings->SetElectronCount(System().GetElectronCount() + 4);  // as the Settings dialog does
        AppFixture::Trigger(*app, ID_SIMULATION_GENERATE);
        if (field) {  // the new charges' potential computed, not their field
            // This leaves a fresh potential beside an old field, so staleness has to be judged for
            // each map by itself.
            AppFixture::Trigger(*app, ID_SIMULATION_POTENTIAL);
            while (!System().m_bRelaxDone) app->OnIdle();
        }
        // The commands in between may have made another window the active one.
        Activate(caption);
        QVERIFY(view->IsStale());
        // Without this difference the check of the description further down could not tell the old
        // caption from the new one.
        QVERIFY(app->MapCaption() != computedFor);

        const QString csv = folder->filePath("stale.csv");
        prompts->saveAnswers << csv;
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The notice and 202 grid lines need at least 203 lines.
        QVERIFY(lines.size() > kFineSide);
        QVERIFY2(lines[0].startsWith("# ") && lines[0].contains("earlier arrangement"), lines[0].constData());
        for (int y = 0; y < kFineSide; y += 3) {
            const QList<QByteArray> row = lines[y + 1].split(',');
            QCOMPARE(row.size(), kFineSide);
            for (int x = 0; x < kFineSide; x += 5) QCOMPARE(row[x].toFloat(), grid[x * kFineSide + y]);
        }

        const QString svg = folder->filePath("stale.svg");
        prompts->saveAnswers << svg;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svgFile);
        QString description;
        // Walks the SVG as plain XML and keeps the text of its desc element, where the caption can
        // be read without rendering the picture.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("desc"))
                description = xml.readElementText();
        QCOMPARE(description, computedFor);

        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString png = folder->filePath("stale.png");
        prompts->saveAnswers << png;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);
        // The same picture without the notice, rendered as a reference: its top shows how bright
        // the map is where no band covers it.
        MapPicture::Options bare = view->PictureOptions();
        bare.staleNotice.clear();
        const QImage unbanded = MapPicture::Render(view->Data(), bare);
        const int ratio = qRound(shown.devicePixelRatio());
        int darker = 0;
        for (int x = 0; x < kFineSide; ++x) {
            for (int y = 0; y < kFineSide; y += 11) QCOMPARE(saved.pixel(x, y), shown.pixel(x * ratio, y * ratio));
            // The comparison adds 1 for each column whose pixel in row 4 is darker than in the
            // reference.
            darker += qGray(saved.pixel(x, 4)) < qGray(unbanded.pixel(x, 4));
        }
        // More than 101 of the 202 columns must be darker. Not all are asked for, since the
        // notice's lettering or pixels that are dark already need not get darker.
        QVERIFY2(darker > kFineSide / 2, "the band darkens the top of the exported map");
    }

    void pictureAtAChosenScaleAndAsSvg() {
        RelaxAndField();
        Activate(QStringLiteral("Energy Field"));
        const QString png = folder->filePath("field.png");
        prompts->saveAnswers << png;
        prompts->integerAnswers << 3;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        // Three pixels per grid cell over 202 cells make 606, although the window itself is shown
        // at 100%.
        QCOMPARE(QImage(png).width(), 3 * 202);
        const QString svg = folder->filePath("field.svg");
        prompts->saveAnswers << svg;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(qRound(renderer.viewBoxF().width()), 202);  // the map at the zoom on screen, 100%
        // Cancelling the scale writes nothing.
        prompts->saveAnswers << folder->filePath("cancelled.png");
        // The empty optional stands for Cancel in the scale dialog. The file name was already
        // given by then, so the target must not be created before the scale is settled.
        prompts->integerAnswers << std::nullopt;
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        QVERIFY(!QFile::exists(folder->filePath("cancelled.png")));
        QVERIFY(app->RecentFiles().isEmpty());
    }

    void pictureNeedsAPictureSuffix() {
        Activate(QStringLiteral("Electron Charges"));
        prompts->saveAnswers << folder->filePath("charges.jpg");
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        // One message and an empty folder: the suffix is refused instead of a PNG being written
        // under a name that says otherwise.
        QCOMPARE(prompts->messages.size(), 1);
        QVERIFY(prompts->messages.first().text.contains(QStringLiteral(".png or .svg")));
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A place no file can be made in: a box that says what was not exported,
    // where and why; nothing left there, and the program's state as it was.
    void aRefusedTargetLeavesNothingBehind() {
        Activate(QStringLiteral("Electron Charges"));
        const float x0 = System().m_x[0];
        // The folder does not exist, so no file can be made there. The name also holds an escape
        // character, to see how the message shows it.
        const QString path = folder->filePath("missing-folder/out\x1b[2J.csv");
        prompts->saveAnswers << path;
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        QCOMPARE(prompts->messages.size(), 1);
        const ScriptedPrompts::Message& box = prompts->messages.first();
        QCOMPARE(box.caption, QStringLiteral("Export Data"));
        // Here the backslash is doubled, so the expected text has the four visible characters \x1b
        // in place of the single control character.
        const QString quoted = QStringLiteral("\"%1\"").arg(folder->filePath("missing-folder/out\\x1b[2J.csv"));
        QVERIFY2(box.text.startsWith(QStringLiteral("Could not export the data to ") + quoted + QStringLiteral(": ")),
                 qPrintable(box.text));
        QVERIFY(!box.text.contains(QChar(0x1b)));
        // More than eight characters must follow the quoted path, so the colon and space alone
        // would not pass for a reason.
        QVERIFY(box.text.size() > box.text.indexOf(quoted) + quoted.size() + 8);  // the reason follows
        // The missing folder must not have been created along the way either.
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(System().m_x[0], x0);
    }

    // Both exports have the file dialog ask before an existing file is
    // replaced; Save keeps replacing without a question.
    void exportsAskBeforeReplacingAFile() {
        Activate(QStringLiteral("Electron Charges"));
        prompts->saveAnswers << QString() << QString() << QString();  // each dialog cancelled
        AppFixture::Trigger(*app, ID_FILE_EXPORTDATA);
        AppFixture::Trigger(*app, ID_FILE_EXPORTPICTURE);
        AppFixture::Trigger(*app, ID_FILE_SAVECHARGES);
        // The script records a request even when its dialog is cancelled, in the order of the
        // commands: data, picture, save.
        QCOMPARE(prompts->saveRequests.size(), 3);
        QVERIFY(prompts->saveRequests[0].confirmOverwrite);
        QVERIFY(prompts->saveRequests[1].confirmOverwrite);
        QVERIFY(!prompts->saveRequests[2].confirmOverwrite);
    }

    // The configuration file last opened or saved is never replaced by an
    // export, whatever name leads to it; another file still may be.
    void anExportNeverReplacesTheConfigurationFile_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("opened");  // else saved
        QTest::addColumn<QString>("spelling");
        // The rows differ in how the program came to know the file and in the path that leads back
        // to it: its own name, a link, or a way through a subfolder.
        QTest::newRow("data over the file opened") << int(ID_FILE_EXPORTDATA) << true << "open.isc";
        QTest::newRow("data over the file saved") << int(ID_FILE_EXPORTDATA) << false << "open.isc";
        QTest::newRow("data through a link") << int(ID_FILE_EXPORTDATA) << true << "link.csv";
        QTest::newRow("data through a detour") << int(ID_FILE_EXPORTDATA) << false << "sub/../open.isc";
        QTest::newRow("picture through a link") << int(ID_FILE_EXPORTPICTURE) << true << "link.png";
    }
    void anExportNeverReplacesTheConfigurationFile() {
        QFETCH(int, command);
        QFETCH(bool, opened);
        QFETCH(QString, spelling);
        const QString configuration = folder->filePath("open.isc");
        // Either branch leaves the program with open.isc as its current configuration, which is
        // what the refusal depends on.
        if (opened) {
            QFile file(configuration);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1 \n100.500000 2.250000\n");
            file.close();
            prompts->openAnswers << configuration;
            AppFixture::Trigger(*app, ID_FILE_OPEN);
        } else {
            prompts->saveAnswers << configuration;
            AppFixture::Trigger(*app, ID_FILE_SAVECHARGES);
        }
        // Nothing has been reported so far, so the single message counted later must come from the
        // export.
        QVERIFY(prompts->messages.isEmpty());
        // The folder has to exist for the path sub/../open.isc to lead anywhere on disk.
        QVERIFY(QDir(folder->path()).mkdir("sub"));
        QVERIFY(QFile::link(configuration, folder->filePath("link.csv")));
        // One link for each kind of export, with a suffix that fits it, so that the picture is not
        // refused for its suffix instead of its target.
        QVERIFY(QFile::link(configuration, folder->filePath("link.png")));
        QFile file(configuration);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        Activate(QStringLiteral("Electron Charges"));
        prompts->saveAnswers << folder->filePath(spelling);
        AppFixture::Trigger(*app, command);
        QCOMPARE(prompts->messages.size(), 1);
        QVERIFY2(prompts->messages.first().text.contains(QStringLiteral("configuration file")),
                 qPrintable(prompts->messages.first().text));
        // The message names the path as the user gave it, not the file that a link leads to.
        QVERIFY(prompts->messages.first().text.contains(QLatin1Char('"') + folder->filePath(spelling)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The same bytes as before: the refusal has to come before the target is opened for
        // writing, which would already have emptied it.
        QCOMPARE(file.readAll(), before);
        file.close();
        QVERIFY(prompts->integerCaptions.isEmpty());  // refused before the scale is asked for

        // Another name is exported to as usual.
        prompts->saveAnswers << folder->filePath(command == ID_FILE_EXPORTDATA ? "other.csv" : "other.png");
        AppFixture::Trigger(*app, command);
        // Still the one message from the refusal, so this export went through without a complaint.
        QCOMPARE(prompts->messages.size(), 1);
        QVERIFY(QFileInfo::exists(folder->filePath(command == ID_FILE_EXPORTDATA ? "other.csv" : "other.png")));
    }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
