// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

// The advisory locks (flock) that this program's readers and in-place
// writers take on a file, so that no read sees a rewrite half done and two
// rewrites never interleave: a reader holds a shared lock while it reads, an
// in-place rewrite an exclusive one from the read of the old bytes until the
// rewrite (or its undoing) is over. Waits are bounded, so a lock that another
// program keeps never hangs a run.

inline constexpr std::chrono::milliseconds kLockWait{2000};

enum class LockKind { Shared, Exclusive };

// Takes the lock on the open file fd, retrying for at most wait. False with
// the reason for the user ("another program holds it ..."). A file system
// that has no such locks lets the file be used without one.
bool LockFile(int fd, LockKind kind, std::string& reason, std::chrono::milliseconds wait = kLockWait);
