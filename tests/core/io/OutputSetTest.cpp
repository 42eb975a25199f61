// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "core/io/OutputSet.h"
#include "core/io/OutputTarget.h"
#include "tests/core/io/OrdinaryUser.h"
#include "tests/core/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Checks how output names are resolved and how a set of outputs is written as a whole.
// ResolveOutputTarget turns a name into a file, a descriptor or a stream; OutputSet collects names
// with Add and their contents with SetBytes under the same option, CheckTargets looks for outputs
// that would collide, and WriteAll either writes them or reports a failure with the files as they
// were. Tests that change process-wide state such as the session or the standard descriptors do so
// in a forked child or put it back afterwards.
TEST(OutputTarget, ANameLeadsToAFileADescriptorOrAStream) {
    TempFolder dir;
    WriteText(dir / "old.csv", "old");
    fs::create_symlink("old.csv", dir / "link.csv");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    using Kind = OutputTarget::Kind;
    const struct {
        std::string name;
        Kind kind;
        // Expected to be true only for a regular file that is already there. The pipe and
        // /dev/null exist too, but as streams they are not replaced and report false.
        bool exists;
        // -1 where the name does not stand for a descriptor of this process.
        int descriptor;
    } cases[] = {
        {(dir / "old.csv").string(), Kind::File, true, -1},
        {(dir / "link.csv").string(), Kind::File, true, -1},
        {(dir / "new.csv").string(), Kind::File, false, -1},
        {"-", Kind::Descriptor, false, STDOUT_FILENO},
        {"/dev/stdout", Kind::Descriptor, false, STDOUT_FILENO},
        {"/dev/stderr", Kind::Descriptor, false, STDERR_FILENO},
        {"/dev/fd/2", Kind::Descriptor, false, STDERR_FILENO},
        {"/proc/self/fd/1", Kind::Descriptor, false, STDOUT_FILENO},
        {"/dev/null", Kind::Stream, false, -1},
        {(dir / "pipe").string(), Kind::Stream, false, -1},
    };
    for (const auto& c : cases) {
        OutputTarget target;
        std::string reason;
        ASSERT_TRUE(ResolveOutputTarget(c.name, target, reason)) << c.name << ": " << reason;
        EXPECT_EQ(target.kind, c.kind) << c.name;
        EXPECT_EQ(target.exists, c.exists) << c.name;
        EXPECT_EQ(target.descriptor, c.descriptor) << c.name;
    }
    OutputTarget viaLink, direct;
    std::string reason;
    ASSERT_TRUE(ResolveOutputTarget((dir / "link.csv").string(), viaLink, reason));
    ASSERT_TRUE(ResolveOutputTarget((dir / "old.csv").string(), direct, reason));
    // The path must be that of the file behind the link; replacing the link's own name would turn
    // the link into a file and leave the old data where it was.
    EXPECT_EQ(viaLink.path, dir / "old.csv");
    // Equal identities are what reveals that two different names lead to one file.
    EXPECT_TRUE(viaLink.identity == direct.identity);
}

TEST(OutputTarget, ADescriptorThatIsNotOpenForWritingIsRefused) {
    // The number is whichever one is free, so the expected messages are built from it.
    const int reader = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    OutputTarget target;
    std::string reason;
    EXPECT_FALSE(ResolveOutputTarget("/dev/fd/" + std::to_string(reader), target, reason));
    EXPECT_EQ(reason, "descriptor " + std::to_string(reader) + " is open for reading only");
    ::close(reader);
    // The same number again, now closed and asked for by its other name, must give a different
    // reason.
    EXPECT_FALSE(ResolveOutputTarget("/proc/self/fd/" + std::to_string(reader), target, reason));
    EXPECT_EQ(reason, "descriptor " + std::to_string(reader) + " is not open");
}

// Two outputs in a folder the ordinary user may write, and a third in one the
// user may not make files in, so that it is rewritten in place.
class OutputSetWrite : public testing::Test {
protected:
    void SetUp() override {
        // Opened to everyone because the ordinary user has to reach the files here and make new
        // ones beside them.
        fs::permissions(m_dir.path(), fs::perms(0777));
        fs::create_directory(m_dir / "closed");
        for (const char* name : {"a.csv", "b.csv", "closed/c.csv"}) {
            WriteText(m_dir / name, std::string("old ") + name);
            fs::permissions(m_dir / name, fs::perms(0666));
        }
        // Done last, since c.csv has to be created in the folder first. The file itself stays
        // writable, which is what leaves rewriting in place as the way to change it.
        fs::permissions(m_dir / "closed", fs::perms(0555));
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    // Each file holds its own name, so contents put back into the wrong file are noticed as well
    // as new ones.
    bool Unchanged() const {
        for (const char* name : {"a.csv", "b.csv", "closed/c.csv"})
            if (ReadText(m_dir / name) != std::string("old ") + name) return false;
        return true;
    }
    TempFolder m_dir;
};

TEST_F(OutputSetWrite, ReplacesEveryFileAndWritesStreamsInOrder) {
    OutputSet set;
    set.Add("--a", Path("a.csv"));
    // "-" goes to the stream handed to WriteAll as out, so the test can read it back without
    // touching the real standard output.
    set.Add("--out", "-");
    set.Add("--c", Path("closed/c.csv"));
    set.SetBytes("--a", "new a");
    set.SetBytes("--out", "to the output\n");
    set.SetBytes("--c", "new c");
    std::ostringstream out, err;
    std::string message;
    EXPECT_EQ(set.CheckTargets(message), OutputSet::Check::Ok) << message;
    ASSERT_TRUE(set.WriteAll(out, err, message)) << message;
    EXPECT_EQ(ReadText(m_dir / "a.csv"), "new a");
    EXPECT_EQ(ReadText(m_dir / "closed/c.csv"), "new c");
    EXPECT_EQ(out.str(), "to the output\n");
    // The listing also shows that no temporary file is left beside the outputs.
    EXPECT_EQ(m_dir.Listing(), "a.csv b.csv closed ");
}

TEST_F(OutputSetWrite, AReplacementThatFailsTakesBackTheOnesBeforeIt) {
    // As the ordinary user c.csv can only be rewritten in place; a file-size
    // limit lets a.csv and b.csv be staged and replaced, then stops c.csv's
    // new bytes partway, after its room was reserved.
    EXPECT_EQ(AsOrdinaryUser([&] {
                  // Passing the file-size limit raises this signal, which by default ends the
                  // process. Ignored, it lets the write fail with an error that WriteAll can
                  // handle.
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{4096, 4096};
                  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
                  OutputSet set;
                  set.Add("--a", Path("a.csv"));
                  set.Add("--b", Path("b.csv"));
                  set.Add("--c", Path("closed/c.csv"));
                  set.SetBytes("--a", "new a");
                  set.SetBytes("--b", "new b");
                  // More than the 4096 bytes allowed, while the five bytes of each of the other
                  // two fit easily.
                  set.SetBytes("--c", std::string(10000, 'c'));
                  std::ostringstream out, err;
                  std::string message;
                  // An assertion that fails in a forked child does not reach the parent's results,
                  // so all conditions are folded into the returned bool.
                  const bool written = set.WriteAll(out, err, message);
                  // Refused while c.csv was rewritten, so a.csv and b.csv had been replaced.
                  return !written && message.find("File too large") != std::string::npos &&
                         message.find("its old contents were put back") != std::string::npos &&
                         message.find("could not be put back") == std::string::npos && Unchanged();
              }),
              0);
    EXPECT_TRUE(Unchanged());
    EXPECT_EQ(m_dir.Listing(), "a.csv b.csv closed ");
}

TEST_F(OutputSetWrite, AStreamThatCannotBeWrittenLeavesEveryFileAsItWas) {
    OutputSet set;
    set.Add("--a", Path("a.csv"));
    set.Add("--out", "-");
    set.SetBytes("--a", "new a");
    set.SetBytes("--out", "lost");
    std::ostringstream out, err;
    // With badbit set, everything sent to the stream fails, as on a closed or full output.
    out.setstate(std::ios::badbit);
    std::string message;
    EXPECT_FALSE(set.WriteAll(out, err, message));
    EXPECT_EQ(message, "cannot write to standard output");
    EXPECT_TRUE(Unchanged());
    EXPECT_EQ(m_dir.Listing(), "a.csv b.csv closed ");
}

TEST_F(OutputSetWrite, StandardInputAndStandardOutputAreComparedWithTheOutputs) {
    OutputSet set;
    set.Add("--a", Path("a.csv"));
    set.SetInput("-");
    // Standard input read from a.csv: the output would replace it.
    const int saved = ::dup(STDIN_FILENO);
    // Put on descriptor 0 below, so standard input has no name to compare and the clash can be
    // found only through the identity of the open file.
    const int input = ::open(Path("a.csv").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(input, 0);
    ::dup2(input, STDIN_FILENO);
    std::string message;
    const OutputSet::Check check = set.CheckTargets(message);
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    ::close(input);
    EXPECT_EQ(check, OutputSet::Check::Clash);
    EXPECT_EQ(message, "--a: the same file as standard input");
}

// Runs check in a child process and reports whether it held, so the test
// can change what the process is (its session, its descriptors) freely.
bool InChild(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(check() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(OutputSetWrite, TheTerminalOfAProgramWithoutOneIsCalledThatNotAPipe) {
    // A new session has no controlling terminal, as under cron or a service.
    EXPECT_TRUE(InChild([&] {
        // This fails for the leader of a process group, which a freshly forked child is not.
        if (::setsid() < 0) return false;
        OutputSet set;
        set.Add("--a", "/dev/tty");
        set.SetBytes("--a", "text");
        std::ostringstream out, err;
        std::string message;
        const bool written = set.WriteAll(out, err, message);
        // The parent learns only the exit status, so the message is printed here to explain a
        // failure.
        std::fprintf(stderr, "%s\n", message.c_str());
        return !written && message == "\"/dev/tty\": cannot save: the program has no controlling terminal";
    }));
}

TEST_F(OutputSetWrite, StandardErrorSentWhereStandardOutputGoesIsRefusedInThoseWords) {
    // As after ">f 2>&1": both streams on one file.
    const std::string shared = Path("f");
    EXPECT_TRUE(InChild([&] {
        const int fd = ::open(shared.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // Changes the child's descriptors 1 and 2 only; the test program keeps its own.
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0) return false;
        OutputSet set;
        // Standard output is not added as an output. The clash must be found all the same, because
        // whatever the program prints there would land in the same file.
        set.Add("--potential-csv", "/dev/stderr");
        std::string message;
        const OutputSet::Check check = set.CheckTargets(message);
        return check == OutputSet::Check::Clash &&
               message ==
                   "--potential-csv: \"/dev/stderr\" is standard error, which goes to the same file as standard "
                   "output, so the two would be mixed";
    }));
}

}  // namespace
