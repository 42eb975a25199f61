// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "core/io/AtomicFile.h"
#include "tests/core/io/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Users and groups by number only: the system needs no accounts for them.
constexpr uid_t kAna = 61001, kBen = 61002;
// Ben's identities below list kBensOwn, kTeam or both, but never kOther, so kOther stands for a
// group he cannot give a file to.
constexpr gid_t kTeam = 62001, kBensOwn = 62002, kOther = 62003;

// A rename puts a new file in place of the old, so it suits only a writer who can give that file
// the old owner and group. Ben (61002) owning a file of group 62003 is not in that group, so the
// answer is InPlace; with group 62001 in his list it is Rename. The ids are plain arguments, so no
// real files or root are needed.
TEST(ChooseReplacementWay, RenamesOnlyWhereTheNewFileCanBeGivenTheOldOwnerAndGroup) {
    const struct {
        const char* what;
        uid_t owner;
        gid_t group;
        WriterIdentity writer;
        ReplacementWay way;
    } cases[] = {
        {"root gives any file back", kAna, kTeam, {0, true, {0}}, ReplacementWay::Rename},
        {"the owner, in the file's group", kBen, kTeam, {kBen, false, {kBensOwn, kTeam}}, ReplacementWay::Rename},
        {"the owner, of his own group", kBen, kBensOwn, {kBen, false, {kBensOwn}}, ReplacementWay::Rename},
        {"the owner, out of the file's group", kBen, kOther, {kBen, false, {kBensOwn, kTeam}}, ReplacementWay::InPlace},
        {"a member of the group, not the owner",
         kAna,
         kTeam,
         {kBen, false, {kBensOwn, kTeam}},
         ReplacementWay::InPlace},
        {"neither owner nor member", kAna, kTeam, {kBen, false, {kBensOwn}}, ReplacementWay::InPlace},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseReplacementWay(c.owner, c.group, c.writer), c.way) << c.what;
}

// Runs check as Ben (his own group first, the team's too), in a child
// process; 0 when it held, 77 when the system would not let the test become
// him.
int AsBen(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {kTeam};
        // The order matters: setuid comes last because giving up root also gives up the right to
        // set groups. setgroups replaces the whole inherited list, so none of root's groups helps
        // Ben reach a file.
        const bool became = ::setgroups(1, groups) == 0 && ::setgid(kBensOwn) == 0 && ::setuid(kBen) == 0;
        ::_exit(!became ? 77 : check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives 2, which is neither a pass nor the 77 that callers turn
    // into a skip.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

class SharedGroupFolder : public testing::TestWithParam<mode_t> {};

// The team's folder (group-writable, with or without the set-group-ID bit)
// holds Ana's file of the team; Ben, of the team, saves over it.
TEST_P(SharedGroupFolder, AMembersSaveKeepsTheFilesOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "making files of two other users takes root";
    TempFolder dir;
    // Ben and Ana need search permission here to reach the team's folder below.
    fs::permissions(dir.path(), fs::perms(0755));
    const fs::path folder = dir / "team";
    const fs::path target = folder / "team.isc";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), 0, kTeam), 0);
    // chmod is not narrowed by the umask, so the group-write and set-group-ID bits arrive exactly
    // as the parameter gives them.
    ASSERT_EQ(::chmod(folder.c_str(), GetParam()), 0);
    WriteText(target, "1 \n50.000000 50.000000\n");
    ASSERT_EQ(::chown(target.c_str(), kAna, kTeam), 0);
    // Ben gets in through the group's write bit alone. The folder would let him rename a new file
    // over this one, but that file would be his, and he could not give it to Ana.
    ASSERT_EQ(::chmod(target.c_str(), 0664), 0);

    const std::string saved = "1 \n60.000000 60.000000\n";
    const int status = AsBen([&] {
        std::string reason;
        const bool written = WriteFileAtomically(target, saved, reason) == AtomicWrite::Written;
        if (!written) std::fprintf(stderr, "%s\n", reason.c_str());
        return written;
    });
    if (status == 77) GTEST_SKIP() << "this system would not let the test take another user's identity";
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ReadText(target), saved);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // A file made by Ben and renamed into place would show 61002 here.
    EXPECT_EQ(st.st_uid, kAna);
    EXPECT_EQ(st.st_gid, kTeam);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(dir.Listing(), "team ");
    // And Ana, the owner, can save again.
    const pid_t child = ::fork();
    // AsBen has already shown that identities can be changed here, so a 77 from this child counts
    // as a failure, not a skip.
    if (child == 0) {
        const gid_t groups[] = {kTeam};
        if (::setgroups(1, groups) != 0 || ::setgid(kTeam) != 0 || ::setuid(kAna) != 0) ::_exit(77);
        std::string reason;
        ::_exit(WriteFileAtomically(target, "1 \n70.000000 70.000000\n", reason) == AtomicWrite::Written ? 0 : 1);
    }
    int anaStatus = 0;
    ::waitpid(child, &anaStatus, 0);
    EXPECT_TRUE(WIFEXITED(anaStatus) && WEXITSTATUS(anaStatus) == 0);
}

TEST_P(SharedGroupFolder, TheOwnersOwnSaveKeepsTheGroupOfTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "making files of another user takes root";
    TempFolder dir;
    fs::permissions(dir.path(), fs::perms(0755));
    const fs::path folder = dir / "team";
    const fs::path target = folder / "mine.isc";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(folder.c_str(), GetParam()), 0);
    WriteText(target, "1 \n50.000000 50.000000\n");
    ASSERT_EQ(::chown(target.c_str(), kBen, kTeam), 0);
    // In the plain folder a new file of Ben's starts in his own group, 62002, so the save has to
    // carry over both the group 62001 and this mode.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    const int status = AsBen([&] {
        std::string reason;
        return WriteFileAtomically(target, "1 \n60.000000 60.000000\n", reason) == AtomicWrite::Written;
    });
    if (status == 77) GTEST_SKIP() << "this system would not let the test take another user's identity";
    ASSERT_EQ(status, 0);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kBen);
    EXPECT_EQ(st.st_gid, kTeam);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// 02775 is 0775 plus the set-group-ID bit, which makes new files take the folder's group instead
// of their maker's.
INSTANTIATE_TEST_SUITE_P(Folders, SharedGroupFolder, testing::Values(mode_t{0775}, mode_t{02775}),
                         [](const testing::TestParamInfo<mode_t>& info) {
                             return std::string(info.param & S_ISGID ? "SetGroupId" : "Plain");
                         });

}  // namespace
