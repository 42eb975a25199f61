// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/io/AtomicFile.h"
#include "core/io/Descriptor.h"
#include "core/io/FileRead.h"
#include "core/io/IscFile.h"
#include "core/io/QuotedText.h"
#include "tests/core/io/OrdinaryUser.h"
#include "tests/core/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A configuration of n electrons all at (v, v): files of one length that
// differ in every position line, so any mixture of two shows.
std::string Configuration(int n, const char* v) {
    std::string text = std::to_string(n) + " \n";
    for (int k = 0; k < n; ++k) text += std::string(v) + ' ' + v + '\n';
    return text;
}

const std::string kLongOld = Configuration(129, "50.000000");
const std::string kShortNew = Configuration(2, "7.000000");

// A folder the ordinary user may not make files in, holding a file everyone
// may write: that user's writes rewrite it in place.
class InPlaceTarget : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the in-place rewrite is met as another user, which takes root";
        fs::permissions(m_dir.path(), fs::perms(0777));
        fs::create_directory(m_dir / "closed");
        WriteText(Target(), kLongOld);
        fs::permissions(Target(), fs::perms(0666));
        fs::permissions(m_dir / "closed", fs::perms(0555));
    }
    void TearDown() override { SetReplacementProbe(nullptr); }
    fs::path Target() const { return m_dir / "closed" / "shared.isc"; }

    TempFolder m_dir;
};

std::atomic<bool> g_midRewrite{false};

// Holds a rewrite at its worst moment: the new bytes written over the start
// of the old ones, the old tail not yet cut off.
void PauseMidRewrite(ReplacementMoment moment, const fs::path&) {
    if (moment != ReplacementMoment::InPlaceWritten) return;
    g_midRewrite = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

TEST_F(InPlaceTarget, AReadDuringTheRewriteWaitsAndSeesTheWholeNewFile) {
    const fs::path target = Target();
    EXPECT_EQ(AsOrdinaryUser([&] {
                  SetReplacementProbe(PauseMidRewrite);
                  std::string seen, readReason;
                  ReadOutcome outcome = ReadOutcome::CannotOpen;
                  std::thread reader([&] {
                      while (!g_midRewrite) std::this_thread::yield();
                      bool truncated = false;
                      outcome = ReadRegularFilePrefix(target, kIscMaxFileBytes, seen, truncated, readReason);
                  });
                  std::string reason;
                  const AtomicWrite written = WriteFileAtomically(target, kShortNew, reason);
                  reader.join();
                  if (outcome != ReadOutcome::Read || seen != kShortNew)
                      std::fprintf(stderr, "read %zu bytes: %s\n", seen.size(), readReason.c_str());
                  return written == AtomicWrite::Written && outcome == ReadOutcome::Read && seen == kShortNew;
              }),
              0);
    EXPECT_EQ(ReadText(target), kShortNew);
}

TEST_F(InPlaceTarget, ALockAnotherProgramKeepsIsWaitedForABoundedTimeThenNamed) {
    const fs::path target = Target();
    // Another program's lock on the file, kept all through.
    const UniqueDescriptor other(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(AsOrdinaryUser([&] {
                  std::string reason;
                  const AtomicWrite written = WriteFileAtomically(target, kShortNew, reason);
                  std::fprintf(stderr, "%s\n", reason.c_str());
                  return written == AtomicWrite::CannotCreate && Contains(reason, "another program holds it");
              }),
              0);
    IscPositions positions;
    const IscResult read = ReadIscFile(target, positions);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(read.status, IscStatus::CannotOpen);
    EXPECT_EQ(read.message, QuotedPath(target.string()) +
                                ": cannot open: another program holds it (it stayed locked for writing for 2 s); try "
                                "again when that program is done");
    // Two waits of about 2 s each, and no hang.
    EXPECT_GT(waited, 3.5);
    EXPECT_LT(waited, 10.0);
    EXPECT_EQ(ReadText(target), kLongOld);
}

TEST_F(InPlaceTarget, ConcurrentRewritesNeverTearTheFileForReadersAndTheLastOneWins) {
    const fs::path target = Target();
    const std::string versions[] = {Configuration(129, "11.000000"), Configuration(129, "22.000000"),
                                    Configuration(3, "33.000000")};
    // Three writers at once, as the ordinary user, each rewriting the file
    // many times with its own text, while this process reads it.
    std::vector<pid_t> writers;
    for (const std::string& text : versions) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0) ::_exit(3);
            for (int round = 0; round < 40; ++round) {
                std::string reason;
                if (WriteFileAtomically(target, text, reason) != AtomicWrite::Written) {
                    std::fprintf(stderr, "%s\n", reason.c_str());
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        writers.push_back(child);
    }
    int torn = 0, read = 0;
    bool running = true;
    while (running) {
        std::string text, reason;
        bool truncated = false;
        if (ReadRegularFilePrefix(target, kIscMaxFileBytes, text, truncated, reason) == ReadOutcome::Read) {
            ++read;
            if (text != kLongOld && text != versions[0] && text != versions[1] && text != versions[2]) ++torn;
        } else {
            ADD_FAILURE() << reason;
        }
        running = false;
        for (const pid_t writer : writers) running = running || ::waitpid(writer, nullptr, WNOHANG) == 0;
    }
    EXPECT_GT(read, 0);
    EXPECT_EQ(torn, 0);
    const std::string last = ReadText(target);
    EXPECT_TRUE(last == versions[0] || last == versions[1] || last == versions[2]) << last.size() << " bytes";
}

// A writer that takes no lock, appending while a read is under way.
void AppendDuringTheRead(const fs::path& path) { std::ofstream(path, std::ios::app) << "9 9\n"; }

TEST(FileRead, AFileThatChangesWhileItIsReadIsRefusedNotReadAsAMixture) {
    TempFolder dir;
    WriteText(dir / "a.isc", kShortNew);
    SetReadProbe(AppendDuringTheRead);
    IscPositions positions;
    const IscResult read = ReadIscFile(dir / "a.isc", positions);
    SetReadProbe(nullptr);
    EXPECT_EQ(read.status, IscStatus::CannotOpen);
    EXPECT_TRUE(Contains(read.message, ": cannot open: the file changed while it was read")) << read.message;
    EXPECT_EQ(positions.count, 0);
}

}  // namespace
