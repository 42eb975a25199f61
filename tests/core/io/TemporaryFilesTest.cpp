// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "core/io/AtomicFile.h"
#include "core/io/TemporaryFiles.h"
#include "tests/core/io/TempFolder.h"

namespace {

const std::string kOld = "1 \n50.000000 50.000000\n";
const std::string kNew = "2 \n1.000000 2.000000\n3.000000 4.000000\n";

// The raw wait status of a child process that runs body and then exits 0.
int InChild(const std::function<void()>& body) {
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
        InstallTemporaryFileCleanup();
        StagedReplacement first, second;
        std::string reason;
        if (first.Prepare(dir / "a.isc", kNew, reason) != AtomicWrite::Written ||
            second.Prepare(dir / "b.isc", kNew, reason) != AtomicWrite::Written)
            ::_exit(3);
        if (dir.Listing().find(".ionoscape-") == std::string::npos) ::_exit(4);
        ::raise(signal);
        ::_exit(5);  // not reached: the signal ends the program
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(dir.Listing(), "a.isc ");
    EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
}

INSTANTIATE_TEST_SUITE_P(Signals, TemporaryFilesOnASignal, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST(TemporaryFiles, ASignalTheProgramIgnoresStaysIgnored) {
    TempFolder dir;
    const int status = InChild([&] {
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

}  // namespace
