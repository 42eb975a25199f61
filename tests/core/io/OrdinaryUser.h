// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// The user "nobody", whom the tests become to meet the permission checks
// that root passes.
inline constexpr uid_t kOrdinaryUser = 65534;

// Runs check as an ordinary user: in a child process that gives up root when
// the tests run as root, since root may write where a user may not. 0 when
// check held.
inline int AsOrdinaryUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check() ? 0 : 1;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(kOrdinaryUser) == 0 && ::setuid(kOrdinaryUser) == 0;
        ::_exit(!dropped ? 3 : check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
