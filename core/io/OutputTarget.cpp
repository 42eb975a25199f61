// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/OutputTarget.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "core/io/QuotedText.h"

namespace fs = std::filesystem;

namespace {

// Links followed before a name is taken for a loop, as the system counts them.
constexpr int kMaxLinkHops = 40;

// With an empty name the identity is that of the object st describes. DescribeNew passes the stat
// of a folder plus a file name, to identify a file that has no inode yet.
FileIdentity IdentityOf(const struct stat& st, std::string name = {}) {
    FileIdentity id;
    id.known = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.name = std::move(name);
    return id;
}

// A bare name such as "out.csv" has no parent path; "." gives stat and realpath a folder to look
// at.
fs::path FolderOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

std::string Bytes(std::size_t n) { return std::to_string(n) + " bytes"; }

// Empty when p cannot be resolved, so a caller must test for that before comparing: two failures
// would look equal.
std::string RealPath(const fs::path& p) {
    char resolved[PATH_MAX];
    return ::realpath(p.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

// The descriptor p names when p is an entry of the process's own descriptor
// folder (/proc/self/fd, which /dev/fd and /dev/stdout lead to); -1 otherwise.
int DescriptorNamedBy(const fs::path& p) {
    const std::string entry = p.filename().string();
    // At most nine digits, so 999999999 is the largest value and atoi cannot overflow an int.
    if (entry.empty() || entry.size() > 9 || entry.find_first_not_of("0123456789") != std::string::npos) return -1;
    // Only the folder is resolved. Resolving the entry too would go through to whatever the
    // descriptor has open and lose its number.
    const std::string folder = RealPath(FolderOf(p));
    if (folder.empty()) return -1;
    if (folder != RealPath("/proc/self/fd") && folder != RealPath("/proc/thread-self/fd")) return -1;
    return std::atoi(entry.c_str());
}

bool Refuse(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

// The first folder on the way to p that is something else, for ENOTDIR.
std::string NotAFolderOnTheWay(const fs::path& p) {
    // For "/a/b/c.csv" this tries "/", "/a" and "/a/b"; the first that exists and is no folder is
    // named.
    fs::path prefix;
    for (const fs::path& part : FolderOf(p)) {
        prefix /= part;
        struct stat st;
        if (::stat(prefix.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            return QuotedPath(prefix.string()) + " is not a folder";
    }
    return std::strerror(ENOTDIR);
}

// Which part of p is too long, for ENAMETOOLONG.
std::string TooLong(const fs::path& p) {
    const fs::path file = p.filename();
    for (const fs::path& part : p) {
        if (part.string().size() <= NAME_MAX) continue;
        const std::string shown = part.string().substr(0, 40) + "...";
        if (part == file)
            return "the name is too long (" + Bytes(part.string().size()) + "; at most " + std::to_string(NAME_MAX) +
                   ")";
        return "the folder name " + QuotedPath(shown) + " is too long (" + Bytes(part.string().size()) + "; at most " +
               std::to_string(NAME_MAX) + ")";
    }
    // No single part is too long here, so the whole is. PATH_MAX counts the terminating null,
    // hence one less.
    return "the path is too long (" + Bytes(p.string().size()) + "; at most " + std::to_string(PATH_MAX - 1) + ")";
}

// The reason the system gives for p, in the words of this program where it has
// better ones.
std::string Explain(int err, const fs::path& p) {
    switch (err) {
    case ENOTDIR: return NotAFolderOnTheWay(p);
    case ENAMETOOLONG: return TooLong(p);
    default: return std::strerror(err);
    }
}

bool DescribeDescriptor(int fd, OutputTarget& target, std::string& reason) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return Refuse(reason, "descriptor " + std::to_string(fd) + " is not open");
    // The access mode is a field to be masked out, not a set of bits: O_RDONLY is 0 on Linux and
    // cannot be tested with & alone.
    if ((flags & O_ACCMODE) == O_RDONLY)
        return Refuse(reason, "descriptor " + std::to_string(fd) + " is open for reading only");
    target.kind = OutputTarget::Kind::Descriptor;
    target.descriptor = fd;
    // If the shell sent the descriptor to a regular file, this identity lets OutputSet notice
    // another output naming that file.
    target.identity = RegularFileIdentityOf(fd);
    return true;
}

bool DescribeExisting(const fs::path& p, const struct stat& st, OutputTarget& target, std::string& reason) {
    target.path = p;
    if (S_ISDIR(st.st_mode)) return Refuse(reason, "the name is taken by a folder");
    if (S_ISBLK(st.st_mode)) return Refuse(reason, "it is a disk device");
    if (S_ISSOCK(st.st_mode)) return Refuse(reason, "it is a socket");
    // Pipes and character devices remain. They are written in place, never replaced, and whether
    // they open is only found out when writing.
    if (!S_ISREG(st.st_mode)) {
        target.kind = OutputTarget::Kind::Stream;
        return true;
    }
    // AT_EACCESS asks for the effective user, whose rights also decide a real open; the default
    // would ask for the real user.
    if (::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) != 0) return Refuse(reason, std::strerror(errno));
    target.kind = OutputTarget::Kind::File;
    target.exists = true;
    target.identity = IdentityOf(st);
    return true;
}

bool DescribeNew(const fs::path& p, OutputTarget& target, std::string& reason) {
    target.kind = OutputTarget::Kind::File;
    target.path = p;
    target.exists = false;
    const std::string name = p.filename().string();
    // A path ending in a slash, such as "new/", has an empty file name.
    if (name.empty() || name == "." || name == "..") return Refuse(reason, "the name is that of a folder");
    if (name.size() > NAME_MAX) return Refuse(reason, TooLong(p));
    const fs::path folder = FolderOf(p);
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno == ENOENT) return Refuse(reason, "the folder " + QuotedPath(folder.string()) + " does not exist");
        return Refuse(reason, Explain(errno, p));
    }
    if (!S_ISDIR(st.st_mode)) return Refuse(reason, QuotedPath(folder.string()) + " is not a folder");
    // Making an entry in a folder needs both write and search permission on it.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return Refuse(reason, "no file can be made in the folder " + QuotedPath(folder.string()) + " (" +
                                  std::strerror(errno) + ")");
    // st describes the folder here, so "a.csv" and "./a.csv" get the same device, inode and name
    // before either file exists.
    target.identity = IdentityOf(st, name);
    return true;
}

}  // namespace

FileIdentity RegularFileIdentityOf(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return IdentityOf(st);
}

// stat follows links, so a link to a file gets the identity of the file itself.
FileIdentity RegularFileIdentityOf(const fs::path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return IdentityOf(st);
}

// Follows links one hop at a time, so that a descriptor entry is recognised at any hop:
// "/dev/stdout" leads to "/proc/self/fd/1", which yields descriptor 1. On false, target may be
// partly filled.
bool ResolveOutputTarget(std::string_view name, OutputTarget& target, std::string& reason) {
    target = OutputTarget();
    if (name == "-") return DescribeDescriptor(STDOUT_FILENO, target, reason);
    fs::path p(name);
    for (int hops = 0;; ++hops) {
        if (p.string().size() >= PATH_MAX) return Refuse(reason, TooLong(p));
        // Must come before lstat: a descriptor entry is itself a link, and for a pipe its text
        // names no file that could be followed.
        if (const int fd = DescriptorNamedBy(p); fd >= 0) return DescribeDescriptor(fd, target, reason);
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0) {
            // Also reached through a link whose target is missing; the file is then made where the
            // link points.
            if (errno == ENOENT) return DescribeNew(p, target, reason);
            return Refuse(reason, Explain(errno, p));
        }
        if (!S_ISLNK(st.st_mode)) return DescribeExisting(p, st, target, reason);
        // Forty links are followed; a forty-first is refused.
        if (hops == kMaxLinkHops) return Refuse(reason, std::strerror(ELOOP));
        std::error_code ec;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) return Refuse(reason, ec.message());
        // A relative link counts from the folder holding it: "/a/l" pointing to "../b/o" becomes
        // "/a/../b/o". The ".." stays for the system to resolve, since "/a" may itself be a link.
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
}
