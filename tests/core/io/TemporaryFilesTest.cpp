// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "core/io/AtomicFile.h"
#include "core/io/OutputSet.h"
#include "core/io/TemporaryFiles.h"
#include "tests/core/io/OrdinaryUser.h"
#include "tests/core/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kOld = "1 \n50.000000 50.000000\n";
// These are 39 bytes, a length the tests below rely on: it is over the 16-byte file size limit and
// far under the long file that is rewritten in place.
const std::string kNew = "2 \n1.000000 2.000000\n3.000000 4.000000\n";

// The raw wait status of a child process that runs body and then exits 0.
int InChild(const std::function<void()>& body) {
    // The body runs in a separate process so that a fatal signal ends only that process and the
    // test can look at the folder afterwards. The child leaves through _exit, which runs no
    // destructors, so it does not remove the TempFolder it shares with the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

class TemporaryFilesOnASignal : public testing::TestWithParam<int> {};

TEST_P(TemporaryFilesOnASignal, AreRemovedAndTheProgramEndsByTheSignal) {
    const int signal = GetParam();
    TempFolder dir;
    WriteText(dir / "a.isc", kOld);
    const int status = InChild([&] {
        const rlimit noCore{0, 0};  // SIGQUIT would leave a core file
        ::setrlimit(RLIMIT_CORE, &noCore);
        InstallTemporaryFileCleanup();
        // One target exists and the other does not, so cleanup is tried for both a replacement and
        // a new file. Neither is committed before the signal.
        StagedReplacement first, second;
        std::string reason;
        // The exit codes 3, 4 and 5 tell apart a failed preparation, a missing temporary file and
        // a signal that did not end the child. The parent prints the code.
        if (first.Prepare(dir / "a.isc", kNew, reason) != AtomicWrite::Written ||
            second.Prepare(dir / "b.isc", kNew, reason) != AtomicWrite::Written)
            ::_exit(3);
        // Without this check the test would pass even if no temporary file had ever been in the
        // folder.
        if (dir.Listing().find(".ionoscape-") == std::string::npos) ::_exit(4);
        ::raise(signal);
        ::_exit(5);  // not reached: the signal ends the program
    });
    // Exiting by itself after the cleanup is not enough: the parent process has to see a death by
    // that very signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    // Neither b.isc nor a temporary file may be there.
    EXPECT_EQ(dir.Listing(), "a.isc ");
    EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
}

INSTANTIATE_TEST_SUITE_P(Signals, TemporaryFilesOnASignal,
                         testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST(TemporaryFiles, ASignalTheProgramIgnoresStaysIgnored) {
    TempFolder dir;
    const int status = InChild([&] {
        // The signal is ignored before the cleanup is installed, as it is for a program started
        // under nohup. If installing replaced that setting, raise would end the child by SIGHUP
        // instead of letting it reach exit status 0.
        std::signal(SIGHUP, SIG_IGN);
        InstallTemporaryFileCleanup();
        ::raise(SIGHUP);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TemporaryFiles, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    TempFolder dir;
    WriteText(dir / "a.isc", kOld);
    const int status = InChild([&] {
        InstallTemporaryFileCleanup();
        // Writing past this limit raises SIGXFSZ, which by default ends the process. With that
        // signal ignored or handled, the write fails with EFBIG instead, whose text is "File too
        // large". The limit is set in the child, so the test program keeps its own.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string reason;
        const AtomicWrite w = WriteFileAtomically(dir / "a.isc", kNew, reason);
        ::_exit(w == AtomicWrite::Failed && reason == "File too large" ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
    EXPECT_EQ(dir.Listing(), "a.isc ");
}

// The signal a probe sends, and the target at whose commit it sends it.
int g_signal = 0;
// The probe receives just the moment and the target, so the test hands it the signal and the file
// name through these globals. They are set after the fork and change only the child's copy.
std::string g_signalAt;

void SignalAtCommit(ReplacementMoment moment, const std::filesystem::path& target) {
    // The target comes with its folder, so only the last part of the path is compared.
    if (moment == ReplacementMoment::Committing && target.filename() == g_signalAt) ::raise(g_signal);
}

void SignalMidRewrite(ReplacementMoment moment, const std::filesystem::path&) {
    if (moment == ReplacementMoment::InPlaceWritten) ::raise(g_signal);
}

class SignalDuringACommit : public testing::TestWithParam<int> {};

TEST_P(SignalDuringACommit, WaitsUntilEveryOutputIsReplaced) {
    TempFolder dir;
    for (const char* name : {"a.csv", "b.csv", "c.csv"}) WriteText(dir / name, std::string("old ") + name);
    const int status = InChild([&] {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        InstallTemporaryFileCleanup();
        // The signal comes as the second of three files is put in place.
        g_signal = GetParam();
        g_signalAt = "b.csv";
        SetReplacementProbe(SignalAtCommit);
        OutputSet set;
        for (const char* name : {"a.csv", "b.csv", "c.csv"}) {
            // The name given to Add is the key by which SetBytes finds the output again, so both
            // calls must build it the same way.
            set.Add(std::string("--") + name, (dir / name).string());
            set.SetBytes(std::string("--") + name, std::string("new ") + name);
        }
        std::ostringstream out, err;
        std::string message;
        set.WriteAll(out, err, message);
        ::_exit(5);  // not reached: the signal ends the program once the files are in place
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam());
    // Old text in one file beside new text in another would mean the signal cut the set short.
    for (const char* name : {"a.csv", "b.csv", "c.csv"})
        EXPECT_EQ(ReadText(dir / name), std::string("new ") + name) << name;
    EXPECT_EQ(dir.Listing(), "a.csv b.csv c.csv ");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringACommit, testing::Values(SIGINT, SIGTERM, SIGQUIT, SIGALRM),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST(SignalDuringAnInPlaceRewrite, WaitsUntilTheFileIsWhole) {
    // A folder the writer may not make files in, holding a file it may write:
    // the file is rewritten in place, and the new text is far shorter than
    // the old, so a rewrite cut short would leave the old tail after it.
    TempFolder dir;
    // mkdtemp makes the folder for its owner alone. When the child gives up root, it still has to
    // reach the subfolder through this one.
    fs::permissions(dir.path(), fs::perms(0777));
    const fs::path folder = dir / "closed";
    fs::create_directory(folder);
    std::string old = "129 \n";
    // The old text is 5 + 129 x 20 = 2585 bytes against 39 new ones.
    for (int k = 0; k < 129; ++k) old += "50.000000 50.000000\n";
    WriteText(folder / "a.isc", old);
    fs::permissions(folder / "a.isc", fs::perms(0666));
    // The folder is closed last, because the file has to be created in it first.
    fs::permissions(folder, fs::perms(0555));
    const int status = InChild([&] {
        // Root is not held back by permission bits and could still make files in the closed
        // folder. The group is changed first, since after setuid the process no longer has the
        // right to change it.
        if (::geteuid() == 0 && (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)) ::_exit(3);
        InstallTemporaryFileCleanup();
        g_signal = SIGTERM;
        SetReplacementProbe(SignalMidRewrite);
        std::string reason;
        WriteFileAtomically(folder / "a.isc", kNew, reason);
        ::_exit(5);  // not reached
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(ReadText(folder / "a.isc"), kNew);
    // The TempFolder destructor reopens only the top folder, so this one must be writable again
    // before its file can be removed.
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(dir.Listing(), "closed ");
}

}  // namespace
