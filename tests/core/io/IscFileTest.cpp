// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "core/io/IscFile.h"
#include "tests/core/io/OrdinaryUser.h"
#include "tests/core/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Exercises reading and writing position files on the real file system, with a TempFolder per
// test. kX, kY and kText are the same three electrons as arrays and as file text; kOld is earlier
// content that a save either replaces completely or, when refused, must leave intact. Reads are
// judged by status, message and the output record, writes by the resulting bytes, the folder
// listing and the permission bits. Reads that might block run in a child process, and the
// permission tests save through AsOrdinaryUser.
constexpr float kX[3] = {100.5f, 1.0f, 200.0f};
constexpr float kY[3] = {2.25f, 3.0f, 199.5f};
// The space after the count belongs to the written format, and the tests compare this text byte
// for byte.
const std::string kText = "3 \n100.500000 2.250000\n1.000000 3.000000\n200.000000 199.500000\n";
const std::string kOld = "1 \n50.000000 50.000000\n";

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST(IscFileRead, OpensWhatWasWritten) {
    TempFolder dir;
    ASSERT_TRUE(WriteIscFile(dir / "a.isc", kX, kY, 3).ok());
    EXPECT_EQ(ReadText(dir / "a.isc"), kText);
    IscPositions out;
    ASSERT_TRUE(ReadIscFile(dir / "a.isc", out).ok());
    EXPECT_EQ(out.count, 3);
    EXPECT_EQ(out.x[2], 200.0f);
    EXPECT_EQ(out.y[0], 2.25f);
}

TEST(IscFileRead, AFileThatCannotBeOpenedIsReportedAsSuch) {
    TempFolder dir;
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {dir / "missing.isc", "No such file or directory"},
        {dir.path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        IscPositions out;
        // A count preset to 5 shows whether a failed open touches the caller's record.
        out.count = 5;
        const IscResult r = ReadIscFile(c.path, out);
        EXPECT_EQ(r.status, IscStatus::CannotOpen);
        EXPECT_TRUE(Contains(r.message, c.path.string())) << r.message;
        EXPECT_TRUE(Contains(r.message, c.reason)) << r.message;
        EXPECT_EQ(out.count, 5);
    }
}

// Runs check in a child process that an alarm ends after a few seconds, so
// a read that would wait forever fails the test instead of hanging it.
int WithinSeconds(const std::function<bool()>& check) {
    // The child has its own copy of memory, so only the exit code brings the outcome back. It
    // leaves through _exit, which skips the exit handlers and stream flushing inherited from the
    // test program.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A check that holds gives 0 and one that fails gives 1. If the alarm ends the child, the
    // result is 128 plus the signal number, 142 for SIGALRM on Linux, so a hang can be told from a
    // wrong answer.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(IscFileRead, OnlyARegularFileIsReadAndAnythingElseIsRefusedAtOnce) {
    TempFolder dir;
    // Nobody holds the other end of idle.isc, so an ordinary blocking open for reading would
    // already wait there, before any read.
    ASSERT_EQ(::mkfifo((dir / "idle.isc").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "held.isc").c_str(), 0600), 0);
    // A writer that holds the pipe open and never writes: a reader that
    // waited for its data would wait for ever.
    const int writer = ::open((dir / "held.isc").c_str(), O_RDWR | O_CLOEXEC);
    // On Linux, opening a named pipe for both reading and writing does not wait for a partner, so
    // the test itself cannot hang on that open.
    ASSERT_GE(writer, 0);
    const struct {
        fs::path path;
        const char* message;
    } cases[] = {
        {dir / "idle.isc", "idle.isc\": cannot open: not a regular file (a named pipe)"},
        {dir / "held.isc", "held.isc\": cannot open: not a regular file (a named pipe)"},
        {"/dev/zero", "\"/dev/zero\": cannot open: not a regular file (a device)"},
        {"/dev/null", "\"/dev/null\": cannot open: not a regular file (a device)"},
    };
    for (const auto& c : cases) {
        // The conditions are joined into one bool because a failed expectation inside the child
        // would not be recorded in the parent.
        EXPECT_EQ(WithinSeconds([&] {
                      IscPositions out;
                      out.count = 5;
                      const IscResult r = ReadIscFile(c.path, out);
                      return r.status == IscStatus::NotRegularFile && Contains(r.message, c.message) && out.count == 5;
                  }),
                  0)
            << c.path;
    }
    ::close(writer);
}

// ReadIscStream takes an already open descriptor and does not insist on a regular file: the two
// devices that ReadIscFile refuses by kind are read here and judged by their content. The label
// given for the stream appears unquoted at the start of its messages.
TEST(IscFileRead, AStreamIsReadUpToItsEndOrTheBound) {
    TempFolder dir;
    WriteText(dir / "a.isc", kText);
    const struct {
        fs::path source;
        IscStatus status;
        const char* message;
    } cases[] = {
        {dir / "a.isc", IscStatus::Ok, ""},
        {"/dev/null", IscStatus::Malformed, "standard input: line 1: the file is empty"},
        // An endless device is read only up to the bound.
        {"/dev/zero", IscStatus::Malformed, "standard input: line 1: not a text file"},
    };
    for (const auto& c : cases) {
        const int fd = ::open(c.source.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        IscPositions out;
        const IscResult r = ReadIscStream(fd, "standard input", out);
        ::close(fd);
        EXPECT_EQ(r.status, c.status) << c.source;
        EXPECT_TRUE(Contains(r.message, c.message)) << r.message;
        if (r.ok()) {
            EXPECT_EQ(out.x[2], 200.0f);
        }
    }
}

TEST(IscFileRead, ALargeTailAfterTheLastElectronIsIgnored) {
    TempFolder dir;
    WriteText(dir / "tail.isc", "1 \n1 2\n" + std::string(4 * kIscMaxFileBytes, 'z'));
    IscPositions out;
    const IscResult r = ReadIscFile(dir / "tail.isc", out);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(out.y[0], 2.0f);
}

TEST(IscFileRead, ElectronsBeyondTheBoundAreRefused) {
    TempFolder dir;
    std::string text = "128 \n";
    // Each line holds kIscMaxLineLength - 10 blanks and three characters, 7 below the line limit.
    // Thus the total size causes the refusal, not the length of a line.
    const std::string padded = std::string(kIscMaxLineLength - 10, ' ') + "1 2\n";
    for (int k = 0; k < 128; ++k) text += padded;
    ASSERT_GT(text.size(), kIscMaxFileBytes);
    WriteText(dir / "big.isc", text);
    IscPositions out;
    const IscResult r = ReadIscFile(dir / "big.isc", out);
    EXPECT_EQ(r.status, IscStatus::Malformed);
    EXPECT_TRUE(Contains(r.message, "too large")) << r.message;
    // The count stays 0 although the lines within the bound were well formed: positions are not
    // handed over piecemeal.
    EXPECT_EQ(out.count, 0);
}

TEST(IscFileWrite, ReplacesAnExistingFileWithoutLeavingATemporary) {
    TempFolder dir;
    WriteText(dir / "a.isc", kOld);
    ASSERT_TRUE(WriteIscFile(dir / "a.isc", kX, kY, 3).ok());
    EXPECT_EQ(ReadText(dir / "a.isc"), kText);
    // The listing gives every name followed by a space, so a leftover temporary would show up as a
    // second entry.
    EXPECT_EQ(dir.Listing(), "a.isc ");
}

TEST(IscFileWrite, RefusesAnImpossibleTargetNamingItAndTheReason) {
    TempFolder dir;
    WriteText(dir / "plain", "x");
    fs::create_directory(dir / "folder.isc");
    // The targets fail for different reasons: a parent that is a plain file, a parent that does
    // not exist, a name held by a folder, and a device.
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        // Appended, not "literal" + std::string: GCC 12 at -O3 takes that for an
        // overlapping copy (-Wrestrict).
        {dir / "plain" / "a.isc", std::string("\"").append((dir / "plain").string()).append("\" is not a folder")},
        {dir / "no-such-folder" / "a.isc",
         std::string("the folder \"").append((dir / "no-such-folder").string()).append("\" does not exist")},
        {dir / "folder.isc", "the name is taken by a folder"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& c : cases) {
        const IscResult r = WriteIscFile(c.path, kX, kY, 3);
        EXPECT_EQ(r.status, IscStatus::CannotCreate);
        EXPECT_TRUE(Contains(r.message, std::string("\"").append(c.path.string()).append("\": cannot save: ")))
            << r.message;
        EXPECT_TRUE(Contains(r.message, c.reason)) << r.message;
    }
    EXPECT_EQ(ReadText(dir / "plain"), "x");
    EXPECT_EQ(dir.Listing(), "folder.isc plain ");
    // A save that renamed a new file over the target could, with enough rights, turn the device
    // into an ordinary file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(IscFileWrite, RefusesPositionsThatCouldNotBeOpenedAgain) {
    TempFolder dir;
    WriteText(dir / "a.isc", kOld);
    // The region is open at its walls, so exactly 202 is already outside. Messages count electrons
    // from 1, which makes index 1 electron 2.
    const float outside[3] = {100.5f, 202.0f, 1.0f};
    const float nan[3] = {1.0f, 2.0f, std::nanf("")};
    // The arrays hold only three values, so the count of 129 has to be refused before the
    // coordinates are walked.
    const struct {
        const float* x;
        const float* y;
        int n;
        const char* message;
    } cases[] = {
        {kX, kY, 0, "cannot save 0 electrons"},
        {kX, kY, 129, "cannot save 129 electrons"},
        {outside, kY, 3, "electron 2 lies outside the region (202, 3)"},
        {kX, nan, 3, "electron 3 lies outside the region"},
    };
    for (const auto& c : cases) {
        const IscResult r = WriteIscFile(dir / "a.isc", c.x, c.y, c.n);
        EXPECT_EQ(r.status, IscStatus::WriteFailed);
        EXPECT_TRUE(Contains(r.message, c.message)) << r.message;
    }
    // One check after the loop is enough, because a write by any of the refused calls would have
    // replaced the old text.
    EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
}

TEST(IscFileWrite, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder dir;
    WriteText(dir / "a.isc", kOld);
    // A file-size limit below the new text makes the write itself fail.
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
    // instead, whose system text is "File too large".
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit is lowered, so the process may raise it again without privileges. The
    // new text is 63 bytes long, well over 16.
    tight.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const IscResult r = WriteIscFile(dir / "a.isc", kX, kY, 3);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit is lifted before the handler returns, so no write can meet the tight limit with
    // the default action in force. Both come before the checks, since the limit covers every file
    // this process writes.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(r.status, IscStatus::WriteFailed);
    EXPECT_TRUE(Contains(r.message, "File too large")) << r.message;
    EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
    EXPECT_EQ(dir.Listing(), "a.isc ");
}

TEST(IscFileWrite, FollowsASymbolicLinkAndReplacesItsTarget) {
    TempFolder dir;
    fs::create_directory(dir / "real");
    WriteText(dir / "real" / "a.isc", kOld);
    // A relative link is resolved from the folder that holds the link, not from the working
    // directory. link2.isc reaches real/a.isc in two hops, and dangling.isc points to a file that
    // the save has to create.
    fs::create_symlink("real/a.isc", dir / "link.isc");
    fs::create_symlink("link.isc", dir / "link2.isc");
    fs::create_symlink("real/new.isc", dir / "dangling.isc");

    ASSERT_TRUE(WriteIscFile(dir / "link2.isc", kX, kY, 3).ok());
    ASSERT_TRUE(WriteIscFile(dir / "dangling.isc", kX, kY, 3).ok());
    // Had the save replaced the name it was given, the link would now be a regular file and its
    // target would still hold the old text.
    EXPECT_TRUE(fs::is_symlink(dir / "link.isc"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2.isc"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.isc"));
    EXPECT_EQ(ReadText(dir / "real" / "a.isc"), kText);
    EXPECT_EQ(ReadText(dir / "real" / "new.isc"), kText);
    EXPECT_EQ(dir.Listing(), "dangling.isc link.isc link2.isc real ");
}

TEST(IscFileWrite, ALinkLoopIsReported) {
    TempFolder dir;
    // Each link points to the other, so following them never arrives at a file.
    fs::create_symlink("b.isc", dir / "a.isc");
    fs::create_symlink("a.isc", dir / "b.isc");
    const IscResult r = WriteIscFile(dir / "a.isc", kX, kY, 3);
    EXPECT_EQ(r.status, IscStatus::CannotCreate);
    EXPECT_TRUE(Contains(r.message, "Too many levels of symbolic links")) << r.message;
}

TEST(IscFileWrite, KeepsThePermissionBitsOfTheFileItReplaces) {
    TempFolder dir;
    // With three different modes, a replacement created with one fixed mode could match at most
    // one of them.
    for (const fs::perms mode : {fs::perms(0640), fs::perms(0604), fs::perms(0600)}) {
        WriteText(dir / "a.isc", kOld);
        fs::permissions(dir / "a.isc", mode);
        ASSERT_TRUE(WriteIscFile(dir / "a.isc", kX, kY, 3).ok());
        EXPECT_EQ(fs::status(dir / "a.isc").permissions(), mode);
        EXPECT_EQ(ReadText(dir / "a.isc"), kText);
    }
}

// Prepares a folder "shared" containing a.isc with the old text. Tests first set the modes of both
// and then save through AsOrdinaryUser, because a process running as root passes permission checks
// that would stop a user.
class IscFileWriteAsUser : public testing::Test {
protected:
    void SetUp() override {
        // The user must reach the folder; only the modes set below differ.
        fs::permissions(m_dir.path(), fs::perms(0755));
        fs::create_directory(m_dir / "shared");
        WriteText(m_dir / "shared" / "a.isc", kOld);
    }
    TempFolder m_dir;
};

TEST_F(IscFileWriteAsUser, AFileTheUserMayNotWriteIsRefusedAndKept) {
    // Mode 0777 on the folder would let the user rename a new file over a.isc; the file's own
    // read-only mode must still decide.
    fs::permissions(m_dir / "shared", fs::perms(0777));
    fs::permissions(m_dir / "shared" / "a.isc", fs::perms(0444));
    const fs::path target = m_dir / "shared" / "a.isc";
    EXPECT_EQ(AsOrdinaryUser([&] {
                  const IscResult r = WriteIscFile(target, kX, kY, 3);
                  return r.status == IscStatus::CannotCreate && Contains(r.message, "Permission denied");
              }),
              0);
    EXPECT_EQ(ReadText(target), kOld);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0444));
}

TEST_F(IscFileWriteAsUser, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
    // Mode 0555 on the folder rules out a temporary beside the file, so the text has to go into
    // the existing file, which 0666 permits.
    fs::permissions(m_dir / "shared" / "a.isc", fs::perms(0666));
    fs::permissions(m_dir / "shared", fs::perms(0555));
    const fs::path target = m_dir / "shared" / "a.isc";
    EXPECT_EQ(AsOrdinaryUser([&] { return WriteIscFile(target, kX, kY, 3).ok(); }), 0);
    EXPECT_EQ(ReadText(target), kText);
    // A new name has no existing file to write into, so the same folder now leads to a refusal.
    EXPECT_EQ(AsOrdinaryUser([&] {
                  const IscResult r = WriteIscFile(m_dir / "shared" / "new.isc", kX, kY, 3);
                  return r.status == IscStatus::CannotCreate && Contains(r.message, "Permission denied");
              }),
              0);
}

}  // namespace
