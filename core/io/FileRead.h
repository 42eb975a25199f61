// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Reading the files a user names. Only a regular file is read: a named pipe,
// a device or a socket is refused at once, before any read could wait for a
// writer, with the reason "not a regular file (a named pipe)" and the like. A
// stream the program is handed (standard input) is read with ReadStreamPrefix.

enum class ReadOutcome { Read, CannotOpen, NotRegularFile };

// Opens a regular file for reading: the name is looked at before it is opened
// (without blocking, so opening a pipe cannot wait for its writer) and what was
// opened is looked at again. Returns the descriptor, which the caller closes,
// or -1 with the outcome and the reason; a folder is CannotOpen ("Is a
// directory").
int OpenRegularFile(const std::filesystem::path& path, ReadOutcome& outcome, std::string& reason);

// Reads at most maxBytes of a regular file into text; truncated tells whether
// the file holds more. The read holds a shared lock (FileLock.h), so it waits
// (a bounded time) for a rewrite in place to end; a file that changes while
// it is read all the same (a writer that takes no lock) is CannotOpen, with
// that reason, rather than read as a mixture.
ReadOutcome ReadRegularFilePrefix(const std::filesystem::path& path, std::size_t maxBytes, std::string& text,
                                  bool& truncated, std::string& reason);

// A seam for tests: when set, called with the path after a file's bytes are
// read and before they are checked for a change. The program never sets one.
using ReadProbe = void (*)(const std::filesystem::path& path);
void SetReadProbe(ReadProbe probe);

// Reads at most maxBytes from an open descriptor, waiting for data as a stream
// does, up to its end. False with the system's reason when a read fails.
bool ReadStreamPrefix(int fd, std::size_t maxBytes, std::string& text, bool& truncated, std::string& reason);
