#include "core/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Reason(int err) { return std::strerror(err); }

// Closes the descriptor when the scope ends, whatever path it takes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now and reports the result: a close can report a failed write.
    int Close() {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes, std::string& reason) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = Reason(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Follows a chain of symbolic links to the file they name, which need not exist yet.
bool ResolveLinks(fs::path& p, std::string& reason) {
    constexpr int kMaxHops = 40;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (hops == kMaxHops) {
            reason = Reason(ELOOP);
            return false;
        }
        std::error_code ec;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) {
            reason = ec.message();
            return false;
        }
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
}

// A fresh file beside target, created exclusively so nothing else is touched;
// the process's file-creation mask applies.
int CreateTemporary(const fs::path& target, fs::path& tempPath) {
    static std::mt19937 names{std::random_device{}()};
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
        // about the temporaries of a chain of operator+.
        std::string name(1, '.');
        name += target.filename().string();
        name += ".tmp";
        for (int i = 0; i < 8; ++i) name += kAlphabet[names() % (sizeof kAlphabet - 1)];
        tempPath = folder / name;
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

AtomicWrite WriteInPlace(const fs::path& target, std::string_view bytes, std::string& reason) {
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        reason = Reason(errno);
        return AtomicWrite::CannotCreate;
    }
    if (!WriteAll(fd.get(), bytes, reason)) return AtomicWrite::Failed;
    if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd.get()) != 0 || fd.Close() != 0) {
        reason = Reason(errno);
        return AtomicWrite::Failed;
    }
    return AtomicWrite::Written;
}

void SyncFolder(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());  // durability only: the rename has already taken effect
}

}  // namespace

AtomicWrite WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string& reason) {
    fs::path target = path;
    if (!ResolveLinks(target, reason)) return AtomicWrite::CannotCreate;

    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        reason = Reason(errno);
        return AtomicWrite::CannotCreate;
    }
    if (exists) {
        if (S_ISDIR(st.st_mode)) {
            reason = Reason(EISDIR);
            return AtomicWrite::CannotCreate;
        }
        if (!S_ISREG(st.st_mode)) {
            reason = "not a regular file";
            return AtomicWrite::CannotCreate;
        }
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            reason = Reason(errno);
            return AtomicWrite::CannotCreate;
        }
    }

    fs::path tempPath;
    FileDescriptor fd(CreateTemporary(target, tempPath));
    if (fd.get() < 0) {
        const int err = errno;
        if (exists && (err == EACCES || err == EPERM)) return WriteInPlace(target, bytes, reason);
        reason = Reason(err);
        return AtomicWrite::CannotCreate;
    }

    bool ok = true;
    if (exists) {
        // Keep the file's owner where we may; its permission bits always.
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd.get(), st.st_uid, st.st_gid) != 0) {
            // Not permitted: the new file belongs to whoever saves it, as a fresh one would.
        }
        if (::fchmod(fd.get(), st.st_mode & 07777) != 0) {
            reason = Reason(errno);
            ok = false;
        }
    }
    ok = ok && WriteAll(fd.get(), bytes, reason);
    if (ok && ::fsync(fd.get()) != 0) {
        reason = Reason(errno);
        ok = false;
    }
    if (fd.Close() != 0 && ok) {
        reason = Reason(errno);
        ok = false;
    }
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        reason = Reason(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return AtomicWrite::Failed;
    }
    SyncFolder(target);
    return AtomicWrite::Written;
}
