// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "core/io/Descriptor.h"
#include "core/io/FileLock.h"

namespace {

// What a file that is not a regular one is, for the message.
const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "not a regular file (a named pipe)";
    if (S_ISSOCK(mode)) return "not a regular file (a socket)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file (a device)";
    return "not a regular file";
}

// Refuses what is not a regular file; a folder with the system's own reason.
bool IsRegular(const struct stat& st, ReadOutcome& outcome, std::string& reason) {
    if (S_ISREG(st.st_mode)) return true;
    if (S_ISDIR(st.st_mode)) {
        outcome = ReadOutcome::CannotOpen;
        reason = std::strerror(EISDIR);
    } else {
        outcome = ReadOutcome::NotRegularFile;
        reason = KindOf(st.st_mode);
    }
    return false;
}

std::atomic<ReadProbe> g_readProbe{nullptr};

bool Changed(const struct stat& before, const struct stat& after) {
    return before.st_size != after.st_size || before.st_mtim.tv_sec != after.st_mtim.tv_sec ||
           before.st_mtim.tv_nsec != after.st_mtim.tv_nsec || before.st_ctim.tv_sec != after.st_ctim.tv_sec ||
           before.st_ctim.tv_nsec != after.st_ctim.tv_nsec;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, ReadOutcome& outcome, std::string& reason) {
    // Set up front so that the failing system calls below need only fill in the reason; IsRegular
    // changes it for pipes, sockets and devices.
    outcome = ReadOutcome::CannotOpen;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        reason = std::strerror(errno);
        return -1;
    }
    // Looked at first, so a device is never even opened.
    if (!IsRegular(st, outcome, reason)) return -1;
    // Without blocking: the name may have become a pipe since it was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    // Asks the descriptor, not the name, so the answer holds for the very file that will be read.
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (!IsRegular(st, outcome, reason)) {
        ::close(fd);
        return -1;
    }
    // Later reads should wait for data as usual; a failure here is ignored.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    outcome = ReadOutcome::Read;
    return fd;
}

ReadOutcome ReadRegularFilePrefix(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                                  bool& truncated, std::string& reason) {
    ReadOutcome outcome = ReadOutcome::CannotOpen;
    const UniqueDescriptor fd(OpenRegularFile(path, outcome, reason));
    if (fd.get() < 0) return outcome;
    // Shared: other readers go on, a rewrite in place waits for the end.
    if (!LockFile(fd.get(), LockKind::Shared, reason)) return ReadOutcome::CannotOpen;
    struct stat before, after;
    if (::fstat(fd.get(), &before) != 0) {
        reason = std::strerror(errno);
        return ReadOutcome::CannotOpen;
    }
    std::string read;
    if (!ReadStreamPrefix(fd.get(), maxBytes, read, truncated, reason)) return ReadOutcome::CannotOpen;
    if (const ReadProbe probe = g_readProbe.load()) probe(path);
    // A program that writes without the lock may still change the file under
    // the read: what was read is then a mixture, and is not taken.
    if (::fstat(fd.get(), &after) != 0 || Changed(before, after)) {
        reason = "the file changed while it was read (another program is writing it); try again";
        return ReadOutcome::CannotOpen;
    }
    text = std::move(read);
    return ReadOutcome::Read;
}

void SetReadProbe(ReadProbe probe) { g_readProbe.store(probe); }

bool ReadStreamPrefix(int fd, std::size_t maxBytes, std::string& text, bool& truncated, std::string& reason) {
    // The one byte beyond the limit tells a file that just fits from a longer one: with maxBytes
    // 4, a 4-byte file fills 4 and is whole, a 5-byte file fills 5 and is cut to 4.
    std::string buffer(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    truncated = filled > maxBytes;
    buffer.resize(truncated ? maxBytes : filled);
    text = std::move(buffer);
    return true;
}
