// SPDX-License-Identifier: GPL-3.0-or-later
// Files that keep the stage, as the desktop opens and saves them, and the
// best known energy in the readouts.
#include <QDockWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/io/IscFile.h"
#include "core/model/BestKnownEnergies.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/Lessons.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/ResultText.h"
#include "desktop/views/LessonPanel.h"
#include "tests/desktop/AppFixture.h"
#include "tests/desktop/common/ScriptedPrompts.h"

namespace {

// Three electrons, then a block that changes every value File New sets.
const QByteArray kStagedFile =
    "3 \n10.500000 20.250000\n101.000000 101.000000\n190.000000 30.125000\n"
    "notes between the positions and the block are ignored\n"
    "# settings\nwalls 0 1 2 3\ncooling 0.7\ntrials 20\nratio 5\nmethod 2\ntolerance 0.001\nfinishup 25\n"
    "title A corner case\ntext The first paragraph.\ntext 1. Press F5.\n";

// A failed check here returns from this helper only, so the calling test goes on. The size
// comparison catches a short write, and the destructor closes the file, so the bytes are on disk
// before the application opens it.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that can't be opened yields a marker text instead of an empty array, so a comparison with
// the expected bytes fails and shows why.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Holds the application to the values written in kStagedFile. Its four wall charges all differ, so
// "walls 0 1 2 3" also fixes the order top, bottom, left, right: two walls swapped by the reader
// would fail here.
void VerifyStagedFileInForce(const CChargeApp& app) {
    const CChargeSystem& system = app.System();
    const CChargeSettings& s = *system.m_pSettings;
    QCOMPARE(system.GetElectronCount(), 3);
    QCOMPARE(system.m_x[0], 10.5f);
    QCOMPARE(system.m_y[2], 30.125f);
    QCOMPARE(s.m_fWallTop, 0.0f);
    QCOMPARE(s.m_fWallBottom, 1.0f);
    QCOMPARE(s.m_fWallLeft, 2.0f);
    QCOMPARE(s.m_fWallRight, 3.0f);
    QCOMPARE(s.m_fCoolingFactor, 0.7f);
    QCOMPARE(s.m_nTrialsPerTemp, 20);
    QCOMPARE(s.m_nTempStepRatio, 5);
    QCOMPARE(s.m_nMethod, 2);
    QCOMPARE(s.m_fTolerance, 0.001f);
    QCOMPARE(s.m_nFinishupIterations, 25);
    // The lesson text it carries is shown.
    QVERIFY(app.LessonBoard().Dock()->isVisible());
    QCOMPARE(app.LessonBoard().Panel()->Title(), QStringLiteral("A corner case"));
    // Only the numbered text line counts as a step, and it loses its number: "1. Press F5."
    // becomes "Press F5.", while "The first paragraph." is not in the list.
    QCOMPARE(app.LessonBoard().Panel()->Steps(), QStringList{QStringLiteral("Press F5.")});
}

// The positions of the table's entry as floats.
void PlaceBestKnown(CChargeApp& app, float walls, int n) {
    CChargeSystem& system = app.System();
    system.m_pSettings->SetWallCharges(walls, walls, walls, walls);
    // The count has to be in the settings before AdoptCharges below, which is handed two bare
    // arrays and no length.
    system.m_pSettings->SetElectronCount(n);
    const BestKnownEntry* entry = FindBestKnown(WallCharges{walls, walls, walls, walls}, n);
    // Leaves the helper before a null entry is dereferenced, when the table has nothing for these
    // walls and this count.
    QVERIFY(entry);
    float x[MAX_ELECTRONS], y[MAX_ELECTRONS];
    for (int i = 0; i < n; ++i) {
        // The table interleaves its coordinates: electron 3 has its x at index 6 and its y at
        // index 7.
        x[i] = float(entry->xy[2 * i]);
        y[i] = float(entry->xy[2 * i + 1]);
    }
    system.AdoptCharges(x, y);
    app.ChargesChanged();
    app.RefreshCommandState();
}

}  // namespace

// QtTest runs init, one test and cleanup in turn, once for each row where a test has a _data
// partner. The tests start the application themselves, because some pass a file on the command
// line. Dialogs are scripted: a test queues paths in m_prompts, triggers a command, then looks at
// the messages collected and at the state of the system.
class StageFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::InitTestCase(); }
    void init() {
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_stagedPath = m_folder->filePath(QStringLiteral("staged.isc"));
        WriteAll(m_stagedPath, kStagedFile);
    }
    // Runs after a failed test too, since a failed check merely returns from the test. The
    // application goes first, while the folder and the prompts it may use still exist.
    void cleanup() {
        m_app.reset();
        m_folder.reset();
        m_prompts.reset();
    }

    void openAppliesTheSettingsAFileCarries_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+O") << "open";
        QTest::newRow("File > Open in a child window") << "open charges";
        QTest::newRow("a recent file") << "recent";
        QTest::newRow("the command line") << "argument";
    }
    void openAppliesTheSettingsAFileCarries() {
        QFETCH(QString, how);
        // The command line is the one route that needs the path before the application exists; the
        // others act on one already running.
        if (how == QLatin1String("argument")) {
            m_app = AppFixture::Start({QStringLiteral("ionoscape"), m_stagedPath});
            QVERIFY(m_app);
        } else {
            m_app = AppFixture::Start();
            QVERIFY(m_app);
            if (how == QLatin1String("recent")) {
                // Puts the file in the recent list, so that the first recent entry leads to it. No
                // dialog answer is queued for this route.
                m_app->AddRecentFile(m_stagedPath);
                AppFixture::Trigger(*m_app, ID_FILE_MRU_FILE1);
            } else {
                // The answer must be queued before the trigger, which asks for it while the
                // command runs.
                m_prompts->openAnswers << m_stagedPath;
                AppFixture::Trigger(*m_app, how == QLatin1String("open") ? ID_FILE_OPEN : ID_FILE_OPENCHARGES);
            }
        }
        // Checked first, so that a refused file is reported as such and not as a string of wrong
        // values.
        QVERIFY(m_prompts->messages.isEmpty());
        VerifyStagedFileInForce(*m_app);
    }

    // A file without the block opens as it always has: the File New values
    // with its count, whatever the file before it set.
    void aBasicFileOpensWithTheFileNewValues() {
        // Starting from the staged file puts other values in force first. From a fresh start the
        // checks below could pass even if opening left the settings untouched.
        m_app = AppFixture::Start({QStringLiteral("ionoscape"), m_stagedPath});
        QVERIFY(m_app);
        const QString basic = m_folder->filePath(QStringLiteral("basic.isc"));
        WriteAll(basic, "2 \n5.000000 6.000000\n7.000000 8.000000\n\ntrailing text\n");
        m_prompts->openAnswers << basic;
        AppFixture::Trigger(*m_app, ID_FILE_OPEN);
        QVERIFY(m_prompts->messages.isEmpty());
        const CChargeSettings& s = *m_app->System().m_pSettings;
        QCOMPARE(m_app->System().GetElectronCount(), 2);
        QCOMPARE(s.m_fWallLeft, FileNewValues::kWalls.left);
        QCOMPARE(s.m_fCoolingFactor, FileNewValues::kCoolingFactor);
        QCOMPARE(s.m_nMethod, FileNewValues::kMethod);
        QCOMPARE(m_app->System().m_x[1], 7.0f);
    }

    // The problem's line number counts from the top of the whole file. The test writes three lines
    // before the block (count, position, "# settings"), so the block's first line is 4 and the
    // misspelt key on its second is 5.
    void aMalformedBlockIsRefusedAndNothingChanges_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown key") << QByteArray("walls 0 0 0 0\ncoolng 0.5\n") << "line 5: unknown key";
        QTest::newRow("value out of range") << QByteArray("cooling 1.5\n") << "line 4: cooling";
        QTest::newRow("walls short of four") << QByteArray("walls 0 0\n") << "line 4: walls";
    }
    void aMalformedBlockIsRefusedAndNothingChanges() {
        QFETCH(QByteArray, block);
        QFETCH(QString, problem);
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        CChargeSystem& system = m_app->System();
        // A copy by value: the pointer keeps leading to the live settings, which would compare
        // equal to themselves.
        const CChargeSettings before = *system.m_pSettings;
        // Takes the full capacity, not just the electrons in use, so a write beyond the current
        // count would be noticed as well.
        const std::vector<float> x(system.m_x, system.m_x + MAX_ELECTRONS);
        const QString path = m_folder->filePath(QStringLiteral("typo.isc"));
        WriteAll(path, "1 \n50.000000 50.000000\n# settings\n" + block);
        m_prompts->openAnswers << path;
        AppFixture::Trigger(*m_app, ID_FILE_OPEN);
        // Exactly one message, and the test returns here if there is none, before at(0) reads the
        // list.
        QCOMPARE(m_prompts->messages.size(), 1);
        const QString text = m_prompts->messages.at(0).text;
        QVERIFY2(text.contains(QStringLiteral("typo.isc")) && text.contains(problem), qPrintable(text));
        QCOMPARE(system.GetElectronCount(), before.m_nElectrons);
        QCOMPARE(system.m_pSettings->m_fWallTop, before.m_fWallTop);
        QCOMPARE(system.m_pSettings->m_fCoolingFactor, before.m_fCoolingFactor);
        QVERIFY(std::equal(x.begin(), x.end(), system.m_x));
        // A refused file must not enter the recent list, which is empty in this freshly started
        // application.
        QCOMPARE(m_app->RecentFiles(), QStringList());
    }

    // Save With Settings, File New, Open: the same positions to the bit and
    // the same values; Save alone writes the positions exactly as before.
    void saveWithSettingsRoundTrips() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        CChargeSystem& system = m_app->System();
        // A reference to the live settings, so the later checks on s see what File New and Open
        // have done to them.
        CChargeSettings& s = *system.m_pSettings;
        s.SetWallCharges(0.5f, 1.25f, 2, 3);
        s.SetAnnealing(0.7f, 20, 5);
        s.SetRelaxation(1, 75, 0.002f);
        s.m_bAnimateRelaxation = 0;
        s.m_bAutoCooling = 0;
        s.SetElectronCount(7);
        system.GenerateCharges();
        // A copy, needed because s itself changes with File New below.
        const CChargeSettings saved = s;
        const std::vector<float> x(system.m_x, system.m_x + 7), y(system.m_y, system.m_y + 7);

        const QString withSettings = m_folder->filePath(QStringLiteral("with.isc"));
        const QString basic = m_folder->filePath(QStringLiteral("basic.isc"));
        // Answers are taken in order: Save With Settings gets with.isc, then the plain save gets
        // basic.isc.
        m_prompts->saveAnswers << withSettings << basic;
        AppFixture::Trigger(*m_app, ID_FILE_SAVEWITHSETTINGS);
        AppFixture::Trigger(*m_app, ID_FILE_SAVECHARGES);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(ReadAll(basic), QByteArray::fromStdString(FormatIsc(x.data(), y.data(), 7)));
        // The block is purely an addition: the file begins with the same bytes as the plain save,
        // followed by the heading line.
        QVERIFY(ReadAll(withSettings).startsWith(ReadAll(basic) + "# settings\n"));

        AppFixture::Trigger(*m_app, ID_FILE_NEW);
        // Both flags are set to the opposite of the saved 0, whatever File New leaves in them, so
        // a 0 after Open has to come from the file.
        s.m_bAnimateRelaxation = 1;
        s.m_bAutoCooling = 1;
        m_prompts->openAnswers << withSettings;
        AppFixture::Trigger(*m_app, ID_FILE_OPEN);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(system.GetElectronCount(), 7);
        // std::equal compares the floats exactly, where QCOMPARE would let a small rounding
        // difference pass.
        QVERIFY(std::equal(x.begin(), x.end(), system.m_x));
        QVERIFY(std::equal(y.begin(), y.end(), system.m_y));
        QCOMPARE(StageOfSettings(s), StageOfSettings(saved));
    }

    // The lab's choices (a factor, a stop rule, a method beyond the first
    // three) are written by name, cleared by File New and restored by Open.
    void saveWithSettingsKeepsTheLabsChoices() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        CChargeSystem& system = m_app->System();
        CChargeSettings& s = *system.m_pSettings;
        s.SetRelaxation(5, 50, 0.001f);
        s.m_fOmega = 1.85f;
        s.m_nStopRule = 1;
        const QString path = m_folder->filePath(QStringLiteral("lab.isc"));
        m_prompts->saveAnswers << path;
        AppFixture::Trigger(*m_app, ID_FILE_SAVEWITHSETTINGS);
        QVERIFY(m_prompts->messages.isEmpty());
        const QByteArray text = ReadAll(path);
        // The newlines on both sides make each search match a whole line. As a float 1.85 is about
        // 1.8500000238, so the omega line also proves that the short form is written.
        QVERIFY(text.contains("\nmethod mg-cg\n"));
        QVERIFY(text.contains("\nomega 1.85\n"));
        QVERIFY(text.contains("\nstop error\n"));

        AppFixture::Trigger(*m_app, ID_FILE_NEW);
        // Without these checks the ones after Open would prove little, since the values might
        // simply never have been cleared.
        QCOMPARE(s.m_fOmega, FileNewValues::kOmega);
        QCOMPARE(s.m_nStopRule, FileNewValues::kStopRule);
        QCOMPARE(s.m_nMethod, FileNewValues::kMethod);
        m_prompts->openAnswers << path;
        AppFixture::Trigger(*m_app, ID_FILE_OPEN);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(s.m_fOmega, 1.85f);
        QCOMPARE(s.m_nStopRule, 1);
        QCOMPARE(s.m_nMethod, 5);
        QCOMPARE(s.m_fTolerance, 0.001f);
    }

    void theBestKnownPhraseAgainstTheTable_data() {
        QTest::addColumn<float>("walls");
        QTest::addColumn<int>("electrons");
        QTest::addColumn<int>("moved");  // an electron moved, or -1
        QTest::addColumn<float>("dx");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("walls 0, the minimum") << 0.0f << 4 << -1 << 0.0f << "the best known";
        QTest::newRow("walls 10, the minimum") << 10.0f << 12 << -1 << 0.0f << "the best known";
        QTest::newRow("walls 10, one moved") << 10.0f << 9 << 5 << 5.0f << "above the best known";
        // Two electrons in opposite corners moved outside the box, half a unit
        // further apart: lower than any arrangement within it.
        QTest::newRow("outside the box") << 0.0f << 2 << 0 << -0.5f << "below the best known";
        QTest::newRow("walls with no entry") << 7.0f << 4 << -1 << 0.0f << "";
    }
    void theBestKnownPhraseAgainstTheTable() {
        QFETCH(float, walls);
        QFETCH(int, electrons);
        QFETCH(int, moved);
        QFETCH(float, dx);
        QFETCH(QString, phrase);
        // Walls of 7 have no entry, so that row borrows its positions from the table for walls 0.
        // The phrase is still asked for with walls of 7 and must come back empty.
        const float tableWalls = walls == 7.0f ? 0.0f : walls;
        const BestKnownEntry* entry =
            FindBestKnown(WallCharges{tableWalls, tableWalls, tableWalls, tableWalls}, electrons);
        QVERIFY(entry);
        float x[MAX_ELECTRONS], y[MAX_ELECTRONS];
        for (int i = 0; i < electrons; ++i) {
            x[i] = float(entry->xy[2 * i]);
            y[i] = float(entry->xy[2 * i + 1]);
        }
        if (moved >= 0) x[moved] += dx;
        const WallCharges charges{walls, walls, walls, walls};
        const QString said = BestKnownPhrase(x, y, electrons, charges);
        // These two phrases carry no number, so they are compared whole.
        if (phrase.isEmpty() || phrase == QLatin1String("the best known")) {
            QCOMPARE(said, phrase);
            return;
        }
        // The difference in double, to six significant digits, before the words.
        const BestKnownComparison c = CompareWithBestKnown(x, y, electrons, charges);
        // The sign is dropped because the words give the direction: a difference of -0.0123456
        // reads "0.0123456 below the best known".
        QCOMPARE(said, QStringLiteral("%1 %2").arg(std::fabs(c.difference), 0, 'g', 6).arg(phrase));
    }

    // The readouts of the positions shown: the annealing's and Polish's
    // result lines, the Notebook's row, Restore Minimum's prompt.
    void theReadoutsCompareWithTheBestKnown() {
        m_app = AppFixture::Start();
        QVERIFY(m_app);
        QAction* restore = m_app->Action(ID_SIMULATION_RESTOREMINIMUM);
        PlaceBestKnown(*m_app, 0.0f, 4);
        QCOMPARE(restore->statusTip(), QStringLiteral("Make the kept minimum current: it is the best known"));
        CChargeSystem& system = m_app->System();
        // Off the minimum, Polish slides back and says so.
        system.m_x[0] = 30.0f;
        // The vector is a temporary copy of the four x values and lives until the call returns.
        system.AdoptCharges(std::vector<float>(system.m_x, system.m_x + 4).data(), system.m_y);
        m_app->RefreshCommandState();
        QVERIFY(restore->statusTip().endsWith(QStringLiteral(" above the best known")));
        // The trigger only starts the work. No event loop runs here, so the loop below calls
        // OnIdle until nothing is pending; the result line is read after that.
        AppFixture::Trigger(*m_app, ID_SIMULATION_POLISH);
        while (m_app->IsWorkPending()) m_app->OnIdle();
        QVERIFY(m_app->MainFrame()->ResultText().startsWith(QStringLiteral("Polished in ")));
        QVERIFY(m_app->MainFrame()->ResultText().endsWith(QStringLiteral(", the best known")));
        QCOMPARE(m_app->RunLog().Records().last().bestKnown, QStringLiteral("the best known"));
        // The tab before and the newline after show that the phrase is the last column of its row.
        QVERIFY(m_app->RunLog().AsText().contains(QStringLiteral("\tthe best known\n")));

        // An annealing's line says how far its positions are.
        AppFixture::Trigger(*m_app, ID_SIMULATION_GENERATE);
        AppFixture::Trigger(*m_app, ID_SIMULATION_ANNEAL);
        while (m_app->IsWorkPending()) m_app->OnIdle();
        const QString annealed = m_app->MainFrame()->ResultText();
        QVERIFY2(
            annealed.startsWith(QStringLiteral("Annealing settled")) && annealed.contains(QStringLiteral("best known")),
            qPrintable(annealed));
        // section drops the last part after a ", ", so "a, b, the best known" becomes "a, b".
        // Adding the phrase again for the current positions must give the same line, which checks
        // the number without fixing it in the test.
        QCOMPARE(annealed, WithBestKnown(annealed.section(QStringLiteral(", "), 0, -2), system));

        // Walls the table does not hold: no phrase anywhere, an empty prompt.
        system.m_pSettings->SetWallCharges(7, 7, 7, 7);
        // The walls were changed directly in the settings, so the prompt has to be refreshed
        // before it is read.
        m_app->RefreshCommandState();
        QCOMPARE(restore->statusTip(), QString());
        AppFixture::Trigger(*m_app, ID_SIMULATION_POLISH);
        while (m_app->IsWorkPending()) m_app->OnIdle();
        QVERIFY(!m_app->MainFrame()->ResultText().contains(QStringLiteral("best known")));
        // The polish still adds its record; only the phrase in it is empty.
        QCOMPARE(m_app->RunLog().Records().last().bestKnown, QString());
    }

private:
    // Members are destroyed in reverse order, so the application goes before the folder and the
    // prompts, as in cleanup.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CChargeApp> m_app;
    QString m_stagedPath;
};

// Supplies main and runs the private slots. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StageFilesTest)
#include "StageFilesTest.moc"
