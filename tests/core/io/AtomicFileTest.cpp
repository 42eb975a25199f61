// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <limits.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/io/AtomicFile.h"
#include "tests/core/io/OrdinaryUser.h"
#include "tests/core/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// 23 bytes, while kNew is 10000 and spans three 4 KiB pages. A rewrite must therefore grow the
// file, which is what the size limit and the full disk below prevent.
const std::string kOld = "1 \n50.000000 50.000000\n";
const std::string kNew(10000, 'n');  // larger than a page, so it needs room of its own

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The names in a folder that are temporaries of this program.
int Temporaries(const fs::path& folder) {
    int count = 0;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test; the
    // bool it yields adds 0 or 1.
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().rfind(".ionoscape-", 0) == 0;
    return count;
}

TEST(AtomicFileWrite, SavesANameOfEveryLegalLength) {
    TempFolder dir;
    // The lengths include ".isc", so 255 means 251 letters and the extension. A name that long
    // leaves no room for a temporary named after the target with something added.
    for (const std::size_t length : {243u, 250u, 255u}) {
        const fs::path target = dir / (std::string(length - 4, 'n') + ".isc");
        std::string reason;
        EXPECT_EQ(WriteFileAtomically(target, kOld, reason), AtomicWrite::Written) << length << ": " << reason;
        EXPECT_EQ(ReadText(target), kOld);
        // The write above found no target and this one finds a file, so creating and replacing are
        // both tried at this length.
        EXPECT_EQ(WriteFileAtomically(target, kNew, reason), AtomicWrite::Written) << length << ": " << reason;
        EXPECT_EQ(ReadText(target), kNew);
        fs::remove(target);
    }
    std::string reason;
    // One byte over the limit. The loop removed its targets, so the empty listing below also shows
    // that the refusal left no temporary.
    EXPECT_EQ(WriteFileAtomically(dir / std::string(256, 'n'), kOld, reason), AtomicWrite::CannotCreate);
    EXPECT_EQ(reason, "the name is too long (256 bytes; at most 255)");
    EXPECT_EQ(dir.Listing(), "");
}

// A path of exactly length bytes that ends in folders of at most 200-byte
// names and the short file name "a.isc", so that the temporary's name beside
// it is the longer.
fs::path PathOfLength(const fs::path& base, std::size_t length) {
    const std::string file = "a.isc";
    fs::path p = base;
    while (length - p.string().size() > 1 + 200 + 1 + file.size()) {
        p /= std::string(200, 'd');
        fs::create_directory(p);
    }
    p /= std::string(length - p.string().size() - 2 - file.size(), 'd');
    fs::create_directory(p);
    return p / file;
}

TEST(AtomicFileWrite, SavesAPathOfTheLongestLegalLength) {
    TempFolder dir;
    // The longest path the system takes; a temporary beside it would not fit
    // by path, so it is named through its folder.
    const fs::path target = PathOfLength(dir.path(), PATH_MAX - 1);
    ASSERT_EQ(target.string().size(), static_cast<std::size_t>(PATH_MAX - 1));
    std::string reason;
    EXPECT_EQ(WriteFileAtomically(target, kOld, reason), AtomicWrite::Written) << reason;
    EXPECT_EQ(ReadText(target), kOld);
    EXPECT_EQ(WriteFileAtomically(target, kNew, reason), AtomicWrite::Written) << reason;
    EXPECT_EQ(ReadText(target), kNew);
    {
        StagedReplacement replacement;
        ASSERT_EQ(replacement.Prepare(target, kOld, reason), AtomicWrite::Written) << reason;
        ASSERT_TRUE(replacement.Commit(reason)) << reason;
        EXPECT_EQ(ReadText(target), kOld);
        ASSERT_TRUE(replacement.Undo(reason)) << reason;
    }
    EXPECT_EQ(ReadText(target), kNew);
    EXPECT_EQ(Temporaries(target.parent_path()), 0);
    // One byte more is refused before anything is made.
    EXPECT_EQ(WriteFileAtomically(target.string() + "x", kOld, reason), AtomicWrite::CannotCreate);
    EXPECT_EQ(reason, "the path is too long (4096 bytes; at most 4095)");
}

TEST(StagedReplacement, ChangesNothingUntilCommitAndUndoPutsTheOldFileBack) {
    TempFolder dir;
    WriteText(dir / "a.isc", kOld);
    std::string reason;
    {
        // One target exists and the other does not, because Undo differs between them: the first
        // must get its old bytes back, the second must vanish again.
        StagedReplacement existing, fresh;
        ASSERT_EQ(existing.Prepare(dir / "a.isc", kNew, reason), AtomicWrite::Written) << reason;
        ASSERT_EQ(fresh.Prepare(dir / "b.isc", kNew, reason), AtomicWrite::Written) << reason;
        EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
        EXPECT_FALSE(fs::exists(dir / "b.isc"));
        // Two prepared replacements, two temporaries, while the targets themselves still show the
        // old state.
        EXPECT_EQ(Temporaries(dir.path()), 2);

        ASSERT_TRUE(existing.Commit(reason)) << reason;
        ASSERT_TRUE(fresh.Commit(reason)) << reason;
        EXPECT_EQ(ReadText(dir / "a.isc"), kNew);
        EXPECT_EQ(ReadText(dir / "b.isc"), kNew);

        ASSERT_TRUE(existing.Undo(reason)) << reason;
        ASSERT_TRUE(fresh.Undo(reason)) << reason;
        EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
        EXPECT_FALSE(fs::exists(dir / "b.isc"));
    }
    // The destructors have run by now. Listing puts a space after a name, so "a.isc " means that
    // this file is alone in the folder.
    EXPECT_EQ(dir.Listing(), "a.isc ");
    {
        // Prepared but never committed: leaving the scope has to drop the temporary and keep the
        // target.
        StagedReplacement abandoned;
        ASSERT_EQ(abandoned.Prepare(dir / "a.isc", kNew, reason), AtomicWrite::Written) << reason;
    }
    EXPECT_EQ(ReadText(dir / "a.isc"), kOld);
    EXPECT_EQ(dir.Listing(), "a.isc ");
}

// A folder the ordinary user may not make files in, holding a file the user
// may write: the file can only be rewritten in place.
class AtomicFileInPlace : public testing::Test {
protected:
    void SetUp() override {
        fs::permissions(m_dir.path(), fs::perms(0755));
        fs::create_directory(m_dir / "shared");
        WriteText(m_target, kOld);
        fs::permissions(m_target, fs::perms(0666));
        // Comes last: without the write bit on the folder, a run that is not root could no longer
        // create the file in it.
        fs::permissions(m_dir / "shared", fs::perms(0555));
    }
    TempFolder m_dir;
    // Built from m_dir, so it must stay declared after it; members are initialised in the order of
    // declaration.
    const fs::path m_target = m_dir / "shared" / "a.isc";
};

TEST_F(AtomicFileInPlace, AFailedWritePutsTheOldBytesBack) {
    // A file-size limit of one page: the new bytes stop at 4 KiB.
    EXPECT_EQ(AsOrdinaryUser([&] {
                  // By default this signal ends the process. Ignored, it lets the write fail with
                  // "File too large", and the 23 old bytes still fit under the limit when they are
                  // put back.
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{4096, 4096};
                  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
                  std::string reason;
                  const AtomicWrite w = WriteFileAtomically(m_target, kNew, reason);
                  return w == AtomicWrite::Failed && Contains(reason, "File too large") &&
                         Contains(reason, "its old contents were put back");
              }),
              0);
    EXPECT_EQ(ReadText(m_target), kOld);
}

TEST_F(AtomicFileInPlace, StagedInPlaceChangesNothingUntilCommitAndUndoes) {
    EXPECT_EQ(AsOrdinaryUser([&] {
                  StagedReplacement r;
                  std::string reason;
                  // The chain runs left to right and stops at the first failure, so a read sees
                  // the state just after the call before it.
                  return r.Prepare(m_target, kNew, reason) == AtomicWrite::Written && ReadText(m_target) == kOld &&
                         r.Commit(reason) && ReadText(m_target) == kNew && r.Undo(reason) && ReadText(m_target) == kOld;
              }),
              0);
    EXPECT_EQ(ReadText(m_target), kOld);
}

// Runs check in a child process with a file system of its own, a tmpfs of
// the given size mounted at a fresh folder. 0 when check held, 77 when the
// system lets no file system be mounted here (an unprivileged container).
int InSmallFileSystem(const char* size, const std::function<bool(const fs::path&)>& check) {
    TempFolder mountPoint;
    fs::permissions(mountPoint.path(), fs::perms(0755));
    const pid_t child = ::fork();
    if (child == 0) {
        // The order matters: the child first gets its own mount namespace, then makes it private
        // so that the tmpfs does not spread to the parent's. The mount goes away with the
        // namespace, so nothing unmounts it. The child leaves through _exit, which skips the
        // TempFolder destructor and leaves removal of the folder to the parent.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.path().c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0)
            ::_exit(77);
        ::_exit(check(mountPoint.path()) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives 2, distinct from 0, 1 and 77.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

// Fills the file system that holds folder, to its last byte.
void Fill(const fs::path& folder) {
    // The loop stops when a write fails, so call this only on a small mount; elsewhere it would
    // use up the real disk.
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
    filler.close();
    // The stream's buffer may have held back a last short piece.
    std::ofstream(folder / "crumbs", std::ios::binary) << std::string(4096, 'c');
}

TEST(AtomicFileInPlaceOnAFullDisk, IsRefusedBeforeTheFileChanges) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system takes root";
    const int status = InSmallFileSystem("256k", [](const fs::path& disk) {
        const fs::path folder = disk / "shared";
        const fs::path target = folder / "a.isc";
        fs::create_directory(folder);
        WriteText(target, kOld);
        fs::permissions(target, fs::perms(0666));
        fs::permissions(folder, fs::perms(0555));
        // The target must exist before this: its old bytes then have their page, but the three
        // that kNew needs cannot be had.
        Fill(disk);
        const int asUser = AsOrdinaryUser([&] {
            std::string reason;
            const AtomicWrite w = WriteFileAtomically(target, kNew, reason);
            return w == AtomicWrite::Failed && Contains(reason, "No space left on device") &&
                   Contains(reason, "it was left as it was");
        });
        // Read here because the parent process does not see this mount.
        return asUser == 0 && ReadText(target) == kOld;
    });
    if (status == 77) GTEST_SKIP() << "this system lets no file system be mounted (no CAP_SYS_ADMIN)";
    EXPECT_EQ(status, 0);
}

TEST(AtomicFileInPlaceInAStickyFolder, RewritesAFileOfAnotherOwnerThatTheFolderWillNotLetBeRenamedOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes root";
    TempFolder dir;
    fs::permissions(dir.path(), fs::perms(0755));
    const fs::path folder = dir / "sticky";
    const fs::path target = folder / "a.isc";
    fs::create_directory(folder);
    // Anyone may create a temporary here, but the sticky bit lets only the owner of the file or
    // folder, or root, rename over a file.
    fs::permissions(folder, fs::perms(01777));
    WriteText(target, kOld);
    fs::permissions(target, fs::perms(0666));
    constexpr uid_t kOtherUser = kOrdinaryUser - 1;
    ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherUser), 0);

    EXPECT_EQ(AsOrdinaryUser([&] {
                  std::string reason;
                  const bool written = WriteFileAtomically(target, kNew, reason) == AtomicWrite::Written;
                  if (!written) std::fprintf(stderr, "%s\n", reason.c_str());
                  return written;
              }),
              0);
    EXPECT_EQ(ReadText(target), kNew);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // A replacement made by the ordinary user would belong to that user, so the kept owner shows
    // that the same file was rewritten.
    EXPECT_EQ(st.st_uid, kOtherUser);
    EXPECT_EQ(Temporaries(folder), 0);
}

TEST(AtomicFileInPlaceInAStickyFolder, AFailureSaysTheFolderLetsOnlyTheOwnerReplaceTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes root";
    TempFolder dir;
    fs::permissions(dir.path(), fs::perms(0755));
    const fs::path folder = dir / "sticky";
    const fs::path target = folder / "a.isc";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms(01777));
    WriteText(target, kOld);
    // Writable by everyone but readable by its owner only: the old bytes
    // cannot be kept to be put back, so the rewrite is refused.
    fs::permissions(target, fs::perms(0622));
    constexpr uid_t kOtherUser = kOrdinaryUser - 1;
    ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherUser), 0);

    EXPECT_EQ(AsOrdinaryUser([&] {
                  std::string reason;
                  if (WriteFileAtomically(target, kNew, reason) != AtomicWrite::CannotCreate) return false;
                  std::fprintf(stderr, "%s\n", reason.c_str());
                  // Such a folder takes new files; what it refuses is a rename over this one.
                  return Contains(reason, "its folder lets only the file's owner replace it") &&
                         !Contains(reason, "no new file");
              }),
              0);
    EXPECT_EQ(ReadText(target), kOld);
    EXPECT_EQ(Temporaries(folder), 0);
}

}  // namespace
