// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <signal.h>

#include <filesystem>
#include <string>

// The temporary files of writes in progress. Each is listed while it exists,
// so that a program ended by SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT,
// SIGUSR1, SIGUSR2 or SIGALRM removes them before it goes (once
// InstallTemporaryFileCleanup has run).

// Installs the handler for those signals (one the process ignores, as under
// nohup, stays ignored) and ignores SIGXFSZ, so that a write beyond the
// file-size limit fails with "File too large" instead of ending the program.
// The handler removes the listed files, then ends the program by the same
// signal. For programs; a library never calls it.
void InstallTemporaryFileCleanup();

// Holds those signals off in the calling thread for as long as it lives; one
// that arrives meanwhile is handled when it ends. For the few moments in
// which files change together (a commit, an in-place rewrite), so that a
// signal ends the program before them or after them, never between. They
// nest.
class HandledSignalsHeld {
public:
    HandledSignalsHeld();
    ~HandledSignalsHeld();
    HandledSignalsHeld(const HandledSignalsHeld&) = delete;
    HandledSignalsHeld& operator=(const HandledSignalsHeld&) = delete;

private:
    sigset_t m_previous;
};

// A new file with a short random name (".ionoscape-" and six characters, so a
// target's name of any legal length still leaves room) in folder, created
// exclusively under the process's file-creation mask, and listed while it
// exists. It is named through a descriptor of its folder, never by a path, so
// a target whose path is as long as the system allows still gets one beside
// it. The destructor removes it unless Release said it has become another
// file's contents.
class ListedTemporary {
public:
    ListedTemporary() = default;
    ~ListedTemporary();
    ListedTemporary(const ListedTemporary&) = delete;
    ListedTemporary& operator=(const ListedTemporary&) = delete;

    // The descriptor, open for writing, or -1 with the system's reason.
    int Create(const std::filesystem::path& folder, std::string& reason);
    bool exists() const { return !m_name.empty(); }
    // The folder, open as a path (for the *at calls), and the name in it.
    int folder() const { return m_folder; }
    const std::string& name() const { return m_name; }
    // Removes the file now.
    void Remove();
    // The file was renamed away: nothing is left to remove.
    void Release();

private:
    void CloseFolder();

    int m_folder = -1;
    std::string m_name;
    int m_slot = -1;
};
