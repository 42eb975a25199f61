// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/TemporaryFiles.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace {

// The list a signal handler reads: fixed storage, no allocation, and a flag
// per slot that is set only once its path is complete.
constexpr int kSlots = 64;
struct Slot {
    std::atomic<bool> claimed{false};  // by a writer, which then fills folder and name
    std::atomic<bool> listed{false};   // folder and name are complete and name a file to remove
    int folder = -1;
    char name[NAME_MAX + 1] = {};
};
Slot g_slots[kSlots];
static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads the flags");

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

// Only async-signal-safe calls: unlinkat and raise.
extern "C" void RemoveTemporariesThenEnd(int signal) {
    for (Slot& slot : g_slots)
        if (slot.listed.load()) ::unlinkat(slot.folder, slot.name, 0);
    // The handler was reset on entry (SA_RESETHAND), so the signal, held
    // until the handler returns, then ends the program as it would have.
    ::raise(signal);
}

int List(int folder, const std::string& name) {
    if (name.size() > NAME_MAX) return -1;  // not listed; the file is still removed on every ordinary path
    for (int k = 0; k < kSlots; ++k) {
        Slot& slot = g_slots[k];
        if (slot.claimed.exchange(true)) continue;
        slot.folder = folder;
        std::memcpy(slot.name, name.c_str(), name.size() + 1);
        slot.listed.store(true);
        return k;
    }
    return -1;
}

void Unlist(int k) {
    if (k < 0) return;
    g_slots[k].listed.store(false);
    g_slots[k].claimed.store(false);
}

std::string RandomName() {
    static std::mt19937 names{std::random_device{}()};
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".ionoscape-";
    for (int i = 0; i < 6; ++i) name += kAlphabet[names() % (sizeof kAlphabet - 1)];
    return name;
}

}  // namespace

HandledSignalsHeld::HandledSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int s : kCleanupSignals) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &m_previous);
}

HandledSignalsHeld::~HandledSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }

void InstallTemporaryFileCleanup() {
    for (const int s : kCleanupSignals) {
        struct sigaction previous {};
        if (::sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveTemporariesThenEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(s, &action, nullptr);
    }
    ::signal(SIGXFSZ, SIG_IGN);
}

ListedTemporary::~ListedTemporary() {
    Remove();
    CloseFolder();
}

int ListedTemporary::Create(const std::filesystem::path& folder, std::string& reason) {
    Remove();
    CloseFolder();
    m_folder = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string candidate = RandomName();
        // Held off while the file is created and listed, so none can fall
        // between the two and leave it behind.
        const HandledSignalsHeld held;
        const int fd = ::openat(m_folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_name = candidate;
            m_slot = List(m_folder, m_name);
            return fd;
        }
        if (errno != EEXIST) {
            reason = std::strerror(errno);
            return -1;
        }
    }
    reason = std::strerror(EEXIST);
    return -1;
}

void ListedTemporary::Remove() {
    if (m_name.empty()) return;
    ::unlinkat(m_folder, m_name.c_str(), 0);
    Release();
}

void ListedTemporary::Release() {
    Unlist(m_slot);
    m_slot = -1;
    m_name.clear();
}

void ListedTemporary::CloseFolder() {
    if (m_folder >= 0) ::close(m_folder);
    m_folder = -1;
}
