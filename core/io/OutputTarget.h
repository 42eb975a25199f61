// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

// Which file a name for an output leads to, found out before anything is
// written, so that a name that cannot take the output is refused at once and
// two names for one file are recognised however they are spelled.

// A file as the system knows it. One that exists is its device and inode;
// one that does not yet is the device and inode of the folder it would be
// made in, and its name there.
struct FileIdentity {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;  // empty for a file that exists

    bool operator==(const FileIdentity& other) const {
        return known && other.known && device == other.device && inode == other.inode && name == other.name;
    }
};

// The identity of an open descriptor, known only when it is a regular file:
// two outputs may share a terminal or a pipe, but not a file.
FileIdentity RegularFileIdentityOf(int fd);

// The identity of an existing regular file a name leads to (links followed),
// unknown for anything else.
FileIdentity RegularFileIdentityOf(const std::filesystem::path& path);

struct OutputTarget {
    enum class Kind {
        File,        // a regular file, or one still to be made: replaced all at once
        Descriptor,  // one of the process's own descriptors ("-", /dev/stdout, /dev/fd/3): written in place
        Stream,      // a terminal, a pipe or a character device such as /dev/null: written in place
    };
    Kind kind = Kind::File;
    std::filesystem::path path;  // File, Stream: where the name leads, its links followed
    bool exists = false;         // File: there is a file to replace
    int descriptor = -1;         // Descriptor
    FileIdentity identity;       // File, and Descriptor or Stream when that is a regular file
};

// Follows a name given for an output to what it names: "-" is standard
// output; a name that leads (through links, /dev/fd or /proc/self/fd,
// whatever the hops) to one of the process's open descriptors is that
// descriptor; a regular file, or a name in an existing folder, is a File;
// a terminal, pipe or character device is a Stream. Refuses, with the reason
// for the user, a link loop, a path or name longer than the system takes, a
// folder that does not exist or is not one, a folder in which no new file may
// be made, a file that may not be written, a folder's name, a disk device and
// a socket.
bool ResolveOutputTarget(std::string_view name, OutputTarget& target, std::string& reason);
