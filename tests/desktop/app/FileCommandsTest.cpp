// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/app/FileCommands.h"
#include "core/model/ChargeSystem.h"
#include "tests/desktop/common/OffscreenNotices.h"
#include "tests/desktop/common/ScriptedPrompts.h"

namespace {

// Tests saving and opening electron arrangements with files in a temporary folder. init() gives
// each test a new set of scripted prompts, a new charge system and a new folder. A test queues the
// user's answers in the prompts, calls FileCommands, then checks the file's bytes, the system's
// state and the requests or messages the prompts recorded. Tests of a refused Open take a Snapshot
// before the call and compare it afterwards, because a refusal must leave the system as it was.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a marker text, so a failed comparison tells it apart from
    // an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed check returns from this helper only: the test is marked as failed, but its caller runs
// on. The file closes on return, so its bytes are on disk before the caller's next step.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Three electrons at places six decimals show exactly.
void PlaceThree(CChargeSystem& system) {
    system.m_pSettings->SetElectronCount(3);
    // Multiples of 1/8 are exact in a float and need at most three decimals, so 17.125 is written
    // as 17.125000 and reads back as the same value.
    const float x[] = {100.5f, 0.25f, 201.75f};
    const float y[] = {2.25f, 17.125f, 99.0f};
    for (int k = 0; k < 3; ++k) {
        system.m_x[k] = x[k];
        system.m_y[k] = y[k];
    }
}

// What Open must leave alone when it refuses a file.
struct Snapshot {
    // Copies the settings by value and both arrays up to MAX_ELECTRONS, not just up to the count,
    // so a write past the electrons in use shows too.
    explicit Snapshot(const CChargeSystem& system) : settings(*system.m_pSettings), count(system.GetElectronCount()) {
        std::copy(system.m_x, system.m_x + MAX_ELECTRONS, x);
        std::copy(system.m_y, system.m_y + MAX_ELECTRONS, y);
    }
    // Takes a second snapshot and compares the count, four of the settings and both arrays.
    // Another setting that a refused Open must keep needs its own line here.
    static void VerifyUnchanged(const Snapshot& before, const CChargeSystem& system) {
        const Snapshot now(system);
        QCOMPARE(now.count, before.count);
        QCOMPARE(now.settings.m_fWallTop, before.settings.m_fWallTop);
        QCOMPARE(now.settings.m_fCoolingFactor, before.settings.m_fCoolingFactor);
        QCOMPARE(now.settings.m_nMethod, before.settings.m_nMethod);
        QCOMPARE(now.settings.m_fTolerance, before.settings.m_fTolerance);
        // Exact equality over all slots; QCOMPARE on floats would let tiny differences pass.
        QVERIFY(std::equal(now.x, now.x + MAX_ELECTRONS, before.x));
        QVERIFY(std::equal(now.y, now.y + MAX_ELECTRONS, before.y));
    }
    CChargeSettings settings;
    int count;
    float x[MAX_ELECTRONS];
    float y[MAX_ELECTRONS];
};

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of that name, which then runs once for each row, with init() and cleanup() around each run,
// so no row sees what another left behind.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OffscreenNotices::DropSizeHintNotice(); }
    void init() {
        // The FileCommands calls are handed no prompts object, yet their questions arrive here, so
        // this must exist before any command runs.
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_system = std::make_unique<CChargeSystem>(7u);
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }
    // Frees in the reverse order of init(). Dropping the folder object also deletes the files the
    // test made in it.
    void cleanup() {
        m_folder.reset();
        m_system.reset();
        m_prompts.reset();
    }

    void dialogsAskForIscFiles() {
        m_prompts->saveAnswers << "saved.isc";
        m_prompts->openAnswers << "opened.isc";
        QCOMPARE(FileCommands::AskSaveName(nullptr), QStringLiteral("saved.isc"));
        QCOMPARE(FileCommands::AskOpenName(nullptr), QStringLiteral("opened.isc"));
        QCOMPARE(m_prompts->saveRequests.first().filter, QStringLiteral("Ionoscape (*.isc)"));
        QCOMPARE(m_prompts->saveRequests.first().defaultSuffix, QStringLiteral("isc"));
        QCOMPARE(m_prompts->openRequests.first().filter, QStringLiteral("Ionoscape Files (*.isc)"));
        // Only the save request carries a suffix, which is why the dialog test below expects
        // ".isc" to be added to a saved name and not to an opened one.
        QVERIFY(m_prompts->openRequests.first().defaultSuffix.isEmpty());
        QVERIFY(FileCommands::AskOpenName(nullptr).isEmpty());  // no answer left: Cancel
    }

    // The Qt dialogs the running program shows for those two questions.
    void qtFileDialogsFollowTheRequests_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("save adds the suffix") << true << "charges"
                                              << "charges.isc";
        QTest::newRow("save keeps a suffix") << true << "charges.txt"
                                             << "charges.txt";
        QTest::newRow("open adds nothing") << false << "charges"
                                           << "charges";
    }
    // No answer is queued, so the Ask call counts as cancelled; it is made only to have its
    // request recorded. A real Qt dialog is then built from that request and operated by code.
    void qtFileDialogsFollowTheRequests() {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        if (save)
            FileCommands::AskSaveName(nullptr);
        else
            FileCommands::AskOpenName(nullptr);
        const UserPrompts::FileRequest request =
            save ? m_prompts->saveRequests.first() : m_prompts->openRequests.first();
        const auto dialog =
            QtUserPrompts::MakeFileDialog(nullptr, request, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        QCOMPARE(dialog->nameFilters(), QStringList{request.filter});
        // An existing name is replaced without a question.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // AnyFile lets a name that does not exist be accepted, also for Open. The "open adds
        // nothing" row relies on this, as no file named "charges" is in the folder.
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);

        // Set before the name is entered and the dialog shown, so that these steps act on Qt's own
        // widgets and not on a dialog of the platform.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setDirectory(m_folder->path());
        dialog->selectFile(typed);
        dialog->show();
        // QFileDialog declares accept() as protected, so it is called by name through the
        // meta-object.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "accept"));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->selectedFiles(), QStringList{m_folder->filePath(chosen)});
    }

    void saveWritesTheCurrentPositions() {
        PlaceThree(*m_system);
        const QString path = m_folder->filePath("three.isc");
        QVERIFY(FileCommands::SaveCharges(*m_system, path, nullptr));
        QVERIFY(m_prompts->messages.isEmpty());
        // The whole file, byte for byte: the count followed by a space, then one line for each
        // electron with x and y to six decimals. The space after the count and the last newline
        // are part of the format.
        QCOMPARE(ReadAll(path), QByteArray("3 \n100.500000 2.250000\n0.250000 17.125000\n201.750000 99.000000\n"));
    }

    void saveReplacesAnExistingFileWithoutAsking() {
        PlaceThree(*m_system);
        const QString path = m_folder->filePath("old.isc");
        WriteAll(path, "1 \n5.000000 5.000000\n");
        QVERIFY(FileCommands::SaveCharges(*m_system, path, nullptr));
        QVERIFY(m_prompts->messages.isEmpty());
        QVERIFY(ReadAll(path).startsWith("3 \n100.500000 2.250000\n"));
    }

    void saveThenOpenRestoresThePositions() {
        PlaceThree(*m_system);
        const QString path = m_folder->filePath("round.isc");
        QVERIFY(FileCommands::SaveCharges(*m_system, path, nullptr));

        // Everything the file does not hold changes before it is opened again.
        CChargeSettings& s = *m_system->m_pSettings;
        // Raises the count to 9, so the 3 checked after Open can only come from the file.
        s.ApplyNewDefaults(9);
        s.SetWallCharges(40.0f, 41.0f, 42.0f, 43.0f);
        // Three values unlike those expected after Open: method 2 must become 0, 100 iterations
        // 50, and tolerance 0.5 must become 0.0005.
        s.SetRelaxation(2, 100, 0.5f);
        // An option that Open must leave alone: it stays 0, while the wall charges set above go
        // back to 10.
        s.m_bAutoCooling = 0;
        std::fill(m_system->m_x, m_system->m_x + MAX_ELECTRONS, 1.0f);
        std::fill(m_system->m_y, m_system->m_y + MAX_ELECTRONS, 1.0f);

        QVERIFY(FileCommands::OpenCharges(*m_system, path, nullptr));
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(m_system->GetElectronCount(), 3);
        const float x[] = {100.5f, 0.25f, 201.75f};
        const float y[] = {2.25f, 17.125f, 99.0f};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(m_system->GetX(k), x[k]);
            QCOMPARE(m_system->GetY(k), y[k]);
            // The file's arrangement is the best one seen so far.
            QCOMPARE(m_system->m_bestX[k], x[k]);
            QCOMPARE(m_system->m_bestY[k], y[k]);
        }
        QCOMPARE(m_system->m_fBestEnergy, m_system->m_fEnergy);
        // Computed afresh from the restored positions, so an energy left over from the arrangement
        // before would show here.
        QCOMPARE(m_system->m_fEnergy, m_system->ComputeEnergy());
        QCOMPARE(m_system->GetState(), std::int16_t(StateIdle));
        // The File New defaults with the file's count; the options stay.
        QCOMPARE(s.m_fWallTop, 10.0f);
        QCOMPARE(s.m_fWallRight, 10.0f);
        QCOMPARE(s.m_nMethod, 0);
        QCOMPARE(s.m_nFinishupIterations, 50);
        QCOMPARE(s.m_fTolerance, 0.0005f);
        QCOMPARE(s.m_bAutoCooling, 0);
        QCOMPARE(s.m_bAnimateRelaxation, 1);
    }

    void malformedFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << QByteArray() << "line 1";
        QTest::newRow("count is text") << QByteArray("nine\n") << "line 1";
        QTest::newRow("no electrons") << QByteArray("0 \n") << "line 1";
        QTest::newRow("129 electrons") << QByteArray("129 \n") << "line 1";
        QTest::newRow("too few lines") << QByteArray("3 \n1.0 2.0\n3.0 4.0\n") << "line 4";
        QTest::newRow("one number") << QByteArray("2 \n1.0 2.0\n3.0\n") << "line 3";
        QTest::newRow("coordinate is text") << QByteArray("1 \n1.0 y\n") << "line 2";
        QTest::newRow("outside the region") << QByteArray("1 \n300.0 5.0\n") << "line 2";
        // The text is seven bytes long; the length 8 takes in its closing NUL, so the file also
        // holds a zero byte.
        QTest::newRow("binary") << QByteArray("1 \n\x01\x02\x03\n", 8) << "line 2";
    }
    void malformedFilesChangeNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        // Differs from the wall charge of 10 that a successful Open sets, so an Open that reset
        // the settings before it had read the whole file would be caught.
        m_system->m_pSettings->SetWallCharges(33.0f, 33.0f, 33.0f, 33.0f);
        PlaceThree(*m_system);
        const Snapshot before(*m_system);
        const QString path = m_folder->filePath("bad.isc");
        WriteAll(path, content);

        QVERIFY(!FileCommands::OpenCharges(*m_system, path, nullptr));
        QCOMPARE(m_prompts->messages.size(), 1);
        const QString text = m_prompts->messages.first().text;
        QVERIFY2(text.contains(path) && text.contains(line), qPrintable(text));
        Snapshot::VerifyUnchanged(before, *m_system);
    }

    // The box keeps its few words; the line under it names the file, quoted
    // with its control characters escaped, and says why it did not open.
    void fileThatCannotBeOpenedIsNotFound_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("reason");
        // The reasons come from strerror at run time, so the test follows the C library's wording.
        // The shown names end with the closing quote, which pins the end of the quoted path.
        QTest::newRow("missing file") << "gone.isc"
                                      << "gone.isc\"" << QString(std::strerror(ENOENT));
        QTest::newRow("a folder") << "."
                                  << "/.\"" << QString(std::strerror(EISDIR));
        // The hex escape stops at "[", so the name holds one ESC character. The expected text has
        // the four characters \x1b in its place.
        QTest::newRow("escape in the name") << "red\x1b[31m.isc"
                                            << "red\\x1b[31m.isc\"" << QString(std::strerror(ENOENT));
    }
    void fileThatCannotBeOpenedIsNotFound() {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        QFETCH(QString, reason);
        PlaceThree(*m_system);
        const Snapshot before(*m_system);
        QVERIFY(!FileCommands::OpenCharges(*m_system, m_folder->filePath(name), nullptr));
        QCOMPARE(m_prompts->messages.size(), 1);
        const ScriptedPrompts::Message& box = m_prompts->messages.first();
        QCOMPARE(box.caption, QStringLiteral("File not found"));
        QCOMPARE(box.text, QStringLiteral("File not found"));
        QCOMPARE(box.icon, UserPrompts::Icon::None);
        QVERIFY2(box.detail.startsWith(QLatin1Char('"') + m_folder->path()) && box.detail.contains(shownName) &&
                     box.detail.endsWith(reason),
                 qPrintable(box.detail));
        // Finding the escaped form does not rule out a raw ESC elsewhere in the text, so that is
        // checked separately.
        QVERIFY(!box.detail.contains(QChar(0x1b)));
        Snapshot::VerifyUnchanged(before, *m_system);
    }

    // A named pipe that a program keeps open for writing would hold a reader
    // until the writer goes: Open refuses it at once, naming the file and why.
    void aNamedPipeIsRefusedAtOnce() {
        const QString path = m_folder->filePath("pipe.isc");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // On Linux, opening a pipe for reading and writing does not wait for another program. It
        // also keeps a writer present, so a reader would get neither data nor an end of file.
        const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);
        PlaceThree(*m_system);
        const Snapshot before(*m_system);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!FileCommands::OpenCharges(*m_system, path, nullptr));
        // The writer is closed only after this check, so an Open that waited for it would not
        // return at all; the limit catches waits that end by themselves.
        QVERIFY(clock.elapsed() < 2000);
        ::close(writer);
        QCOMPARE(m_prompts->messages.size(), 1);
        const QString text = m_prompts->messages.first().text;
        QVERIFY2(text.contains(QStringLiteral("pipe.isc")) && text.contains(QStringLiteral("not a regular file")),
                 qPrintable(text));
        Snapshot::VerifyUnchanged(before, *m_system);
    }

    // Root may write almost anywhere, so the unwritable places are ones no
    // file can be made in at all.
    void unwritablePlaceCouldNotCreate_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("under a regular file") << "plain.txt/charges.isc";
        QTest::newRow("in a missing folder") << "missing/charges.isc";
        QTest::newRow("a folder's name") << "folder";
    }
    void unwritablePlaceCouldNotCreate() {
        QFETCH(QString, name);
        WriteAll(m_folder->filePath("plain.txt"), "text");
        QVERIFY(QDir(m_folder->path()).mkdir("folder"));
        PlaceThree(*m_system);

        QVERIFY(!FileCommands::SaveCharges(*m_system, m_folder->filePath(name), nullptr));
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.first().caption, QStringLiteral("Could Not Create"));
        QCOMPARE(m_prompts->messages.first().text, QStringLiteral("Could Not Create"));
        // Under the box's words: the file, then the reason.
        const QString detail = m_prompts->messages.first().detail;
        const QString quoted = QLatin1Char('"') + m_folder->filePath(name) + QLatin1Char('"');
        // More than eight characters must follow the quoted name, which asks for a reason without
        // fixing its wording, as that differs between the rows.
        QVERIFY2(detail.startsWith(quoted) && detail.size() > quoted.size() + 8, qPrintable(detail));
        QCOMPARE(ReadAll(m_folder->filePath("plain.txt")), QByteArray("text"));
        // Nothing new may be left in the folder, neither a partly written file nor the folder
        // "missing".
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 (QStringList{"folder", "plain.txt"}));
    }

    void failedWriteKeepsTheFileItWouldReplace() {
        const QString path = m_folder->filePath("keep.isc");
        const QByteArray old("1 \n5.000000 5.000000\n");
        WriteAll(path, old);
        PlaceThree(*m_system);
        m_system->m_x[1] = 500.0f;  // a position no file may hold: the write is refused

        QVERIFY(!FileCommands::SaveCharges(*m_system, path, nullptr));
        QCOMPARE(m_prompts->messages.size(), 1);
        // Here the path is in the message's text itself; the "Could Not Create" box has it in the
        // detail below.
        QVERIFY2(m_prompts->messages.first().text.contains(path), qPrintable(m_prompts->messages.first().text));
        // The old bytes must survive, so the existing file may not be emptied before the new
        // content is known to be good.
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"keep.isc"});
    }

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CChargeSystem> m_system;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Supplies main() with the application object that the dialog test's widgets need. The .moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
