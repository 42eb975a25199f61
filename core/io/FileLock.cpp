// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/FileLock.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

// Takes a flock on an open descriptor by polling: each attempt is non-blocking, and a refused one
// is followed by a short sleep until the deadline passes. Errors that mean the file system has no
// such lock count as success, so true does not prove that a lock is held. The caller keeps the
// descriptor open for as long as it needs the lock.
bool LockFile(int fd, LockKind kind, std::string& reason, std::chrono::milliseconds wait) {
    const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    constexpr std::chrono::milliseconds kRetry{5};
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, operation) == 0) return true;
        const int err = errno;
        if (err == EINTR) continue;
        if (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL) return true;
        if (err != EWOULDBLOCK) {
            reason = std::strerror(err);
            return false;
        }
        // Tested after an attempt, so even a wait of zero tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            const auto seconds = std::chrono::duration<double>(wait).count();
            reason = "another program holds it (it stayed locked " +
                     std::string(kind == LockKind::Shared ? "for writing" : "for reading or writing") + " for " +
                     std::to_string(static_cast<int>(seconds + 0.5)) + " s); try again when that program is done";
            return false;
        }
        std::this_thread::sleep_for(kRetry);
    }
}
